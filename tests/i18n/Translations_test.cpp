// The catalogues, their loading, and every window in every language: each text translated and
// each fitting its control.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QXmlStreamReader>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "app/ABOUT.h"
#include "app/PicLibFrm.h"
#include "app/ProjLibFrm.h"
#include "app/ProjectAddFrm.h"
#include "app/Startup.h"
#include "app/frmMain.h"
#include "app/signFrm.h"
#include "i18n/WindowTexts.h"
#include "platform/Files.h"
#include "platform/FontDialog.h"
#include "platform/MessageBox.h"
#include "platform/Translations.h"

namespace pintoola::testing {
namespace {

// The languages that have a full catalogue; English is added only in the catalogue test, because
// its catalogue holds just the texts with a count.
const char* const kLanguages[] = {"de", "fr", "es", "it", "nl", "pl", "pt_BR", "uk"};

// One message element of a .ts catalogue, together with the context name that it sits under.
struct Message {
  QString context, source;
  QStringList translations;  // one, or a text with a count's plural forms
  // Set when the translation's type is unfinished, obsolete or vanished.
  bool unfinished = false;
};

// Streams the catalogue's XML and keeps the latest name element as the current context. Each
// message element opens a new entry, and later source, translation and numerusform elements fill
// that entry. A file that fails to open or parse fails the calling test through EXPECT, but
// whatever entries were read are still returned.
std::vector<Message> ReadCatalogue(const QString& language) {
  QFile file(QStringLiteral(PINTOOLA_TS_DIR "/pintoola_%1.ts").arg(language));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
  std::vector<Message> out;
  QXmlStreamReader xml(&file);
  QString context;
  bool numerus = false;
  while (!xml.atEnd()) {
    // Only start elements matter here; text and end elements are skipped.
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"name") {
      context = xml.readElementText();
    } else if (xml.name() == u"message") {
      // The braces leave the translations empty and unfinished false.
      out.push_back({context, {}, {}});
      // This flag is kept until the next message, and it decides how that message's translation
      // element is read.
      numerus = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
    } else if (xml.name() == u"source") {
      out.back().source = xml.readElementText();
    } else if (xml.name() == u"translation") {
      const auto type = xml.attributes().value(QStringLiteral("type"));
      out.back().unfinished = type == u"unfinished" || type == u"obsolete" || type == u"vanished";
      // In a plural message, the translation element holds numerusform children. Reading its text
      // here would consume them, so the loop is left to reach them one by one.
      if (!numerus) out.back().translations << xml.readElementText();
    } else if (xml.name() == u"numerusform") {
      out.back().translations << xml.readElementText();
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return out;
}

// Returns the lowercased character after the first single ampersand, or empty if there is none; a
// doubled ampersand is a literal one and is stepped over. For "Save && &Quit", i=5 sees "&&" and
// skips to 7, then i=8 returns "q". A trailing lone ampersand is never examined, because i+1 must
// stay inside the text.
QString Accelerator(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != u'&') continue;
    if (text[i + 1] != u'&') return text.mid(i + 1, 1).toLower();
    ++i;
  }
  return {};
}

// Collects every %digit and %n marker and sorts them, so translations may reorder the markers but
// not drop or add any. For example, "%2 of %1" gives ["%1", "%2"]. Only one digit is matched, so
// "%10" counts as "%1".
QStringList Placeholders(const QString& text) {
  QStringList found;
  static const QRegularExpression marker(QStringLiteral("%[\\dn]"));
  for (auto it = marker.globalMatch(text); it.hasNext();) found << it.next().captured();
  found.sort();
  return found;
}

// Installs a locale's translations for the lifetime of a scope and restores the C locale's
// translations afterwards, so each block of a test starts from English.
class Language {
 public:
  explicit Language(const QLocale& locale) { InstallTranslations(locale); }
  ~Language() { InstallTranslations(QLocale::c()); }
};

// English, the source language, has a catalogue only of the texts with a count, for their plural
// forms.
TEST(Catalogues, EveryMessageTranslatedKeepingPlaceholdersAndAccelerators) {
  std::vector<const char*> languages(std::begin(kLanguages), std::end(kLanguages));
  languages.push_back("en");
  for (const char* language : languages) {
    SCOPED_TRACE(language);
    const std::vector<Message> messages = ReadCatalogue(QString::fromLatin1(language));
    ASSERT_FALSE(messages.empty());
    for (const Message& m : messages) {
      SCOPED_TRACE((m.context + " / " + m.source).toStdString());
      EXPECT_FALSE(m.unfinished);
      ASSERT_FALSE(m.translations.isEmpty());
      // A text with a count needs one form per plural rule of the language.
      if (m.source.contains(QStringLiteral("%n"))) {
        // Polish and Ukrainian have three forms (1, 2-4, 5 and up), the others two.
        const bool threeForms = std::string_view(language) == "pl" || std::string_view(language) == "uk";
        EXPECT_EQ(m.translations.size(), threeForms ? 3 : 2);
      } else {
        // Every non-plural message is an error in the English catalogue, since English only
        // supplies plural forms.
        EXPECT_NE(std::string_view(language), "en") << "the English catalogue holds texts with a count only";
      }
      for (const QString& translation : m.translations) {
        EXPECT_FALSE(translation.trimmed().isEmpty());
        // The same multiset of placeholders, whatever their order.
        EXPECT_EQ(Placeholders(translation), Placeholders(m.source)) << translation.toStdString();
        // A translation has an accelerator exactly when its source has one; whether the key
        // differs is left to the window test.
        EXPECT_EQ(Accelerator(translation).isEmpty(), Accelerator(m.source).isEmpty()) << translation.toStdString();
      }
      if (m.source == u"Do you want to exit Pintoola ?") {
        EXPECT_TRUE(m.translations[0].endsWith(u'?')) << "the exit question is a question";
      }
    }
  }
}

TEST(Catalogues, FollowTheLocaleWithQtsOwnTextsAndEnglishOtherwise) {
  const auto exitQuestion = [] { return QCoreApplication::translate("pintoola::TForm1", "Do you want to exit Pintoola ?"); };
  const auto qtYes = [] { return QCoreApplication::translate("QPlatformTheme", "&Yes"); };
  {
    Language german(QLocale(QStringLiteral("de_DE")));
    EXPECT_EQ(exitQuestion(), QString::fromUtf8("Möchtest du Pintoola beenden?"));
    EXPECT_EQ(qtYes(), QStringLiteral("&Ja")) << "Qt's own catalogue";
  }
  {
    Language brazilian(QLocale(QStringLiteral("pt_BR")));
    EXPECT_EQ(exitQuestion(), QStringLiteral("Quer sair do Pintoola?"));
  }
  const auto areas = [](int n) { return QCoreApplication::translate("pintoola-import", "%n area(s)", nullptr, n); };
  // C, a British English locale and a language with no catalogue of ours must all come out in
  // English.
  for (const char* english : {"C", "en_GB", "sw_KE"}) {
    Language none{QLocale(QString::fromLatin1(english))};
    EXPECT_EQ(exitQuestion(), QStringLiteral("Do you want to exit Pintoola ?")) << english;
    EXPECT_EQ(qtYes(), QStringLiteral("&Yes")) << english;
    // Without a catalogue, "%n area(s)" would only have its count filled in, giving "1 area(s)".
    // So these checks show that the English plural forms are installed even under C.
    EXPECT_EQ(areas(1), QStringLiteral("1 area")) << english << ": English plural forms";
    EXPECT_EQ(areas(0), QStringLiteral("0 areas")) << english;
  }
  Language french(QLocale(QStringLiteral("fr_FR")));
  // Under French rules, zero takes the singular form.
  EXPECT_EQ(areas(0), QStringLiteral("0 zone")) << "French counts nought as one";
  EXPECT_EQ(areas(2), QStringLiteral("2 zones"));
}

TEST(Catalogues, ARightToLeftSessionKeepsTheLayoutLeftToRight) {
  Language hebrew(QLocale(QStringLiteral("he_IL")));
  ASSERT_EQ(QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION"), QStringLiteral("RTL"))
      << "Qt's Hebrew catalogue asks for right to left";
  // Lets any pending language-change event be handled first, so the direction checked is the one
  // left after it.
  QCoreApplication::processEvents();
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

// Known error texts are translated with the quoted file name kept; the system's own reason after
// the full stop stays untouched, and an unknown text is returned unchanged.
TEST(Catalogues, ErrorsTranslatedWithTheirFileNames) {
  Language polish(QLocale(QStringLiteral("pl_PL")));
  EXPECT_EQ(TranslatedError("Cannot create file \"/tmp/Zoë.bmp\". Permission denied"),
            QString::fromUtf8("Nie można utworzyć pliku „/tmp/Zoë.bmp”. Permission denied"));
  EXPECT_EQ(TranslatedError("Stream read error"), QString::fromUtf8("Nie udało się odczytać pliku"));
  EXPECT_EQ(TranslatedError("something new"), QStringLiteral("something new"));
}

// Only the existence of the files matters, so they are created empty. de_AT falls back to the de
// page, pt_BR matches exactly, and French and C have no page of their own, so they get the plain
// one.
TEST(Catalogues, HelpPageForTheSessionLanguage) {
  QTemporaryDir dir;
  for (const char* name : {"index.html", "index.de.html", "index.pt_BR.html"}) {
    QFile f(dir.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  const QString folder = dir.path();
  EXPECT_EQ(LocalizedFile(folder, "index", "html", QLocale("de_AT")), folder + "/index.de.html");
  EXPECT_EQ(LocalizedFile(folder, "index", "html", QLocale("pt_BR")), folder + "/index.pt_BR.html");
  EXPECT_EQ(LocalizedFile(folder, "index", "html", QLocale("fr_FR")), folder + "/index.html");
  EXPECT_EQ(LocalizedFile(folder, "index", "html", QLocale::c()), folder + "/index.html");
}

// ---- every window --------------------------------------------------------------------------------

// All windows and message boxes of the program, each shown, with every text it shows.
class Windows : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // Points the program's folder at the temporary directory, with a trailing separator, so the
    // windows read and write there.
    SetExeFolderForTesting(dir.path().toStdString() + "/");
  }
  void TearDown() override {
    // Clears any message box script and the folder override, so the next test starts clean.
    SetMessageBoxScript(nullptr);
    SetExeFolderForTesting("");
  }

  // Calls `check` with the texts of every window and message box, made in the current language.
  void ForEveryWindow(const std::function<void(const std::vector<ShownText>&)>& check) {
    // The artwork and the windows must exist before the visits, and the windows are destroyed only
    // after the last message box.
    InstallArtwork();
    CreateWindows();
    const auto visit = [&](QWidget* w) {
      // Showing the window and processing events lets its layout settle before the texts are
      // measured.
      w->show();
      QCoreApplication::processEvents();
      check(TextsOf(w));
      w->hide();
    };
    for (QWidget* w : std::initializer_list<QWidget*>{Form1, Form2, Form3, AboutBox, Form4, Form5}) visit(w);
    TFontDialog font;
    font.SetChoice(FontChoice{});
    visit(&font);
    // The real message boxes, answered as soon as they are up.
    const auto answerBox = [&](const std::function<void()>& ask) {
      // The zero-delay timer fires inside the modal box's own event loop, once ask() has opened
      // it. Rejecting the box lets ask() return, which keeps the by-reference captures alive for
      // as long as they are used.
      QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A failure here returns only from the timer's lambda; the box is then left open.
        ASSERT_NE(box, nullptr);
        check(TextsOf(box));
        box->reject();
      });
      ask();
    };
    answerBox([] { Form1->FormCloseQuery(); });
    answerBox([] { Form1->btn13Click(); });
    answerBox([] { ShowErrorBox(TranslatedError("Stream read error")); });
    DestroyWindows();
  }

  QTemporaryDir dir;
};

TEST_F(Windows, EveryCaptionFitsAndEveryAcceleratorIsUniqueInEveryLanguage) {
  for (const char* language : kLanguages) {
    Language current{QLocale(QString::fromLatin1(language))};
    ForEveryWindow([&](const std::vector<ShownText>& texts) {
      std::map<QString, QString> accelerators;
      for (const ShownText& t : texts) {
        EXPECT_TRUE(t.Fits()) << language << ": " << Describe(t).toStdString();
        // Only captions can carry accelerators; the map is rebuilt for each window, so keys must
        // be unique within a window, not across windows.
        const QString key = t.kind == std::string_view("caption") ? Accelerator(t.text) : QString();
        if (key.isEmpty()) continue;
        // The emplace fails on a duplicate key, and `at` then points to the text that claimed the
        // key first.
        const auto [at, added] = accelerators.emplace(key, t.text);
        EXPECT_TRUE(added) << language << ": \"" << t.text.toStdString() << "\" and \"" << at->second.toStdString()
                           << "\" share the key " << key.toStdString();
      }
    });
  }
}

// Marks every text it knows and makes it 40 % longer, the way long languages do.
class PseudoTranslator : public QTranslator {
 public:
  PseudoTranslator() {
    // The German catalogue serves as the list of every text that lupdate extracted.
    for (const Message& m : ReadCatalogue(QStringLiteral("de"))) known.insert({m.context, m.source});
  }
  static QString Mark(const QString& source) {
    QString padded = source;
    // The padding is 40 % of the length, rounded down, and at least one character. "OK" gets
    // 2*4/10=0, raised to 1 tilde; "Cancel" gets 2.
    padded += QString(qMax<qsizetype>(1, source.size() * 4 / 10), u'~');
    // The opening and closing brackets show both that a text was translated and that it was not
    // cut on either side.
    return QStringLiteral("\u27e6") + padded + QStringLiteral("\u27e7");
  }
  static bool Marked(const QString& text) {
    return text.contains(QStringLiteral("\u27e6")) && text.contains(QStringLiteral("\u27e7"));
  }
  // Always reports content, since no catalogue file is ever loaded into it.
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    const QString c = QString::fromUtf8(context), s = QString::fromUtf8(source);
    // Qt's own texts come from Qt's catalogues; a context of ours is marked only when lupdate found it.
    if (known.count({c, s}) || (c.startsWith(u'Q') && !c.contains(u"::"))) return Mark(s);
    // An empty result means no translation, so an unknown text shows up unmarked.
    return {};
  }

 private:
  std::set<std::pair<QString, QString>> known;
};

TEST_F(Windows, UnderAPseudoLanguageEveryTextIsTranslatedAndMeasured) {
  // Starts from the C locale's translations, so only the pseudo translator marks anything.
  InstallTranslations(QLocale::c());
  PseudoTranslator pseudo;
  QCoreApplication::installTranslator(&pseudo);
  // Names and figures, the same in every language.
  const std::set<QString> untranslated = {"Pintoola", "Pintoola 1.0", "Doodlo", "0", "X, Y", "AaBbYyZz"};
  std::vector<QString> tooLong;
  ForEveryWindow([&](const std::vector<ShownText>& texts) {
    for (const ShownText& t : texts) {
      if (untranslated.count(t.text)) continue;
      EXPECT_TRUE(PseudoTranslator::Marked(t.text)) << "escapes translation: " << Describe(t).toStdString();
      // A text that overflows is collected for the listing rather than failing the test.
      if (!t.Fits()) tooLong.push_back(Describe(t));
    }
  });
  QCoreApplication::removeTranslator(&pseudo);
  // Every error the program reports, with and without its file name.
  for (const char* error : {"Bitmap image is not valid", "Stream read error", "Stream write error", "Error",
                            "Out of memory", "Printing in progress", "Printer selected is not valid",
                            "Printer is not currently printing", "Cannot open clipboard: no clipboard is available",
                            "Scan line index out of range", "Grid index out of range",
                            "Cannot open file \"a.bmp\". No such file or directory",
                            "Cannot create file \"b.bmp\". Permission denied", "System Error.  Code: 5.\nAccess denied",
                            "'x' is not a valid integer value"}) {
    // The translator is installed only around each single call.
    QCoreApplication::installTranslator(&pseudo);
    EXPECT_TRUE(PseudoTranslator::Marked(TranslatedError(error))) << error;
    QCoreApplication::removeTranslator(&pseudo);
  }
  // What does not fit at 140 % is what the fit test would report; list it for the translators.
  for (const QString& t : tooLong) std::cout << "longer than its control at 140 %: " << t.toStdString() << "\n";
}

}  // namespace
}  // namespace pintoola::testing
