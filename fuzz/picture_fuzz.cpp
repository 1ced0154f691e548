// libFuzzer target: the importer's check that a picture file is whole, for every format it walks.
// Any byte string must be answered without a read past its end, a hang or a crash; a file judged
// whole stays whole with bytes after it, which many writers leave.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/PictureStructure.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Each input in a buffer of exactly its size, so the sanitizer sees a read one past the end.
  const std::vector<std::uint8_t> bytes(data, data + size);
  std::vector<std::uint8_t> longer = bytes;
  longer.insert(longer.end(), {0x00, 0xFF, 0xD8, 0x3B});
  for (const char* format : {"png", "jpeg", "gif", "webp", "tiff", "bmp"}) {
    if (pintoola::IsWholePicture(format, bytes) && !pintoola::IsWholePicture(format, longer)) __builtin_trap();
  }
  return 0;
}
