#include <gmock/gmock.h>

#include "tools/ilp/solver.h"

namespace greenhouse::ilp {
namespace {

TEST(Solver, Placeholder) {}

}  // namespace
}  // namespace greenhouse::ilp
