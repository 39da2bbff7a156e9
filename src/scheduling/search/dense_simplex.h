// The linear relaxation of a node of the search: the most of Gain x for 0 <= x <= Upper and
// Terms x <= Room with real x.
#pragma once

#include <vector>

namespace greenhouse::scheduling {

/// The most of Gain x for 0 <= x <= Upper and Terms x <= Room, where Room >= 0, with real x: a
/// dense simplex in double precision that keeps every variable that is not in the basis at one
/// of its bounds. Its prices of the rows are all that is used of it: any prices of at least 0
/// give a sound bound, so that rounding or a stop after the most pivots only makes it less
/// tight.
class DenseSimplex {
 public:
  void Reset(int variables, std::vector<double> room);

  void SetVariable(int variable, double gain, double upper) {
    reduced_[variable] = gain;
    upper_[variable] = upper;
  }

  double& Term(int row, int column) {
    return table_[static_cast<std::size_t>(row) * columns_ + column];
  }

  void Solve();

  /// Of a variable at the optimum.
  double Value(int variable) const;

  /// Of a row: what a unit more of its room would gain, at least 0.
  double Price(int row) const;

 private:
  /// The column that gains most by leaving its bound; -1 where none gains more than `least`.
  int Entering(double least) const;
  /// Moves the column off its bound as far as the basis allows; false where nothing bounds it.
  bool Move(int enter);
  void Pivot(int row, int column);

  int variables_ = 0;
  int rows_ = 0;
  int columns_ = 0;
  std::vector<double> table_;    ///< Row by row, of the variables and then the rows' slacks
  std::vector<double> value_;    ///< Of the variable in the basis of each row
  std::vector<double> upper_;    ///< Of each column; the slacks have none
  std::vector<double> reduced_;  ///< What a unit of each column gains at the basis
  std::vector<char> at_upper_;   ///< Of the columns outside the basis
  std::vector<char> basic_;
  std::vector<int> basis_;
};

}  // namespace greenhouse::scheduling
