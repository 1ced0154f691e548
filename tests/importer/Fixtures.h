#pragma once
// Pictures the importer tests make for themselves, in every format it reads, and the grey pages it
// decodes them into.
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>

#include "pageprep/PagePrep.h"

namespace pintoola::test {

inline bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The picture in a file format, as Qt's writer makes it.
inline QByteArray Encoded(const QImage& image, const char* format, int quality = -1) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format, quality);
  return bytes;
}

inline QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A white picture with a black square in its top-left corner (a quarter of the shorter side), so a
// decoder that turns or mirrors the picture is caught.
inline QImage MarkedPicture(int width, int height, QImage::Format format = QImage::Format_RGB32) {
  QImage image(width, height, format);
  image.fill(Qt::white);
  QPainter painter(&image);
  const int side = std::min(width, height) / 4;
  painter.fillRect(0, 0, side, side, Qt::black);
  return image;
}

inline int GreyAt(const pageprep::GreyImage& page, double fx, double fy) {
  const int x = std::min(page.width - 1, static_cast<int>(fx * page.width));
  const int y = std::min(page.height - 1, static_cast<int>(fy * page.height));
  return page.pixels[static_cast<size_t>(y) * static_cast<size_t>(page.width) + x];
}

inline uint32_t Crc32(const QByteArray& bytes) {
  uint32_t crc = 0xFFFFFFFFu;
  for (char c : bytes) {
    crc ^= static_cast<uint8_t>(c);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

inline QByteArray BigEndian32(uint32_t v) {
  QByteArray b(4, '\0');
  for (int i = 0; i < 4; ++i) b[i] = static_cast<char>(v >> (24 - 8 * i));
  return b;
}

// A real PNG whose header then claims the given size, checksum mended: what a decompression bomb
// looks like before decoding.
inline QByteArray PngClaiming(const QByteArray& png, uint32_t width, uint32_t height) {
  QByteArray out = png;
  // Signature (8), length (4), "IHDR" (4), then width and height; the CRC covers type and data.
  out.replace(16, 4, BigEndian32(width));
  out.replace(20, 4, BigEndian32(height));
  out.replace(29, 4, BigEndian32(Crc32(out.mid(12, 17))));
  return out;
}

inline QByteArray BigEndian16(uint16_t v) {
  QByteArray b(2, '\0');
  b[0] = static_cast<char>(v >> 8);
  b[1] = static_cast<char>(v & 0xFF);
  return b;
}

inline QByteArray LittleEndian16(uint16_t v) {
  QByteArray b = BigEndian16(v);
  std::swap(b[0], b[1]);
  return b;
}

// The JPEG with its frame header (the first SOF segment) claiming the given size; empty when it
// has none.
inline QByteArray JpegClaiming(const QByteArray& jpeg, uint16_t width, uint16_t height) {
  QByteArray out = jpeg;
  for (qsizetype at = 2; at + 9 <= out.size() && uint8_t(out[at]) == 0xFF;) {
    const uint8_t marker = uint8_t(out[at + 1]);
    if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2) {
      // Length (2), precision (1), then height and width.
      out.replace(at + 5, 2, BigEndian16(height));
      out.replace(at + 7, 2, BigEndian16(width));
      return out;
    }
    at += 2 + (uint8_t(out[at + 2]) << 8 | uint8_t(out[at + 3]));
  }
  return {};
}

// The GIF with its screen and its first frame claiming the given size; empty when it has no frame.
inline QByteArray GifClaiming(const QByteArray& gif, uint16_t width, uint16_t height) {
  QByteArray out = gif;
  if (out.size() < 13) return {};
  out.replace(6, 2, LittleEndian16(width));
  out.replace(8, 2, LittleEndian16(height));
  qsizetype at = 13;
  if (uint8_t(out[10]) & 0x80) at += qsizetype(3) << ((uint8_t(out[10]) & 7) + 1);
  while (at < out.size() && out[at] == 0x21) {  // extensions: label, then sub-blocks
    at += 2;
    while (at < out.size() && out[at] != 0) at += 1 + uint8_t(out[at]);
    ++at;
  }
  if (at + 10 > out.size() || out[at] != 0x2C) return {};
  // Left and top, then width and height.
  out.replace(at + 5, 2, LittleEndian16(width));
  out.replace(at + 7, 2, LittleEndian16(height));
  return out;
}

// A lossless WebP (one VP8L chunk) claiming the largest size the format holds, 16384 × 16384;
// empty for any other WebP.
inline QByteArray WebpClaimingMost(const QByteArray& webp) {
  if (webp.size() < 25 || webp.mid(12, 4) != "VP8L" || uint8_t(webp[20]) != 0x2F) return {};
  // Width − 1 and height − 1 in 14 bits each, then alpha and version bits that stay.
  QByteArray out = webp;
  out[21] = char(0xFF);
  out[22] = char(0xFF);
  out[23] = char(0xFF);
  out[24] = char((uint8_t(out[24]) & 0xF0) | 0x0F);
  return out;
}

// The TIFF with its first directory's width and length claiming the given size; empty when it holds
// neither.
inline QByteArray TiffClaiming(const QByteArray& tiff, uint16_t width, uint16_t height) {
  if (tiff.size() < 8) return {};
  const bool little = tiff[0] == 'I';
  const auto number = [&](qsizetype at, int size) {
    uint32_t v = 0;
    for (int k = 0; k < size; ++k) v = v << 8 | uint8_t(tiff[at + (little ? size - 1 - k : k)]);
    return v;
  };
  const auto sixteen = [&](uint16_t v) { return little ? LittleEndian16(v) : BigEndian16(v); };
  const QByteArray zero(2, '\0');
  QByteArray out = tiff;
  const qsizetype directory = number(4, 4);
  if (directory + 2 > tiff.size()) return {};
  const uint32_t entries = number(directory, 2);
  int patched = 0;
  for (uint32_t e = 0; e < entries && directory + 2 + 12 * (e + 1) <= tiff.size(); ++e) {
    const qsizetype entry = directory + 2 + 12 * e;
    const uint32_t tag = number(entry, 2), type = number(entry + 2, 2);
    if (tag != 256 && tag != 257) continue;
    const uint16_t value = tag == 256 ? width : height;
    // A SHORT fills the field's first two bytes, a LONG all four.
    out.replace(entry + 8, 4, type == 3 || little ? sixteen(value) + zero : zero + sixteen(value));
    ++patched;
  }
  return patched == 2 ? out : QByteArray();
}

// The JPEG with an EXIF block, inserted right after the start marker, that tells viewers how to turn
// it (orientation 1: upright, 6: a quarter turn clockwise) and, when given, holds a thumbnail as
// cameras write one: a whole JPEG of its own, end marker included.
inline QByteArray WithExif(const QByteArray& jpeg, uint16_t orientation, const QByteArray& thumbnail = {}) {
  QByteArray tiff("MM\0\x2A\0\0\0\x08", 8);  // big-endian, first directory at 8
  tiff += BigEndian16(1) + BigEndian16(0x0112) + BigEndian16(3) + BigEndian32(1);  // Orientation, SHORT
  tiff += BigEndian16(orientation) + BigEndian16(0);
  if (thumbnail.isEmpty()) {
    tiff += BigEndian32(0);  // no next directory
  } else {
    // The thumbnail's directory follows at 26 and the thumbnail itself after it, at 56.
    tiff += BigEndian32(26);
    tiff += BigEndian16(2) + BigEndian16(0x0201) + BigEndian16(4) + BigEndian32(1) + BigEndian32(56);
    tiff += BigEndian16(0x0202) + BigEndian16(4) + BigEndian32(1) + BigEndian32(uint32_t(thumbnail.size()));
    tiff += BigEndian32(0) + thumbnail;
  }
  const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
  return jpeg.left(2) + "\xFF\xE1" + BigEndian16(uint16_t(payload.size() + 2)) + payload + jpeg.mid(2);
}

// An 8-bit grey TIFF laid out as some scanners write it, its directory before the pixels (Qt's own
// writer puts it after them), so that a cut falls in the pixels.
inline QByteArray TiffDirectoryFirst(const QImage& picture) {
  const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
  struct Entry {
    uint16_t tag, type;
    uint32_t value;
  };
  const uint32_t pixels = uint32_t(grey.width() * grey.height());
  const Entry entries[] = {
      {256, 3, uint32_t(grey.width())}, {257, 3, uint32_t(grey.height())}, {258, 3, 8},  // size, bits
      {259, 3, 1}, {262, 3, 1},  // no compression, black is zero
      {273, 4, 8 + 2 + 9 * 12 + 4}, {277, 3, 1}, {278, 3, uint32_t(grey.height())}, {279, 4, pixels},
  };
  QByteArray tiff("MM\0\x2A\0\0\0\x08", 8);
  tiff += BigEndian16(uint16_t(std::size(entries)));
  for (const Entry& e : entries) {
    tiff += BigEndian16(e.tag) + BigEndian16(e.type) + BigEndian32(1);
    tiff += e.type == 3 ? BigEndian16(uint16_t(e.value)) + BigEndian16(0) : BigEndian32(e.value);
  }
  tiff += BigEndian32(0);
  for (int y = 0; y < grey.height(); ++y) tiff += QByteArray(reinterpret_cast<const char*>(grey.constScanLine(y)), grey.width());
  return tiff;
}

// A PDF assembled from its objects with a correct cross-reference table.
inline QByteArray AssemblePdf(const QList<QByteArray>& objects, const QByteArray& trailerExtra) {
  QByteArray pdf("%PDF-1.4\n");
  QList<qsizetype> offsets;
  for (qsizetype i = 0; i < objects.size(); ++i) {
    offsets << pdf.size();
    pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  const qsizetype xref = pdf.size();
  pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
  for (qsizetype offset : offsets) pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
  pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R " + trailerExtra +
         " >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
  return pdf;
}

// A one-page PDF that needs a password: its encryption dictionary matches no password at all.
inline QByteArray EncryptedPdf() {
  const QByteArray hash = "<" + QByteArray(64, 'a') + ">";
  return AssemblePdf({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >>",
                      "<< /Filter /Standard /V 1 /R 2 /O " + hash + " /U " + hash + " /P -4 >>"},
                     "/Encrypt 4 0 R /ID [<0123456789abcdef0123456789abcdef> <0123456789abcdef0123456789abcdef>]");
}

// ImageMagick's convert, for the formats Qt cannot write (GIF, CMYK JPEG).
inline bool Convert(const QStringList& arguments) {
  QProcess convert;
  convert.start(QStringLiteral("convert"), arguments);
  return convert.waitForFinished(60000) && convert.exitStatus() == QProcess::NormalExit && convert.exitCode() == 0;
}

}  // namespace pintoola::test
