#include "platform/pc.h"

#include <cstdlib>

#include "text/errors.h"

namespace greenhouse {

int RunToEnd(Pc& pc, const Program& program) {
  try {
    return program(pc);
  } catch (const Error& error) {
    Console& console = pc.Console;
    console.SetTextMode();
    console.SetColour(kLightGrey, kBlack);
    console.Clear();
    console.PrintLine(error.what());
    console.PrintLine();
    console.Print("Hit any key to return to system");
    console.ReadKey();
    return EXIT_FAILURE;
  }
}

}  // namespace greenhouse
