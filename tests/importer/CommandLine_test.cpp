// The real pintoola-import: its output lines, exit codes and the folder it writes into by default.
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "engine/PageBitmap.h"
#include "tests/importer/Fixtures.h"

namespace pintoola {
namespace {

// The code stays -1 when the process timed out or crashed.
struct Outcome {
  int code = -1;
  QString out, err;
};

// `locale`, when given, is the session's language (LC_ALL).
Outcome Import(const QStringList& arguments, const QString& exe = QStringLiteral(PINTOOLA_IMPORT_EXE),
               const QString& locale = {}) {
  QProcess process;
  // LANGUAGE is removed so that LC_ALL alone decides the session's language.
  if (!locale.isEmpty()) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LANGUAGE"));
    environment.insert(QStringLiteral("LC_ALL"), locale);
    process.setProcessEnvironment(environment);
  }
  process.start(exe, arguments);
  Outcome run;
  // Waits up to two minutes; on a timeout, the process is killed and an Outcome with code -1 and
  // no output is returned.
  if (!process.waitForFinished(120000)) {
    process.kill();
    process.waitForFinished();
    return run;
  }
  if (process.exitStatus() == QProcess::NormalExit) run.code = process.exitCode();
  run.out = QString::fromUtf8(process.readAllStandardOutput());
  run.err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

QByteArray Png(const QImage& image) { return test::Encoded(image, "PNG"); }

// A line drawing: a ring with a cross, anti-aliased, on a transparent background.
QImage Drawing(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // The pen is at least 2 pixels wide; a 1000-pixel-wide drawing gets 1000/150 = 6.
  painter.setPen(QPen(Qt::black, std::max(2, width / 150)));
  painter.drawEllipse(QRectF(width * 0.1, height * 0.1, width * 0.8, height * 0.8));
  // The vertical line splits the ring's inside into two halves.
  painter.drawLine(QPointF(width * 0.5, height * 0.1), QPointF(width * 0.5, height * 0.9));
  return image;
}

class CommandLine : public ::testing::Test {
 protected:
  QString Source(const QString& name, const QByteArray& bytes) {
    const QString path = sources_.filePath(name);
    EXPECT_TRUE(test::WriteFile(path, bytes));
    return path;
  }
  // Hidden files are listed too, so any leftover file in the output folder would show up.
  QStringList Pages() const { return QDir(pages_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

  // The inputs and the output folder are kept apart, so Pages lists only what the importer wrote.
  QTemporaryDir sources_, pages_;
};

TEST_F(CommandLine, WritesATwoColourPageWithinTheLimitsAndReportsIt) {
  const QString picture = Source("ring.png", Png(Drawing(1000, 600)));
  const Outcome run = Import({"--into", pages_.path(), picture});
  EXPECT_EQ(run.code, 0) << run.err.toStdString();
  EXPECT_EQ(run.err, "");
  const QRegularExpression line("^" + QRegularExpression::escape(pages_.filePath("ring.bmp")) +
                                ": (\\d+) × (\\d+) pixels, (\\d+) (areas?), (\\d+) (gaps?) closed\n$");
  const QRegularExpressionMatch match = line.match(run.out);
  ASSERT_TRUE(match.hasMatch()) << run.out.toStdString();
  // The noun must agree with its count: "1 area", but "0 areas" or "3 areas".
  EXPECT_EQ(match.captured(4), match.captured(3) == "1" ? "area" : "areas");
  EXPECT_EQ(match.captured(6), match.captured(5) == "1" ? "gap" : "gaps");

  PageBitmap page;
  page.LoadFromFile(pages_.filePath("ring.bmp").toStdString());
  EXPECT_EQ(page.Width(), match.captured(1).toInt());
  EXPECT_EQ(page.Height(), match.captured(2).toInt());
  EXPECT_EQ(page.Depth(), 24);
  // The picture is wider than the box's shape: its width is at the limit, its aspect kept.
  EXPECT_EQ(page.Width(), 736);
  // The height is scaled by the same factor as the width: 736*600/1000 = 441.6, so 441 or 442 is
  // accepted.
  EXPECT_NEAR(page.Height(), 736 * 600 / 1000, 1);
  long black = 0, other = 0;
  for (int y = 0; y < page.Height(); ++y)
    for (int x = 0; x < page.Width(); ++x) {
      const TColor c = page.Pixels(x, y);
      black += c == clBlack;
      other += c != clBlack && c != clWhite;
    }
  // The page may hold only pure black and pure white, with no anti-aliasing grey left over.
  EXPECT_EQ(other, 0);
  EXPECT_GT(black, 1000);
  // Outside the ring and its two halves.
  EXPECT_GE(match.captured(3).toInt(), 3);
}

TEST_F(CommandLine, ReportsInTheSessionsLanguageWithItsPluralForms) {
  // Blank paper: one area, no gap.
  QImage paper(300, 300, QImage::Format_RGB32);
  paper.fill(Qt::white);
  const QString picture = Source("paper.png", Png(paper));
  struct Case {
    const char* locale;
    const char* counts;
  } cases[] = {
      {"C", ", 1 area, 0 gaps closed\n"},
      {"en_US.UTF-8", ", 1 area, 0 gaps closed\n"},
      {"pl_PL.UTF-8", ", 1 obszar, 0 zamkniętych przerw\n"},
  };
  for (const Case& c : cases) {
    // Each run writes paper.bmp into the same folder again.
    const Outcome run = Import({"--into", pages_.path(), picture}, QStringLiteral(PINTOOLA_IMPORT_EXE), c.locale);
    EXPECT_EQ(run.code, 0) << c.locale << ": " << run.err.toStdString();
    EXPECT_TRUE(run.out.endsWith(QString::fromUtf8(c.counts))) << c.locale << ": " << run.out.toStdString();
  }
}

TEST_F(CommandLine, ExitCodesAndAFailedFileAmongGoodOnes) {
  const QString good = Source("good.png", Png(Drawing(300, 300)));
  const QString empty = Source("empty.png", "");
  Outcome run = Import({"--into", pages_.path(), empty, good});
  // An empty file listed first gives exit code 1, but the good file after it is still converted.
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.err, empty + ": is empty\n");
  EXPECT_TRUE(run.out.startsWith(pages_.filePath("good.bmp") + ": ")) << run.out.toStdString();
  EXPECT_EQ(Pages(), QStringList{"good.bmp"});

  struct Usage {
    QStringList arguments;
    const char* message;
  } usages[] = {
      {{}, "no picture named"},
      {{"--into"}, "--into needs a folder"},
      {{"--bogus", good}, "unknown option --bogus"},
  };
  for (const Usage& u : usages) {
    run = Import(u.arguments);
    // Usage errors exit with 2, name the fault, print the usage text to stderr and write nothing
    // to stdout.
    EXPECT_EQ(run.code, 2) << u.message;
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("pintoola-import: ") + u.message + "\nusage: "))
        << run.err.toStdString();
    EXPECT_EQ(run.out, "");
  }
  run = Import({"--help"});
  EXPECT_EQ(run.code, 0);
  EXPECT_TRUE(run.out.startsWith("usage: pintoola-import")) << run.out.toStdString();
  // Neither the usage errors nor --help wrote any page.
  EXPECT_EQ(Pages(), QStringList{"good.bmp"});
}

TEST_F(CommandLine, WritesIntoTheImagesFolderBesideItsRealLocation) {
  // A copy of the executable reached through a link, as /usr/bin/pintoola-import reaches the
  // installed one: the pages go beside the copy, not beside the link.
  QTemporaryDir program, links;
  const QString exe = program.filePath("pintoola-import");
  ASSERT_TRUE(QFile::copy(QStringLiteral(PINTOOLA_IMPORT_EXE), exe));
  // The copy is given owner read, write and execute permissions so that it can be run.
  QFile::setPermissions(exe, QFile::ExeOwner | QFile::ReadOwner | QFile::WriteOwner);
  ASSERT_TRUE(QFile::link(exe, links.filePath("pintoola-import")));
  const QString picture = Source("cat.png", Png(Drawing(200, 300)));
  // The run passes no --into option, so the importer picks its default folder.
  const Outcome run = Import({picture}, links.filePath("pintoola-import"));
  EXPECT_EQ(run.code, 0) << run.err.toStdString();
  EXPECT_TRUE(QFile::exists(program.filePath("images/cat.bmp"))) << run.out.toStdString();
  EXPECT_FALSE(QDir(links.filePath("images")).exists());
}

}  // namespace
}  // namespace pintoola
