#include "platform/PictureDecoder.h"

#include <QDir>
#include <QImageWriter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/PageBitmap.h"
#include "platform/PictureStructure.h"
#include "platform/QtBitmapDecoder.h"
#include "tests/engine/BmpTestUtil.h"
#include "tests/importer/Fixtures.h"

namespace pintoola {
namespace {

using test::GreyAt;
using test::MarkedPicture;

QByteArray Encoded(const QImage& image, const char* format, int quality = -1) {
  const QByteArray bytes = test::Encoded(image, format, quality);
  EXPECT_FALSE(bytes.isEmpty()) << format;
  return bytes;
}

QByteArray Bytes(const std::vector<uint8_t>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())};
}
std::vector<uint8_t> Bytes(const QByteArray& bytes) { return {bytes.begin(), bytes.end()}; }

// The black-and-white picture's rows as a BMP stores them (bottom-up unless `topDown`), `bytes` a
// pixel: `ink` for black and `paper` for white.
std::vector<uint8_t> BmpRows(const QImage& picture, bool topDown, int bytes, uint32_t ink, uint32_t paper) {
  std::vector<uint8_t> rows;
  for (int r = 0; r < picture.height(); ++r) {
    const int y = topDown ? r : picture.height() - 1 - r;
    std::vector<uint8_t> row(size_t(test::RowBytes(picture.width(), 8 * bytes)));
    for (int x = 0; x < picture.width(); ++x) {
      const uint32_t value = qGray(picture.pixel(x, y)) < 128 ? ink : paper;
      for (int k = 0; k < bytes; ++k) row[size_t(x * bytes + k)] = uint8_t(value >> 8 * k);
    }
    rows.insert(rows.end(), row.begin(), row.end());
  }
  return rows;
}

// The picture as 4-bit runs, colour 0 black and 1 white: in each row a literal of six pixels (three
// bytes and a pad byte), then runs to its end, the stream opened by a move that goes nowhere.
std::vector<uint8_t> Rle4(const QImage& picture) {
  std::vector<uint8_t> stream = {0, 2, 0, 0};
  for (int y = picture.height() - 1; y >= 0; --y) {
    const auto index = [&](int x) { return uint8_t(qGray(picture.pixel(x, y)) < 128 ? 0 : 1); };
    stream.insert(stream.end(), {0, 6});
    for (int x = 0; x < 6; x += 2) stream.push_back(uint8_t(index(x) << 4 | index(x + 1)));
    stream.push_back(0);
    for (int x = 6; x < picture.width();) {
      int run = 1;
      while (x + run < picture.width() && run < 255 && index(x + run) == index(x)) ++run;
      stream.insert(stream.end(), {uint8_t(run), uint8_t(index(x) * 0x11)});
      x += run;
    }
    stream.insert(stream.end(), {0, 0});
  }
  stream.insert(stream.end(), {0, 1});
  return stream;
}

// Entry 0 black, every other white.
std::vector<RGBQuad> InkAndPaper(size_t entries) {
  std::vector<RGBQuad> table(entries, RGBQuad{255, 255, 255, 0});
  table[0] = {0, 0, 0, 0};
  return table;
}

class PictureDecoderTest : public ::testing::Test {
 protected:
  void SetUp() override { PageBitmap::SetCompressedDecoder(&bmpDecoder_); }
  void TearDown() override { PageBitmap::SetCompressedDecoder(nullptr); }

  QString Path(const QString& name) const { return dir_.filePath(name); }
  QString Write(const QString& name, const QByteArray& bytes) {
    EXPECT_TRUE(test::WriteFile(Path(name), bytes));
    return Path(name);
  }

  // Every page of the file, failing the test on any error.
  std::vector<pageprep::GreyImage> Decode(const QString& path) {
    std::vector<pageprep::GreyImage> pages;
    QString error;
    std::unique_ptr<PictureFile> picture = OpenPicture(path, error);
    EXPECT_TRUE(picture) << error.toStdString();
    if (!picture) return pages;
    for (int i = 0; i < picture->PageCount(); ++i) {
      pageprep::GreyImage page;
      EXPECT_TRUE(picture->Page(i, page, error)) << error.toStdString();
      EXPECT_EQ(page.pixels.size(), static_cast<size_t>(page.width) * static_cast<size_t>(page.height));
      pages.push_back(std::move(page));
    }
    return pages;
  }

  // The reason the file is refused, at opening or at decoding its first page.
  QString Refusal(const QString& path) {
    QString error;
    std::unique_ptr<PictureFile> picture = OpenPicture(path, error);
    if (picture) {
      pageprep::GreyImage page;
      if (picture->Page(0, page, error)) return QString();
    }
    return error;
  }

  struct Variant {
    QString name;
    QByteArray bytes;
    QSize size{64, 48};
  };
  // A whole file of every layout the raster formats come in that the structure check walks
  // differently, each holding MarkedPicture of its size.
  std::vector<Variant> RasterVariants() {
    const QImage picture = MarkedPicture(64, 48);
    QByteArray progressive;
    {
      QBuffer buffer(&progressive);
      buffer.open(QIODevice::WriteOnly);
      QImageWriter writer(&buffer, "jpeg");
      writer.setProgressiveScanWrite(true);
      EXPECT_TRUE(writer.write(picture));
    }
    EXPECT_TRUE(progressive.contains("\xFF\xC2") && progressive.count("\xFF\xDA") > 1)
        << "the fixture is not a progressive JPEG of several scans";
    const QString png = Write("source.png", Encoded(picture, "PNG"));
    EXPECT_TRUE(test::Convert({png, Path("made.gif")}));
    EXPECT_TRUE(test::Convert({png, QStringLiteral("-endian"), QStringLiteral("MSB"), Path("motorola.tiff")}));
    EXPECT_TRUE(test::Convert({png, QStringLiteral("TIFF64:") + Path("big.tiff")}));
    EXPECT_TRUE(test::Convert({png, QStringLiteral("-compress"), QStringLiteral("lzw"), QStringLiteral("-define"),
                               QStringLiteral("tiff:tile-geometry=16x16"), Path("tiled.tiff")}));
    const QByteArray big = test::ReadFile(Path("big.tiff"));
    EXPECT_TRUE(big.startsWith(QByteArray("II+\0", 4)) || big.startsWith(QByteArray("MM\0+", 4))) << "not a BigTIFF";
    QImage transparent(64, 48, QImage::Format_ARGB32);
    transparent.fill(Qt::transparent);
    QPainter(&transparent).fillRect(0, 0, 12, 12, Qt::black);
    // BMP as other writers lay it out: ImageMagick's 8-bit runs, the others through the page reader's
    // test layouts.
    EXPECT_TRUE(test::Convert({png, QStringLiteral("-colors"), QStringLiteral("200"), QStringLiteral("-type"),
                               QStringLiteral("palette"), QStringLiteral("-compress"), QStringLiteral("RLE"),
                               QStringLiteral("BMP3:") + Path("rle8.bmp")}));
    const QByteArray rle8 = test::ReadFile(Path("rle8.bmp"));
    EXPECT_TRUE(rle8.size() > 34 && rle8[30] == 1) << "not a run-length BMP";
    const QImage padded = MarkedPicture(61, 47);  // rows of 183 bytes at 24 bits, padded to 184
    const QByteArray paddedBmp = Encoded(padded, "BMP");
    EXPECT_TRUE(paddedBmp.size() > 28 && paddedBmp[28] == 24) << "not a 24-bit BMP";
    test::BmpLayout rle4;
    rle4.depth = 4;
    rle4.compression = 2;
    rle4.width = 64;
    rle4.height = 48;
    rle4.table = InkAndPaper(16);
    rle4.pixels = Rle4(picture);
    test::BmpLayout fields = rle4;  // 5-6-5 bits after a 40-byte header, top row first
    fields.depth = 16;
    fields.compression = 3;
    fields.height = -48;
    fields.table.clear();
    fields.masks = {0xF800, 0x07E0, 0x001F};
    fields.pixels = BmpRows(picture, true, 2, 0, 0xFFFF);
    test::BmpLayout v5 = fields;  // 8-8-8 bits in a 124-byte header, bottom row first
    v5.headerSize = 124;
    v5.depth = 32;
    v5.height = 48;
    v5.masks = {0xFF0000, 0x00FF00, 0x0000FF};
    v5.pixels = BmpRows(picture, false, 4, 0, 0xFFFFFF);
    test::BmpLayout core = rle4;  // a 12-byte header and three bytes a colour
    core.headerSize = 12;
    core.depth = 8;
    core.compression = 0;
    core.table = InkAndPaper(256);
    core.pixels = BmpRows(picture, false, 1, 0, 255);
    test::BmpLayout pngInside = v5;  // the PNG with its size, the JPEG without: it runs to the file's end
    pngInside.headerSize = 40;
    pngInside.depth = 0;
    pngInside.compression = 5;
    pngInside.masks.clear();
    pngInside.pixels = Bytes(Encoded(picture, "PNG"));
    test::BmpLayout jpegInside = pngInside;
    jpegInside.compression = 4;
    jpegInside.imageSize = 0;
    jpegInside.pixels = Bytes(Encoded(picture, "JPEG", 90));
    return {
        {"baseline.jpg", Encoded(picture, "JPEG", 90)},
        {"progressive.jpg", progressive},
        {"grey.jpg", Encoded(picture.convertToFormat(QImage::Format_Grayscale8), "JPEG", 90)},
        // Its thumbnail's end marker comes long before the picture's own.
        {"exif.jpg", test::WithExif(Encoded(picture, "JPEG", 90), 1, Encoded(MarkedPicture(16, 12), "JPEG", 50))},
        {"picture.png", Encoded(picture, "PNG")},
        {"alpha.png", Encoded(transparent, "PNG")},
        {"made.gif", test::ReadFile(Path("made.gif"))},
        {"lossless.webp", Encoded(picture, "WEBP", 100)},
        {"lossy.webp", Encoded(picture, "WEBP", 50)},
        {"alpha.webp", Encoded(transparent, "WEBP", 100)},
        {"intel.tiff", Encoded(picture, "TIFF")},
        {"motorola.tiff", test::ReadFile(Path("motorola.tiff"))},
        {"big.tiff", big},
        {"tiled.tiff", test::ReadFile(Path("tiled.tiff"))},
        {"front.tiff", test::TiffDirectoryFirst(picture)},
        {"padded.bmp", paddedBmp, padded.size()},
        {"mono.bmp", Encoded(picture.convertToFormat(QImage::Format_Mono), "BMP")},
        {"rle8.bmp", rle8},
        {"rle4.bmp", Bytes(test::MakeBmp(rle4))},
        {"fields.bmp", Bytes(test::MakeBmp(fields))},
        {"v5.bmp", Bytes(test::MakeBmp(v5))},
        {"core.bmp", Bytes(test::MakeBmp(core))},
        {"png inside.bmp", Bytes(test::MakeBmp(pngInside))},
        {"jpeg inside.bmp", Bytes(test::MakeBmp(jpegInside))},
    };
  }

  QTemporaryDir dir_;
  QtCompressedBitmapDecoder bmpDecoder_;
};

// A page that is white, with its black mark in the top-left corner and nowhere else.
void ExpectMarkTopLeft(const pageprep::GreyImage& page, const char* what) {
  SCOPED_TRACE(what);
  EXPECT_LT(GreyAt(page, 0.02, 0.02), 40);
  EXPECT_GT(GreyAt(page, 0.98, 0.02), 215);
  EXPECT_GT(GreyAt(page, 0.02, 0.98), 215);
  EXPECT_GT(GreyAt(page, 0.98, 0.98), 215);
  EXPECT_GT(GreyAt(page, 0.5, 0.5), 215);
}

TEST_F(PictureDecoderTest, RasterFormatsLandUprightWithTheirMarkInPlace) {
  const QImage picture = MarkedPicture(64, 48);
  QImage transparent(64, 48, QImage::Format_ARGB32);
  transparent.fill(Qt::transparent);
  {
    QPainter painter(&transparent);
    painter.fillRect(0, 0, 12, 12, Qt::black);
  }
  QImage deep = MarkedPicture(64, 48).convertToFormat(QImage::Format_RGBA64);
  const QByteArray deepPng = Encoded(deep, "PNG");
  ASSERT_EQ(deepPng[24], 16) << "the fixture is not a 16-bit PNG";
  const QByteArray greyJpeg = Encoded(picture.convertToFormat(QImage::Format_Grayscale8), "JPEG", 90);

  struct Case {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"alpha.png", Encoded(transparent, "PNG")},
      {"deep.png", deepPng},
      {"grey.jpg", greyJpeg},
      {"colour.jpg", Encoded(picture, "JPEG", 90)},
      {"picture.webp", Encoded(picture, "WEBP", 100)},
      {"picture.tiff", Encoded(picture, "TIFF")},
      {"picture.bmp", Encoded(picture, "BMP")},
      // A name beyond ASCII, as the file system holds it.
      {"mono Zeichnung ä малюнок.bmp", Encoded(picture.convertToFormat(QImage::Format_Mono), "BMP")},
  };
  for (const Case& c : cases) {
    const auto pages = Decode(Write(c.name, c.bytes));
    ASSERT_EQ(pages.size(), 1u) << c.name;
    EXPECT_EQ(pages[0].width, 64) << c.name;
    EXPECT_EQ(pages[0].height, 48) << c.name;
    ExpectMarkTopLeft(pages[0], c.name);
  }
}

TEST_F(PictureDecoderTest, TransparencyBecomesWhitePaper) {
  QImage half(8, 8, QImage::Format_ARGB32);
  half.fill(qRgba(0, 0, 0, 0));
  half.setPixel(1, 1, qRgba(0, 0, 0, 255));
  half.setPixel(2, 2, qRgba(0, 0, 0, 128));
  const auto pages = Decode(Write("half.png", Encoded(half, "PNG")));
  ASSERT_EQ(pages.size(), 1u);
  const auto at = [&](int x, int y) { return pages[0].pixels[static_cast<size_t>(y * 8 + x)]; };
  EXPECT_EQ(at(0, 0), 255);  // a transparent black pixel is paper, not ink
  EXPECT_EQ(at(1, 1), 0);
  EXPECT_NEAR(at(2, 2), 127, 3);
}

TEST_F(PictureDecoderTest, ExifOrientationTurnsTheJpeg) {
  // Stored 64 x 32 with the mark top-left; shown a quarter turn clockwise it is 32 x 64 with the
  // mark top-right.
  const QByteArray jpeg = test::WithExif(Encoded(MarkedPicture(64, 32), "JPEG", 95), 6);
  const auto pages = Decode(Write("turned.jpg", jpeg));
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].width, 32);
  EXPECT_EQ(pages[0].height, 64);
  EXPECT_LT(GreyAt(pages[0], 0.95, 0.03), 40);
  EXPECT_GT(GreyAt(pages[0], 0.05, 0.03), 215);
}

TEST_F(PictureDecoderTest, GifGivesItsFirstFrameAndCmykJpegReads) {
  const QString first = Write("first.png", Encoded(MarkedPicture(40, 40), "PNG"));
  const QString second = Write("second.png", Encoded(MarkedPicture(40, 40).mirrored(true, true), "PNG"));
  ASSERT_TRUE(test::Convert({first, second, Path("animated.gif")}));
  ASSERT_TRUE(test::Convert({first, QStringLiteral("-colorspace"), QStringLiteral("CMYK"), Path("cmyk.jpg")}));
  ASSERT_TRUE(test::ReadFile(Path("cmyk.jpg")).contains("Adobe")) << "the fixture is not a CMYK JPEG";
  for (const char* name : {"animated.gif", "cmyk.jpg"}) {
    const auto pages = Decode(Path(name));
    ASSERT_EQ(pages.size(), 1u) << name;
    EXPECT_EQ(pages[0].width, 40) << name;
    ExpectMarkTopLeft(pages[0], name);
  }
}

TEST_F(PictureDecoderTest, WholeFilesReadInEveryLayoutWithOrWithoutBytesAfterTheirEnd) {
  for (const Variant& v : RasterVariants()) {
    for (const QByteArray& after : {QByteArray(), QByteArray("\0\0\0\0 left by a download manager", 32)}) {
      const std::string what = v.name.toStdString() + (after.isEmpty() ? "" : " with bytes after its end");
      const auto pages = Decode(Write(v.name, v.bytes + after));
      ASSERT_EQ(pages.size(), 1u) << what;
      EXPECT_EQ(pages[0].width, v.size.width()) << what;
      EXPECT_EQ(pages[0].height, v.size.height()) << what;
      ExpectMarkTopLeft(pages[0], what.c_str());
    }
  }
}

// Each prefix in a buffer of its own size, so that the sanitizer sees any read past the end (a mapped
// file would hide it in the rest of its page).
TEST_F(PictureDecoderTest, EveryPrefixIsCutAndNoneIsReadPastItsEnd) {
  for (const Variant& v : RasterVariants()) {
    QByteArray format = v.name.section('.', -1).toLatin1();
    if (format == "jpg") format = "jpeg";
    const auto whole = [&](qsizetype length) {
      const std::vector<std::uint8_t> prefix(v.bytes.begin(), v.bytes.begin() + length);
      return IsWholePicture(format.toStdString(), prefix);
    };
    EXPECT_TRUE(whole(v.bytes.size())) << v.name.toStdString();
    for (qsizetype length = 0; length < v.bytes.size(); ++length)
      if (whole(length)) ADD_FAILURE() << v.name.toStdString() << " cut to " << length;
  }
}

TEST_F(PictureDecoderTest, SvgRendersLargeEnoughForThinLines) {
  const QString path = Write("drawing.svg",
                             "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 200 100' width='200' height='100'>"
                             "<defs><linearGradient id='g'><stop offset='0' stop-color='white'/></linearGradient></defs>"
                             "<rect width='200' height='100' fill='url(#g)'/>"
                             "<rect x='0' y='0' width='25' height='25' fill='black'/>"
                             "<line x1='100' y1='0' x2='100' y2='100' stroke='black' stroke-width='0.5'/></svg>");
  const auto pages = Decode(path);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].width, kRenderWidth);
  EXPECT_EQ(pages[0].height, kRenderWidth / 2);
  EXPECT_LT(GreyAt(pages[0], 0.05, 0.1), 40);
  EXPECT_GT(GreyAt(pages[0], 0.9, 0.9), 215);
  // The half-unit line is several pixels wide at this resolution: some of it is solid ink.
  int darkest = 255;
  for (int x = kRenderWidth / 2 - 10; x < kRenderWidth / 2 + 10; ++x)
    darkest = std::min(darkest, int(pages[0].pixels[static_cast<size_t>(pages[0].height / 2) * pages[0].width + x]));
  EXPECT_LT(darkest, 40);
}

TEST_F(PictureDecoderTest, EveryPageOfAPdfInOrder) {
  const QString path = Path("book.pdf");
  {
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    const int w = writer.width(), h = writer.height();
    painter.fillRect(0, 0, w / 5, w / 5, Qt::black);
    writer.newPage();
    painter.fillRect(w - w / 5, h - w / 5, w / 5, w / 5, Qt::black);
  }
  const auto pages = Decode(path);
  ASSERT_EQ(pages.size(), 2u);
  for (const auto& page : pages) {
    EXPECT_EQ(page.height, kRenderHeight);  // A4 portrait is limited by its height
    EXPECT_NEAR(double(page.width) / page.height, 210.0 / 297.0, 0.01);
  }
  ExpectMarkTopLeft(pages[0], "page 1");
  EXPECT_LT(GreyAt(pages[1], 0.97, 0.98), 40);
  EXPECT_GT(GreyAt(pages[1], 0.03, 0.02), 215);
}

TEST_F(PictureDecoderTest, APageAsThinAsARulerRendersWholeAndAtLeastAPixelWide) {
  // The longest side a PDF page may have against a single point, each way.
  struct Case {
    const char* name;
    QSizeF points;
    QSize pixels;
  } cases[] = {
      {"tall.pdf", {1, 14400}, {1, kRenderHeight}},
      {"wide.pdf", {14400, 1}, {kRenderWidth, 1}},
  };
  for (const Case& c : cases) {
    const QString path = Path(c.name);
    {
      QPdfWriter writer(path);
      ASSERT_TRUE(writer.setPageSize(QPageSize(c.points, QPageSize::Point))) << c.name;
      writer.setPageMargins(QMarginsF(0, 0, 0, 0));
      QPainter painter(&writer);
      // The far tenth of its length black: the page must be rendered to its end.
      const int w = writer.width(), h = writer.height();
      if (w > h)
        painter.fillRect(w - w / 10, 0, w / 10, h, Qt::black);
      else
        painter.fillRect(0, h - h / 10, w, h / 10, Qt::black);
    }
    const auto pages = Decode(path);
    ASSERT_EQ(pages.size(), 1u) << c.name;
    EXPECT_EQ(QSize(pages[0].width, pages[0].height), c.pixels) << c.name;
    EXPECT_LT(GreyAt(pages[0], 0.99, 0.99), 40) << c.name;
    EXPECT_GT(GreyAt(pages[0], 0.01, 0.01), 215) << c.name;
  }
}

TEST_F(PictureDecoderTest, BadInputIsRefusedWithItsReason) {
  const QByteArray png = Encoded(MarkedPicture(64, 48), "PNG");
  QByteArray bombBmp = Encoded(MarkedPicture(8, 8), "BMP");
  const char twentyThousand[4] = {0x20, 0x4E, 0, 0};
  bombBmp.replace(18, 4, twentyThousand, 4);  // wide
  bombBmp.replace(22, 4, twentyThousand, 4);  // high
  QDir(dir_.path()).mkdir(QStringLiteral("folder.png"));
  QFile::remove(Path("missing.png"));
  const std::vector<Variant> variants = RasterVariants();
  const auto variant = [&](const char* name) {
    const auto found = std::find_if(variants.begin(), variants.end(), [&](const Variant& v) { return v.name == name; });
    return found == variants.end() ? QByteArray() : found->bytes;
  };
  const char* const tooLarge = "is too large: 20000 × 20000 pixels, more than 100 million";
  // A tiny SVG showing the pictures it embeds, as Qt SVG would decode them.
  const auto embedding = [](const QList<std::pair<const char*, QByteArray>>& pictures) {
    QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'>";
    for (const auto& [type, bytes] : pictures)
      svg += "<image width='5' height='5' href='data:image/" + QByteArray(type) + ";base64," + bytes.toBase64() + "'/>";
    return svg + "</svg>";
  };

  struct Case {
    QString name;
    QByteArray bytes;  // null: leave the path as it is
    const char* reason;
  };
  std::vector<Case> cases = {
      {"missing.png", {}, "cannot be read: No such file or directory"},
      {"folder.png", {}, "is a folder"},
      {"empty.png", QByteArray(""), "is empty"},
      {"truncated.png", png.left(png.size() / 2), "is damaged or incomplete"},
      {"notes.png", QByteArray("these are not the pixels you are looking for\n"), "is not a picture Pintoola can read"},
      {"bomb.png", test::PngClaiming(png, 20000, 20000), "is too large: 20000 × 20000 pixels, more than 100 million"},
      {"bomb.bmp", bombBmp, tooLarge},
      // Every other raster format too, its header alone read: decoding any of them would take gigabytes.
      {"bomb.jpg", test::JpegClaiming(variant("baseline.jpg"), 20000, 20000), tooLarge},
      {"progressive bomb.jpg", test::JpegClaiming(variant("progressive.jpg"), 20000, 20000), tooLarge},
      {"bomb.gif", test::GifClaiming(variant("made.gif"), 20000, 20000), tooLarge},
      {"bomb.webp", test::WebpClaimingMost(variant("lossless.webp")),
       "is too large: 16384 × 16384 pixels, more than 100 million"},
      {"bomb.tiff", test::TiffClaiming(variant("intel.tiff"), 20000, 20000), tooLarge},
      {"motorola bomb.tiff", test::TiffClaiming(variant("motorola.tiff"), 20000, 20000), tooLarge},
      {"front bomb.tiff", test::TiffClaiming(variant("front.tiff"), 20000, 20000), tooLarge},
      {"truncated.bmp", Encoded(MarkedPicture(64, 48), "BMP").left(30), "is damaged or incomplete"},
      {"embedded bomb.svg", embedding({{"png", png}, {"png", test::PngClaiming(png, 30000, 30000)}}),
       "is too large: 30000 × 30000 pixels, more than 100 million"},
      {"embedded jpeg bomb.svg", embedding({{"jpeg", test::JpegClaiming(variant("baseline.jpg"), 20000, 20000)}}),
       tooLarge},
      {"embedded gif bomb.svg", embedding({{"gif", test::GifClaiming(variant("made.gif"), 20000, 20000)}}), tooLarge},
      {"locked.pdf", test::EncryptedPdf(), "is protected by a password"},
      {"broken.pdf", QByteArray("%PDF-1.4\n1 0 obj << /Type /Catalog >>\n"), "is a damaged PDF"},
      {"packed.svg", QByteArray("\x1F\x8B\x08\0\0\0\0\0", 8), "is not a picture Pintoola can read"},
  };
  // Cut as a download stops: in the middle, near the end, and short of the last bytes only.
  for (const Variant& v : variants) {
    const qsizetype size = v.bytes.size();
    for (qsizetype length : {size / 2, size * 9 / 10, size - 2, size - 1})
      cases.push_back({QStringLiteral("cut %1 of %2 ").arg(length).arg(size) + v.name, v.bytes.left(length),
                       "is damaged or incomplete"});
  }
  for (const Case& c : cases) {
    const QString path = c.bytes.isNull() ? Path(c.name) : Write(c.name, c.bytes);
    EXPECT_EQ(Refusal(path).toStdString(), c.reason) << c.name.toStdString();
  }
}

TEST_F(PictureDecoderTest, AnSvgNamingAnythingOutsideItselfIsRefusedUnread) {
  // Each would make a reader fetch a file: the files exist, so only the check can stop them.
  const QString secret = Write("secret.png", Encoded(MarkedPicture(8, 8), "PNG"));
  const QByteArray inner = "<svg xmlns='http://www.w3.org/2000/svg'><image href='" + secret.toUtf8() + "'/></svg>";
  const QByteArray svgData = "data:image/svg+xml;base64," + inner.toBase64();
  const QByteArray pngData = "data:image/png;base64," + Encoded(MarkedPicture(8, 8), "PNG").toBase64();
  const QByteArray head = "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
                          "viewBox='0 0 10 10'>";
  const QByteArray external = "names other files, addresses or entities, which are never read";

  struct Case {
    const char* what;
    QByteArray svg;
    bool refused;
  } cases[] = {
      {"an entity", "<?xml version='1.0'?><!DOCTYPE svg [<!ENTITY x SYSTEM '" + secret.toUtf8() + "'>]>" + head +
                        "<text>&x;</text></svg>", true},
      {"a file by href", head + "<image width='10' height='10' href='" + secret.toUtf8() + "'/></svg>", true},
      {"a file by xlink:href", head + "<image width='10' height='10' xlink:href = \"file://" + secret.toUtf8() +
                                   "\"/></svg>", true},
      {"an address", head + "<image width='10' height='10' href='http://example.invalid/a.png'/></svg>", true},
      {"another SVG with a use", head + "<use href='other.svg#shape'/></svg>", true},
      {"a stylesheet import", head + "<style>@import 'x.css';</style></svg>", true},
      {"a style url", head + "<rect width='5' height='5' style='fill:url(http://example.invalid/x)'/></svg>", true},
      {"an embedded SVG", head + "<image width='10' height='10' href='" + svgData + "'/></svg>", true},
      {"an unquoted href", head + "<image width='10' height='10' href=" + secret.toUtf8() + "/></svg>", true},
      {"a fragment", head + "<defs><rect id='r' width='5' height='5'/></defs><use href='#r'/>"
                            "<rect width='5' height='5' fill='url( \"#r\")'/></svg>", false},
      {"an embedded PNG", head + "<image width='10' height='10' href='" + pngData + "'/></svg>", false},
      {"the word in text", head + "<text>an href of sorts</text></svg>", false},
  };
  for (const Case& c : cases) {
    const QString path = Write(QStringLiteral("case.svg"), c.svg);
    EXPECT_EQ(Refusal(path).toUtf8(), c.refused ? external : QByteArray()) << c.what;
  }
}

}  // namespace
}  // namespace pintoola
