#include "platform/PictureStructure.h"

#include <algorithm>
#include <cstring>

namespace pintoola {

namespace {

using Bytes = std::span<const std::uint8_t>;

std::uint64_t BigEndian(Bytes b, size_t at, int width) {
  std::uint64_t v = 0;
  for (int k = 0; k < width; ++k) v = v << 8 | b[at + k];
  return v;
}

std::uint64_t LittleEndian(Bytes b, size_t at, int width) {
  std::uint64_t v = 0;
  for (int k = width - 1; k >= 0; --k) v = v << 8 | b[at + k];
  return v;
}

bool Starts(Bytes b, const char* prefix, size_t at = 0) {
  const size_t length = std::strlen(prefix);
  return b.size() >= at + length && std::memcmp(b.data() + at, prefix, length) == 0;
}

// Chunk after chunk up to a whole IEND.
bool PngWhole(Bytes b) {
  if (!Starts(b, "\x89PNG\r\n\x1A\n")) return false;
  size_t at = 8;
  while (b.size() - at >= 12) {
    const std::uint64_t length = BigEndian(b, at, 4);
    if (length > b.size() - at - 12) return false;
    const bool end = Starts(b, "IEND", at + 4);
    at += 12 + length;
    if (end) return true;
  }
  return false;
}

// Segment after segment up to EOI. The entropy-coded data of a scan needs no parsing of its own:
// in it a 0xFF byte is followed by 0x00 or a restart marker, which the marker search steps over, so
// the first other marker after it (the next scan's tables, or EOI) ends it. Stray bytes before a
// marker are skipped as libjpeg skips them.
bool JpegWhole(Bytes b) {
  if (!Starts(b, "\xFF\xD8")) return false;
  const std::uint8_t* const data = b.data();
  size_t at = 2;
  for (;;) {
    const void* ff = std::memchr(data + at, 0xFF, b.size() - at);
    if (!ff) return false;
    at = static_cast<size_t>(static_cast<const std::uint8_t*>(ff) - data);
    while (at < b.size() && data[at] == 0xFF) ++at;  // fill bytes
    if (at == b.size()) return false;
    const std::uint8_t marker = data[at++];
    if (marker == 0xD9) return true;
    if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
    if (b.size() - at < 2) return false;
    const size_t length = BigEndian(b, at, 2);
    if (length < 2 || length > b.size() - at) return false;
    at += length;
  }
}

// Blocks after the screen descriptor up to the trailer; every frame and extension whole.
bool GifWhole(Bytes b) {
  if (b.size() < 13) return false;
  size_t at = 13;
  if (b[10] & 0x80) at += size_t{3} << ((b[10] & 7) + 1);  // global colour table
  const auto subBlocks = [&] {
    for (;;) {
      if (at >= b.size()) return false;
      const std::uint8_t size = b[at++];
      if (size == 0) return true;
      at += size;
    }
  };
  for (;;) {
    if (at >= b.size()) return false;
    const std::uint8_t block = b[at++];
    if (block == 0x3B) return true;
    if (block == 0x21) {  // extension: its label, then data
      ++at;
    } else if (block == 0x2C) {  // frame: descriptor, local colour table, code size, then data
      if (b.size() - at < 10) return false;
      const std::uint8_t flags = b[at + 8];
      at += 9;
      if (flags & 0x80) at += size_t{3} << ((flags & 7) + 1);
      ++at;
    } else {
      return false;
    }
    if (!subBlocks()) return false;
  }
}

// The RIFF container's declared size.
bool WebpWhole(Bytes b) {
  if (b.size() < 12 || !Starts(b, "RIFF") || !Starts(b, "WEBP", 8)) return false;
  return LittleEndian(b, 4, 4) <= b.size() - 8;
}

// The first directory (the picture Qt decodes), every value it keeps outside itself and the strips or
// tiles of its pixels. Writers put the directory before or after the pixels, so a cut file loses
// its directory, its last values or its last pixels.
bool TiffWhole(Bytes b) {
  if (b.size() < 8 || !(Starts(b, "II") || Starts(b, "MM"))) return false;
  const bool little = b[0] == 'I';
  const auto number = [&](size_t at, int width) { return little ? LittleEndian(b, at, width) : BigEndian(b, at, width); };
  const bool big = number(2, 2) == 43;  // BigTIFF: 8-byte counts and offsets
  const int wide = big ? 8 : 4;
  const size_t firstOffset = big ? 8 : 4;
  if (b.size() < firstOffset + wide) return false;
  const std::uint64_t directory = number(firstOffset, wide);
  const int countWidth = big ? 8 : 2;
  const size_t entrySize = big ? 20 : 12;
  if (directory < 8 || directory > b.size() - countWidth) return false;
  const std::uint64_t entries = number(directory, countWidth);
  const size_t first = directory + countWidth;
  if (entries > (b.size() - first) / entrySize || b.size() - first - entries * entrySize < size_t(wide)) return false;
  // Bytes per value of each field type (1 BYTE ... 18 IFD8); 0 for types libtiff ignores.
  static constexpr std::uint8_t kTypeSize[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4, 0, 0, 8, 8, 8};
  struct Values {
    int unit = 0;
    std::uint64_t count = 0;
    size_t at = 0;
  } pieces, lengths;  // where the strips or tiles start, and their lengths
  for (std::uint64_t e = 0; e < entries; ++e) {
    const size_t entry = first + e * entrySize;
    const std::uint64_t tag = number(entry, 2);
    const std::uint64_t type = number(entry + 2, 2);
    const std::uint64_t count = number(entry + 4, wide);
    const int unit = type < std::size(kTypeSize) ? kTypeSize[type] : 0;
    if (unit == 0) continue;
    Values values{unit, count, entry + 4 + wide};  // held in the entry when they fit
    if (count > std::uint64_t(wide) / unit) {
      if (count > b.size() / unit) return false;
      const std::uint64_t offset = number(entry + 4 + wide, wide);
      if (offset > b.size() || count * unit > b.size() - offset) return false;
      values.at = offset;
    }
    if (tag == 273 || tag == 324) pieces = values;  // StripOffsets, TileOffsets
    if (tag == 279 || tag == 325) lengths = values;  // StripByteCounts, TileByteCounts
  }
  const auto whole = [](int unit) { return unit == 2 || unit == 4 || unit == 8; };  // SHORT, LONG, LONG8
  if (!whole(pieces.unit) || !whole(lengths.unit)) return true;  // without them the file is libtiff's to refuse
  for (std::uint64_t i = 0; i < std::min(pieces.count, lengths.count); ++i) {
    const std::uint64_t start = number(pieces.at + i * pieces.unit, pieces.unit);
    const std::uint64_t length = number(lengths.at + i * lengths.unit, lengths.unit);
    if (start > b.size() || length > b.size() - start) return false;
  }
  return true;
}

// Everything the program's page reader takes from the file: its header, masks and colour table where
// the reader looks for them (right after the header, whatever the file header's offset says), then
// every row with its padding, the run-length stream up to its end-of-bitmap escape, or the embedded
// PNG or JPEG to its end. The reader fills what is missing with black, and a cut file would become a
// page with a black band. A header the reader refuses anyway is left to it.
bool BmpWhole(Bytes b) {
  if (b.size() < 18 || !Starts(b, "BM")) return false;
  const std::uint64_t headerSize = LittleEndian(b, 14, 4);
  const bool core = headerSize == 12;
  if (!core && headerSize < 40) return true;
  if (headerSize > b.size() - 14) return false;
  const std::uint64_t width = core ? LittleEndian(b, 18, 2) : LittleEndian(b, 18, 4);
  std::uint64_t rows = core ? LittleEndian(b, 20, 2) : LittleEndian(b, 22, 4);
  if (!core && rows >> 31) rows = (~rows + 1) & 0xFFFFFFFF;  // top-down
  const std::uint64_t depth = LittleEndian(b, core ? 24 : 28, 2);
  const std::uint64_t compression = core ? 0 : LittleEndian(b, 30, 4);
  const std::uint64_t imageSize = core ? 0 : LittleEndian(b, 34, 4);
  const std::uint64_t colorsUsed = core ? 0 : LittleEndian(b, 46, 4);
  if (colorsUsed > 256 || compression > 5) return true;
  std::uint64_t pixels = 14 + headerSize;
  if (compression == 3 && headerSize == 40) pixels += 12;  // the masks
  const std::uint64_t entries = colorsUsed == 0 && depth >= 1 && depth <= 8 ? std::uint64_t{1} << depth : colorsUsed;
  pixels += entries * (core ? 3 : 4);
  if (pixels > b.size()) return false;
  const size_t left = b.size() - pixels;

  if (compression == 0 || compression == 3) {
    const std::uint64_t stride = (width * depth + 31) / 32 * 4;
    return stride == 0 || rows <= left / stride;
  }
  if (compression == 1 || compression == 2) {
    // Without a size the stream runs to the end of the file, as the reader takes it.
    const size_t end = pixels + (imageSize != 0 ? std::min<std::uint64_t>(imageSize, left) : left);
    const bool nibbles = compression == 2;
    for (size_t at = pixels; end - at >= 2;) {
      const std::uint8_t count = b[at], value = b[at + 1];
      at += 2;
      if (count > 0 || value == 0) continue;  // a run, or the end of a row
      if (value == 1) return true;
      if (value == 2) {  // a move, two bytes more
        if (end - at < 2) return false;
        at += 2;
        continue;
      }
      const size_t bytes = nibbles ? (value + 1) / 2 : value;  // literal pixels, padded to two bytes
      if (end - at < bytes + (bytes & 1)) return false;
      at += bytes + (bytes & 1);
    }
    return false;
  }
  // JPEG or PNG where the platform's decoder looks: after the header and the colour table the file
  // declares, else at the file header's offset.
  const bool png = compression == 5;
  const auto streamAt = [&](std::uint64_t at) {
    return at < b.size() && (png ? Starts(b, "\x89PNG", at) : Starts(b, "\xFF\xD8", at));
  };
  std::uint64_t start = 14 + headerSize + 4 * colorsUsed;
  if (!streamAt(start)) start = LittleEndian(b, 10, 4);
  if (!streamAt(start)) return false;
  const size_t length = b.size() - start;
  if (imageSize > length) return false;
  const Bytes stream = b.subspan(start, imageSize != 0 ? imageSize : length);
  return png ? PngWhole(stream) : JpegWhole(stream);
}

}  // namespace

bool IsWholePicture(std::string_view format, std::span<const std::uint8_t> bytes) {
  if (format == "png") return PngWhole(bytes);
  if (format == "jpeg") return JpegWhole(bytes);
  if (format == "gif") return GifWhole(bytes);
  if (format == "webp") return WebpWhole(bytes);
  if (format == "tiff") return TiffWhole(bytes);
  if (format == "bmp") return BmpWhole(bytes);
  return true;
}

}  // namespace pintoola
