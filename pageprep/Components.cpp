// Steps 4, 5 and 8 that only find connected pixels, at the page's size, through Leptonica, whose
// component search on one-bit rows was 2 to 10 times as fast as ours on a byte a pixel, with the
// conversions (BENCHMARKS.md, "Clean-up steps against Leptonica").
#include <leptonica/allheaders.h>

#include <cstddef>
#include <new>

#include "pageprep/Pix.h"
#include "pageprep/Steps.h"

namespace pintoola::pageprep {
namespace {

PixPtr Paper(Pix* ink) { return Made(pixInvert(nullptr, ink)); }

}  // namespace

InkMask RemoveSpecks(InkMask mask, int maxPixels) {
  if (mask.ink.empty() || maxPixels <= 0) return mask;
  const PixPtr ink = MaskToPix(mask);
  const PixPtr kept = Made(pixSelectByArea(ink.get(), static_cast<l_float32>(maxPixels), 8, L_SELECT_IF_GT, nullptr));
  PixToMask(kept.get(), mask);
  return mask;
}

InkMask FillPinholes(InkMask mask, int maxPixels) {
  if (mask.ink.empty() || maxPixels <= 0) return mask;
  const PixPtr ink = MaskToPix(mask);
  const PixPtr paper = Paper(ink.get());
  const PixPtr holes = Made(pixSelectByArea(paper.get(), static_cast<l_float32>(maxPixels), 4, L_SELECT_IF_LTE, nullptr));
  pixOr(ink.get(), ink.get(), holes.get());
  PixToMask(ink.get(), mask);
  return mask;
}

int CountAreas(const InkMask& mask) {
  if (mask.ink.empty()) return 0;
  const PixPtr ink = MaskToPix(mask);
  l_int32 areas = 0;
  if (pixCountConnComp(Paper(ink.get()).get(), 4, &areas) != 0) throw std::bad_alloc();
  return areas;
}

std::vector<int> LabelAreas(const InkMask& mask, int& areas) {
  areas = 0;
  std::vector<int> label(mask.ink.size(), -1);
  if (label.empty()) return label;
  const PixPtr ink = MaskToPix(mask);
  // Leptonica numbers the areas from 1 (0 ink) in the order of their first pixels, as ours do from 0,
  // in 8, 16 or 32 bits a pixel, the fewest that hold the count.
  const PixPtr numbers = Made(pixConnCompTransform(Paper(ink.get()).get(), 4, 0));
  const int w = mask.width, wpl = pixGetWpl(numbers.get()), depth = pixGetDepth(numbers.get());
  l_uint32* data = pixGetData(numbers.get());
  for (int y = 0; y < mask.height; ++y) {
    l_uint32* row = data + static_cast<size_t>(y) * wpl;
    int* out = label.data() + static_cast<size_t>(y) * w;
    for (int x = 0; x < w; ++x) {
      const l_uint32 number = depth == 8 ? GET_DATA_BYTE(row, x) : depth == 16 ? GET_DATA_TWO_BYTES(row, x) : row[x];
      out[x] = static_cast<int>(number) - 1;
      if (out[x] >= areas) areas = out[x] + 1;
    }
  }
  return label;
}

}  // namespace pintoola::pageprep
