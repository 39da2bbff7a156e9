#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/grid.h"

namespace greenhouse {

/// The numbers are the ones that the constants files store.
enum class GraphicsMode {
  kFourColour = 1,     ///< 320 x 200, 40 text columns
  kTwoColour = 2,      ///< 640 x 200
  kMonochrome = 3,     ///< 720 x 348
  kSixteenColour = 9,  ///< 640 x 350
};

/// World coordinates: pixels, until a window is set.
struct Point {
  float X = 0;
  float Y = 0;
};

struct Pixel {
  int X = 0;
  int Y = 0;

  bool operator==(const Pixel&) const = default;
};

/// A fill pattern: one byte for each row of eight pixels, the highest bit on the left.
using Tile = std::vector<std::uint8_t>;

/// A slice of an ellipse. The angles are radians, counter-clockwise from the right.
struct Sector {
  Point Centre;
  float Radius = 0;  ///< Horizontal, in pixels.
  float Aspect = 1;  ///< The vertical radius over the horizontal one.
  float From = 0;
  float To = 0;
};

/// The pixel surface of a graphics mode and the pen that draws on it. Whatever falls outside the
/// viewport is clipped.
///
/// Lettering is kept apart from the drawing, so that a display without pixels can show it as
/// characters.
class Graphics {
 public:
  /// Stands for the brightest colour of the mode.
  static constexpr int kForeground = -1;

  struct Dot {
    std::uint8_t Colour = 0;
    std::uint8_t TileNumber = 0;  ///< The tile that filled this pixel, from 1.
  };

  /// What a piece of lettering says, and the middle of its first character.
  struct Caption {
    Pixel Position;
    std::string Text;
    int Colour = 0;
  };

  explicit Graphics(GraphicsMode mode);

  GraphicsMode Mode() const { return mode_; }
  int Width() const { return dots_.Width(); }
  int Height() const { return dots_.Height(); }
  int CellWidth() const { return mode_ == GraphicsMode::kMonochrome ? 9 : 8; }
  int CellHeight() const { return Height() == 200 ? 8 : 14; }

  void Clear();

  /// Sets the PC colour that colour 0 shows as.
  void SetBackground(int pc_colour);

  void SetViewport(Pixel top_left, Pixel bottom_right);

  /// Gives the world coordinates of two corners of the viewport.
  void SetWindow(Point bottom_left, Point top_right);

  Pixel ToPixel(Point point) const;

  void DrawPoint(Point point, int colour = kForeground);
  void DrawLine(Point from, Point to, int colour = kForeground);

  /// From the pen, which rests where the last point, line or drawing string ended.
  void DrawLineTo(Point to, int colour = kForeground);
  void DrawBox(Point corner, Point opposite, int colour = kForeground);

  /// The arc and its two radii.
  void DrawSector(const Sector& sector, int colour = kForeground);

  /// Follows a drawing string from the pen: U, D, L, R and the diagonals E, F, G, H, each with a
  /// length in pixels. The prefix B moves without drawing; N draws and comes back.
  void Draw(std::string_view moves, int colour = kForeground);

  /// Fills the area that lines of the foreground colour enclose around a point.
  void Fill(Point inside, const Tile& tile);

  /// Fills the inside of a box, without its outline; a box with no inside gets nothing.
  void FillBox(Point corner, Point opposite, const Tile& tile);
  void FillSector(const Sector& sector, int colour);

  /// Lettering in the 8 x 8 font, from the top left corner of its first character.
  void DrawText(Point top_left, std::string_view text, int colour = kForeground);

  /// Lettering as a drawing string from a point; `text` is what it spells.
  void DrawFigure(Point start, std::string_view moves, std::string_view text);

  /// Blanks the pixels under a text cell, counted from 1.
  void EraseCell(int row, int column);

  // What a display needs.
  const Grid<Dot>& Dots() const { return dots_; }
  const Grid<Dot>& Lettering() const { return lettering_; }
  const std::vector<Caption>& Captions() const { return captions_; }
  bool TileHasDot(int tile_number, int x, int y) const;

  /// The PC colour that a colour of this mode shows as.
  int PcColour(int colour) const { return palette_[Resolve(colour)]; }

 private:
  struct Box {
    Pixel Min;
    Pixel Max;
  };

  std::uint8_t Resolve(int colour) const;
  bool InViewport(Pixel pixel) const;
  void Plot(Grid<Dot>& layer, Pixel pixel, Dot dot) const;
  void PlotLine(Grid<Dot>& layer, Pixel from, Pixel to, int colour);
  void PlotMoves(Grid<Dot>& layer, std::string_view moves, int colour);
  void PlotTile(Pixel pixel, std::uint8_t tile_number);
  std::uint8_t NumberOf(const Tile& tile);

  GraphicsMode mode_;
  std::vector<std::uint8_t> palette_;
  Grid<Dot> dots_;
  Grid<Dot> lettering_;
  std::vector<Caption> captions_;
  std::vector<Tile> tiles_;
  Box viewport_;
  Point origin_;       // The world point at the top left of the viewport.
  Point scale_{1, 1};  // Pixels per world unit.
  Pixel pen_;
};

}  // namespace greenhouse
