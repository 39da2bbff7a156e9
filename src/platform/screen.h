#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/colour.h"
#include "platform/graphics.h"
#include "platform/grid.h"
#include "text/text_output.h"

namespace greenhouse {

struct Cell {
  std::uint8_t Code = ' ';
  std::uint8_t Attribute = kLightGrey;

  int Foreground() const { return Attribute & 15; }
  int Background() const { return Attribute >> 4 & 7; }
  bool Blinks() const { return Attribute >= 128; }
  bool IsBlank() const { return (Code == ' ' || Code == 0) && Background() == kBlack; }

  bool operator==(const Cell&) const = default;
};

enum class CursorShape { kHidden, kLine, kBlock };

/// What the PC shows: 80 x 25 cells, counted from 1, and under them the pixels of a graphics mode
/// when one is set. Text wraps after the last column. A line feed on row 24 or 25 scrolls rows 1 to
/// 24; row 25 is reached only by `Locate`.
class Screen : public TextOutput {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;

  void Print(std::string_view text) override;
  void PrintAt(int row, int column, std::string_view text);

  /// A position outside the screen is moved to its edge.
  void Locate(int row, int column);
  int Row() const { return row_; }
  int Column() const override { return column_; }

  /// 40 in the four-colour mode, else 80.
  int Columns() const;

  /// Blanks everything in the current colours and puts the cursor at the top left.
  void Clear();

  /// The colours of what is printed next. Without a background, that stays as it is.
  void SetColour(int foreground, int background);
  void SetColour(int foreground);

  void SetCursor(CursorShape shape);
  CursorShape Cursor() const { return cursor_; }

  /// Writes one cell and leaves the cursor alone. Does nothing outside the screen.
  void PutCell(int row, int column, Cell cell);
  Cell CellAt(int row, int column) const;

  /// Starts a graphics mode on a blank screen. The result is good until the mode is set again.
  Graphics& SetGraphicsMode(GraphicsMode mode);

  /// Ends a graphics mode, leaving a blank screen in light grey on black. In text mode, does
  /// nothing.
  void SetTextMode();

  /// Null in text mode.
  const Graphics* Picture() const { return graphics_ ? &*graphics_ : nullptr; }

  /// A message that lies over the bottom of the screen and leaves the cells under it as they are.
  const std::string& Notice() const { return notice_; }

  /// The cells as the user sees them, with the notice.
  Grid<Cell> VisibleCells() const;

  /// The visible characters: 25 lines without their trailing blanks.
  std::string Text() const;

 protected:
  void SetNotice(std::string_view notice) { notice_ = notice; }

  /// Goes to the next line, but puts a scroll off until something is printed there.
  void EndLineWithoutScrolling();

  /// Called whenever what is shown may have changed.
  virtual void OnChange() {}

 private:
  void LineFeed();
  void Store(int row, int column, Cell cell);
  void ResetForMode(int foreground);

  Grid<Cell> cells_{kColumns, kRows};
  std::optional<Graphics> graphics_;
  std::string notice_;
  int row_ = 1;
  int column_ = 1;  // One past the last column while a wrap is due.
  std::uint8_t attribute_ = kLightGrey;
  CursorShape cursor_ = CursorShape::kHidden;
};

}  // namespace greenhouse
