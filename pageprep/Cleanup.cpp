// Steps 4 to 8, on the page-sized mask; those that only find connected pixels are in Components.cpp.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "pageprep/Steps.h"

namespace pintoola::pageprep {
namespace {

// Visits every connected set of pixels whose ink value is `ink`, calling visit(pixels) with their
// indices; 8-connected or 4-connected.
template <typename Visit>
void ForEachComponent(const InkMask& mask, std::uint8_t ink, bool eight, Visit&& visit) {
  const int w = mask.width, h = mask.height;
  const size_t n = mask.ink.size();
  std::vector<std::uint8_t> seen(n, 0);
  std::vector<int> stack, pixels;
  for (size_t start = 0; start < n; ++start) {
    if (mask.ink[start] != ink || seen[start]) continue;
    pixels.clear();
    seen[start] = 1;
    stack.push_back(static_cast<int>(start));
    while (!stack.empty()) {
      const int i = stack.back();
      stack.pop_back();
      pixels.push_back(i);
      const int x = i % w, y = i / w;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          if ((dx == 0 && dy == 0) || (!eight && dx != 0 && dy != 0)) continue;
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
          const size_t j = static_cast<size_t>(ny) * w + nx;
          if (mask.ink[j] == ink && !seen[j]) {
            seen[j] = 1;
            stack.push_back(static_cast<int>(j));
          }
        }
    }
    visit(pixels);
  }
}

constexpr int kFar = 1 << 28;

// Squared distance from every point of a line to the nearest point whose f is 0, for f values of 0
// or kFar (the lower envelope of parabolas, in linear time).
void Distance1d(const int* f, int n, int stride, int* out, std::vector<int>& v, std::vector<double>& z,
                std::vector<int>& copy) {
  copy.resize(static_cast<size_t>(n));
  for (int q = 0; q < n; ++q) copy[q] = f[static_cast<size_t>(q) * stride];
  v.resize(static_cast<size_t>(n));
  z.resize(static_cast<size_t>(n) + 1);
  int k = 0;
  v[0] = 0;
  z[0] = -1e300;
  z[1] = 1e300;
  for (int q = 1; q < n; ++q) {
    auto cross = [&](int p) {
      return ((copy[q] + static_cast<double>(q) * q) - (copy[p] + static_cast<double>(p) * p)) / (2.0 * q - 2.0 * p);
    };
    double s = cross(v[k]);
    while (k > 0 && s <= z[k]) s = cross(v[--k]);
    ++k;
    v[k] = q;
    z[k] = s;
    z[k + 1] = 1e300;
  }
  k = 0;
  for (int q = 0; q < n; ++q) {
    while (z[k + 1] < q) ++k;
    const long long d = static_cast<long long>(q - v[k]) * (q - v[k]) + copy[v[k]];
    out[static_cast<size_t>(q) * stride] = static_cast<int>(std::min<long long>(d, kFar));
  }
}

// Squared Euclidean distance of every pixel to the nearest pixel where `feature` is set.
std::vector<int> SquaredDistance(const std::vector<std::uint8_t>& feature, int w, int h) {
  std::vector<int> d(feature.size());
  for (size_t i = 0; i < feature.size(); ++i) d[i] = feature[i] ? 0 : kFar;
  std::vector<int> v, copy;
  std::vector<double> z;
  for (int x = 0; x < w; ++x) Distance1d(d.data() + x, h, w, d.data() + x, v, z, copy);
  for (int y = 0; y < h; ++y) Distance1d(d.data() + static_cast<size_t>(y) * w, w, 1, d.data() + static_cast<size_t>(y) * w, v, z, copy);
  return d;
}

// The ink thinned to lines one pixel thin that keep its connections (Zhang and Suen's two
// alternating passes), on a frame of one paper pixel so neighbours need no bounds checks: the
// result is (w + 2) x (h + 2).
std::vector<std::uint8_t> Skeleton(const InkMask& mask) {
  const int w = mask.width + 2, h = mask.height + 2;
  std::vector<std::uint8_t> s(static_cast<size_t>(w) * h, 0);
  std::vector<int> live;
  for (int y = 0; y < mask.height; ++y)
    for (int x = 0; x < mask.width; ++x)
      if (mask.ink[static_cast<size_t>(y) * mask.width + x]) {
        const int i = (y + 1) * w + x + 1;
        s[i] = 1;
        live.push_back(i);
      }
  const int around[8] = {-w, -w + 1, 1, w + 1, w, w - 1, -1, -w - 1};  // N, NE, E, SE, S, SW, W, NW
  std::vector<int> gone;
  for (bool changed = true; changed;) {
    changed = false;
    for (int pass = 0; pass < 2; ++pass) {
      gone.clear();
      for (int i : live) {
        if (!s[i]) continue;
        int p[8], count = 0, rises = 0;
        for (int k = 0; k < 8; ++k) count += p[k] = s[i + around[k]];
        for (int k = 0; k < 8; ++k) rises += !p[k] && p[(k + 1) % 8];
        if (count < 2 || count > 6 || rises != 1) continue;
        const bool keep = pass == 0 ? (p[0] && p[2] && p[4]) || (p[2] && p[4] && p[6])
                                    : (p[0] && p[2] && p[6]) || (p[0] && p[4] && p[6]);
        if (!keep) gone.push_back(i);
      }
      for (int i : gone) s[i] = 0;
      changed = changed || !gone.empty();
    }
    live.erase(std::remove_if(live.begin(), live.end(), [&](int i) { return !s[i]; }), live.end());
  }
  return s;
}

// Whether the pixel nearest (x, y) is ink; beyond the picture is paper.
bool InkAt(const InkMask& mask, double x, double y) {
  const long ix = std::lround(x), iy = std::lround(y);
  return ix >= 0 && iy >= 0 && ix < mask.width && iy < mask.height && mask.ink[static_cast<size_t>(iy) * mask.width + ix];
}

// How far along the unit vector (dx, dy) from (x, y) ink begins, in half pixels, after at most two
// pixels of paper; 3 when it does not.
double InkStart(const InkMask& mask, double x, double y, double dx, double dy) {
  double t = 0.5;
  while (t <= 2.5 && !InkAt(mask, x + dx * t, y + dy * t)) t += 0.5;
  return t;
}

// How far ink runs on from where it begins along the unit vector (dx, dy) from (x, y), up to `cap`.
double InkRunOn(const InkMask& mask, double x, double y, double dx, double dy, double cap) {
  const double from = InkStart(mask, x, y, dx, dy);
  double t = from;
  while (t - from < cap && InkAt(mask, x + dx * t, y + dy * t)) t += 0.5;
  return t - from;
}

}  // namespace

bool FacesTip(const InkMask& mask, double x, double y, double dx, double dy, double lineWidth, double runOn) {
  if (InkRunOn(mask, x, y, dx, dy, runOn) < runOn) return false;
  const double t = InkStart(mask, x, y, dx, dy);
  // Half a pixel in: a stub only a pixel or two long is still a tip there, and a line met from the
  // side is already as wide as it is long.
  const double cx = x + dx * (t + 0.5), cy = y + dy * (t + 0.5);
  const double most = 1.5 * lineWidth + 2;
  double across = 0;
  for (const double side : {1.0, -1.0})
    for (double s = 0.5; across <= most && InkAt(mask, cx - side * dy * s, cy + side * dx * s); s += 0.5) across += 0.5;
  return across <= most;
}

InkMask ThickenThinLines(InkMask mask) {
  const int w = mask.width, h = mask.height;
  const InkMask thin = mask;
  auto ink = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < w && y < h && thin.ink[static_cast<size_t>(y) * w + x];
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!ink(x, y)) continue;
      if (!ink(x - 1, y) && !ink(x + 1, y) && w > 1)
        mask.ink[static_cast<size_t>(y) * w + (x + 1 < w ? x + 1 : x - 1)] = 1;
      if (!ink(x, y - 1) && !ink(x, y + 1) && h > 1)
        mask.ink[static_cast<size_t>(y + 1 < h ? y + 1 : y - 1) * w + x] = 1;
    }
  return mask;
}

InkMask LinkLineEnds(InkMask mask, const LinkParams& params, int& links) {
  links = 0;
  const int w = mask.width, h = mask.height;
  if (mask.ink.empty() || params.maxGap <= 0) return mask;
  const int fw = w + 2;  // the skeleton's frame
  const std::vector<std::uint8_t> skeleton = Skeleton(mask);
  std::vector<std::uint8_t> paper(mask.ink.size());
  for (size_t i = 0; i < paper.size(); ++i) paper[i] = !mask.ink[i];
  const std::vector<int> toPaper = SquaredDistance(paper, w, h);
  const double halfWidth = params.lineWidth + 1;  // a stroke at most twice the line width across

  const int around[8] = {-fw, -fw + 1, 1, fw + 1, fw, fw - 1, -1, -fw - 1};
  auto rises = [&](int i) {
    int r = 0;
    for (int k = 0; k < 8; ++k) r += !skeleton[i + around[k]] && skeleton[i + around[(k + 1) % 8]];
    return r;
  };
  struct End {
    double x, y, dx, dy;  // where, and the way the stroke runs out
    bool stub = false;
    bool used = false;
  };
  std::vector<End> ends;
  std::vector<int> visited;
  for (int y = 1; y <= h; ++y)
    for (int x = 1; x <= w; ++x) {
      const int start = y * fw + x;
      if (!skeleton[start] || rises(start) != 1) continue;
      int neighbours = 0;
      for (int k = 0; k < 8; ++k) neighbours += skeleton[start + around[k]];
      if (neighbours > 2) continue;
      // Along the stroke, away from the end: plain line all the way, no branch, never too wide. A
      // stub that meets another line within that is still an end to a facing end.
      visited.assign(1, start);
      int at = start, steps = 0, aim = start;  // aim: where the stroke's direction is taken from
      bool stroke = true, stub = false;
      for (; steps < params.minStroke && stroke; ++steps) {
        const int ax = at % fw - 1, ay = at / fw - 1;
        if (toPaper[static_cast<size_t>(ay) * w + ax] > halfWidth * halfWidth) {
          stroke = false;
          break;
        }
        if (at != start && rises(at) > 2) {
          stroke = false;
          stub = steps >= params.lineWidth;  // longer than the spurs a thick line's corner grows
          break;
        }
        int next = -1;
        double far = -1;
        for (int k = 0; k < 8; ++k) {
          const int j = at + around[k];
          if (!skeleton[j] || std::find(visited.begin(), visited.end(), j) != visited.end()) continue;
          visited.push_back(j);
          const double d = std::hypot(j % fw - x, j / fw - y);
          if (d > far) far = d, next = j;
        }
        if (next < 0) stroke = false;  // a dash ends before it counts as a stroke
        else at = next;
        if (steps < 1.5 * params.lineWidth) aim = at;  // near the end, before the stroke can turn
      }
      if (!stroke && !stub) continue;
      const double dx = x - aim % fw, dy = y - aim / fw, length = std::hypot(dx, dy);
      if (length < 1) continue;
      ends.push_back({static_cast<double>(x - 1), static_cast<double>(y - 1), dx / length, dy / length, stub});
    }

  auto inside = [&](double x, double y) { return x > -0.5 && y > -0.5 && x < w - 0.5 && y < h - 0.5; };
  // The paper a segment crosses when it leaves its start's ink once and meets ink once again after
  // no more than maxGap; -1 otherwise. With `stopAtInk`, the segment ends where it meets the ink.
  constexpr double kStep = 0.5;
  auto crossing = [&](double x0, double y0, double dx, double dy, double length, bool stopAtInk, double& reached) {
    double left = -1;
    for (double t = 0; t <= length + 1e-9; t += kStep) {
      const double x = x0 + t * dx, y = y0 + t * dy;
      if (!inside(x, y)) return -1.0;
      const bool on = InkAt(mask, x, y);
      if (left < 0) {
        if (!on) left = t;
        else if (t > halfWidth + 1) return -1.0;  // not at the stroke's tip in this direction
      } else if (on) {
        if (!stopAtInk && length - t > halfWidth + 1) return -1.0;  // ink of a third shape between
        reached = t;
        return t - left;
      } else if (t - left > params.maxGap + kStep) {
        return -1.0;
      }
    }
    return -1.0;
  };
  const double radius = std::max(1.0, params.lineWidth / 2);
  const int r = static_cast<int>(std::ceil(radius));
  auto draw = [&](double x0, double y0, double x1, double y1) {
    const double length = std::hypot(x1 - x0, y1 - y0);
    for (double t = 0; t <= length + 1e-9; t += kStep) {
      const double along = length > 0 ? t / length : 0;
      const int cx = static_cast<int>(std::lround(x0 + along * (x1 - x0)));
      const int cy = static_cast<int>(std::lround(y0 + along * (y1 - y0)));
      for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
          if (dx * dx + dy * dy <= radius * radius + 1 && cx + dx >= 0 && cy + dy >= 0 && cx + dx < w && cy + dy < h)
            mask.ink[static_cast<size_t>(cy + dy) * w + cx + dx] = 1;
    }
    ++links;
  };

  // Ends that continue each other first, nearest pairs first.
  const double endReach = params.maxGap + 2 * halfWidth + 1;
  auto degrees = [](double cosine) { return std::acos(std::clamp(cosine, -1.0, 1.0)) * 180 / std::numbers::pi; };
  std::sort(ends.begin(), ends.end(), [](const End& a, const End& b) { return a.x < b.x; });
  struct Pair {
    double length;
    size_t a, b;
  };
  std::vector<Pair> pairs;
  for (size_t a = 0; a < ends.size(); ++a)
    for (size_t b = a + 1; b < ends.size() && ends[b].x - ends[a].x <= endReach; ++b) {
      const double vx = ends[b].x - ends[a].x, vy = ends[b].y - ends[a].y, length = std::hypot(vx, vy);
      if (length > endReach || length < 1) continue;
      const double ta = degrees((ends[a].dx * vx + ends[a].dy * vy) / length);
      const double tb = degrees(-(ends[b].dx * vx + ends[b].dy * vy) / length);
      const bool straight = ta + tb <= params.straightTurn;
      const bool turning = ta + tb <= params.endTurn && std::abs(ta - tb) <= params.endSkew;
      if (straight || turning) pairs.push_back({length, a, b});
    }
  std::sort(pairs.begin(), pairs.end(), [](const Pair& p, const Pair& q) { return p.length < q.length; });
  for (const Pair& p : pairs) {
    End &a = ends[p.a], &b = ends[p.b];
    if (a.used || b.used) continue;
    double reached = 0;
    if (crossing(a.x, a.y, (b.x - a.x) / p.length, (b.y - a.y) / p.length, p.length, false, reached) < 0) continue;
    draw(a.x, a.y, b.x, b.y);
    a.used = b.used = true;
  }

  // Then the nearest ink ahead of each stroke's end left, straight ahead preferred.
  const double reach = params.maxGap + halfWidth + 2;
  const double sideGap = params.sideGap * params.lineWidth + 1;
  for (End& e : ends) {
    if (e.used || e.stub) continue;
    double bestGap = params.maxGap + 1, bestT = 0, bestX = 0, bestY = 0;
    for (double angle = -params.rayCone; angle <= params.rayCone + 1e-9; angle += 5) {
      const double c = std::cos(angle * std::numbers::pi / 180), s = std::sin(angle * std::numbers::pi / 180);
      const double dx = e.dx * c - e.dy * s, dy = e.dx * s + e.dy * c;
      double reached = 0;
      const double gap = crossing(e.x, e.y, dx, dy, reach, true, reached);
      if (gap < 0 || gap * (1 + std::abs(angle) / 360) >= bestGap) continue;
      // Short of a line's side only by a little; across a longer break only to a tip going on.
      if (gap > sideGap && !FacesTip(mask, e.x + (reached - 1) * dx, e.y + (reached - 1) * dy, dx, dy,
                                     params.lineWidth, 1.5 * params.lineWidth))
        continue;
      bestGap = gap * (1 + std::abs(angle) / 360);
      bestT = reached, bestX = dx, bestY = dy;
    }
    if (bestT > 0) draw(e.x, e.y, e.x + bestT * bestX, e.y + bestT * bestY);
  }
  return mask;
}

InkMask BridgeNarrowGaps(InkMask mask, double lineWidth, double maxGap, int& bridges) {
  bridges = 0;
  const int w = mask.width, h = mask.height;
  if (mask.ink.empty() || maxGap <= 0) return mask;
  // The ink each end of a gap must run on along it: a line's stub and the line it stands on, not
  // the side of a line crossed at right angles (that is a line's width) or a dot.
  const double runOn = 1.3 * lineWidth;
  std::vector<std::uint8_t> added(mask.ink.size(), 0);
  auto at = [&](int x, int y) { return static_cast<size_t>(y) * w + x; };
  auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h; };
  auto paper = [&](int x, int y) { return inside(x, y) && !mask.ink[at(x, y)]; };
  constexpr int kOpen = INT_MAX;  // a run that reaches the picture's edge
  std::vector<int> run(mask.ink.size());
  for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}, std::pair{1, -1}}) {
    const double step = dx && dy ? std::numbers::sqrt2 : 1.0;
    // The length, in steps, of the paper run along (dx, dy) through every paper pixel; 0 on ink.
    std::fill(run.begin(), run.end(), 0);
    for (int y0 = 0; y0 < h; ++y0)
      for (int x0 = 0; x0 < w; ++x0) {
        if (!paper(x0, y0) || paper(x0 - dx, y0 - dy)) continue;
        int length = 0, x = x0, y = y0;
        for (; paper(x, y); x += dx, y += dy) ++length;
        const bool open = !inside(x, y) || !inside(x0 - dx, y0 - dy);
        for (int k = 0; k < length; ++k) run[at(x0 + k * dx, y0 + k * dy)] = open ? kOpen : length;
      }
    const int across = static_cast<int>(std::ceil((lineWidth + 2) / step));
    for (int y0 = 0; y0 < h; ++y0)
      for (int x0 = 0; x0 < w; ++x0) {
        const int length = run[at(x0, y0)];
        if (length == 0 || length == kOpen || length * step > maxGap || paper(x0 - dx, y0 - dy)) continue;
        const int x1 = x0 + (length - 1) * dx, y1 = y0 + (length - 1) * dy;
        if (!FacesTip(mask, x0 - dx, y0 - dy, -dx / step, -dy / step, lineWidth, runOn) ||
            !FacesTip(mask, x1 + dx, y1 + dy, dx / step, dy / step, lineWidth, runOn))
          continue;
        // The narrowest place: on both sides the paper opens up within a line's width, without
        // crossing ink. Two lines running side by side have no narrowest place.
        const int mx = x0 + length / 2 * dx, my = y0 + length / 2 * dy;
        bool opens = true;
        for (const int side : {1, -1}) {
          bool found = false;
          for (int k = 1; k <= across && !found; ++k) {
            const int x = mx - side * k * dy, y = my + side * k * dx;
            if (!inside(x, y)) found = true;
            else if (const int r = run[at(x, y)]; r == 0) break;
            else found = r == kOpen || (r - length) * step >= lineWidth;
          }
          opens = opens && found;
        }
        if (!opens) continue;
        for (int k = 0; k < length; ++k) {
          const int x = x0 + k * dx, y = y0 + k * dy;
          added[at(x, y)] = 1;
          // A diagonal one pixel thin lets a fill through between its steps.
          if (dx && dy && x + 1 < w) added[at(x + 1, y)] = 1;
        }
      }
  }
  for (size_t i = 0; i < added.size(); ++i) mask.ink[i] |= added[i];
  ForEachComponent(InkMask{w, h, std::move(added)}, 1, true, [&](const std::vector<int>&) { ++bridges; });
  return mask;
}

InkMask MergeSmallAreas(InkMask mask, int minPixels, int minWidth) {
  const int w = mask.width, h = mask.height;
  const size_t n = mask.ink.size();
  // Pixels that are the bottom-right corner of a minWidth x minWidth square of paper.
  std::vector<std::uint8_t> wide(n, 0);
  {
    std::vector<int> tall(static_cast<size_t>(w), 0);
    for (int y = 0; y < h; ++y) {
      int run = 0;
      for (int x = 0; x < w; ++x) {
        const size_t i = static_cast<size_t>(y) * w + x;
        run = mask.ink[i] ? 0 : run + 1;
        tall[x] = run >= minWidth ? tall[x] + 1 : 0;
        wide[i] = tall[x] >= minWidth;
      }
    }
  }
  ForEachComponent(mask, 0, false, [&](const std::vector<int>& pixels) {
    const bool roomy = std::any_of(pixels.begin(), pixels.end(), [&](int i) { return wide[i] != 0; });
    if (static_cast<int>(pixels.size()) < minPixels || !roomy)
      for (int i : pixels) mask.ink[i] = 1;
  });
  return mask;
}

}  // namespace pintoola::pageprep
