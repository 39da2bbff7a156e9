#include "platform/pc.h"

#include <cstdlib>

#include "text/errors.h"
#include "text/strings.h"

namespace greenhouse {
namespace {

constexpr int kMostLines = 20;  // Of the message, above the line that asks for a key.

}  // namespace

int RunToEnd(Pc& pc, const Program& program) {
  try {
    return program(pc);
  } catch (const Error& error) {
    Console& console = pc.Console;
    console.SetTextMode();
    console.SetColour(kLightGrey, kBlack);
    console.Clear();
    for (const std::string& line : WrapMessage(error.what(), Screen::kColumns - 1, kMostLines)) {
      console.PrintLine(line);
    }
    console.PrintLine();
    console.Print("Hit any key to return to system");
    console.ReadKey();
    return EXIT_FAILURE;
  }
}

}  // namespace greenhouse
