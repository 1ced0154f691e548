/*
 * Installs translation catalogues for a locale and turns English messages into the session's
 * language. InstallTranslations replaces any earlier set of translators with the program's
 * catalogue and Qt's own. The installed translators are held in one static list until the next
 * call. TranslatedError keeps the variable parts of a message, such as a file name or a system
 * text, while translating its fixed wording. LocalizedFile picks the best language variant of a
 * file.
 */
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>
#include <memory>
#include <vector>

namespace pintoola {

namespace {

// The application keeps only pointers to installed translators, so each one is owned here for as
// long as it stays installed.
std::vector<std::unique_ptr<QTranslator>>& Installed() {
  static std::vector<std::unique_ptr<QTranslator>> translators;
  return translators;
}

bool Install(const QLocale& locale, const QString& name, const QString& folder) {
  auto translator = std::make_unique<QTranslator>();
  // On failure nothing is installed, and the translator is destroyed when the function returns.
  if (!translator->load(locale, name, QStringLiteral("_"), folder)) return false;
  QCoreApplication::installTranslator(translator.get());
  Installed().push_back(std::move(translator));
  return true;
}

// Error texts the engine and the platform raise, for extraction; they are looked up at display time.
[[maybe_unused]] const char* const kFixedErrors[] = {
    QT_TRANSLATE_NOOP("Errors", "Bitmap image is not valid"),
    QT_TRANSLATE_NOOP("Errors", "Stream read error"),
    QT_TRANSLATE_NOOP("Errors", "Stream write error"),
    QT_TRANSLATE_NOOP("Errors", "Error"),
    QT_TRANSLATE_NOOP("Errors", "Out of memory"),
    QT_TRANSLATE_NOOP("Errors", "Scan line index out of range"),
    QT_TRANSLATE_NOOP("Errors", "Printing in progress"),
    QT_TRANSLATE_NOOP("Errors", "Printer selected is not valid"),
    QT_TRANSLATE_NOOP("Errors", "Printer is not currently printing"),
    QT_TRANSLATE_NOOP("Errors", "Cannot open clipboard: no clipboard is available"),
    QT_TRANSLATE_NOOP("Errors", "Grid index out of range"),
};

}  // namespace

void InstallTranslations(const QLocale& locale) {
  // Removing and freeing the previous translators first means that a change of language replaces
  // catalogues instead of stacking them.
  for (const auto& t : Installed()) QCoreApplication::removeTranslator(t.get());
  Installed().clear();
  // English has a catalogue too, of the plural forms the source texts cannot give.
  if (!Install(locale, QStringLiteral("pintoola"), QStringLiteral(":/i18n")))
    Install(QLocale(QLocale::English), QStringLiteral("pintoola"), QStringLiteral(":/i18n"));
  // A missing Qt catalogue is ignored, and Qt's own texts then stay in English.
  Install(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  // Qt would mirror the windows for a right-to-left language; the fixed layout is not built for that.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

QString TranslatedError(const std::string& message) {
  const QString text = QString::fromStdString(message);
  // A file name and the system's own text (already in the session's language) fill the gaps.
  static const QRegularExpression openFile(QStringLiteral("^Cannot open file \"(.*)\"\\. (.*)$"),
                                           QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression createFile(QStringLiteral("^Cannot create file \"(.*)\"\\. (.*)$"),
                                             QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression systemError(QStringLiteral("^System Error\\.  Code: (-?\\d+)\\.\\n(.*)$"),
                                              QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression notInteger(QStringLiteral("^'(.*)' is not a valid integer value$"),
                                             QRegularExpression::DotMatchesEverythingOption);
  // The patterns are tried in order and the first match wins. For example, "Cannot open file
  // \"a.bmp\". Access denied" becomes the translated template with %1 = a.bmp and %2 = Access
  // denied.
  if (const auto m = openFile.match(text); m.hasMatch())
    return QCoreApplication::translate("Errors", "Cannot open file \"%1\". %2").arg(m.captured(1), m.captured(2));
  if (const auto m = createFile.match(text); m.hasMatch())
    return QCoreApplication::translate("Errors", "Cannot create file \"%1\". %2").arg(m.captured(1), m.captured(2));
  if (const auto m = systemError.match(text); m.hasMatch())
    return QCoreApplication::translate("Errors", "System Error.  Code: %1.\n%2").arg(m.captured(1), m.captured(2));
  if (const auto m = notInteger.match(text); m.hasMatch())
    return QCoreApplication::translate("Errors", "'%1' is not a valid integer value").arg(m.captured(1));
  // Any other message is looked up whole; one with no entry comes back unchanged.
  return QCoreApplication::translate("Errors", message.c_str());
}

QString LocalizedFile(const QString& folder, const QString& base, const QString& extension,
                      const QLocale& locale) {
  // The languages come in the user's order of preference, and the first file that exists is
  // returned.
  for (QString language : locale.uiLanguages()) {
    language.replace(u'-', u'_');
    // "pt_BR" is tried as it is, then as "pt".
    for (;;) {
      const QString candidate = folder + u'/' + base + u'.' + language + u'.' + extension;
      if (QFileInfo::exists(candidate)) return candidate;
      // For example, "pt_BR" first tries base.pt_BR.extension, then is cut to "pt". A language
      // with no underscore left ends the loop, and the next language is tried.
      const qsizetype cut = language.lastIndexOf(u'_');
      if (cut < 0) break;
      language.truncate(cut);
    }
  }
  // When no language variant is found, the plain file name is returned, whether or not it exists.
  return folder + u'/' + base + u'.' + extension;
}

}  // namespace pintoola
