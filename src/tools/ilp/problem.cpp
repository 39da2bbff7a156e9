/*
 * Translates dense rows and an objective into a GLPK problem. Columns and rows are created first,
 * with their bounds, and the coefficients other than 0 are then loaded together as triplets of
 * row, column and value. The returned pointer owns the problem and frees it with GLPK's own
 * function.
 */
#include "tools/ilp/problem.h"

namespace greenhouse::ilp {

Problem BuildProblem(const std::vector<LpRow>& rows, const std::vector<double>& objective,
                     bool maximise) {
  Problem problem(glp_create_prob(), &glp_delete_prob);
  glp_prob* lp = problem.get();
  glp_set_obj_dir(lp, maximise ? GLP_MAX : GLP_MIN);
  const int columns = static_cast<int>(objective.size());
  glp_add_cols(lp, columns);
  for (int j = 1; j <= columns; ++j) {
    // GLP_LO ignores the upper bound, so the last 0 does not cap the value.
    glp_set_col_bnds(lp, j, GLP_LO, 0, 0);
    glp_set_obj_coef(lp, j, objective[j - 1]);
  }
  const int count = static_cast<int>(rows.size());
  // glp_add_rows takes no count below 1.
  if (count > 0) glp_add_rows(lp, count);
  // GLPK reads these arrays from index 1, so each begins with an unused element, which the count
  // given to glp_load_matrix leaves out.
  std::vector<int> row_index{0};
  std::vector<int> column_index{0};
  std::vector<double> values{0};
  for (int i = 1; i <= count; ++i) {
    const LpRow& row = rows[i - 1];
    const bool low = row.Low > -kInfinity;
    const bool high = row.High < kInfinity;
    // GLP_DB is for two different bounds, so equal ones need GLP_FX: 5 and 5 is an equation,
    // -infinity and 5 is GLP_UP.
    const int type = low && high ? (row.Low == row.High ? GLP_FX : GLP_DB)
                     : low       ? GLP_LO
                     : high      ? GLP_UP
                                 : GLP_FR;
    // An infinite bound is passed as 0, which the row's type makes GLPK ignore.
    glp_set_row_bnds(lp, i, type, low ? row.Low : 0, high ? row.High : 0);
    // Each row must hold a coefficient for every column of the objective.
    for (int j = 1; j <= columns; ++j) {
      if (row.Coefficients[j - 1] == 0) continue;
      row_index.push_back(i);
      column_index.push_back(j);
      values.push_back(row.Coefficients[j - 1]);
    }
  }
  glp_load_matrix(lp, static_cast<int>(values.size()) - 1, row_index.data(), column_index.data(),
                  values.data());
  return problem;
}

}  // namespace greenhouse::ilp
