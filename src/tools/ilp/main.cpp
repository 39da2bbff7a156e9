// ilp: solves the model of "aft_sort.dat" in the working folder into "aft_ilp.dat".
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/disk_folder.h"
#include "text/errors.h"
#include "tools/ilp/solver.h"

int main() {
  try {
    greenhouse::DiskFolder folder(std::filesystem::current_path());
    greenhouse::ilp::SolveModelFile(folder);
    return EXIT_SUCCESS;
  } catch (const greenhouse::Error& error) {
    std::fprintf(stderr, "ilp: %s\n", error.what());
    return 2;
  }
}
