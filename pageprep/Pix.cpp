#include "pageprep/Pix.h"

#include <leptonica/allheaders.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <new>

namespace pintoola::pageprep {
namespace {

// Eight mask bytes of 0 or 1 into one byte, the first pixel in the top bit: the multiplier moves
// byte i's bit to bit 63 - i, and no two of the partial products share a bit.
std::uint32_t PackEight(const std::uint8_t* in) {
  std::uint64_t bytes;
  std::memcpy(&bytes, in, 8);
  return static_cast<std::uint32_t>((bytes * 0x8040201008040201ull) >> 56);
}

}  // namespace

void PixFree::operator()(Pix* pix) const { pixDestroy(&pix); }

PixPtr Made(Pix* pix) {
  if (!pix) throw std::bad_alloc();
  return PixPtr(pix);
}

PixPtr MaskToPix(const InkMask& mask) {
  PixPtr pix = Made(pixCreateNoInit(mask.width, mask.height, 1));
  const int wpl = pixGetWpl(pix.get());
  l_uint32* data = pixGetData(pix.get());
  for (int y = 0; y < mask.height; ++y) {
    const std::uint8_t* in = mask.ink.data() + static_cast<size_t>(y) * mask.width;
    l_uint32* out = data + static_cast<size_t>(y) * wpl;
    const int whole = mask.width / 32;
    for (int i = 0; i < whole; ++i, in += 32)
      out[i] = PackEight(in) << 24 | PackEight(in + 8) << 16 | PackEight(in + 16) << 8 | PackEight(in + 24);
    if (whole < wpl) {  // the rest of the row, the pad bits clear: Leptonica counts them
      out[whole] = 0;
      for (int x = 0; x < mask.width % 32; ++x) out[whole] |= static_cast<l_uint32>(in[x] != 0) << (31 - x);
    }
  }
  return pix;
}

void PixToMask(Pix* pix, InkMask& mask) {
  static const auto spread = [] {  // a byte of bits as eight bytes, the top bit first
    std::array<std::uint64_t, 256> table{};
    for (int b = 0; b < 256; ++b)
      for (int k = 0; k < 8; ++k) table[b] |= static_cast<std::uint64_t>((b >> (7 - k)) & 1) << (8 * k);
    return table;
  }();
  const int w = pixGetWidth(pix), h = pixGetHeight(pix), wpl = pixGetWpl(pix);
  mask.width = w;
  mask.height = h;
  mask.ink.resize(static_cast<size_t>(w) * h);
  const l_uint32* data = pixGetData(pix);
  for (int y = 0; y < h; ++y) {
    const l_uint32* in = data + static_cast<size_t>(y) * wpl;
    std::uint8_t* out = mask.ink.data() + static_cast<size_t>(y) * w;
    int x = 0;
    for (; x + 32 <= w; x += 32) {
      const l_uint32 word = in[x / 32];
      for (int k = 0; k < 4; ++k) std::memcpy(out + x + 8 * k, &spread[(word >> (24 - 8 * k)) & 0xff], 8);
    }
    for (; x < w; ++x) out[x] = (in[x / 32] >> (31 - x % 32)) & 1;
  }
}

}  // namespace pintoola::pageprep
