#include "layout_study/main_menu.h"

#include <array>
#include <cstdlib>

#include "common/display_type.h"
#include "common/header_box.h"
#include "common/layout_pictures.h"
#include "common/menus.h"
#include "layout_study/constants_file.h"
#include "layout_study/menu_screen.h"
#include "layout_study/parameter_screens.h"
#include "layout_study/sweep_screens.h"
#include "platform/commands.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace greenhouse::layout_study {
namespace {

constexpr char kQuit = '9';

/// Clears the screen and draws the header box of a menu with its labels.
ScreenPlace DrawPlainMenu(Console& console, const TitleLines& titles,
                          std::span<const std::string_view> labels) {
  console.Clear();
  const HeaderBox box = DrawHeaderBox(console, titles);
  return DrawMenu(console, {.Row = box.RowBelow, .Column = box.Column}, labels);
}

TitleLines MenuTitles(std::string_view title) {
  return {"Varnholt [V.A.R.N.] ", "for Greenhouse Production Systems", std::string(title)};
}

void ShowLayoutPictures(Console& console, const StudyData& data) {
  DrawLayoutTypePictures(console, {.Monochrome = data.ChartMode() == GraphicsMode::kMonochrome,
                                   .MarksMainpath = false});
  console.PrintAt(23, 3, "Layout 1: 2-1-2,  Layout 2: 1-1-1,       ");
  console.Print("Layout 3: 1-1-1,  Layout 4: 2-2-4 ");
  console.ReadKey();
  console.SetTextMode();
}

void SelectLayout(Console& console, StudyData& data) {
  constexpr std::array<std::string_view, 5> kLabels = {
      "1. Layout 1: (CODE 2-1-2) ", "2. Layout 2: (CODE 1-1-1) ", "3. Layout 3: (CODE 1-1-1) ",
      "4. Layout 4: (CODE 2-2-4) ", "?. view the shape of the layout"};
  while (true) {
    const ScreenPlace prompt = DrawPlainMenu(console, MenuTitles("Layout Selection Menu"), kLabels);
    const char key = ReadMenuKey(console, prompt, "1234?");
    if (key != '?') {
      data.Layout = key - '0';
      return;
    }
    ShowLayoutPictures(console, data);
  }
}

void ShowInformationCenter(Console& console, const StudyData& data) {
  console.Clear();
  const HeaderBox box = DrawHeaderBox(console, {"Information Center " + data.LayoutTag()});
  const RelatedParameters& p = data.Parameters;
  const std::array<std::tuple<std::string_view, float, std::string_view>, 10> lines = {{
      {"The length of growing area,   L   :", p.Length, " m. "},
      {"    width  of growing area,   W   :", p.Width, " m."},
      {"    width  of mainpath,       M   :", p.MainpathWidth, " m."},
      {"    width  of aisle,          B   :", p.AisleWidth, " m."},
      {"Transp distance in Shed    ATD(1) :", p.ShedDistance, " m."},
      {"The transp speed in Shed,     Ss  :", p.ShedSpeed, " m/cmin."},
      {"                 in Mainpath, Sm  :", p.MainpathSpeed, " m/cmin."},
      {"                 in Aisle,    Sa  :", p.AisleSpeed, " m/cmin."},
      {"The length of Bench,          X   :", p.BenchLength, " m. "},
      {"    width  of Bench,          A   :", p.BenchWidth, " m. "},
  }};
  console.Locate(box.RowBelow + 1, 1);
  for (const auto& [label, value, unit] : lines) {
    console.PrintLine(std::string(label) + FreeForm(value) + std::string(unit));
  }
  const FunctionSwitches& s = data.Switches;
  console.PrintLine("========================================================");
  console.PrintLine(std::string("keep constant : ") +
                    (s.Fixed == 1 ? "L, W : greenhouse area" : "X,A : bench size"));
  console.PrintLine(std::string("printer       : ") + (s.Printer == 1 ? "ON." : "OFF."));
  console.PrintLine(std::string("Output form   : ") + (s.OutputForm == 1 ? "Graphs." : "Text."));
  console.PrintLine(std::string("X AXIS        : ") + (s.HorizontalVariable == 1
                                                           ? "K1 : number of benches per row "
                                                           : "K2 : number of bays per block "));
  console.PrintLine();
  console.Tab(35);
  console.Print("Press any key to continue");
  console.ReadKey();
}

/// A retrieved file keeps the layout that is being computed, and with it the layout tag.
void RetrieveConstants(const Folder& folder, StudyData& data) {
  const int layout = data.Layout;
  data = LoadDefaultsFile(folder, data);
  data.Layout = layout;
}

void RunFilesMenu(Pc& pc, StudyData& data) {
  constexpr std::array<std::string_view, 5> kLabels = {
      "1. Retrieve the constant file.", "2. Get the default constants.",
      "3. Go to information center.", "4. Save the constants to a file.", "5. Back to Main menu"};
  const ScreenPlace prompt = DrawPlainMenu(
      pc.Console, MenuTitles("Files  I/O  Control Menu " + data.LayoutTag()), kLabels);
  const char key = ReadMenuKey(pc.Console, prompt, "12345");
  if (key == '1') RetrieveConstants(pc.Folder, data);
  if (key == '2') SetSystemDefaults(data);
  if (key == '3') ShowInformationCenter(pc.Console, data);
  if (key == '4') SaveDefaultsFile(pc.Folder, data);
}

char ShowMainMenu(Console& console, const StudyData& data) {
  constexpr std::array<std::string_view, 9> kLabels = {"1. Change related parameters.       ",
                                                       "2. Change  utility functions.       ",
                                                       "3. Go to information center.        ",
                                                       "4. Get ready and go         <<======",
                                                       "5. Select an appropriate Layout.",
                                                       "6. Arrange data and constant file.",
                                                       "7. Change axis range.",
                                                       "8. <<<  DOS  COMMAND  >>>",
                                                       "9. <<<      Quit      >>>"};
  const ScreenPlace prompt =
      DrawPlainMenu(console, MenuTitles("Main Control Menu " + data.LayoutTag()), kLabels);
  return ReadMenuKey(console, prompt, "123456789");
}

/// The constants file and the display-type file, in this order; either may be missing or short.
StudyData StartUp(const Folder& folder) {
  StudyData data = LoadDefaultsFile(folder, StudyData{});
  data.Display = ReadDisplayTypeFile(folder);
  ApplyMonitorType(data);
  return data;
}

}  // namespace

int RunMainMenu(Pc& pc) {
  Console& console = pc.Console;
  StudyData data = StartUp(pc.Folder);
  ShowTitleScreen(console, {.Lines = {"Varnholt [V.A.R.N.] ", "for Greenhouse Production Systems",
                                      "LAYOUT  MODULE  part  II", Rule(46)},
                            .GrowthStep = 4,
                            .NeedsEnter = true});
  console.SetTextMode();
  console.Clear();
  SelectLayout(console, data);

  QuitSaver saver;
  while (true) {
    const char key = ShowMainMenu(console, data);
    if (key == kQuit) {
      if (const auto status =
              saver.SaveAndQuit(console, [&] { SaveDefaultsFile(pc.Folder, data); }))
        return *status;
      continue;
    }
    RunMenuAction(console, [&] {
      if (key == '1') EditRelatedParameters(console, data);
      if (key == '2') EditFunctionSwitches(console, data);
      if (key == '3') ShowInformationCenter(console, data);
      if (key == '4') RunOptionsMenu(pc, data);
      if (key == '5') SelectLayout(console, data);
      if (key == '6') RunFilesMenu(pc, data);
      if (key == '7') EditAxisRanges(console, data);
      if (key == '8') RunCommand(pc, "");
    });
  }
}

}  // namespace greenhouse::layout_study
