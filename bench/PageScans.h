#pragma once
// The clean-up benchmarks' pictures: a synthetic A4 scan at 300 dots to the inch (light falling off
// across it, the shadow of a fold, scanner noise) and a 1000-pixel picture, with the drawing each
// shows, so a step's result can be held against what was drawn.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "pageprep/PagePrep.h"

namespace pintoola::bench {

using pageprep::GreyImage;
using pageprep::InkMask;

// Rings and boxes drawn with `line`-pixel strokes.
inline InkMask Drawing(int w, int h, double line) {
  InkMask d{w, h, std::vector<std::uint8_t>(static_cast<size_t>(w) * h)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      bool ink = false;
      for (int k = 0; k < 12 && !ink; ++k) {
        const double cx = w * (0.2 + 0.6 * ((k * 37) % 11) / 10.0), cy = h * (0.1 + 0.8 * ((k * 53) % 13) / 12.0);
        const double r = std::min(w, h) * (0.05 + 0.01 * (k % 5));
        ink = std::abs(std::hypot(x - cx, y - cy) - r) < line / 2;
      }
      ink = ink || (x % (w / 6) < line && y > h / 10 && y < h * 9 / 10) || (y % (h / 8) < line && x > w / 10 && x < w * 9 / 10);
      d.ink[static_cast<size_t>(y) * w + x] = ink;
    }
  return d;
}

// The drawing on paper whose brightness falls from 245 to 150 across the page with a darker fold
// down the middle, or (`uneven` false) on paper of 235 throughout; ink at a third of the paper,
// light noise.
inline GreyImage Scan(const InkMask& drawing, bool uneven = true) {
  const int w = drawing.width, h = drawing.height;
  GreyImage g{w, h, std::vector<std::uint8_t>(static_cast<size_t>(w) * h)};
  unsigned noise = 12345;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double paper =
          uneven ? 245.0 - 95.0 * x / w - 60.0 * std::exp(-std::pow((x - w / 2.0) / (w / 20.0), 2)) : 235.0;
      const size_t i = static_cast<size_t>(y) * w + x;
      noise = noise * 1103515245u + 12345u;
      const double v = (drawing.ink[i] ? paper / 3 : paper) + static_cast<double>((noise >> 16) % 17) - 8;
      g.pixels[i] = static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0));
    }
  return g;
}

// Each drawing is kept only when asked for, so a benchmark that needs just the picture does not
// hold it in its peak memory.
inline const InkMask& A4Drawing() {
  static const InkMask drawing = Drawing(2480, 3508, 9);
  return drawing;
}
inline const GreyImage& A4() {
  static const GreyImage scan = Scan(Drawing(2480, 3508, 9));
  return scan;
}
inline const InkMask& Drawing1000() {
  static const InkMask drawing = Drawing(1000, 750, 3);
  return drawing;
}
inline const GreyImage& Picture1000() {
  static const GreyImage picture = Scan(Drawing(1000, 750, 3));
  return picture;
}

}  // namespace pintoola::bench
