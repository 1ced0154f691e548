/*
 * Steps through the chosen pictures one page at a time. The constructor builds the labels and
 * buttons, then calls ShowNext, which opens each file in turn and stops at the first page ShowPage
 * can decode and clean up; that page's mask is kept in mask_. Add writes mask_ as a page and Skip
 * does not; both move to the next page and call ShowNext again. Every outcome is appended to the
 * outcome label and counted, and once the files run out a summary replaces the previews.
 */
#include "importer/ImportWindow.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/Errors.h"
#include "platform/Translations.h"

namespace pintoola::importer {

namespace {

constexpr int kPreviewWidth = 460;
constexpr int kPreviewHeight = 440;

// Fits the image inside 460 x 440 without distortion: a 1000 x 500 picture becomes 460 x 230.
QPixmap Preview(const QImage& image) {
  return QPixmap::fromImage(
      image.scaled(kPreviewWidth, kPreviewHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QImage FromGrey(const pageprep::GreyImage& grey) {
  // The constructor only wraps grey's buffer, with one byte per pixel and no row padding, so the
  // copy() is needed for the image to outlive grey.
  QImage image(grey.pixels.data(), grey.width, grey.height, grey.width, QImage::Format_Grayscale8);
  return image.copy();
}

}  // namespace

ImportWindow::ImportWindow(QStringList files, QString folder, PrepareFunction prepare, QWidget* parent)
    : QWidget(parent), files_(std::move(files)), folder_(std::move(folder)), prepare_(std::move(prepare)) {
  setWindowTitle(tr("Add colouring pages"));
  title = new QLabel(this);
  original = new QLabel(this);
  cleaned = new QLabel(this);
  details = new QLabel(this);
  outcome = new QLabel(this);
  outcome->setWordWrap(true);
  outcome->setTextInteractionFlags(Qt::TextSelectableByMouse);
  for (QLabel* view : {original, cleaned}) {
    view->setMinimumSize(kPreviewWidth, kPreviewHeight);
    view->setAlignment(Qt::AlignCenter);
    view->setFrameShape(QFrame::StyledPanel);
  }
  original->setToolTip(tr("The picture"));
  cleaned->setToolTip(tr("The colouring page: each area has its own pale colour"));
  addButton = new QPushButton(tr("Add to pages"), this);
  skipButton = new QPushButton(tr("Skip"), this);
  closeButton = new QPushButton(tr("Close"), this);
  addButton->setDefault(true);

  auto* views = new QHBoxLayout;
  views->addWidget(original);
  views->addWidget(cleaned);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(addButton);
  buttons->addWidget(skipButton);
  buttons->addWidget(closeButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title);
  layout->addLayout(views);
  layout->addWidget(details);
  layout->addLayout(buttons);
  layout->addWidget(outcome);

  connect(addButton, &QPushButton::clicked, this, &ImportWindow::addClick);
  connect(skipButton, &QPushButton::clicked, this, &ImportWindow::skipClick);
  connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
  ShowNext();
}

ImportWindow::~ImportWindow() = default;

void ImportWindow::Report(const QString& line) {
  // The first line goes in alone; every later one follows a newline.
  outcome->setText(outcome->text().isEmpty() ? line : outcome->text() + '\n' + line);
}

// Reached only while a page is shown: ShowNext returns only after ShowPage succeeds, so picture_
// is set, and otherwise this button is disabled.
void ImportWindow::addClick() {
  const QString base = PageBaseName(files_[fileIndex_], pageIndex_, picture_->PageCount());
  try {
    const QString written = WritePage(mask_, folder_, base);
    Report(tr("Added %1").arg(QFileInfo(written).fileName()));
    ++added_;
  } catch (const std::bad_alloc&) {
    Report(tr("Could not add %1: %2").arg(base, TranslatedError("Out of memory")));
    ++failed_;
  } catch (const EPintoolaError& e) {
    Report(tr("Could not add %1: %2").arg(base, TranslatedError(e.what())));
    ++failed_;
  }
  // The page is passed whether or not the write succeeded, so it is counted once, as added or as
  // failed.
  ++pageIndex_;
  ShowNext();
}

void ImportWindow::skipClick() {
  Report(tr("Skipped %1").arg(PageBaseName(files_[fileIndex_], pageIndex_, picture_->PageCount())));
  ++skipped_;
  ++pageIndex_;
  ShowNext();
}

void ImportWindow::ShowNext() {
  for (;;) {
    // fileIndex_ starts at -1, so the first call opens file 0. With no files it reaches 0 >= 0 and
    // goes straight to the summary.
    if (!picture_ || pageIndex_ >= picture_->PageCount()) {
      picture_.reset();
      pageIndex_ = 0;
      if (++fileIndex_ >= files_.size()) break;
    }
    // Nothing may leave a handler of a plain QApplication: running out of memory or a failure of the
    // clean-up is this page's, reported, and the window goes on with the next.
    QString name = QFileInfo(files_[fileIndex_]).fileName();
    // When OpenPicture throws, picture_ stays null, so the next pass opens the following file. A
    // page that throws is skipped and the loop goes on with the page after it.
    try {
      if (!picture_) {
        QString error;
        picture_ = OpenPicture(files_[fileIndex_], error);
        if (!picture_) {
          Report(tr("Could not read %1: it %2").arg(name, error));
          ++failed_;
          continue;
        }
      }
      // From here on, the failure messages name the page rather than the file.
      name = PageBaseName(files_[fileIndex_], pageIndex_, picture_->PageCount());
      // When ShowPage fails it has already reported the reason; the counts below then pass over
      // the page.
      if (ShowPage(name)) return;
    } catch (const std::bad_alloc&) {
      Report(tr("Could not read %1: it is too large for the memory available").arg(name));
    } catch (const EPintoolaError& e) {
      Report(tr("Could not add %1: %2").arg(name, TranslatedError(e.what())));
    }
    ++failed_;
    ++pageIndex_;
  }
  // The summary: both previews are cleared and Add and Skip are disabled.
  title->setText(files_.isEmpty() ? tr("No picture chosen.") : tr("Done."));
  original->clear();
  cleaned->clear();
  details->setText(tr("Pages added: %1, skipped: %2, not added: %3.").arg(added_).arg(skipped_).arg(failed_));
  addButton->setEnabled(false);
  skipButton->setEnabled(false);
  // Makes Enter close the finished window.
  closeButton->setDefault(true);
  closeButton->setFocus();
}

bool ImportWindow::ShowPage(const QString& name) {
  pageprep::GreyImage grey;
  QString error;
  if (!picture_->Page(pageIndex_, grey, error)) {
    Report(tr("Could not read %1: it %2").arg(name, error));
    return false;
  }
  pageprep::PrepReport report;
  // The mask is stored before the previews are drawn, so Add writes exactly the page shown.
  mask_ = prepare_(grey, report);
  const QPixmap before = Preview(FromGrey(grey));
  const QPixmap after = Preview(TintedAreas(mask_));
  // "picture 1 of 1", not "1 of 1 pictures": no plural form needed.
  title->setText(tr("%1 (picture %2 of %3)").arg(name, QString::number(fileIndex_ + 1), QString::number(files_.size())));
  original->setPixmap(before);
  cleaned->setPixmap(after);
  // The size comes from the mask and the counts from the report that prepare_ filled in.
  details->setText(PageFigures(mask_.width, mask_.height, report.areas, report.gapsClosed));
  addButton->setEnabled(true);
  skipButton->setEnabled(true);
  return true;
}

}  // namespace pintoola::importer
