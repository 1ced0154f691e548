// libFuzzer target: the picture clean-up on any small grey picture. It must give a page of ink and
// paper only, at the size the limits give, with as many areas as it reports, and never crash.
#include <cstddef>
#include <cstdint>

#include "pageprep/PagePrep.h"
#include "pageprep/Steps.h"

using namespace pintoola::pageprep;
using std::size_t;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  // The first byte is the width; the rest, row by row, the grey levels. Small limits keep each
  // run quick while every step still runs at both enlarging and reducing scales.
  GreyImage picture;
  picture.width = 1 + data[0] % 96;
  picture.height = static_cast<int>((size - 1) / static_cast<size_t>(picture.width));
  if (picture.height == 0) return 0;
  picture.pixels.assign(data + 1, data + 1 + static_cast<size_t>(picture.width) * picture.height);
  const PageLimits limits{48, 40};
  PrepReport report;
  const InkMask page = PreparePage(picture, report, limits);
  const Size expected = FitSize(picture.width, picture.height, limits);
  if (page.width != expected.width || page.height != expected.height) __builtin_trap();
  if (page.ink.size() != static_cast<size_t>(page.width) * static_cast<size_t>(page.height)) __builtin_trap();
  for (const std::uint8_t v : page.ink)
    if (v > 1) __builtin_trap();
  if (report.areas != CountAreas(page)) __builtin_trap();
  return 0;
}
