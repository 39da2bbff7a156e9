#include "platform/console.h"

#include <algorithm>
#include <vector>

#include "platform/picture.h"
#include "platform/png.h"
#include "platform/printer.h"
#include "text/errors.h"
#include "text/strings.h"

namespace greenhouse {
namespace {

constexpr char kPrintScreenKey = 'P' - '@';
constexpr std::size_t kLongestLine = 255;

std::string NextPictureName(const Folder& folder) {
  for (int number = 1;; ++number) {
    std::string name = (number < 10 ? "SCREEN0" : "SCREEN") + std::to_string(number) + ".PNG";
    if (!folder.Exists(name)) return name;
  }
}

/// The rest of a screen row while a line is typed over it. The word that stands at its start,
/// after at most a few blanks, is the value that the line replaces: it shows while the line is
/// empty, which keeps it, and goes as typing begins, so that only what is typed is seen. A long
/// line slides to the left.
class EntryField {
 public:
  explicit EntryField(Screen& screen)
      : screen_(screen), row_(screen.Row()), column_(std::min(screen.Column(), screen.Columns())) {
    for (int column = column_; column <= screen.Columns(); ++column) {
      covered_.push_back(screen.CellAt(row_, column));
    }
    replaced_ = ReplacedWidth(covered_);
  }

  void Show(std::string_view line) {
    const int room = std::max(static_cast<int>(covered_.size()) - 1, 1);
    const std::string_view tail = Skip(line, Width(line) - room);
    const int uncovered = std::max(shown_, replaced_);
    for (int i = Width(tail); i < uncovered; ++i) {
      Cell cell = covered_[i];
      if (!line.empty() && i < replaced_) cell.Code = ' ';
      screen_.PutCell(row_, column_ + i, cell);
    }
    shown_ = Width(tail);
    screen_.PrintAt(row_, column_, tail);
  }

 private:
  /// Further blanks part the value from a label or a frame beyond it.
  static constexpr int kMostBlanksBeforeValue = 3;

  /// The cells up to the end of the first word, which is ASCII: a frame is drawn in other
  /// characters. A line read on the colon of a label ("Tractors : 2") replaces the value after
  /// it. 0 when there is none.
  static int ReplacedWidth(const std::vector<Cell>& cells) {
    const auto blank = [](const Cell& cell) {
      return cell.Code == ' ' || cell.Code == 0 || cell.Code == ':' || cell.Code == '=';
    };
    const auto printable = [](const Cell& cell) { return cell.Code > ' ' && cell.Code < 0x7F; };
    const int size = static_cast<int>(cells.size());
    int end = 0;
    while (end < size && end <= kMostBlanksBeforeValue && blank(cells[end])) ++end;
    if (end == size || !printable(cells[end])) return 0;
    while (end < size && printable(cells[end])) ++end;
    return end;
  }

  Screen& screen_;
  int row_;
  int column_;
  int shown_ = 0;
  int replaced_ = 0;
  std::vector<Cell> covered_;
};

}  // namespace

Key Console::ReadKey() { return *NextKey(true); }

std::optional<Key> Console::PollKey() { return NextKey(false); }

std::optional<InputEvent> Console::ReadEvent(bool wait) {
  while (const std::optional<InputEvent> event = NextEvent(wait)) {
    if (*event != InputEvent(CharacterKey(kPrintScreenKey))) {
      SetNotice("");
      return event;
    }
    PrintScreen();
  }
  return std::nullopt;
}

void Console::DropTypedAhead() {
  while (NextEvent(false)) continue;
}

std::string Console::ReadLine(const LineOptions& options) {
  const CursorShape cursor = Cursor();
  if (cursor == CursorShape::kHidden) SetCursor(CursorShape::kLine);
  Print(options.Prompt);

  EntryField field(*this);
  std::string line;
  while (true) {
    const char typed = ReadKey().Ascii;
    if (typed == kEnter) {
      const auto objection = options.Objection ? options.Objection(line) : std::nullopt;
      if (!objection) break;
      Refuse(*objection);
      line.clear();
    } else if (typed == kEscape) {
      line.clear();
    } else if (typed == kBackspace && !line.empty()) {
      line.pop_back();
    } else if (typed >= ' ' && line.size() < kLongestLine) {
      line += typed;
    }
    field.Show(line);
  }
  SetCursor(cursor);
  EndLineWithoutScrolling();
  return line;
}

void Console::Refuse(std::string_view reason) {
  SetNotice(reason);
  Beep();
}

void Console::Alert(std::string_view message) {
  const CursorShape cursor = Cursor();
  SetCursor(CursorShape::kHidden);
  Refuse(std::string(message) + " - press any key");
  ReadKey();
  SetCursor(cursor);
}

std::optional<Key> Console::NextKey(bool wait) {
  while (const std::optional<InputEvent> event = ReadEvent(wait)) {
    if (const Key* key = std::get_if<Key>(&*event)) return *key;
  }
  return std::nullopt;
}

void Console::PrintScreen() {
  try {
    if (Picture() == nullptr) {
      SendToPrinter(folder_, Text());
    } else {
      const int width = Picture()->Mode() == GraphicsMode::kMonochrome ? 1440 : 1280;
      folder_.WriteBytes(NextPictureName(folder_), EncodePng(RenderPicture(*this, width)));
    }
  } catch (const FileError& error) {
    Refuse(error.what());
  }
}

}  // namespace greenhouse
