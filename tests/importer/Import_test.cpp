#include "importer/Import.h"

#include <sys/fsuid.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "core/Errors.h"
#include "engine/PageBitmap.h"
#include "importer/ImportWindow.h"
#include "platform/QtBitmapDecoder.h"
#include "platform/Translations.h"
#include "tests/importer/Fixtures.h"

namespace pintoola::importer {
namespace {

QByteArray Png(const QImage& image) { return test::Encoded(image, "PNG"); }

// While it lives, this thread reaches files with the rights of an ordinary account ("nobody") when
// the tests run as root, who reads any file whatever its mode; otherwise the tests already run as
// one. The kernel then refuses what the mode refuses, as it would for any other account.
class AnotherAccount {
 public:
  AnotherAccount() {
    if (!root_) return;
    setfsgid(kNobody);
    setfsuid(kNobody);
  }
  ~AnotherAccount() {
    if (!root_) return;
    setfsuid(0);
    setfsgid(0);
  }
  // setfsuid with an id no account has changes nothing and returns the current one.
  bool Entered() const { return !root_ || setfsuid(uid_t(-1)) == int(kNobody); }

 private:
  static constexpr uid_t kNobody = 65534;
  const bool root_ = geteuid() == 0;
};

// Stands in for the clean-up where only the path around it is under test: ink where the picture is
// darker than mid-grey, at the picture's own size.
pageprep::InkMask Threshold(const pageprep::GreyImage& grey, pageprep::PrepReport& report) {
  pageprep::InkMask mask{grey.width, grey.height, {}};
  mask.ink.reserve(grey.pixels.size());
  for (uint8_t v : grey.pixels) mask.ink.push_back(v < 128 ? 1 : 0);
  report.areas = 7;
  report.gapsClosed = 3;
  return mask;
}

class ImportTest : public ::testing::Test {
 protected:
  // English as the program speaks it: with its catalogue of plural forms, also after a test that
  // switched languages.
  void SetUp() override {
    PageBitmap::SetCompressedDecoder(&bmpDecoder_);
    InstallTranslations(QLocale::c());
  }
  void TearDown() override {
    PageBitmap::SetCompressedDecoder(nullptr);
    InstallTranslations(QLocale::c());
  }

  QString Source(const QString& name, const QByteArray& bytes) {
    const QString path = sources_.filePath(name);
    EXPECT_TRUE(test::WriteFile(path, bytes));
    return path;
  }
  QStringList Pages() const { return QDir(pages_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
  QString Page(const QString& name) const { return pages_.filePath(name); }

  int Import(const QStringList& files, QString* out = nullptr, QString* err = nullptr) {
    QString o, e;
    QTextStream outStream(&o), errStream(&e);
    const int code = ImportFiles(files, pages_.path(), Threshold, outStream, errStream);
    if (out) *out = o;
    if (err) *err = e;
    return code;
  }

  QTemporaryDir sources_, pages_;
  QtCompressedBitmapDecoder bmpDecoder_;
};

TEST(PageNames, ComeFromThePictureAndItsPageNumber) {
  struct Case {
    const char* path;
    int page, pages;
    const char* name;
  } cases[] = {
      {"/a/b/cat.png", 0, 1, "cat"},         {"cat", 0, 1, "cat"},
      {"my.best.cat.jpeg", 0, 1, "my.best.cat"}, {"/x/.hidden.png", 0, 1, "hidden"},
      {"/x/....png", 0, 1, "page"},          {"/x/book.pdf", 0, 3, "book 1"},
      {"/x/book.pdf", 2, 3, "book 3"},       {"/x/one page.pdf", 0, 1, "one page"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PageBaseName(QString::fromUtf8(c.path), c.page, c.pages).toStdString(), c.name) << c.path;
}

TEST_F(ImportTest, APageReadsBackExactlyAsWrittenAndNoneIsEverReplaced) {
  // A 5 x 4 page: rows padded to 16 bytes, so the row order and padding are both seen.
  pageprep::InkMask mask{5, 4, {1, 0, 0, 0, 0,  //
                                0, 1, 0, 0, 1,  //
                                0, 0, 1, 0, 0,  //
                                1, 1, 1, 1, 1}};
  const QString first = WritePage(mask, pages_.path(), QStringLiteral("cat"));
  EXPECT_EQ(first, Page("cat.bmp"));
  const QByteArray firstBytes = test::ReadFile(first);

  PageBitmap page;
  page.LoadFromFile(first.toStdString());
  ASSERT_EQ(page.Width(), 5);
  ASSERT_EQ(page.Height(), 4);
  EXPECT_EQ(page.Depth(), 24);
  EXPECT_EQ(firstBytes.size(), 14 + 40 + 4 * 16);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(page.Pixels(x, y), mask.ink[y * 5 + x] ? 0x000000 : 0xFFFFFF) << x << "," << y;

  pageprep::InkMask other{2, 2, {1, 1, 1, 1}};
  EXPECT_EQ(WritePage(other, pages_.path(), QStringLiteral("cat")), Page("cat 2.bmp"));
  EXPECT_EQ(WritePage(other, pages_.path(), QStringLiteral("cat")), Page("cat 3.bmp"));
  EXPECT_EQ(test::ReadFile(first), firstBytes);
  EXPECT_EQ(Pages(), (QStringList{"cat 2.bmp", "cat 3.bmp", "cat.bmp"}));  // no temporary left behind

  // What another account may leave in the shared folder takes a name too, and is never written through.
  ASSERT_TRUE(QDir(pages_.path()).mkdir("dog.bmp"));
  ASSERT_TRUE(QFile::link(Page("nowhere.bmp"), Page("dog 2.bmp")));
  EXPECT_EQ(WritePage(other, pages_.path(), QStringLiteral("dog")), Page("dog 3.bmp"));
  EXPECT_TRUE(QFileInfo(Page("dog.bmp")).isDir());
  EXPECT_TRUE(QDir(Page("dog.bmp")).isEmpty());
  EXPECT_EQ(QFileInfo(Page("dog 2.bmp")).symLinkTarget(), Page("nowhere.bmp"));
  EXPECT_FALSE(QFileInfo::exists(Page("nowhere.bmp")));
  EXPECT_EQ(Pages(), (QStringList{"cat 2.bmp", "cat 3.bmp", "cat.bmp", "dog 3.bmp"}));

  EXPECT_THROW(WritePage(pageprep::InkMask{}, pages_.path(), QStringLiteral("empty")), EPintoolaError);
  EXPECT_EQ(Pages().size(), 4);
}

TEST_F(ImportTest, BadFilesAreReportedAndTheOthersOfTheCallStillLand) {
  const QString good = Source("cat.png", Png(test::MarkedPicture(40, 30)));
  const QString dog = Source("dog.png", Png(test::MarkedPicture(20, 20)));
  const QByteArray external = "names other files, addresses or entities, which are never read";
  struct Bad {
    QString path;
    QByteArray reason;
  };
  std::vector<Bad> bad = {
      {Source("empty.png", ""), "is empty"},
      {Source("letter.jpg", "Dear Santa,\n"), "is not a picture Pintoola can read"},
      {sources_.path(), "is a folder"},
      {Source("bomb.png", test::PngClaiming(Png(test::MarkedPicture(40, 30)), 30000, 30000)),
       "is too large: 30000 × 30000 pixels, more than 100 million"},
      {Source("linked.svg", "<svg xmlns='http://www.w3.org/2000/svg'><image href='/etc/hostname'/></svg>"), external},
      {Source("entity.svg", "<?xml version='1.0'?><!DOCTYPE svg [<!ENTITY name SYSTEM '/etc/hostname'>]>"
                            "<svg xmlns='http://www.w3.org/2000/svg'><text>&name;</text></svg>"),
       external},
      {Source("locked.pdf", test::EncryptedPdf()), "is protected by a password"},
      {Source("broken.pdf", "%PDF-1.4\n1 0 obj << /Type /Catalog >>\n"), "is a damaged PDF"},
  };
  // Readable by its owner alone; the import is made as another account.
  const QString owners = Source("owners.png", Png(test::MarkedPicture(40, 30)));
  const bool asAnother = AnotherAccount().Entered();
  if (asAnother) bad.push_back({owners, "cannot be read: Permission denied"});
  // Downloads that stopped short, one of each format Qt's plugins read (Qt writes no GIF), and BMP, whose
  // missing rows the page reader would fill with black.
  ASSERT_TRUE(test::Convert({good, sources_.filePath("whole.gif")}));
  for (const char* format : {"png", "jpeg", "gif", "webp", "tiff", "bmp"}) {
    const QByteArray whole = *format == 'g' ? test::ReadFile(sources_.filePath("whole.gif"))
                                            : test::Encoded(test::MarkedPicture(40, 30), format);
    ASSERT_FALSE(whole.isEmpty()) << format;
    bad.push_back({Source(QStringLiteral("cut.") + format, whole.left(whole.size() * 9 / 10)), "is damaged or incomplete"});
  }
  // A BMP of two colours cut in its pixels, in its colour table and in its header.
  const QByteArray mono = test::Encoded(test::MarkedPicture(40, 30).convertToFormat(QImage::Format_Mono), "bmp");
  ASSERT_EQ(mono.size(), 14 + 40 + 2 * 4 + 30 * 8) << "not a BMP of two colours";
  for (const auto& [name, length] : {std::pair{"half.bmp", mono.size() / 2}, {"colours cut.bmp", 14 + 40 + 6},
                                     {"header cut.bmp", 14 + 20}})
    bad.push_back({Source(name, mono.left(length)), "is damaged or incomplete"});
  // The good pictures among the bad ones, one of them the last of the call.
  QStringList files;
  QString errors;
  for (const Bad& b : bad) {
    files << b.path;
    if (files.size() == 1) files << good;
    errors += b.path + ": " + QString::fromUtf8(b.reason) + "\n";
  }
  files << dog;

  for (const QString& name : QDir(sources_.path()).entryList(QDir::Files))
    ASSERT_TRUE(QFile::setPermissions(sources_.filePath(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
  ASSERT_TRUE(QFile::setPermissions(owners, {}));
  ASSERT_TRUE(QFile::setPermissions(sources_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                         QFile::ReadOther | QFile::ExeOther));
  ASSERT_TRUE(QFile::setPermissions(pages_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                       QFile::ReadOther | QFile::WriteOther | QFile::ExeOther));
  QString out, err;
  {
    const AnotherAccount account;
    EXPECT_EQ(Import(files, &out, &err), 1);
  }
  EXPECT_EQ(Pages(), (QStringList{"cat.bmp", "dog.bmp"}));
  EXPECT_EQ(out, Page("cat.bmp") + ": 40 × 30 pixels, 7 areas, 3 gaps closed\n" + Page("dog.bmp") +
                     ": 20 × 20 pixels, 7 areas, 3 gaps closed\n");
  EXPECT_EQ(err, errors);

  // Again, under the same names: the first pages stay as they are.
  const QByteArray cat = test::ReadFile(Page("cat.bmp"));
  EXPECT_EQ(Import({good}, &out), 0);
  EXPECT_EQ(out, Page("cat 2.bmp") + ": 40 × 30 pixels, 7 areas, 3 gaps closed\n");
  EXPECT_EQ(test::ReadFile(Page("cat.bmp")), cat);
  EXPECT_EQ(test::ReadFile(Page("cat 2.bmp")), cat);

  // And a bad picture under a name already taken, refused as it opens or as it decodes, writes nothing.
  ASSERT_TRUE(QDir(sources_.path()).mkpath("not/whole"));
  const QString notCat = Source("not/cat.png", "Dear Santa,\n");
  // Whole as far as its chunks go, but its pixels' checksum fails.
  QByteArray garbled = Png(test::MarkedPicture(40, 30));
  const qsizetype pixels = garbled.indexOf("IDAT") + 4;
  garbled[pixels] = char(garbled[pixels] ^ 0x55);
  const QString garbledCat = Source("not/whole/cat.png", garbled);
  EXPECT_EQ(Import({notCat, garbledCat}, &out, &err), 1);
  EXPECT_EQ(out, "");
  EXPECT_EQ(err, notCat + ": is not a picture Pintoola can read\n" + garbledCat + ": is damaged or incomplete\n");
  EXPECT_EQ(Pages(), (QStringList{"cat 2.bmp", "cat.bmp", "dog.bmp"}));
  EXPECT_EQ(test::ReadFile(Page("cat.bmp")), cat);

  if (!asAnother) GTEST_SKIP() << "root without the right to act as another account: a file it cannot read is untested";
}

TEST_F(ImportTest, TheReportGivesEachCountItsPluralFormOnTheCommandLineAndInTheWindow) {
  struct Case {
    const char* locale;
    int areas, gaps;
    const char* figures;
  } cases[] = {
      {"C", 1, 1, "40 × 30 pixels, 1 area, 1 gap closed"},
      {"C", 2, 2, "40 × 30 pixels, 2 areas, 2 gaps closed"},
      {"C", 0, 0, "40 × 30 pixels, 0 areas, 0 gaps closed"},
      {"C", 1, 21, "40 × 30 pixels, 1 area, 21 gaps closed"},
      {"pl_PL", 1, 1, "40 × 30 pikseli, 1 obszar, 1 zamknięta przerwa"},
      {"pl_PL", 2, 3, "40 × 30 pikseli, 2 obszary, 3 zamknięte przerwy"},
      {"pl_PL", 5, 12, "40 × 30 pikseli, 5 obszarów, 12 zamkniętych przerw"},
      {"pl_PL", 22, 0, "40 × 30 pikseli, 22 obszary, 0 zamkniętych przerw"},
      {"uk_UA", 21, 4, "40 × 30 пікселів, 21 область, 4 закриті розриви"},
      {"de_DE", 1, 2, "40 × 30 Pixel, 1 Fläche, 2 Lücken geschlossen"},
      {"fr_FR", 0, 1, "40 × 30 pixels, 0 zone, 1 trou bouché"},
  };
  // A name with a placeholder of its own stays as it is.
  const QString cat = Source("50%2 cat.png", Png(test::MarkedPicture(40, 30)));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.locale) + " " + c.figures);
    InstallTranslations(QLocale(QString::fromLatin1(c.locale)));
    const PrepareFunction counted = [&](const pageprep::GreyImage& grey, pageprep::PrepReport& report) {
      pageprep::InkMask mask = Threshold(grey, report);
      report.areas = c.areas;
      report.gapsClosed = c.gaps;
      return mask;
    };
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    EXPECT_EQ(ImportFiles({cat}, pages_.path(), counted, outStream, errStream), 0);
    const QStringList written = Pages();
    ASSERT_EQ(written.size(), 1);
    const QString separator = QString::fromLatin1(c.locale) == "fr_FR" ? " : " : ": ";
    EXPECT_EQ(out, Page(written[0]) + separator + QString::fromUtf8(c.figures) + "\n");
    EXPECT_EQ(err, "");
    QFile::remove(Page(written[0]));

    ImportWindow window({cat}, pages_.path(), counted);
    EXPECT_EQ(window.details->text(), QString::fromUtf8(c.figures));
  }
}

TEST_F(ImportTest, EveryPageOfAPdfIsNumbered) {
  const QString book = sources_.filePath("book.pdf");
  {
    QPdfWriter writer(book);
    QPainter painter(&writer);
    painter.fillRect(0, 0, 500, 500, Qt::black);
    writer.newPage();
    writer.newPage();
  }
  EXPECT_EQ(Import({book}), 0);
  EXPECT_EQ(Pages(), (QStringList{"book 1.bmp", "book 2.bmp", "book 3.bmp"}));
  EXPECT_EQ(Import({book}), 0);
  EXPECT_EQ(Pages().size(), 6);
  EXPECT_TRUE(Pages().contains("book 1 2.bmp"));
}

TEST_F(ImportTest, PdfPagesAsThinAsARulerBecomeValidPagesThroughTheRealCleanUp) {
  // The longest side a PDF page may have against a single point, each way, its first half black.
  const struct Shape {
    QSizeF points;
    QSize page;
  } shapes[] = {{{1, 14400}, {1, 700}}, {{14400, 1}, {736, 1}}};
  const QString ruler = sources_.filePath("ruler.pdf");
  {
    QPdfWriter writer(ruler);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    for (const Shape& shape : shapes) {
      ASSERT_TRUE(writer.setPageSize(QPageSize(shape.points, QPageSize::Point)));
      if (painter.isActive())
        writer.newPage();
      else
        painter.begin(&writer);
      painter.fillRect(0, 0, std::max(1, writer.width() / 2), std::max(1, writer.height() / 2), Qt::black);
    }
  }
  const PrepareFunction clean = [](const pageprep::GreyImage& grey, pageprep::PrepReport& report) {
    return pageprep::PreparePage(grey, report);
  };
  QString out, err;
  QTextStream outStream(&out), errStream(&err);
  EXPECT_EQ(ImportFiles({ruler}, pages_.path(), clean, outStream, errStream), 0) << err.toStdString();
  const QStringList written = Pages();
  ASSERT_EQ(written, (QStringList{"ruler 1.bmp", "ruler 2.bmp"})) << err.toStdString();
  for (int i = 0; i < 2; ++i) {
    PageBitmap page;
    page.LoadFromFile(Page(written[i]).toStdString());
    EXPECT_EQ(QSize(page.Width(), page.Height()), shapes[i].page) << written[i].toStdString();
  }
}

TEST(Arguments, AreReadOrRefusedAsAUsageError) {
  struct Case {
    QStringList arguments;
    const char* folder;
    bool window;
    QStringList files;
    const char* error;
  } cases[] = {
      {{"a.png"}, "", false, {"a.png"}, ""},
      {{"--into", "/p", "a.png", "b.pdf"}, "/p", false, {"a.png", "b.pdf"}, ""},
      {{"--into=/p", "a.png"}, "/p", false, {"a.png"}, ""},
      {{"--window"}, "", true, {}, ""},
      {{"--window", "--", "--into"}, "", true, {"--into"}, ""},
      {{}, "", false, {}, "no picture named"},
      {{"--into", "/p"}, "/p", false, {}, "no picture named"},
      {{"a.png", "--into"}, "", false, {"a.png"}, "--into needs a folder"},
      {{"--into=", "a.png"}, "", false, {}, "--into needs a folder"},
      {{"--into", "/p", "--into", "/q", "a.png"}, "/p", false, {}, "--into given twice"},
      {{"-x", "a.png"}, "", false, {}, "unknown option -x"},
  };
  for (const Case& c : cases) {
    const Options options = ParseArguments(c.arguments);
    EXPECT_EQ(options.usageError.toStdString(), c.error) << c.arguments.join(' ').toStdString();
    if (options.usageError.isEmpty()) {
      EXPECT_EQ(options.folder.toStdString(), c.folder);
      EXPECT_EQ(options.window, c.window);
      EXPECT_EQ(options.files, c.files);
    }
  }
}

TEST(TintedAreas, GiveSeparateAreasTheirOwnColourAndKeepTheInkBlack) {
  // Two areas left and right of a line, and a third closed in a box of ink (the box's middle).
  pageprep::InkMask mask{7, 3, {0, 1, 1, 1, 1, 1, 0,  //
                                0, 1, 1, 0, 1, 1, 0,  //
                                0, 1, 1, 1, 1, 1, 0}};
  const QImage tinted = TintedAreas(mask);
  ASSERT_EQ(tinted.size(), QSize(7, 3));
  EXPECT_EQ(tinted.pixel(1, 0), qRgb(0, 0, 0));
  EXPECT_EQ(tinted.pixel(0, 0), tinted.pixel(0, 2));
  EXPECT_NE(tinted.pixel(0, 0), tinted.pixel(6, 0));
  EXPECT_NE(tinted.pixel(3, 1), tinted.pixel(0, 0));
  EXPECT_NE(tinted.pixel(3, 1), tinted.pixel(6, 0));
  for (QPoint p : {QPoint(0, 0), QPoint(3, 1), QPoint(6, 2)}) EXPECT_GT(qGray(tinted.pixel(p)), 150);  // pale
}

TEST_F(ImportTest, TheWindowAddsOrSkipsEachPageAndSaysWhatHappened) {
  const QString cat = Source("cat.png", Png(test::MarkedPicture(40, 30)));
  const QString broken = Source("broken.png", "not at all");
  const QString dog = Source("dog.png", Png(test::MarkedPicture(20, 20)));
  ImportWindow window({cat, broken, dog}, pages_.path(), Threshold);
  window.show();
  EXPECT_EQ(window.windowTitle(), "Add colouring pages");
  EXPECT_TRUE(window.title->text().startsWith("cat"));
  ASSERT_FALSE(window.original->pixmap().isNull());
  ASSERT_FALSE(window.cleaned->pixmap().isNull());
  EXPECT_EQ(window.details->text(), "40 × 30 pixels, 7 areas, 3 gaps closed");

  QTest::mouseClick(window.addButton, Qt::LeftButton);
  EXPECT_EQ(Pages(), QStringList{"cat.bmp"});
  // The broken file is reported, not shown: the next picture is the dog.
  EXPECT_TRUE(window.title->text().startsWith("dog"));
  QTest::mouseClick(window.skipButton, Qt::LeftButton);
  EXPECT_EQ(Pages(), QStringList{"cat.bmp"});

  EXPECT_EQ(window.outcome->text(),
            "Added cat.bmp\nCould not read broken.png: it is not a picture Pintoola can read\nSkipped dog");
  EXPECT_EQ(window.title->text(), "Done.");
  EXPECT_EQ(window.details->text(), "Pages added: 1, skipped: 1, not added: 1.");
  EXPECT_FALSE(window.addButton->isEnabled());
  EXPECT_EQ(window.Failed(), 1);
}

TEST_F(ImportTest, InTheWindowAPageThatFailsIsReportedAndTheNextIsShown) {
  const QString cat = Source("cat.png", Png(test::MarkedPicture(40, 30)));
  const QString dog = Source("dog.png", Png(test::MarkedPicture(20, 20)));
  const QString occupied = Source("occupied", "a file where the pages folder should be");
  // The clean-up of the cat alone (the wider picture) ends in `thrown`.
  const auto failingForTheCat = [](auto thrown) -> PrepareFunction {
    return [thrown](const pageprep::GreyImage& grey, pageprep::PrepReport& report) {
      if (grey.width == 40) throw thrown;
      return Threshold(grey, report);
    };
  };
  struct Case {
    const char* what;
    QString folder;
    PrepareFunction prepare;
    QString failure;
  } cases[] = {
      {"the pages folder is a file", occupied, Threshold, "Could not add cat: Cannot create folder \"" + occupied + "\"."},
      {"the clean-up fails", pages_.path(), failingForTheCat(EPintoolaError("Stream read error")),
       "Could not add cat: Stream read error"},
      {"memory runs out", pages_.path(), failingForTheCat(std::bad_alloc()),
       "Could not read cat: it is too large for the memory available"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ImportWindow window({cat, dog}, c.folder, c.prepare);
    window.show();
    // Where the cat cleans up, it is added and fails to land.
    if (window.title->text().startsWith("cat")) QTest::mouseClick(window.addButton, Qt::LeftButton);
    EXPECT_TRUE(window.title->text().startsWith("dog")) << window.title->text().toStdString();
    EXPECT_TRUE(window.addButton->isEnabled());
    QTest::mouseClick(window.skipButton, Qt::LeftButton);
    EXPECT_EQ(window.outcome->text(), c.failure + "\nSkipped dog");
    EXPECT_EQ(window.details->text(), "Pages added: 0, skipped: 1, not added: 1.");
    EXPECT_EQ(Pages(), QStringList());
  }
}

}  // namespace
}  // namespace pintoola::importer
