#pragma once
// Whether a picture file holds everything its structure declares. Qt's plugins decode some files cut
// short without a complaint (a JPEG or a GIF with the missing part grey, a PNG without its end, a
// TIFF without the end of its directory's values), and so does the program's own BMP reader (the
// missing rows black), so a half-downloaded picture is caught here.
#include <cstdint>
#include <span>
#include <string_view>

namespace pintoola {

// `format` is the Qt plugin's name: "png", "jpeg", "gif", "webp", "tiff" or "bmp" (any other is
// whole). Bytes after the end a format marks (after a JPEG's EOI, a PNG's IEND, a GIF's trailer) are
// allowed: many writers leave some.
bool IsWholePicture(std::string_view format, std::span<const std::uint8_t> bytes);

}  // namespace pintoola
