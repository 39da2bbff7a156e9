// The three editors of the data set: monthly costs and revenues, investments, and the bank loan.
#pragma once

#include "economics/evaluation.h"
#include "platform/console.h"

namespace greenhouse::economics {

/// The thirteen costs and two revenues month by month, their inflation rates, group changes and
/// the table of yearly sums.
void EditMonthlyCosts(Console& console, const ColourSet& colours, EconomicDataSet& data);

void EditInvestments(Console& console, const ColourSet& colours, EconomicDataSet& data);

void EditBankLoan(Console& console, const ColourSet& colours, LoanTerms& loan);

}  // namespace greenhouse::economics
