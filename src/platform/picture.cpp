/*
 * Turns a screen in a graphics mode into an image in the monitor's shape. `Compose` lays the
 * drawing, the lettering, the text cells and the cursor over each other at the mode's own size.
 * `RenderPicture` then adds up samples of that surface, first across and then down, and
 * `MeanShade` divides once at the end. The screen must have a picture, since `Compose`
 * dereferences it unchecked.
 */
#include "platform/picture.h"

#include <array>
#include <cstdint>

#include "platform/font.h"

namespace greenhouse {
namespace {

/// Red, green and blue in a byte each, so that adding two words adds two colours.
using Light = std::uint32_t;

/// Each pixel of the image is the mean of so many samples across and as many down.
constexpr int kSamples = 4;

Light LightOf(int pc_colour) {
  const auto [red, green, blue] = LevelsOf(ShadeOf(pc_colour));
  return red << 16 | green << 8 | blue;
}

// Sixteen samples of at most 3 a channel add up to 48, so no byte carries into the next. Adding 8
// rounds a half up: a sum of 24 gives 32 >> 4 = 2, one of 23 gives 1. The masks drop what the
// shift brings down from the byte above.
Shade MeanShade(Light sum) {
  const Light mean = (sum + 0x080808) >> 4;
  return static_cast<Shade>((mean >> 12 & 0x30) | (mean >> 6 & 0x0C) | (mean & 0x03));
}

void PaintCell(const Graphics& graphics, Pixel place, Cell cell, Grid<Light>& surface) {
  const Font& font = graphics.CellHeight() == SmallFont().Height() ? SmallFont() : TallFont();
  const int left = place.X * graphics.CellWidth();
  const int top = place.Y * graphics.CellHeight();
  // A black background is not painted, so the drawing shows between the strokes of the character.
  if (cell.Background() != kBlack) {
    const Light paper = LightOf(graphics.PcColour(cell.Background()));
    for (int y = 0; y < graphics.CellHeight(); ++y) {
      for (int x = 0; x < graphics.CellWidth(); ++x) surface.Set(left + x, top + y, paper);
    }
  }
  const Light ink = LightOf(graphics.PcColour(cell.Foreground()));
  font.ForEachDot(cell.Code, [&](int x, int y) { surface.Set(left + x, top + y, ink); });
}

/// The drawing, its lettering and the text cells at the size of the mode.
Grid<Light> Compose(const Screen& screen) {
  const Graphics& graphics = *screen.Picture();
  std::array<Light, 16> palette{};
  for (int colour = 0; colour < 16; ++colour) palette[colour] = LightOf(graphics.PcColour(colour));

  Grid<Light> surface(graphics.Width(), graphics.Height());
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) {
      const int letter = graphics.Lettering().At(x, y).Colour;
      surface.At(x, y) = palette[letter != 0 ? letter : graphics.Dots().At(x, y).Colour];
    }
  }

  const Grid<Cell> cells = screen.VisibleCells();
  for (int y = 0; y < cells.Height(); ++y) {
    for (int x = 0; x < screen.Columns(); ++x) {
      if (!cells.At(x, y).IsBlank()) PaintCell(graphics, {x, y}, cells.At(x, y), surface);
    }
  }
  // While a wrap is due the column is one past the last, so the cursor falls outside the surface
  // and `Set` drops it.
  if (screen.Cursor() != CursorShape::kHidden) {
    PaintCell(graphics, {screen.Column() - 1, screen.Row() - 1}, {'_', kWhite}, surface);
  }
  return surface;
}

/// For each of `to` pixels, where among `from` pixels its samples lie.
std::vector<std::array<int, kSamples>> SamplePlaces(int from, int to) {
  std::vector<std::array<int, kSamples>> places(to);
  // Each sample sits in the middle of its share, hence 2 * i + 1, and the result stays below
  // `from`. From 200 rows to 480, pixel 2 has samples 8 to 11, which fall on rows 0, 0, 1 and 1.
  for (int i = 0; i < to * kSamples; ++i) {
    places[i / kSamples][i % kSamples] = (2 * i + 1) * from / (2 * to * kSamples);
  }
  return places;
}

}  // namespace

Image RenderPicture(const Screen& screen, int width) {
  const Grid<Light> surface = Compose(screen);
  Image image(width, width * 3 / 4);

  const auto columns = SamplePlaces(surface.Width(), image.Width());
  Grid<Light> stretched(image.Width(), surface.Height());
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      for (const int column : columns[x]) stretched.At(x, y) += surface.At(column, y);
    }
  }

  const auto rows = SamplePlaces(surface.Height(), image.Height());
  for (int y = 0; y < image.Height(); ++y) {
    const auto [a, b, c, d] = rows[y];
    const std::array samples = {stretched.Row(a), stretched.Row(b), stretched.Row(c),
                                stretched.Row(d)};
    const std::span<Shade> line = image.Row(y);
    for (std::size_t x = 0; x < line.size(); ++x) {
      line[x] = MeanShade(samples[0][x] + samples[1][x] + samples[2][x] + samples[3][x]);
    }
  }
  return image;
}

}  // namespace greenhouse
