#pragma once
// Our byte-per-pixel masks as Leptonica's 1-bit pictures and back, for the steps Leptonica does
// faster (Components.cpp). Leptonica packs 32 pixels into a word, the leftmost in the top bit, a set
// bit being ink; rows are padded to whole words.
#include <memory>

#include "pageprep/PagePrep.h"

struct Pix;  // Leptonica's picture

namespace pintoola::pageprep {

struct PixFree {
  void operator()(Pix* pix) const;
};
using PixPtr = std::unique_ptr<Pix, PixFree>;

// Takes a picture Leptonica made; throws std::bad_alloc for none, the only way the calls made here
// fail on valid masks.
PixPtr Made(Pix* pix);

// `mask` (each byte 0 or 1) at one bit a pixel; the mask must not be empty.
PixPtr MaskToPix(const InkMask& mask);
// A 1-bit picture into `mask`, which takes its size.
void PixToMask(Pix* pix, InkMask& mask);

}  // namespace pintoola::pageprep
