#include "platform/graphics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>
#include <stdexcept>

#include "platform/colour.h"
#include "platform/font.h"
#include "text/code_page.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace greenhouse {
namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;

Grid<Graphics::Dot> BlankSurface(GraphicsMode mode) {
  if (mode == GraphicsMode::kFourColour) return {320, 200};
  if (mode == GraphicsMode::kTwoColour) return {640, 200};
  if (mode == GraphicsMode::kMonochrome) return {720, 348};
  return {640, 350};
}

std::vector<std::uint8_t> PaletteOf(GraphicsMode mode) {
  if (mode == GraphicsMode::kFourColour) return {kBlack, kGreen, kRed, kBrown};
  if (mode != GraphicsMode::kSixteenColour) return {kBlack, kWhite};
  std::vector<std::uint8_t> palette(16);
  std::iota(palette.begin(), palette.end(), 0);
  return palette;
}

Pixel DirectionOf(char letter) {
  constexpr std::string_view kLetters = "UERFDGLH";
  constexpr std::array<Pixel, 8> kDirections = {
      {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};
  const std::size_t index = kLetters.find(letter);
  if (index == std::string_view::npos) throw std::logic_error("Unknown move in a drawing string");
  return kDirections[index];
}

int TakeLength(std::string_view& moves) {
  if (moves.empty() || !IsDigit(moves.front())) return 1;
  int length = 0;
  for (; !moves.empty() && IsDigit(moves.front()); moves.remove_prefix(1)) {
    length = length * 10 + moves.front() - '0';
  }
  return length;
}

}  // namespace

Graphics::Graphics(GraphicsMode mode)
    : mode_(mode),
      palette_(PaletteOf(mode)),
      dots_(BlankSurface(mode)),
      lettering_(dots_),
      viewport_{.Min = {0, 0}, .Max = {Width() - 1, Height() - 1}} {}

void Graphics::Clear() {
  dots_.Fill({});
  lettering_.Fill({});
  captions_.clear();
}

void Graphics::SetBackground(int pc_colour) { palette_[0] = static_cast<std::uint8_t>(pc_colour); }

void Graphics::SetViewport(Pixel top_left, Pixel bottom_right) {
  viewport_ = {
      .Min = {std::max(top_left.X, 0), std::max(top_left.Y, 0)},
      .Max = {std::min(bottom_right.X, Width() - 1), std::min(bottom_right.Y, Height() - 1)}};
}

void Graphics::SetWindow(Point bottom_left, Point top_right) {
  origin_ = {bottom_left.X, top_right.Y};
  scale_ = {static_cast<float>(viewport_.Max.X - viewport_.Min.X) / (top_right.X - bottom_left.X),
            static_cast<float>(viewport_.Max.Y - viewport_.Min.Y) / (bottom_left.Y - top_right.Y)};
}

Pixel Graphics::ToPixel(Point point) const {
  return {viewport_.Min.X + ToInt((point.X - origin_.X) * scale_.X),
          viewport_.Min.Y + ToInt((point.Y - origin_.Y) * scale_.Y)};
}

void Graphics::DrawPoint(Point point, int colour) { DrawLine(point, point, colour); }

void Graphics::DrawLine(Point from, Point to, int colour) {
  PlotLine(dots_, ToPixel(from), ToPixel(to), colour);
}

void Graphics::DrawLineTo(Point to, int colour) { PlotLine(dots_, pen_, ToPixel(to), colour); }

void Graphics::DrawBox(Point corner, Point opposite, int colour) {
  for (const Point between : {Point{corner.X, opposite.Y}, Point{opposite.X, corner.Y}}) {
    DrawLine(corner, between, colour);
    DrawLineTo(opposite, colour);
  }
}

void Graphics::DrawSector(const Sector& sector, int colour) {
  const Pixel centre = ToPixel(sector.Centre);
  const double sweep = std::clamp<double>(sector.To - sector.From, 0, kFullTurn);
  const int steps = ToInt(sweep * sector.Radius / 2) + 1;
  pen_ = centre;
  for (int step = 0; step <= steps; ++step) {
    const double angle = sector.From + sweep * step / steps;
    const Pixel on_arc = {centre.X + ToInt(sector.Radius * std::cos(angle)),
                          centre.Y - ToInt(sector.Radius * sector.Aspect * std::sin(angle))};
    PlotLine(dots_, pen_, on_arc, colour);
  }
  PlotLine(dots_, pen_, centre, colour);
}

void Graphics::Draw(std::string_view moves, int colour) { PlotMoves(dots_, moves, colour); }

void Graphics::Fill(Point inside, const Tile& tile) {
  const std::uint8_t number = NumberOf(tile);
  std::vector<Pixel> pending = {ToPixel(inside)};
  while (!pending.empty()) {
    const auto [x, y] = pending.back();
    pending.pop_back();
    if (!InViewport({x, y})) continue;
    const Dot dot = dots_.At(x, y);
    const bool on_outline = dot.TileNumber == 0 && dot.Colour == Resolve(kForeground);
    if (on_outline || dot.TileNumber == number) continue;
    PlotTile({x, y}, number);
    pending.insert(pending.end(), {{x, y - 1}, {x, y + 1}, {x - 1, y}, {x + 1, y}});
  }
}

void Graphics::FillBox(Point corner, Point opposite, const Tile& tile) {
  const std::uint8_t number = NumberOf(tile);
  const Pixel a = ToPixel(corner);
  const Pixel b = ToPixel(opposite);
  const int right = std::min(std::max(a.X, b.X), Width());
  const int bottom = std::min(std::max(a.Y, b.Y), Height());
  for (int y = std::max(std::min(a.Y, b.Y) + 1, 0); y < bottom; ++y) {
    for (int x = std::max(std::min(a.X, b.X) + 1, 0); x < right; ++x) PlotTile({x, y}, number);
  }
}

void Graphics::FillSector(const Sector& sector, int colour) {
  const Pixel centre = ToPixel(sector.Centre);
  const int reach_x = ToInt(sector.Radius);
  const int reach_y = ToInt(sector.Radius * sector.Aspect);
  for (int up = -reach_y; up <= reach_y; ++up) {
    for (int right = -reach_x; right <= reach_x; ++right) {
      const double rise = up / static_cast<double>(sector.Aspect);
      const double turn =
          std::fmod(std::atan2(rise, right) - sector.From + 2 * kFullTurn, kFullTurn);
      if (std::hypot(rise, right) <= sector.Radius && turn <= sector.To - sector.From) {
        Plot(dots_, {centre.X + right, centre.Y - up}, {.Colour = Resolve(colour)});
      }
    }
  }
}

void Graphics::DrawText(Point top_left, std::string_view text, int colour) {
  const Font& font = SmallFont();
  Pixel corner = ToPixel(top_left);
  captions_.push_back({.Position = {corner.X + Font::kWidth / 2, corner.Y + font.Height() / 2},
                       .Text = std::string(text),
                       .Colour = colour});
  for (; !text.empty(); corner.X += Font::kWidth) {
    font.ForEachDot(TakeCode(text), [&](int x, int y) {
      Plot(lettering_, {corner.X + x, corner.Y + y}, {.Colour = Resolve(colour)});
    });
  }
}

void Graphics::DrawFigure(Point start, std::string_view moves, std::string_view text) {
  pen_ = ToPixel(start);
  captions_.push_back({.Position = pen_, .Text = std::string(text), .Colour = kForeground});
  PlotMoves(lettering_, moves, kForeground);
}

void Graphics::EraseCell(int row, int column) {
  for (int y = (row - 1) * CellHeight(); y < row * CellHeight(); ++y) {
    for (int x = (column - 1) * CellWidth(); x < column * CellWidth(); ++x) {
      dots_.Set(x, y, {});
      lettering_.Set(x, y, {});
    }
  }
}

bool Graphics::TileHasDot(int tile_number, int x, int y) const {
  const Tile& tile = tiles_[tile_number - 1];
  return (tile[y % tile.size()] & 0x80 >> x % 8) != 0;
}

std::uint8_t Graphics::Resolve(int colour) const {
  const int brightest = static_cast<int>(palette_.size()) - 1;
  return static_cast<std::uint8_t>(colour == kForeground ? brightest
                                                         : std::clamp(colour, 0, brightest));
}

bool Graphics::InViewport(Pixel pixel) const {
  return pixel.X >= viewport_.Min.X && pixel.X <= viewport_.Max.X && pixel.Y >= viewport_.Min.Y &&
         pixel.Y <= viewport_.Max.Y;
}

void Graphics::Plot(Grid<Dot>& layer, Pixel pixel, Dot dot) const {
  if (InViewport(pixel)) layer.At(pixel.X, pixel.Y) = dot;
}

void Graphics::PlotLine(Grid<Dot>& layer, Pixel from, Pixel to, int colour) {
  pen_ = to;
  // One pixel for each step along the longer direction, and only the steps that can be seen.
  const bool steep = std::abs(to.Y - from.Y) > std::abs(to.X - from.X);
  const auto turn = [steep](Pixel pixel) { return steep ? Pixel{pixel.Y, pixel.X} : pixel; };
  Pixel start = turn(from);
  Pixel end = turn(to);
  if (start.X > end.X) std::swap(start, end);

  const double slope = static_cast<double>(end.Y - start.Y) / std::max(end.X - start.X, 1);
  const int last = std::min(end.X, turn(viewport_.Max).X);
  for (int along = std::max(start.X, 0); along <= last; ++along) {
    const int across = FloorToInt(start.Y + slope * (along - start.X) + 0.5);
    Plot(layer, turn({along, across}), {.Colour = Resolve(colour)});
  }
}

void Graphics::PlotMoves(Grid<Dot>& layer, std::string_view moves, int colour) {
  bool blind = false;
  bool comes_back = false;
  while (!moves.empty()) {
    const char letter = ToUpper(moves.front());
    moves.remove_prefix(1);
    if (letter == 'B') {
      blind = true;
    } else if (letter == 'N') {
      comes_back = true;
    } else if (letter != ' ') {
      const Pixel direction = DirectionOf(letter);
      const int length = TakeLength(moves);
      const Pixel from = pen_;
      const Pixel to = {from.X + direction.X * length, from.Y + direction.Y * length};
      if (!blind) PlotLine(layer, from, to, colour);
      pen_ = comes_back ? from : to;
      blind = comes_back = false;
    }
  }
}

void Graphics::PlotTile(Pixel pixel, std::uint8_t tile_number) {
  const int colour = TileHasDot(tile_number, pixel.X, pixel.Y) ? kForeground : 0;
  Plot(dots_, pixel, {.Colour = Resolve(colour), .TileNumber = tile_number});
}

std::uint8_t Graphics::NumberOf(const Tile& tile) {
  const auto index = std::ranges::find(tiles_, tile) - tiles_.begin();
  if (index == std::ssize(tiles_)) tiles_.push_back(tile);
  return static_cast<std::uint8_t>(index + 1);
}

}  // namespace greenhouse
