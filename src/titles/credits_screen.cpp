/*
 * Shows one page of credits, holds it until a key is pressed and clears the screen again. The
 * window is drawn first because it blanks its inside; the large letters and the centred lines then
 * go over it, all on fixed rows.
 */
#include "titles/credits_screen.h"

#include <cstdlib>

#include "common/credits.h"
#include "common/header_box.h"
#include "platform/font.h"
#include "text/strings.h"
#include "titles/bwindow.h"
#include "titles/direct_video.h"
#include "titles/key_and_mouse.h"

namespace greenhouse::titles {
namespace {

// With this inside, the frame itself lies on rows 1 and 25 and columns 1 and 80.
void OpenTitleWindow(Screen& screen) {
  DrawWindow(screen, {.Inside = {.Top = 2, .Left = 2, .Bottom = 24, .Right = 79},
                      .Style = FrameStyle::kDouble,
                      .Foreground = kYellow,
                      .Background = kBlue});
}

// Centres on column 40: 61 characters start at 40 - 30 = 10 and end at 70. The background is the
// window's blue, so the two must change together.
void PrintCentredLine(Screen& screen, std::string_view text, int row, int colour) {
  FastPrint(screen, text, row, 40 - Width(text) / 2, MakeColourAttribute(colour, kBlue));
}

void ShowCreditsScreen(Console& console) {
  constexpr std::string_view kAcronym = "ODRE";
  OpenTitleWindow(console);
  // Four letters of eight cells take 32 columns, 24 to 55, and rows 3 to 10, which ends just above
  // the line on row 11.
  DrawBigText(console, {.Text = kAcronym,
                        .Fill = "░",
                        .Row = 3,
                        .Column = 40 - Width(kAcronym) * Font::kWidth / 2,
                        .Attribute = MakeColourAttribute(kLightCyan, kMagenta)});
  PrintCentredLine(console, Rule(61), 11, kLightGrey);
  PrintCentredLine(console, "Odrevia", 12, kLightGrey);
  PrintCentredLine(console, Rule(61), 13, kLightGrey);
  PrintCentredLine(console, "Software developed by", 16, kLightCyan);
  PrintCentredLine(console, kCreditAuthors, 17, kLightCyan);
  PrintCentredLine(console, kCreditRights, 19, kLightCyan);
  PrintCentredLine(console, kCreditProject, 21, kWhite);
  PrintCentredLine(console, kCreditPurpose, 22, kWhite);
  PrintCentredLine(console, kCreditVersion, 23, kWhite);

  // A key typed before the page was up would otherwise end the wait at once.
  FlushKeyboard(console);
  WaitKeyOrMouse(console, false);
  console.Clear();
}

}  // namespace

int RunCreditsProgram(Pc& pc) {
  pc.Console.Clear();
  ShowCreditsScreen(pc.Console);
  return EXIT_SUCCESS;
}

}  // namespace greenhouse::titles
