/*
 * Imports pictures as cleaned-up page bitmaps and does the command line for it. ParseArguments
 * turns the arguments into Options. ImportFiles opens each file and reads each of its pages as a
 * grey picture. It passes each page through the given prepare function, then writes the resulting
 * mask with WritePage under a name from PageBaseName. It prints what was written along with
 * PageFigures. A failure on one file or page is reported to `err` and the loop moves on.
 * TintedAreas gives a view of a mask with each labelled area in its own hue.
 */
#include "importer/Import.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <memory>

#include "core/Errors.h"
#include "engine/PageBitmap.h"
#include "pageprep/Steps.h"
#include "platform/Files.h"
#include "platform/PictureDecoder.h"
#include "platform/Translations.h"

namespace pintoola::importer {

QString PageBaseName(const QString& picturePath, int pageIndex, int pageCount) {
  // completeBaseName drops only the last suffix: "scan.v2.tif" gives "scan.v2".
  QString base = QFileInfo(picturePath).completeBaseName();
  // A page must not be hidden from the pages library.
  while (base.startsWith('.')) base.remove(0, 1);
  // A name made only of dots ends up empty. For example, "..png" gives "." and then "", so it
  // falls back to the translated "page".
  if (base.isEmpty()) base = QCoreApplication::translate("pintoola-import", "page");
  // Numbered from 1 only when there are several pages: index 0 of 3 gives "scan 1".
  if (pageCount > 1) base += QStringLiteral(" %1").arg(pageIndex + 1);
  return base;
}

QString WritePage(const pageprep::InkMask& mask, const QString& folder, const QString& baseName) {
  // An empty mask is refused before any folder or file is touched.
  if (mask.width <= 0 || mask.height <= 0) throw EPintoolaError(QCoreApplication::translate("pintoola-import", "The clean-up left an empty page.").toStdString());
  PageBitmap page;
  // The page starts white. Only ink pixels are set to 0 in all three bytes of a row's 3-byte
  // pixel, making them black.
  page.SetSize(mask.width, mask.height, clWhite);
  PageWriter writer(page);
  for (int y = 0; y < mask.height; ++y) {
    uint8_t* row = writer.ScanLine(y);
    const uint8_t* ink = mask.ink.data() + static_cast<size_t>(y) * static_cast<size_t>(mask.width);
    for (int x = 0; x < mask.width; ++x)
      if (ink[x]) row[3 * x] = row[3 * x + 1] = row[3 * x + 2] = 0;
  }
  writer.Commit();
  if (!ForceDirectories(QFile::encodeName(folder).toStdString()))
    throw EPintoolaError(QCoreApplication::translate("pintoola-import", "Cannot create folder \"%1\".").arg(folder).toStdString());
  const std::string prefix = QFile::encodeName(folder + '/' + baseName).toStdString();
  // The first lambda maps a number to a name. With prefix "scan", 1 gives "scan.bmp" and 3 gives
  // "scan 3.bmp". The second writes the page to the path it is handed. The returned string is the
  // name written, decoded back for display.
  const std::string written = SaveUnderFreeName(
      [&](unsigned long long n) { return n == 1 ? prefix + ".bmp" : prefix + " " + std::to_string(n) + ".bmp"; },
      [&](const std::string& temp) {
        page.SaveToFile(temp);
        // In the shared pages folder a page is its owner's alone to change, whatever the umask.
        chmod(temp.c_str(), 0644);
      },
      // In the shared pages folder any account may leave anything at a name: a folder, a link.
      TakenBy::Anything);
  return QFile::decodeName(QByteArray::fromStdString(written));
}

// In English, (495, 700, 12, 3) gives "495 × 700 pixels, 12 areas, 3 gaps closed".
QString PageFigures(int width, int height, int areas, int gapsClosed) {
  // One count to a text: a plural form follows a single number.
  return QCoreApplication::translate("pintoola-import", "%1 × %2 pixels, %3, %4")
      .arg(QString::number(width), QString::number(height),
           QCoreApplication::translate("pintoola-import", "%n area(s)", nullptr, areas),
           QCoreApplication::translate("pintoola-import", "%n gap(s) closed", nullptr, gapsClosed));
}

QImage TintedAreas(const pageprep::InkMask& mask) {
  QImage image(mask.width, mask.height, QImage::Format_RGB32);
  // A null image is returned before labelling, so the loops never write to a missing scan line.
  if (image.isNull()) return image;
  int areas = 0;
  const std::vector<int> label = pageprep::LabelAreas(mask, areas);
  for (int y = 0; y < mask.height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < mask.width; ++x) {
      const int area = label[static_cast<size_t>(y) * static_cast<size_t>(mask.width) + x];
      // Hues a golden angle apart: neighbouring areas never look alike.
      row[x] = area < 0 ? qRgb(0, 0, 0) : QColor::fromHsv((area * 137) % 360, 70, 255).rgb();
    }
  }
  return image;
}

// ExeFolder's string is joined to "images" with no separator added here.
QString DefaultPagesFolder() { return QString::fromStdString(ExeFolder()) + QStringLiteral("images"); }

QString UsageText() { return QCoreApplication::translate("pintoola-import", "usage: pintoola-import [--into FOLDER] [--window] FILE..."); }

Options ParseArguments(const QStringList& arguments) {
  Options options;
  bool optionsEnd = false;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    // A lone "-" is taken as a file name, as is everything after "--".
    if (optionsEnd || !argument.startsWith('-') || argument == QStringLiteral("-")) {
      options.files << argument;
    } else if (argument == QStringLiteral("--")) {
      optionsEnd = true;
    } else if (argument == QStringLiteral("--help")) {
      // --help returns at once, so the arguments after it are not checked.
      options.help = true;
      return options;
    } else if (argument == QStringLiteral("--window")) {
      options.window = true;
    } else if (argument == QStringLiteral("--into") || argument.startsWith(QStringLiteral("--into="))) {
      QString value;
      if (argument == QStringLiteral("--into")) {
        if (i + 1 >= arguments.size()) {
          options.usageError = QCoreApplication::translate("pintoola-import", "--into needs a folder");
          return options;
        }
        value = arguments[++i];
      } else {
        // Drops the seven characters of "--into=". A bare "--into=" leaves an empty value and the
        // "needs a folder" error.
        value = argument.mid(7);
      }
      if (value.isEmpty() || !options.folder.isEmpty()) {
        options.usageError = value.isEmpty() ? QCoreApplication::translate("pintoola-import", "--into needs a folder") : QCoreApplication::translate("pintoola-import", "--into given twice");
        return options;
      }
      options.folder = value;
    } else {
      options.usageError = QCoreApplication::translate("pintoola-import", "unknown option %1").arg(argument);
      return options;
    }
  }
  // With --window no file is required.
  if (options.files.isEmpty() && !options.window) options.usageError = QCoreApplication::translate("pintoola-import", "no picture named");
  return options;
}

int ImportFiles(const QStringList& files, const QString& folder, const PrepareFunction& prepare, QTextStream& out,
                QTextStream& err) {
  bool allImported = true;
  const auto fail = [&](const QString& which, const QString& reason) {
    err << QCoreApplication::translate("pintoola-import", "%1: %2").arg(which, reason) << Qt::endl;
    allImported = false;
  };
  // Also used when opening a file runs out of memory, so the whole file is reported this way.
  const QString noMemory = QCoreApplication::translate("pintoola-import", "is too large for the memory available");
  for (const QString& file : files) {
    QString error;
    std::unique_ptr<PictureFile> picture;
    try {
      picture = OpenPicture(file, error);
    } catch (const std::bad_alloc&) {
      error = noMemory;
    }
    if (!picture) {
      fail(file, error);
      continue;
    }
    const int pages = picture->PageCount();
    for (int index = 0; index < pages; ++index) {
      const QString which =
          pages > 1 ? QCoreApplication::translate("pintoola-import", "%1, page %2").arg(file, QString::number(index + 1)) : file;
      // Running out of memory or failing to write is this page's failure: the others still land.
      try {
        pageprep::GreyImage grey;
        if (!picture->Page(index, grey, error)) {
          fail(which, error);
          continue;
        }
        pageprep::PrepReport report;
        const pageprep::InkMask mask = prepare(grey, report);
        // Drops the grey picture's pixels before the page bitmap is built and written.
        grey = {};
        const QString written = WritePage(mask, folder, PageBaseName(file, index, pages));
        out << QCoreApplication::translate("pintoola-import", "%1: %2")
                   .arg(written, PageFigures(mask.width, mask.height, report.areas, report.gapsClosed))
            << Qt::endl;
      } catch (const std::bad_alloc&) {
        fail(which, noMemory);
      } catch (const EPintoolaError& e) {
        // The error's text is passed through TranslatedError before it is printed.
        fail(which, TranslatedError(e.what()));
      }
    }
  }
  // Exit status 1 if any file or page failed, even when others were written.
  return allImported ? 0 : 1;
}

}  // namespace pintoola::importer
