// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogues: each one finished, each text fitting the control it stands in, the counts in
// the plural the language needs, and, under a pseudo-language that brackets every catalogued text,
// no text on screen that escaped translation.
#include "tests/ui/window_harness.h"

#include "ui/app/translations.h"
#include "ui/records/statistics_window.h"
#include "ui/replay/replay_window.h"
#include "ui/windows/about_window.h"
#include "ui/windows/custom_size_window.h"
#include "ui/windows/help_window.h"
#include "ui/windows/win_details.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QHash>
#include <QListWidget>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBrowser>
#include <QTranslator>
#include <QXmlStreamReader>

#include <memory>

namespace {

const QStringList Languages{QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};

QString CataloguePath(const QString& language)
{
    return QStringLiteral(TILVANE_TRANSLATIONS_DIR "/tilvane_%1.ts").arg(language);
}

struct CatalogueEntry {
    QString Context;
    QString Source;
    QString Type; // "unfinished", "vanished", "obsolete" or empty for a finished translation
    QStringList Forms;
};

std::vector<CatalogueEntry> ReadCatalogue(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<CatalogueEntry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            entries.push_back({context, {}, {}, {}});
        else if (xml.name() == QLatin1String("source"))
            entries.back().Source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            entries.back().Type = xml.attributes().value(QLatin1String("type")).toString();
            if (xml.readNext() == QXmlStreamReader::Characters && !xml.text().trimmed().isEmpty())
                entries.back().Forms << xml.text().toString();
        } else if (xml.name() == QLatin1String("numerusform"))
            entries.back().Forms << xml.readElementText();
    }
    return entries;
}

// The window as a player sees it in a language: a 4 x 4 board with Best known, AUTO showing.
void ShowBoardWithBest(WindowHarness& h)
{
    h.Show(4, 4, "1 2 3 4 / 5 6 7 8 / 9 10 11 12 / 13 14 0 15");
    h.form.Controls().ShowBestWorkingOut();
    h.form.Controls().ShowBest(1);
    h.form.Controls().ShowWorkingNotice();
}

QString WithoutAccessKey(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
}

// The room a control leaves its text, by the style's own measure: a button's contents inside its
// bevel, a field's frame and the two pixels Qt keeps either side of a line edit's text.
int TextRoom(QWidget* control)
{
    const int width = control->contentsRect().width();
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        return control->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    }
    if (auto* field = qobject_cast<QLineEdit*>(control)) {
        const int frame = field->hasFrame()
                              ? control->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, control)
                              : 0;
        return width - 2 * frame - 2 * 2;
    }
    return width;
}

QString ShownText(QWidget* control)
{
    // A caption that names a control's access key shows its "&" as an underline.
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->buddy() != nullptr ? WithoutAccessKey(label->text()) : label->text();
    if (auto* button = qobject_cast<QPushButton*>(control))
        return WithoutAccessKey(button->text());
    if (auto* field = qobject_cast<QLineEdit*>(control))
        return field->text();
    return {};
}

// Every shown caption, button and field in `window` whose text is wider than the room it has.
QStringList ClippedTexts(QWidget& window)
{
    QStringList clipped;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        const QString text = ShownText(control);
        if (!control->isVisible() || text.isEmpty())
            continue;
        if (auto* label = qobject_cast<QLabel*>(control); label != nullptr && label->wordWrap()) {
            if (label->heightForWidth(label->width()) > label->height())
                clipped << QStringLiteral("%1 (wrapped, %2 > %3 px high)")
                               .arg(text)
                               .arg(label->heightForWidth(label->width()))
                               .arg(label->height());
            continue;
        }
        // The ink, not the advance: a last letter's spacing may run past the edge unseen. A pixel
        // more is what the English About box has always shown of "C++20 and".
        const int needed = QFontMetrics(control->font()).boundingRect(text).width();
        if (needed > TextRoom(control) + 1)
            clipped << QStringLiteral("%1 (%2 > %3 px)").arg(text).arg(needed).arg(TextRoom(control));
    }
    return clipped;
}

// A pseudo-language made at test time from the German catalogue's sources: every text it knows
// comes back bracketed, accented and 40 % longer, so a text on screen without brackets never went
// through the catalogue. Placeholders, markup and access keys stay as they are.
class PseudoTranslator : public QTranslator {
public:
    explicit PseudoTranslator(const std::vector<CatalogueEntry>& entries)
    {
        for (const CatalogueEntry& entry : entries)
            Texts.insert(entry.Context + QChar(4) + entry.Source, Pseudo(entry.Source));
    }

    QString translate(const char* context, const char* source, const char*, int n) const override
    {
        QString text = Texts.value(QString::fromUtf8(context) + QChar(4) + QString::fromUtf8(source));
        Q_UNUSED(n); // QCoreApplication puts the count in for %n
        return text;
    }
    bool isEmpty() const override { return Texts.isEmpty(); }

    static QString Pseudo(const QString& source)
    {
        static const QString plain = QStringLiteral("aeiouAEIOUcnyCNY");
        static const QString accented = QStringLiteral("áéíóúÁÉÍÓÚçñýÇÑÝ");
        QString text;
        int letters = 0;
        for (qsizetype i = 0; i < source.size(); ++i) {
            const QChar c = source[i];
            const bool kept = c == QLatin1Char('<') || c == QLatin1Char('%') || c == QLatin1Char('&');
            if (kept) {
                // A tag or an entity to its end; a placeholder or an access key with its letter.
                const QChar end = c == QLatin1Char('<') ? QLatin1Char('>') : QLatin1Char(';');
                qsizetype stop = c == QLatin1Char('<')
                                         || (c == QLatin1Char('&') && source.indexOf(end, i) > i
                                             && source.indexOf(end, i) - i < 8
                                             && !source.mid(i, source.indexOf(end, i) - i).contains(QLatin1Char(' ')))
                                     ? source.indexOf(end, i)
                                     : i + 1;
                if (stop < i)
                    stop = i + 1;
                text += source.mid(i, stop - i + 1);
                i = stop;
                continue;
            }
            const qsizetype at = plain.indexOf(c);
            text += at >= 0 ? accented[at] : c;
            letters += c.isLetter() ? 1 : 0;
        }
        const int padding = (letters * 4 + 9) / 10;
        return QStringLiteral("[") + text + QString(padding, QChar(0x00B7)) + QStringLiteral("]");
    }

private:
    QHash<QString, QString> Texts;
};

// Texts that need no translation: numbers, the signs between them, the program's name.
bool NeedsNoTranslation(const QString& text)
{
    static const QRegularExpression untranslated(
        QStringLiteral("^[\\s\\d×…—.,+-]*$|^Tilvane$|^Tilvane V[\\d.]+$|^CMake$"));
    return untranslated.match(text).hasMatch();
}

bool Bracketed(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'));
}

// Every text a player can see in `window` and its menus that is neither bracketed nor exempt.
QStringList EscapedTexts(QWidget& window)
{
    QStringList escaped;
    const auto check = [&](const QString& where, const QString& text) {
        if (!text.isEmpty() && !NeedsNoTranslation(text) && !Bracketed(text))
            escaped << QStringLiteral("%1: %2").arg(where, text);
    };
    check(QStringLiteral("title"), window.windowTitle());
    for (QWidget* control : window.findChildren<QWidget*>()) {
        // Qt's own buttons speak Qt's catalogue, not the program's.
        if (!control->isVisible() || qobject_cast<QDialogButtonBox*>(control->parentWidget()) != nullptr)
            continue;
        check(QString::fromLatin1(control->metaObject()->className()), ShownText(control));
        if (!control->toolTip().isEmpty())
            check(QStringLiteral("tooltip"), control->toolTip());
        if (!control->accessibleName().isEmpty())
            check(QStringLiteral("accessible name"), control->accessibleName());
    }
    for (QMenuBar* bar : window.findChildren<QMenuBar*>())
        for (QAction* menu : bar->actions()) {
            check(QStringLiteral("menu"), menu->text());
            if (menu->menu() != nullptr)
                for (QAction* item : menu->menu()->actions())
                    check(QStringLiteral("item"), item->text());
        }
    return escaped;
}

// A replay over the main window, with its times known and its review shown, so that every text of
// the window is on screen: a needless move and its undoing make a slip.
ReplayWindow* ShowReplayOf(QWidget& owner)
{
    auto* replay = new ReplayWindow(
        {3, 3, {1, 2, 3, 4, 5, 6, 7, 0, 8}, {SlideWay::Right, SlideWay::Left, SlideWay::Left}, {0, 500, 900}},
        TILVANE_TEST_CACHE, &owner);
    replay->show();
    Probe(*replay).ReviewButton->click();
    if (!QTest::qWaitFor([replay] { return Probe(*replay).SlipList->count() > 0; }, 60000))
        qWarning("The replay's review never finished.");
    return replay;
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void EveryCatalogueIsFinished_data();
    void EveryCatalogueIsFinished();
    void EveryTextFitsItsControl_data();
    void EveryTextFitsItsControl();
    void CountsTakeTheLanguagesPlural_data();
    void CountsTakeTheLanguagesPlural();
    void NoTextEscapesTranslation();
    void TheSystemsLanguageIsLoaded();

private:
    void InstallLanguage(const QString& language);
    void cleanup();

    std::unique_ptr<QTranslator> Installed;
};

void TranslationsTest::InstallLanguage(const QString& language)
{
    Installed = std::make_unique<QTranslator>();
    if (language == QLatin1String("en"))
        return;
    QVERIFY2(LoadProgramCatalogue(*Installed, QLocale(language)), qPrintable(language));
    QCoreApplication::installTranslator(Installed.get());
}

void TranslationsTest::cleanup()
{
    if (Installed)
        QCoreApplication::removeTranslator(Installed.get());
    Installed.reset();
}

void TranslationsTest::EveryCatalogueIsFinished_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : Languages)
        QTest::newRow(qPrintable(language)) << language;
}

// A shipped catalogue with a text left unfinished shows that text in English.
void TranslationsTest::EveryCatalogueIsFinished()
{
    QFETCH(QString, language);
    const std::vector<CatalogueEntry> entries = ReadCatalogue(CataloguePath(language));
    QVERIFY2(entries.size() > 100, qPrintable(CataloguePath(language)));
    QStringList unfinished;
    for (const CatalogueEntry& entry : entries)
        if (entry.Type == QLatin1String("unfinished") || entry.Forms.isEmpty()
            || std::any_of(entry.Forms.begin(), entry.Forms.end(), [](const QString& f) { return f.isEmpty(); }))
            unfinished << entry.Context + QStringLiteral(": ") + entry.Source;
    QVERIFY2(unfinished.isEmpty(), qPrintable(unfinished.join(QLatin1Char('\n'))));
}

void TranslationsTest::EveryTextFitsItsControl_data()
{
    QTest::addColumn<QString>("language");
    // English too: the measure must pass the texts the window was designed around.
    QTest::newRow("en") << QStringLiteral("en");
    for (const QString& language : Languages)
        QTest::newRow(qPrintable(language)) << language;
}

void TranslationsTest::EveryTextFitsItsControl()
{
    QFETCH(QString, language);
    InstallLanguage(language);
    WindowHarness h;
    ShowBoardWithBest(h);
    QStringList clipped = ClippedTexts(h.form);
    h.form.Controls().Allow({true, true}, true);
    clipped << ClippedTexts(h.form);
    h.form.Controls().HideWorkingNotice();
    h.form.Controls().HideAutoButton();
    h.form.Splash().ShowStartHint();
    clipped << ClippedTexts(h.form);
    Probe(h.form).CustomSizeItem->trigger();
    clipped << ClippedTexts(*h.form.findChild<CustomSizeWindow*>());
    h.form.findChild<CustomSizeWindow*>()->close();
    Probe(h.form).AboutItem->trigger();
    clipped << ClippedTexts(*h.form.findChild<AboutWindow*>());
    Probe(h.form).StatisticsItem->trigger();
    clipped << ClippedTexts(*h.form.findChild<StatisticsWindow*>());
    clipped << ClippedTexts(*ShowReplayOf(h.form));
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
}

void TranslationsTest::CountsTakeTheLanguagesPlural_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("moves");
    QTest::addColumn<QString>("details");
    QTest::newRow("en 2") << "en" << 2 << "Solved in 2 moves.";
    QTest::newRow("de 1") << "de" << 1 << "Mit einem Zug gelöst.";
    QTest::newRow("de 2") << "de" << 2 << "Mit 2 Zügen gelöst.";
    QTest::newRow("fr 2") << "fr" << 2 << "Résolu en 2 coups.";
    QTest::newRow("es 21") << "es" << 21 << "Resuelto en 21 jugadas.";
}

void TranslationsTest::CountsTakeTheLanguagesPlural()
{
    QFETCH(QString, language);
    QFETCH(int, moves);
    QFETCH(QString, details);
    InstallLanguage(language);
    QCOMPARE(PlayerWinDetails(moves, -1), details);
}

// Whatever a player can see or hear is bracketed under the pseudo-language; the screenshot is
// left in the test's folder for a person to look at.
void TranslationsTest::NoTextEscapesTranslation()
{
    PseudoTranslator pseudo(ReadCatalogue(CataloguePath(QStringLiteral("de"))));
    QCoreApplication::installTranslator(&pseudo);
    WindowHarness h;
    for (int tick = 0; tick < 4; ++tick)
        h.form.Splash().OnSplashTick();
    ShowBoardWithBest(h);
    QStringList escaped = EscapedTexts(h.form);
    h.form.grab().save(QStringLiteral("pseudo_locale_main.png"));
    Probe(h.form).CustomSizeItem->trigger();
    escaped << EscapedTexts(*h.form.findChild<CustomSizeWindow*>());
    h.form.findChild<CustomSizeWindow*>()->grab().save(QStringLiteral("pseudo_locale_custom.png"));
    h.form.findChild<CustomSizeWindow*>()->close();
    Probe(h.form).AboutItem->trigger();
    escaped << EscapedTexts(*h.form.findChild<AboutWindow*>());
    Probe(h.form).HelpItem->trigger();
    auto* help = h.form.findChild<HelpWindow*>();
    QVERIFY(help != nullptr);
    escaped << EscapedTexts(*help);
    Probe(h.form).StatisticsItem->trigger();
    escaped << EscapedTexts(*h.form.findChild<StatisticsWindow*>());
    escaped << EscapedTexts(*ShowReplayOf(h.form));
    QCoreApplication::removeTranslator(&pseudo);
    QVERIFY2(escaped.isEmpty(), qPrintable(escaped.join(QLatin1Char('\n'))));
}

// The system's locale picks the catalogue, as LANGUAGE or LANG would set it.
void TranslationsTest::TheSystemsLanguageIsLoaded()
{
    QTranslator german;
    QVERIFY(LoadProgramCatalogue(german, QLocale(QStringLiteral("de_AT"))));
    QCOMPARE(german.translate("PlayControls", "Moves:"), QStringLiteral("Züge:"));
    QTranslator english;
    QVERIFY(!LoadProgramCatalogue(english, QLocale(QStringLiteral("en_GB"))));
}

QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
