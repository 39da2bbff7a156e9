// The names of a chart's curves and the texts inside its box, set where nothing else stands.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "common/chart.h"
#include "platform/grid.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace greenhouse {
namespace {

/// The cells of the screen: which hold a text, and which hold a drawn pixel.
class ChartCells {
 public:
  explicit ChartCells(ChartCanvas canvas)
      : canvas_(canvas),
        columns_(canvas.Text.Columns()),
        cell_width_(canvas.Pixels.CellWidth()),
        cell_height_(canvas.Pixels.CellHeight()),
        state_(columns_, Screen::kRows) {
    const auto& dots = canvas.Pixels.Dots();
    for (int y = 0; y < dots.Height(); ++y) {
      for (int x = 0; x < dots.Width(); ++x) {
        if (dots.At(x, y).Colour != 0) Mark(y / cell_height_ + 1, x / cell_width_ + 1, kDrawn);
      }
    }
    for (int row = 1; row <= Screen::kRows; ++row) {
      for (int column = 1; column <= columns_; ++column) {
        if (!canvas.Text.CellAt(row, column).IsBlank()) Mark(row, column, kText);
      }
    }
  }

  int Columns() const { return columns_; }
  float CellWidth() const { return static_cast<float>(cell_width_); }
  float CellHeight() const { return static_cast<float>(cell_height_); }

  /// Whether a text of this width may stand here: whole on the screen and above its last row,
  /// in cells where nothing is drawn or written, with no text in the `apart` cells before or
  /// after it.
  bool IsClear(int row, int column, int width, int apart) const {
    return IsFreeOfText(row, column, width, apart) && DrawnCells(row, column, width) == 0;
  }

  /// The same, but for what is drawn there.
  bool IsFreeOfText(int row, int column, int width, int apart) const {
    if (row < 1 || row > kLastChartRow || column < 1 || column + width - 1 > columns_) return false;
    for (int c = column - apart; c < column + width + apart; ++c) {
      if (HasText(row, c)) return false;
    }
    return true;
  }

  /// How many of these cells something is drawn in.
  int DrawnCells(int row, int column, int width) const {
    int drawn = 0;
    for (int c = column; c < column + width; ++c) {
      if ((state_.At(c - 1, row - 1) & kDrawn) != 0) ++drawn;
    }
    return drawn;
  }

  void Write(int row, int column, std::string_view text) {
    canvas_.Text.PrintAt(row, column, text);
    for (int c = column; c < column + Width(text); ++c) Mark(row, c, kText);
  }

  /// Over whatever is drawn there.
  void WriteOver(int row, int column, std::string_view text) {
    for (int c = column; c < column + Width(text); ++c) {
      if (c >= 1 && c <= columns_) canvas_.Pixels.EraseCell(row, c);
    }
    Write(row, column, text);
  }

 private:
  static constexpr std::uint8_t kDrawn = 1;
  static constexpr std::uint8_t kText = 2;

  bool HasText(int row, int column) const {
    return state_.Contains(column - 1, row - 1) && (state_.At(column - 1, row - 1) & kText) != 0;
  }

  void Mark(int row, int column, std::uint8_t what) {
    if (state_.Contains(column - 1, row - 1)) state_.At(column - 1, row - 1) |= what;
  }

  ChartCanvas canvas_;
  int columns_;
  int cell_width_;
  int cell_height_;
  Grid<std::uint8_t> state_;
};

/// The rows and columns strictly inside the box's edges.
struct Inside {
  int FirstRow = 0;
  int LastRow = 0;
  int FirstColumn = 0;
  int LastColumn = 0;
};

Inside InsideOf(const ChartGeometry& geometry, const ChartCells& cells) {
  return {.FirstRow = FloorToInt(geometry.Y.MinEdge / cells.CellHeight()) + 2,
          .LastRow = FloorToInt(geometry.Y.MaxEdge / cells.CellHeight()),
          .FirstColumn = FloorToInt(geometry.X.MinEdge / cells.CellWidth()) + 2,
          .LastColumn = FloorToInt(geometry.X.MaxEdge / cells.CellWidth())};
}

Point PixelOf(const ChartGeometry& geometry, Point world) {
  return {(world.X - geometry.X.Start) * geometry.X.Scale + geometry.X.MinEdge,
          (world.Y - geometry.Y.Start) * geometry.Y.Scale + geometry.Y.MaxEdge};
}

/// The part of a segment inside the box, by the parameters of its ends; nothing where it misses.
std::optional<std::pair<float, float>> InsideBox(const ChartGeometry& geometry, Point from,
                                                 Point to) {
  float enter = 0;
  float leave = 1;
  const auto bound = [&](float p, float q) {  // p t <= q
    if (p == 0) return q >= 0;
    const float t = q / p;
    if (p < 0) {
      enter = std::max(enter, t);
    } else {
      leave = std::min(leave, t);
    }
    return enter <= leave;
  };
  const float dx = to.X - from.X;
  const float dy = to.Y - from.Y;
  if (bound(-dx, from.X - geometry.X.MinEdge) && bound(dx, geometry.X.MaxEdge - from.X) &&
      bound(-dy, from.Y - geometry.Y.MinEdge) && bound(dy, geometry.Y.MaxEdge - from.Y)) {
    return std::pair{enter, leave};
  }
  return std::nullopt;
}

/// The pixels of a curve inside the box, a pixel or less apart, in the order plotted.
std::vector<Point> SamplesOf(const ChartGeometry& geometry, const std::vector<Point>& world) {
  std::vector<Point> samples;
  std::optional<Point> last;
  for (const Point& point : world) {
    if (!std::isfinite(point.X) || !std::isfinite(point.Y)) {
      last.reset();
      continue;
    }
    const Point pixel = PixelOf(geometry, point);
    if (!std::isfinite(pixel.X) || !std::isfinite(pixel.Y)) {
      last.reset();
      continue;
    }
    const Point from = last.value_or(pixel);
    last = pixel;
    const auto part = InsideBox(geometry, from, pixel);
    if (!part) continue;
    const float dx = pixel.X - from.X;
    const float dy = pixel.Y - from.Y;
    const float length = std::hypot(dx, dy) * (part->second - part->first);
    const int steps = std::max(1, static_cast<int>(std::ceil(length)));
    for (int i = 0; i <= steps; ++i) {
      const float t = part->first + (part->second - part->first) * static_cast<float>(i) /
                                        static_cast<float>(steps);
      samples.push_back({from.X + dx * t, from.Y + dy * t});
    }
  }
  return samples;
}

/// Curves that coincide, with one name.
struct CurveGroup {
  std::string Name;
  std::vector<Point> Samples;
  int First = 0;  ///< The first and the last of its curves, in the order given.
  int Last = 0;
};

/// Whether two curves lie within a pixel of each other at every point.
bool Coincide(const ChartGeometry& geometry, const NamedCurve& a, const NamedCurve& b) {
  if (a.Points.size() != b.Points.size()) return false;
  for (std::size_t i = 0; i < a.Points.size(); ++i) {
    const Point p = PixelOf(geometry, a.Points[i]);
    const Point q = PixelOf(geometry, b.Points[i]);
    const bool p_finite = std::isfinite(p.X) && std::isfinite(p.Y);
    const bool q_finite = std::isfinite(q.X) && std::isfinite(q.Y);
    if (p_finite != q_finite) return false;
    if (p_finite && (std::fabs(p.X - q.X) > 1 || std::fabs(p.Y - q.Y) > 1)) return false;
  }
  return true;
}

/// "2", "2, 4", "2, 4, 6", or for a longer run of curves one after another "2 to 20".
std::string GroupName(const std::vector<NamedCurve>& curves, const std::vector<int>& members) {
  constexpr std::size_t kMostListed = 3;
  const bool run = members.back() - members.front() + 1 == std::ssize(members);
  if (members.size() > kMostListed && run) {
    return curves[members.front()].Name + " to " + curves[members.back()].Name;
  }
  std::string name;
  for (const int member : members) {
    name += (name.empty() ? "" : ", ") + curves[member].Name;
  }
  return name;
}

std::vector<CurveGroup> GroupsOf(const ChartGeometry& geometry,
                                 const std::vector<NamedCurve>& curves) {
  std::vector<CurveGroup> groups;
  std::vector<bool> grouped(curves.size(), false);
  for (std::size_t i = 0; i < curves.size(); ++i) {
    if (grouped[i]) continue;
    std::vector<int> members = {static_cast<int>(i)};
    for (std::size_t j = i + 1; j < curves.size(); ++j) {
      if (grouped[j] || curves[j].Name.empty() != curves[i].Name.empty()) continue;
      if (Coincide(geometry, curves[i], curves[j])) {
        grouped[j] = true;
        members.push_back(static_cast<int>(j));
      }
    }
    const std::string name = curves[i].Name.empty() ? "" : GroupName(curves, members);
    groups.push_back({.Name = name,
                      .Samples = SamplesOf(geometry, curves[i].Points),
                      .First = members.front(),
                      .Last = members.back()});
  }
  return groups;
}

/// The pixels of every curve, by the cell that they lie in, for the distance of a place to them.
class CurvesNear {
 public:
  CurvesNear(const std::vector<CurveGroup>& groups, const ChartCells& cells)
      : cells_(cells), buckets_(static_cast<std::size_t>(cells.Columns()) * Screen::kRows) {
    for (int g = 0; g < std::ssize(groups); ++g) {
      for (const Point& sample : groups[g].Samples) {
        const auto [row, column] = CellOf(sample);
        if (row >= 1 && row <= Screen::kRows && column >= 1 && column <= cells.Columns()) {
          buckets_[Index(row, column)].push_back({g, sample});
        }
      }
    }
  }

  std::pair<int, int> CellOf(Point pixel) const {
    return {FloorToInt(pixel.Y / cells_.CellHeight()) + 1,
            FloorToInt(pixel.X / cells_.CellWidth()) + 1};
  }

  /// Whether a text in these cells stands within a row of the curve `own`, and nearer to it than
  /// to any other curve.
  bool NearestIs(int own, int row, int column, int width) const {
    const float left = static_cast<float>(column - 1) * cells_.CellWidth();
    const float right = static_cast<float>(column + width - 1) * cells_.CellWidth();
    const float top = static_cast<float>(row - 1) * cells_.CellHeight();
    const float bottom = static_cast<float>(row) * cells_.CellHeight();
    const auto distance = [&](Point p) {
      const float dx = std::max({left - p.X, 0.0F, p.X - right});
      const float dy = std::max({top - p.Y, 0.0F, p.Y - bottom});
      return std::hypot(dx, dy);
    };
    constexpr float kFar = std::numeric_limits<float>::max();
    float own_distance = kFar;
    float other_distance = kFar;
    // A curve nearer than a row lies in these cells.
    const int reach_columns = static_cast<int>(std::ceil(cells_.CellHeight() / cells_.CellWidth()));
    for (int r = row - 1; r <= row + 1; ++r) {
      for (int c = column - reach_columns; c < column + width + reach_columns; ++c) {
        if (r < 1 || r > Screen::kRows || c < 1 || c > cells_.Columns()) continue;
        for (const auto& [group, sample] : buckets_[Index(r, c)]) {
          float& nearest = group == own ? own_distance : other_distance;
          nearest = std::min(nearest, distance(sample));
        }
      }
    }
    return own_distance <= cells_.CellHeight() && own_distance < other_distance;
  }

 private:
  struct Sample {
    int Group = 0;
    Point Pixel;
  };

  std::size_t Index(int row, int column) const {
    return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(cells_.Columns()) +
           static_cast<std::size_t>(column - 1);
  }

  const ChartCells& cells_;
  std::vector<std::vector<Sample>> buckets_;
};

constexpr std::string_view kLegendLead = "Unnamed curves, from the top at the right: ";
constexpr std::string_view kShortLegendLead = "From the top at the right: ";
constexpr std::string_view kOutsideLead = "Outside the box: ";

// A name stands three blanks or more from another text on its row, so that it reads as a word of
// its own and not as a part of that text.
constexpr int kNameApart = 3;

/// The first place beside a curve, from its last pixel back, where its name may stand: inside the
/// box or in the margin to its right, away from the axes' labels.
std::optional<std::pair<int, int>> PlaceOfName(const CurveGroup& group, int own,
                                               const CurvesNear& near, const ChartCells& cells,
                                               const Inside& inside) {
  const int width = Width(group.Name);
  std::pair<int, int> visited{0, 0};
  for (auto sample = group.Samples.rbegin(); sample != group.Samples.rend(); ++sample) {
    const std::pair<int, int> cell = near.CellOf(*sample);
    if (cell == visited) continue;
    visited = cell;
    const auto [row, column] = cell;
    // Above or below it, ending or starting at its column; then after it or before it.
    for (const auto& [r, c] :
         {std::pair{row - 1, column - width + 1}, std::pair{row + 1, column - width + 1},
          std::pair{row - 1, column}, std::pair{row + 1, column}, std::pair{row, column + 1},
          std::pair{row, column - width}}) {
      // A column apart from the box's left edge, so that no name reads on from a label.
      if (r < inside.FirstRow || r > inside.LastRow || c <= inside.FirstColumn) continue;
      if (cells.IsClear(r, c, width, kNameApart) && near.NearestIs(own, r, c, width)) {
        return std::pair{r, c};
      }
    }
  }
  return std::nullopt;
}

/// On the last row of the chart, after what stands there already; else on the row below it, which
/// only a terminal of 25 rows shows.
void WriteBelowChart(ChartCells& cells, const std::string& text) {
  const int width = std::min(Width(text), cells.Columns());
  for (int column = 1; column + width - 1 <= cells.Columns(); ++column) {
    if (cells.IsClear(kLastChartRow, column, width, 2)) {
      cells.Write(kLastChartRow, column, Left(text, width));
      return;
    }
  }
  cells.WriteOver(kLastChartRow + 1, 1, Left(text, width));
}

/// The unnamed groups, from the top, with runs of three or more curves that follow one another in
/// the order given as "50 to 30".
std::vector<std::string> RunsOf(const std::vector<CurveGroup>& groups,
                                const std::vector<NamedCurve>& curves,
                                const std::vector<int>& unnamed) {
  std::vector<std::string> entries;
  const auto next_to = [&](std::size_t a, std::size_t b, int direction) {
    const CurveGroup& from = groups[unnamed[a]];
    const CurveGroup& to = groups[unnamed[b]];
    return direction > 0 ? to.First == from.Last + 1 : to.Last == from.First - 1;
  };
  for (std::size_t i = 0; i < unnamed.size();) {
    std::size_t end = i + 1;
    for (const int direction : {1, -1}) {
      while (end < unnamed.size() && next_to(end - 1, end, direction)) ++end;
      if (end > i + 1) break;
    }
    if (end - i >= 3) {
      const CurveGroup& first = groups[unnamed[i]];
      const CurveGroup& last = groups[unnamed[end - 1]];
      const bool upward = last.First > first.Last;
      entries.push_back(curves[upward ? first.First : first.Last].Name + " to " +
                        curves[upward ? last.Last : last.First].Name);
    } else {
      for (std::size_t k = i; k < end; ++k) entries.push_back(groups[unnamed[k]].Name);
    }
    i = end;
  }
  return entries;
}

/// The legend line of the unnamed groups, its names whole: a shorter lead where they need the
/// room; then runs of curves; and where even then they do not all fit, as many as do and "..."
/// for the rest.
std::string LegendOf(const std::vector<CurveGroup>& groups, const std::vector<NamedCurve>& curves,
                     const std::vector<int>& unnamed_groups, int columns) {
  std::vector<std::string> unnamed;
  unnamed.reserve(unnamed_groups.size());
  for (const int g : unnamed_groups) unnamed.push_back(groups[g].Name);
  const auto legend_of = [&](std::string_view lead, std::size_t names) {
    std::string legend(lead);
    for (std::size_t i = 0; i < names; ++i) legend += (i == 0 ? "" : ", ") + unnamed[i];
    return names < unnamed.size() ? legend + ", ..." : legend;
  };
  std::string legend = legend_of(kLegendLead, unnamed.size());
  if (Width(legend) > columns) legend = legend_of(kShortLegendLead, unnamed.size());
  if (Width(legend) > columns) {
    unnamed = RunsOf(groups, curves, unnamed_groups);
    legend = legend_of(kShortLegendLead, unnamed.size());
  }
  for (std::size_t names = unnamed.size(); Width(legend) > columns && names > 0;) {
    legend = legend_of(kShortLegendLead, --names);
  }
  return legend;
}

}  // namespace

void PlaceClearOfCurves(ChartCanvas canvas, const ChartGeometry& geometry,
                        const std::vector<ChartText>& lines) {
  if (lines.empty()) return;
  ChartCells cells(canvas);
  const Inside inside = InsideOf(geometry, cells);
  const int first_row = lines.front().Row;
  const int first_column = lines.front().Column;
  // Rows wholly above the box or wholly below it and its labels: only ticks are drawn there,
  // which give way to a text.
  const int above = FloorToInt(geometry.Y.MinEdge / cells.CellHeight());
  const int below = FloorToInt(geometry.Y.MaxEdge / cells.CellHeight()) + 3;
  // Whether the lines fit here, inside the box a blank from what is drawn, or outside it.
  const auto fits = [&](int row, int column, bool outside) {
    return std::ranges::all_of(lines, [&](const ChartText& line) {
      const int r = row + line.Row - first_row;
      const int c = column + line.Column - first_column;
      const int width = Width(line.Text);
      if (!cells.IsFreeOfText(r, c, width, 1)) return false;
      if (outside) return r <= above || r >= below;
      return r >= inside.FirstRow && r <= inside.LastRow && c >= inside.FirstColumn &&
             c + width - 1 <= inside.LastColumn && cells.DrawnCells(r, c - 1, width + 2) == 0;
    });
  };
  // The place nearest their own: inside the box where one is clear, else outside it.
  for (const bool outside : {false, true}) {
    std::optional<std::pair<int, int>> best;
    int best_distance = std::numeric_limits<int>::max();
    for (int row = 1; row <= kLastChartRow; ++row) {
      for (int column = 1; column <= cells.Columns(); ++column) {
        // A row counts as two columns, as a cell is about twice as high as it is wide.
        const int distance = 2 * std::abs(row - first_row) + std::abs(column - first_column);
        if (distance < best_distance && fits(row, column, outside)) {
          best = std::pair{row, column};
          best_distance = distance;
        }
      }
    }
    if (!best) continue;
    for (const ChartText& line : lines) {
      cells.WriteOver(best->first + line.Row - first_row, best->second + line.Column - first_column,
                      line.Text);
    }
    return;
  }
  // Where the curves leave no room, the lines go one after another below the chart, rather than
  // hide a curve.
  std::string joined;
  for (const ChartText& line : lines) {
    joined += (joined.empty() ? "" : "  ") + std::string(TrimRight(line.Text));
  }
  WriteBelowChart(cells, joined);
}

void NameCurves(ChartCanvas canvas, const ChartGeometry& geometry,
                const std::vector<NamedCurve>& curves) {
  ChartCells cells(canvas);
  const std::vector<CurveGroup> groups = GroupsOf(geometry, curves);
  const CurvesNear near(groups, cells);
  // The highest ends first, so that names read in the order of their curves where they can.
  std::vector<int> order;
  for (int g = 0; g < std::ssize(groups); ++g) {
    if (!groups[g].Name.empty() && !groups[g].Samples.empty()) order.push_back(g);
  }
  std::ranges::stable_sort(order, {}, [&](int g) { return groups[g].Samples.back().Y; });
  std::vector<int> unnamed;
  for (const int g : order) {
    if (const auto place = PlaceOfName(groups[g], g, near, cells, InsideOf(geometry, cells))) {
      cells.Write(place->first, place->second, groups[g].Name);
    } else {
      unnamed.push_back(g);
    }
  }
  if (!unnamed.empty()) WriteBelowChart(cells, LegendOf(groups, curves, unnamed, cells.Columns()));
  // A curve that axes of fixed ranges leave wholly outside the box is said to be there, so that
  // no curve of the sweep goes missing without a word.
  std::string outside;
  for (const CurveGroup& group : groups) {
    if (!group.Name.empty() && group.Samples.empty()) {
      outside.append(outside.empty() ? kOutsideLead : ", ").append(group.Name);
    }
  }
  if (!outside.empty()) WriteBelowChart(cells, outside);
}

}  // namespace greenhouse
