/*
 * Shows a title screen whose lines are fixed except for the module's name, then reports success.
 */
#include "titles/title_program.h"

#include <cstdlib>

#include "common/header_box.h"

namespace greenhouse::titles {

int RunTitleProgram(Pc& pc, std::string_view module_name) {
  ShowTitleScreen(pc.Console,
                  {.Lines = {"Varnholt [V.A.R.N.]", "for  Greenhouse Internal Transport ", "",
                             std::string(module_name), Rule(56)}});
  return EXIT_SUCCESS;
}

}  // namespace greenhouse::titles
