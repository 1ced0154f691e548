// The bundled pages as a family's pictures arrive: rescaled, blurred, saved as poor JPEG, and with
// breaks cut across their lines. The clean-up must give back pages whose known areas stay apart.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <map>
#include <set>

#include "art/PageCheck.h"
#include "art/Pages.h"
#include "pageprep/PagePrep.h"

namespace pintoola::pageprep {
namespace {

using art::BundledPage;

constexpr int kLine = 5;  // the bundled pages' outline width at their own size
// Breaks are cut where the areas on both sides are at least `room` wide across the line, and only
// seeds with paper all round them for room / 2 are cut next to and checked.
std::vector<QPoint> Roomy(const QImage& page, const std::vector<QPoint>& seeds, int room) {
  std::vector<QPoint> roomy;
  const int r = room / 2;
  for (QPoint s : seeds) {
    bool clear = true;
    for (int y = s.y() - r; y <= s.y() + r && clear; ++y)
      for (int x = s.x() - r; x <= s.x() + r && clear; ++x)
        clear = !page.rect().contains(x, y) || (page.pixel(x, y) & 0xFFFFFF) != 0;
    if (clear) roomy.push_back(s);
  }
  return roomy;
}

// Cuts a break across a line next to each seed, where the line parts the seed's area from another
// seed's area or from the outside, `widths` used in turn. Returns how many breaks were cut.
int CutBreaks(QImage& image, const std::vector<QPoint>& seeds, const std::vector<int>& widths, int room) {
  const art::RegionMap map = art::LabelRegions(image, 255);
  std::set<int> guarded;  // areas a leak into would show: the seeds' and the outside
  for (QPoint s : seeds) guarded.insert(map.At(s));
  for (int x = 0; x < map.width; ++x) guarded.insert(map.At({x, 0}));
  const auto ink = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() && (image.pixel(x, y) & 0xFFFFFF) == 0;
  };
  std::vector<QRect> cuts;
  int made = 0;
  for (QPoint s : seeds) {
    const int width = widths[static_cast<size_t>(made) % widths.size()];
    const int from = map.At(s);
    // The crossing nearest at right angles: walk each way to the line and through it.
    struct Crossing {
      QRect cut;
      bool rows = true;  // the line crosses the cut's rows (it runs up and down)
      int length = 1 << 30;
    } best;
    for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
      QPoint p = s;
      while (p.x() >= 0 && p.y() >= 0 && p.x() < map.width && p.y() < map.height && !ink(p.x(), p.y())) p += step;
      const QPoint first = p;
      int length = 0;
      while (ink(p.x(), p.y())) p += step, ++length;
      if (length == 0 || length > kLine + 2 || p.x() < 0 || p.y() < 0 || p.x() >= map.width || p.y() >= map.height) continue;
      const int to = map.At(p);
      if (to < 0 || to == from || !guarded.count(to)) continue;
      // Both areas at least `room` across the line here.
      int ahead = 0;
      for (QPoint q = p; ahead < room && q.x() >= 0 && q.y() >= 0 && q.x() < map.width &&
                         q.y() < map.height && map.At(q) == to;
           q += step)
        ++ahead;
      int back = 0;
      for (QPoint q = first - step; back < room && q.x() >= 0 && q.y() >= 0 && q.x() < map.width &&
                                    q.y() < map.height && map.At(q) == from;
           q -= step)
        ++back;
      if (std::min(ahead, back) < room) continue;
      // Across the line by its length (and a pixel of paper each side and slack for a slant),
      // along it by the break's width.
      const QPoint last = p - step;
      QRect r = QRect(first, last).normalized();
      const int slack = width / 2 + 1;
      if (step.y() == 0)
        r = QRect(r.left() - slack, s.y() - width / 2, r.width() + 2 * slack, width);
      else
        r = QRect(s.x() - width / 2, r.top() - slack, width, r.height() + 2 * slack);
      if (length < best.length) best = {r, step.y() == 0, length};
    }
    if (best.length > kLine + 2) continue;
    const QRect r = best.cut;
    if (std::any_of(cuts.begin(), cuts.end(), [&](const QRect& c) { return c.adjusted(-20, -20, 20, 20).intersects(r); }))
      continue;
    // Only one line may pass through the cut, and it must go on beyond both sides of it: each row
    // (or column) across, from a line's width before the cut to a line's width after it, holds one
    // run of ink no longer than a line is thick, clear of the cut's sides. Where it does not, the
    // cut takes a corner or a short side whole, and the break it leaves is wider than the cut.
    const bool rows = best.rows;
    const int along = rows ? r.height() : r.width(), across = rows ? r.width() : r.height();
    auto crossedOnce = [&](int a) {
      int runs = 0, length = 0;
      bool previous = false, edge = false;
      for (int b = 0; b < across; ++b) {
        const bool now = rows ? ink(r.left() + b, r.top() + a) : ink(r.left() + a, r.top() + b);
        runs += now && !previous;
        length += now;
        edge = edge || (now && (b == 0 || b == across - 1));
        previous = now;
      }
      return runs == 1 && length <= kLine + 2 && !edge;
    };
    bool single = true;
    for (int a = -kLine; a < along + kLine && single; ++a) single = crossedOnce(a);
    if (!single) continue;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (image.rect().contains(x, y)) image.setPixel(x, y, 0xFFFFFFFF);
    cuts.push_back(r);
    ++made;
  }
  return made;
}

// A box blur of `radius` over a grey picture, rows then columns.
void Blur(QImage& grey, int radius) {
  const int w = grey.width(), h = grey.height();
  std::vector<int> line;
  auto pass = [&](int count, int length, auto&& at) {
    line.resize(static_cast<size_t>(length));
    for (int i = 0; i < count; ++i) {
      for (int k = 0; k < length; ++k) line[k] = at(i, k);
      for (int k = 0; k < length; ++k) {
        int sum = 0, n = 0;
        for (int d = -radius; d <= radius; ++d)
          if (k + d >= 0 && k + d < length) sum += line[k + d], ++n;
        at(i, k) = static_cast<uchar>(sum / n);
      }
    }
  };
  pass(h, w, [&](int y, int x) -> uchar& { return grey.scanLine(y)[x]; });
  pass(w, h, [&](int x, int y) -> uchar& { return grey.scanLine(y)[x]; });
}

QImage PoorJpeg(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(image.save(&buffer, "JPEG", 20));
  QImage back;
  EXPECT_TRUE(back.loadFromData(bytes, "JPEG"));
  return back.convertToFormat(QImage::Format_Grayscale8);
}

GreyImage ToGrey(const QImage& grey8) {
  GreyImage g{grey8.width(), grey8.height(), {}};
  g.pixels.resize(static_cast<size_t>(g.width) * g.height);
  for (int y = 0; y < g.height; ++y)
    std::copy_n(grey8.constScanLine(y), g.width, g.pixels.begin() + static_cast<std::ptrdiff_t>(y) * g.width);
  return g;
}

QImage ToImage(const InkMask& m) {
  QImage image(m.width, m.height, QImage::Format_RGB32);
  for (int y = 0; y < m.height; ++y)
    for (int x = 0; x < m.width; ++x)
      image.setPixel(x, y, m.ink[static_cast<size_t>(y) * m.width + x] ? 0xFF000000 : 0xFFFFFFFF);
  return image;
}


// Areas of the drawing, at the cleaned page's size, that the clean-up cut into several areas a child
// would have to fill one by one: each area of the page counts towards the drawn area most of it lies
// in. Slivers and areas too small to notice are left out.
struct Wholeness {
  int areas = 0;  // drawn areas counted
  int extra = 0;  // page areas beyond one per drawn area
};
Wholeness MeasureWholeness(const BundledPage& page, const InkMask& out) {
  constexpr int kNoticeable = 100, kSliver = 30;
  // Rounding may give the page a pixel more or less than the drawing at its size has.
  const QSize size(out.width, out.height);
  const art::RegionMap drawn =
      art::LabelRegions(art::RenderPage(page, size).scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation), 255);
  const art::RegionMap cleaned = art::LabelRegions(ToImage(out), 255);
  std::vector<std::map<int, int>> overlap(cleaned.sizes.size());
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x)
      if (const int a = cleaned.At({x, y}), d = drawn.At({x, y}); a >= 0 && d >= 0) ++overlap[a][d];
  std::map<int, int> pieces;
  for (size_t a = 0; a < overlap.size(); ++a) {
    if (cleaned.sizes[a] < kSliver || overlap[a].empty()) continue;
    const auto most = std::max_element(overlap[a].begin(), overlap[a].end(),
                                       [](const auto& l, const auto& r) { return l.second < r.second; });
    if (drawn.sizes[most->first] >= kNoticeable) ++pieces[most->first];
  }
  Wholeness w;
  for (int size : drawn.sizes) w.areas += size >= kNoticeable;
  for (const auto& [area, count] : pieces) w.extra += count - 1;
  return w;
}

struct Degraded {
  const char* name;
  QSize limit;  // the size the page arrives at
  int blur;
  int room;  // the narrowest area a break is cut into, at the bundled size
  std::vector<int> breaks;  // widths at the bundled size, used in turn
};

class DegradedPages : public ::testing::TestWithParam<Degraded> {};

// The drawing as a family's picture of it arrives: at another size, blurred, as poor JPEG.
GreyImage Arrive(const QImage& drawn, const BundledPage& page, const Degraded& d) {
  QImage arrived = drawn.scaled(art::PageSize(page, d.limit), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_Grayscale8);
  Blur(arrived, d.blur);
  return ToGrey(PoorJpeg(arrived));
}

TEST_P(DegradedPages, KeepTheirAreasApart) {
  const Degraded d = GetParam();
  int breaks = 0, leaksBefore = 0, bridged = 0;
  const auto& pages = art::BundledPages();
  for (const BundledPage& page : pages) {
    SCOPED_TRACE(page.fileName.toStdString());
    QImage drawn = art::RenderPage(page);
    const std::vector<QPoint> seeds = Roomy(drawn, art::PageSeeds(page), d.room);
    breaks += CutBreaks(drawn, seeds, d.breaks, d.room);
    leaksBefore += static_cast<int>(art::CheckSeeds(art::LabelRegions(drawn, 255), seeds).size());

    const GreyImage picture = Arrive(drawn, page, d);
    PrepReport report;
    const InkMask out = PreparePage(picture, report);
    bridged += report.gapsClosed;

    ASSERT_LE(out.width, 736);
    ASSERT_LE(out.height, 700);
    EXPECT_TRUE(out.width == 736 || out.height == 700);
    EXPECT_NEAR(static_cast<double>(out.width) / out.height, static_cast<double>(picture.width) / picture.height,
                1.0 / std::min(out.width, out.height));
    ASSERT_EQ(out.ink.size(), static_cast<size_t>(out.width) * out.height);
    EXPECT_TRUE(std::all_of(out.ink.begin(), out.ink.end(), [](std::uint8_t v) { return v <= 1; }));

    std::vector<QPoint> scaledSeeds;
    const double scale = static_cast<double>(out.width) / drawn.width();
    for (QPoint s : seeds) scaledSeeds.emplace_back(static_cast<int>(s.x() * scale), static_cast<int>(s.y() * scale));
    const art::RegionMap map = art::LabelRegions(ToImage(out), 255);
    for (const QString& fault : art::CheckSeeds(map, scaledSeeds)) ADD_FAILURE() << fault.toStdString();
    EXPECT_EQ(report.areas, static_cast<int>(map.sizes.size()));
  }
  // The set must test something: breaks cut, leaking before the clean-up, bridged by it.
  EXPECT_GT(breaks, 5 * static_cast<int>(pages.size()));
  EXPECT_GT(leaksBefore, 3 * static_cast<int>(pages.size()));
  EXPECT_GE(bridged, leaksBefore);
}

// Bridging breaks must not cut the areas of an unbroken drawing at every narrow neck (between a
// star's tip and a frame, where two lines run close): each such cut costs a child another click.
TEST_P(DegradedPages, KeepTheirUnbrokenAreasWhole) {
  const Degraded d = GetParam();
  Wholeness all;
  const auto& pages = art::BundledPages();
  for (const BundledPage& page : pages) {
    SCOPED_TRACE(page.fileName.toStdString());
    PrepReport report;
    const InkMask out = PreparePage(Arrive(art::RenderPage(page), page, d), report);
    const Wholeness w = MeasureWholeness(page, out);
    all.areas += w.areas;
    all.extra += w.extra;
  }
  RecordProperty("extra_areas", all.extra);
  EXPECT_GT(all.areas, 30 * static_cast<int>(pages.size()));
  EXPECT_LE(all.extra, all.areas / 10) << all.extra << " extra areas over " << all.areas << " drawn";
}

INSTANTIATE_TEST_SUITE_P(Sizes, DegradedPages,
                         // Breaks up to twice the line width, every other one at twice, into strips
                         // as narrow as a ladder's between its rungs. Shrunk to 400 pixels, a line is
                         // 2.7 pixels thick and its break's ends blur away by a pixel each, so the
                         // breaks arrive at over twice the line width; a stub as short as the line
                         // is thick is blurred into the line it stood on, and a break into an area
                         // only two line widths across then looks like a strip between two lines.
                         // So at that size, breaks are cut into areas three line widths across.
                         ::testing::Values(Degraded{"Small", QSize(400, 380), 1, 3 * kLine, {10, 2, 10, 4, 10, 6}},
                                           Degraded{"Large", QSize(1600, 1500), 2, 2 * kLine, {10, 2, 10, 4, 10, 6, 10, 8}},
                                           // A page's drawing at 300 dots to the inch.
                                           Degraded{"Scan", QSize(3000, 2800), 3, 2 * kLine, {10, 2, 10, 4, 10, 6, 10, 8}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pintoola::pageprep
