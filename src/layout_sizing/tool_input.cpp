#include "layout_sizing/tool_input.h"

#include <array>

#include "common/header_box.h"
#include "common/layout_pictures.h"
#include "common/menus.h"
#include "layout_sizing/prompts.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace greenhouse::layout_sizing {
namespace {

constexpr int kFirstItemRow = 7;

enum class EditorExit { kContinue, kQuit, kPictures };

void ShowItem(Console& console, std::span<const Field> items, int index) {
  ClearScreenRows(console, kFirstItemRow + index, 1);
  console.PrintAt(kFirstItemRow + index, 10, items[index].Label);
  console.PrintAt(kFirstItemRow + index, 65, FreeForm(*items[index].Value));
}

EditorExit EditNumberedItems(Console& console, std::span<const Field> items) {
  const int count = static_cast<int>(items.size());
  for (int i = 0; i < count; ++i) ShowItem(console, items, i);
  console.SetCursor(CursorShape::kBlock);
  while (true) {
    console.PrintAt(22, 5, "<Enter> to continue, Q) to quit, or Select No. to change : ");
    const Answer command = AskNumberOrWord(console, WholeNumber(1, count), {"Q"});
    ClearScreenRows(console, 22, 1);
    if (command.Word == "Q") return EditorExit::kQuit;
    if (!command.Number) return EditorExit::kContinue;

    const int index = ToInt(*command.Number) - 1;
    console.Locate(kFirstItemRow + index, 72);
    const Answer answer = AskNumberOrWord(console, items[index].Range, {"*"});
    if (answer.Word == "*") return EditorExit::kPictures;
    if (answer.Number) *items[index].Value = *answer.Number;
    ShowItem(console, items, index);
  }
}

/// Comes back to the items until the bench fits through the mainpath.
EditorExit EditItemsUntilSound(Console& console, const ToolInput& input, const LayoutData& data) {
  while (true) {
    DrawHeaderBox(console, {input.Title});
    const EditorExit exit = EditNumberedItems(console, input.Items);
    if (exit == EditorExit::kPictures) {
      DrawLayoutTypePictures(console, {.Monochrome = data.Monochrome});
    } else if (*input.BenchWidth > data.Working.House.MainpathWidth) {
      *input.BenchWidth = data.Working.House.MainpathWidth;
      console.Beep();
      ClearScreenRows(console, 20, 3);
      console.PrintAt(21, 10, "maximum BENCH WIDTH must <= WIDTH OF MAINPATH");
    } else {
      return exit;
    }
    Pause(console);
    console.SetTextMode();
  }
}

void EditTransportCycle(Console& console, int item_number, GreenhouseRecord& house) {
  const int row = kFirstItemRow + item_number - 1;
  const std::string label =
      std::to_string(item_number) + ".  No. of RELOCATION OPERATION in TRANSP. CYCLE      ";
  console.PrintAt(row, 10, label + FreeForm(house.Relocation.Count));
  ShowRelocationTimes(console, row + 1, house.Relocation);
  EditValueList(console, row, 10,
                std::array{Field{label, &house.Relocation.Count, kRelocationCount}});
  EditRelocationTimes(console, row + 1, house.Relocation);

  console.PrintAt(row + 3, 10, "Average transport distance in SHED, <m> ");
  ShowValueToEdit(console, row + 3, 64, "", house.ShedDistance);
  EditNumber(console, house.ShedDistance, kAmount);
}

}  // namespace

bool EditToolInput(Console& console, const ToolInput& input, LayoutData& data) {
  if (EditItemsUntilSound(console, input, data) == EditorExit::kQuit) return false;
  EditTransportCycle(console, static_cast<int>(input.Items.size()) + 1, data.Working.House);
  return true;
}

}  // namespace greenhouse::layout_sizing
