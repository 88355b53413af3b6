// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the program speaks and the popup's "Langue": the desktop's languages, the
// choice remembered, a whole game in each language, and a change in the middle of a game that
// renames what shows and leaves the game where it stands.
#include "choices.h"
#include "harness.h"
#include "helpfile.h"
#include "languagemenu.h"
#include "learning.h"
#include "languages.h"
#include "warnings.h"

#include <QAccessible>
#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QMap>
#include <QTemporaryDir>

using harness::Windows;
using quiz::Edition;
using quiz::Language;
using quiz::QuestionKind;

Q_DECLARE_METATYPE(Language)
Q_DECLARE_METATYPE(std::optional<Language>)
Q_DECLARE_METATYPE(QuestionKind)

namespace {

QString utf8(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

QString key(Language language)
{
    return utf8(quiz::languageKey(language));
}

// Opens the popup with the right button, then "Langue", and clicks the entry.
void choose(Windows &w, std::optional<Language> language)
{
    w.click(QPoint(300, 400), Qt::RightButton);
    PopupMenu *menu = w.f().PopupMenu1;
    LanguageMenu *sub = menu->Langue1;
    QVERIFY(menu->isVisible());
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(sub->menuAction()).center());
    QTRY_VERIFY(sub->isVisible());
    QTest::mouseClick(sub->windowHandle(), Qt::LeftButton, {}, sub->actionGeometry(sub->entry(language)).center());
    QVERIFY(!menu->isVisible());
}

// All of a game that a change of language must leave alone.
struct GameState {
    quiz::Phase phase;
    quiz::State state;
    std::vector<QColor> colours;
    std::vector<bool> namesShown;
    bool passEnabled, showEnabled, questionShown, countryShown;

    explicit GameState(Windows &w)
        : phase(w.game().phase()), state(w.game().state()), passEnabled(w.f().boutonPasse->isEnabled()),
          showEnabled(w.f().boutonVoir->isEnabled()), questionShown(w.f().question->isVisible()),
          countryShown(w.f().pays_a_voir->isVisible())
    {
        for (int n = 1; n <= quiz::kMaxCountry; ++n) {
            colours.push_back(w.f().dot(n)->brushColor());
            namesShown.push_back(!w.f().nameLabel(n)->isHidden());
        }
    }
    bool operator==(const GameState &o) const
    {
        return phase == o.phase && state.ordre == o.state.ordre && state.rang == o.state.rang
            && state.nbr_erreurs == o.state.nbr_erreurs && state.nbr_reussites == o.state.nbr_reussites
            && state.num_essai == o.state.num_essai && state.noms_montres == o.state.noms_montres
            && colours == o.colours && namesShown == o.namesShown && passEnabled == o.passEnabled
            && showEnabled == o.showEnabled && questionShown == o.questionShown && countryShown == o.countryShown;
    }
};

// Every name label of the board says its country in the language, at that language's place.
void expectNames(Windows &w, Language language)
{
    const Edition e = w.f().edition();
    for (int n : quiz::editionCountries(e)) {
        TLabel *label = w.f().nameLabel(n);
        QCOMPARE(label->caption(), utf8(quiz::caption(n, e, language)));
        const auto [left, top] = quiz::labelPlace(n, e, language);
        QCOMPARE(label->pos(), QPoint(left, top));
    }
}

// Every text the windows, the menu and the accessible tree show, each under a key of its own.
void collectMenu(const QString &path, QMenu *menu, QMap<QString, QString> &texts)
{
    texts[path + QStringLiteral(":title")] = menu->title();
    const QList<QAction *> actions = menu->actions();
    for (int i = 0; i < actions.size(); ++i) {
        QAction *a = actions[i];
        const QString key = path + QLatin1Char('/') + (a->objectName().isEmpty() ? QString::number(i) : a->objectName());
        texts[key] = a->text();
        // What a screen reader calls the entry ("Région, sous-menu").
        if (QAccessibleInterface *entry = QAccessible::queryAccessibleInterface(a))
            texts[key + QStringLiteral(":name")] = entry->text(QAccessible::Name);
        if (QMenu *sub = a->menu())
            collectMenu(key, sub, texts);
    }
}

QMap<QString, QString> shownTexts(Windows &w)
{
    QMap<QString, QString> texts;
    for (QWidget *window : {static_cast<QWidget *>(w.form1.get()), static_cast<QWidget *>(w.form2.get())}) {
        texts[window->objectName() + QStringLiteral(":title")] = window->windowTitle();
        for (QWidget *c : window->findChildren<QWidget *>()) {
            if (c->window() != window)
                continue;
            const QString key = window->objectName() + QLatin1Char('/') + c->objectName();
            if (auto *label = qobject_cast<TLabel *>(c))
                texts[key] = label->caption();
            if (auto *button = qobject_cast<QAbstractButton *>(c))
                texts[key] = button->text();
            texts[key + QStringLiteral(":name")] = c->accessibleName();
            texts[key + QStringLiteral(":description")] = c->accessibleDescription();
        }
        harness::collectAccessible(window->objectName(), QAccessible::queryAccessibleInterface(window), texts);
    }
    // What the screen reader was last told (opening the menu says "Menu") is no text of the window.
    texts.removeIf([](const auto &it) { return it.key().contains(QLatin1String("noticeText")); });
    collectMenu(QStringLiteral("popup"), w.f().PopupMenu1, texts);
    return texts;
}

// Texts that are the same in French and in the language: names, numbers, the same word.
bool sameEverywhere(const QString &key, const QString &text, Language language)
{
    static const QRegularExpression letters(QStringLiteral("\\p{L}"));
    if (!text.contains(letters) || text.contains(QLatin1String("Quelmar")) || text.contains(QLatin1String("http"))
        || text == QLatin1String("Natural Earth") || text.contains(QLatin1String("quelmar.example")))
        return true;
    // The names of countries are the tables' (checked against them elsewhere); the languages
    // are each named in itself.
    if (key.contains(QLatin1String("/lp")) || key.contains(QLatin1String("/sp")) || key.contains(QLatin1String("Langue_")))
        return true;
    if (key.startsWith(QLatin1String("Form2/Label2")) || key.contains(QLatin1String("Form2/Label2"))) // the author's credit
        return true;
    const QStringList same = language == Language::English ? QStringList{"Questions", "Menu"} : QStringList{"Menu"};
    return same.contains(text);
}

} // namespace

class TestLanguageChoice : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void desktop_data();
    void desktop();
    void remembered_data();
    void remembered();
    void wholeGame_data();
    void wholeGame();
    void changeInEveryPhase_data();
    void changeInEveryPhase();
    void nothingLeftInFrench_data();
    void nothingLeftInFrench();
    void helpInTheLanguage_data();
    void helpInTheLanguage();
    void qtDialogsInTheLanguage_data();
    void qtDialogsInTheLanguage();
    void countsInTheLanguage_data();
    void countsInTheLanguage();
};

void TestLanguageChoice::initTestCase()
{
    harness::quietPlatform();
}

void TestLanguageChoice::cleanup()
{
    languages::apply(Language::French);
    QFile::remove(harness::settingsFile());
    toolkit::SettingsFile::reloadUser();
}

void TestLanguageChoice::desktop_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<Language>("language");
    QTest::newRow("nothing set") << QStringList() << Language::French;
    QTest::newRow("C") << QStringList{"C"} << Language::French;
    QTest::newRow("POSIX") << QStringList{"POSIX"} << Language::French;
    QTest::newRow("German") << QStringList{"de-DE", "de"} << Language::French;
    QTest::newRow("French of Senegal") << QStringList{"fr-SN", "fr"} << Language::French;
    QTest::newRow("Portuguese of Portugal") << QStringList{"pt-PT", "pt"} << Language::Portuguese;
    QTest::newRow("Portuguese of Brazil") << QStringList{"pt_BR"} << Language::Portuguese;
    QTest::newRow("Arabic of Egypt") << QStringList{"ar-EG", "ar"} << Language::Arabic;
    QTest::newRow("German, then English") << QStringList{"de-DE", "en-GB", "en"} << Language::English;
    QTest::newRow("English, then French") << QStringList{"en-NG", "fr-FR"} << Language::English;
    QTest::newRow("with a charset") << QStringList{"en_US.UTF-8"} << Language::English;
    QTest::newRow("in capitals") << QStringList{"AR"} << Language::Arabic;
    QTest::newRow("a code that only starts like ours") << QStringList{"eng", "arn"} << Language::French;
}

// The first of the desktop's languages that we have; French where none is.
void TestLanguageChoice::desktop()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(Language, language);
    QCOMPARE(languages::fromUiLanguages(uiLanguages), language);
}

void TestLanguageChoice::remembered_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<std::optional<Language>>("choice");
    QTest::addColumn<bool>("warned");
    QTest::newRow("nothing written") << QByteArray() << std::optional<Language>() << false;
    QTest::newRow("the desktop's") << QByteArray("desktop") << std::optional<Language>() << false;
    for (Language l : quiz::kLanguages)
        QTest::addRow("%s", quiz::languageKey(l).data()) << key(l).toLatin1() << std::optional<Language>(l) << false;
    QTest::newRow("a language we do not have") << QByteArray("de") << std::optional<Language>() << true;
    QTest::newRow("its name") << QByteArray("English") << std::optional<Language>() << true;
    QTest::newRow("in capitals") << QByteArray("EN") << std::optional<Language>() << true;
    QTest::newRow("empty") << QByteArray("=") << std::optional<Language>() << true;
    QTest::newRow("a number") << QByteArray("1") << std::optional<Language>() << true;
}

// A value written by an earlier run, or by anyone, decides the next start: a language of ours,
// or the desktop's with one warning. Choosing in the menu writes what the next run reads.
void TestLanguageChoice::remembered()
{
    QFETCH(QByteArray, value);
    QFETCH(std::optional<Language>, choice);
    QFETCH(bool, warned);
    harness::settingsHome();
    QDir().mkpath(QFileInfo(harness::settingsFile()).path());
    QFile file(harness::settingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    if (!value.isNull())
        file.write("[General]\nlanguage=" + value + "\n");
    file.close();
    toolkit::SettingsFile::reloadUser();
    WarningCatcher caught;
    QCOMPARE(choices::language(), choice);
    QCOMPARE(languages::chosenOrDesktop(), choice.value_or(languages::desktop()));
    {
        Quelmar program; // reads it again for the menu: still one warning
        TForm1 &form = program.window();
        QVERIFY(form.PopupMenu1->Langue1->entry(choice)->isChecked());
    }
    QCOMPARE(caught.count(), warned ? 1 : 0);
    if (warned)
        QVERIFY2(caught.last().contains(QLatin1String("language")), qPrintable(caught.last()));

    // The menu's choice is the next run's.
    const std::optional<Language> other = choice == Language::Portuguese ? Language::Arabic : Language::Portuguese;
    {
        Windows w;
        choose(w, other);
        QCOMPARE(languages::current(), *other);
        QCOMPARE(w.f().session().language(), *other);
        choose(w, std::nullopt);
        QCOMPARE(languages::current(), languages::desktop());
        choose(w, Language::French);
        QCOMPARE(languages::current(), Language::French);
    }
    toolkit::SettingsFile::reloadUser();
    QCOMPARE(choices::language(), std::optional<Language>(Language::French));
}

void TestLanguageChoice::wholeGame_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<QuestionKind>("kind");
    for (Language l : {Language::English, Language::Portuguese, Language::Arabic})
        for (Edition e : quiz::kEditions)
            for (QuestionKind k : {QuestionKind::Countries, QuestionKind::Capitals})
                QTest::addRow("%s %s %s", quiz::languageKey(l).data(), quiz::editionKey(e).data(),
                              quiz::questionKindKey(k).data())
                    << l << e << k;
}

// Every question line of a whole game is the language's, never the French one; so are the
// start button, the end's lines and the names shown.
void TestLanguageChoice::wholeGame()
{
    QFETCH(Language, language);
    QFETCH(Edition, edition);
    QFETCH(QuestionKind, kind);
    Windows w;
    w.f().session().setEdition(edition);
    w.f().session().setQuestionKind(kind);
    choose(w, language);
    const quiz::Phrases &say = quiz::phrases(language);
    QCOMPARE(w.f().re_commencer->text(), utf8(say.start));
    w.press(w.f().re_commencer);
    QCOMPARE(w.f().re_commencer->text(), utf8(say.restart));
    std::set<int> asked;
    while (w.game().phase() == quiz::Phase::Asking) {
        const int n = w.asked();
        asked.insert(n);
        const QString line = w.f().question->caption();
        const bool capitals = kind == QuestionKind::Capitals;
        QCOMPARE(line, utf8(capitals ? quiz::capitalQuestion(n, edition, language) : quiz::questionLine(n, edition, language)));
        const QString french = utf8(capitals ? quiz::capitalQuestion(n, edition, Language::French)
                                             : quiz::questionLine(n, edition, Language::French));
        QVERIFY2(line != french, qPrintable(line));
        QVERIFY2(!line.contains(QLatin1String("Où")), qPrintable(line));
        w.clickDot(n);
        const QString name = w.f().nameLabel(n)->caption();
        QCOMPARE(name, utf8(capitals ? quiz::capitalName(n, edition, language) : quiz::caption(n, edition, language)));
    }
    QCOMPARE(asked.size(), quiz::editionCountries(edition).size());
    QCOMPARE(w.f().question->caption(), utf8(say.over));
    QCOMPARE(w.f().pays_a_voir->caption(), utf8(say.end));
    QVERIFY(w.f().essai->caption().startsWith(utf8(say.gameCount)));
}

void TestLanguageChoice::changeInEveryPhase_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<Language>("language");
    QTest::addColumn<Edition>("edition");
    const std::pair<const char *, const char *> phases[] = {
        {"not started", ""},
        {"asking", "start; right; wrong; right"},
        {"asking after a pass", "start; pass"},
        {"showing", "start; show; show"},
        {"finished", "start; right-to-end"},
        {"finished by showing", "start; show-to-end"},
    };
    for (const auto &[name, script] : phases)
        for (Language l : {Language::English, Language::Portuguese, Language::Arabic})
            for (Edition e : quiz::kEditions)
                QTest::addRow("%s, %s, %s", name, quiz::languageKey(l).data(), quiz::editionKey(e).data())
                    << QString::fromLatin1(script) << l << e;
}

// A change of language renames every name, the question, the country's line, the start
// button and the game's number as they show, and changes nothing of the game; back to French,
// the board is the French one it was.
void TestLanguageChoice::changeInEveryPhase()
{
    QFETCH(QString, script);
    QFETCH(Language, language);
    QFETCH(Edition, edition);
    Windows w;
    w.f().session().setEdition(edition);
    for (const QString &step : script.split(QLatin1String("; "), Qt::SkipEmptyParts)) {
        if (step == QLatin1String("start"))
            w.press(w.f().re_commencer);
        else if (step == QLatin1String("right"))
            w.clickDot(w.asked());
        else if (step == QLatin1String("wrong"))
            w.clickDot(w.otherWhiteDot());
        else if (step == QLatin1String("pass"))
            w.press(w.f().boutonPasse);
        else if (step == QLatin1String("show"))
            w.press(w.f().boutonVoir);
        else if (step == QLatin1String("right-to-end"))
            while (w.game().phase() == quiz::Phase::Asking)
                w.clickDot(w.asked());
        else if (step == QLatin1String("show-to-end"))
            while (w.game().phase() == quiz::Phase::Showing || w.game().phase() == quiz::Phase::Asking)
                w.press(w.f().boutonVoir);
    }
    const GameState before(w);
    const QString frenchQuestion = w.f().question->caption();
    const QString frenchCountry = w.f().pays_a_voir->caption();
    const QString frenchCount = w.f().essai->caption();
    const QString frenchStart = w.f().re_commencer->text();

    choose(w, language);
    QVERIFY(GameState(w) == before);
    expectNames(w, language);
    const quiz::Phrases &say = quiz::phrases(language);
    const quiz::Phase phase = w.game().phase();
    QCOMPARE(w.f().re_commencer->text(), utf8(phase == quiz::Phase::NotStarted ? say.start : say.restart));
    if (phase == quiz::Phase::Asking || phase == quiz::Phase::Showing) {
        const int n = w.asked();
        QCOMPARE(w.f().question->caption(), utf8(quiz::questionLine(n, edition, language)));
        QCOMPARE(w.f().pays_a_voir->caption().simplified(), utf8(quiz::caption(n, edition, language)).replace(QLatin1Char('\r'), QLatin1Char(' ')));
    }
    if (phase == quiz::Phase::Finished) {
        // Over by an answer, the line says so; over by showing, the last line stays, hidden.
        const int last = w.game().state().ordre.back();
        QCOMPARE(w.f().question->caption(), frenchQuestion == utf8(quiz::phrases(Language::French).over)
                                                ? utf8(say.over)
                                                : utf8(quiz::questionLine(last, edition, language)));
    }
    const int count = w.game().state().num_essai;
    QCOMPARE(w.f().essai->caption(), utf8(say.gameCount) + (count ? QString::number(count) : QString()));

    // The game goes on in the language.
    if (phase == quiz::Phase::Asking) {
        w.clickDot(w.asked());
        if (w.game().phase() == quiz::Phase::Asking)
            QCOMPARE(w.f().question->caption(), utf8(quiz::questionLine(w.asked(), edition, language)));
        return;
    }

    choose(w, Language::French);
    QVERIFY(GameState(w) == before);
    QCOMPARE(w.f().question->caption(), frenchQuestion);
    QCOMPARE(w.f().pays_a_voir->caption(), frenchCountry);
    QCOMPARE(w.f().essai->caption(), frenchCount);
    QCOMPARE(w.f().re_commencer->text(), frenchStart);
    expectNames(w, Language::French);
    for (int n : quiz::editionCountries(edition))
        QCOMPARE(w.f().nameLabel(n)->caption(), QString::fromUtf8(quiz::country(n, edition).caption));
}

void TestLanguageChoice::nothingLeftInFrench_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<bool>("playing");
    for (Language l : {Language::English, Language::Portuguese, Language::Arabic}) {
        QTest::addRow("%s, first look", quiz::languageKey(l).data()) << l << false;
        QTest::addRow("%s, playing", quiz::languageKey(l).data()) << l << true;
    }
}

// No text of the windows, the popup menu and its submenus, or the accessible tree stays as it
// was in French once the language is changed, but those that are the same in both.
void TestLanguageChoice::nothingLeftInFrench()
{
    QFETCH(Language, language);
    QFETCH(bool, playing);
    Windows w;
    if (playing) {
        w.press(w.f().re_commencer);
        w.clickDot(w.otherWhiteDot());
    }
    w.f().learning->refreshReview(); // as the menu counts it when it opens
    const QMap<QString, QString> french = shownTexts(w);
    choose(w, language);
    const QMap<QString, QString> shown = shownTexts(w);
    QStringList left;
    for (auto it = shown.cbegin(); it != shown.cend(); ++it)
        if (!it.value().isEmpty() && french.value(it.key()) == it.value() && !sameEverywhere(it.key(), it.value(), language))
            left << it.key() + QStringLiteral(" = ") + it.value();
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
    // And every one changes back.
    choose(w, Language::French);
    const QMap<QString, QString> back = shownTexts(w);
    QStringList changed;
    for (auto it = back.cbegin(); it != back.cend(); ++it)
        if (french.value(it.key()) != it.value())
            changed << it.key() + QStringLiteral(": ") + french.value(it.key()) + QStringLiteral(" -> ") + it.value();
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QLatin1Char('\n'))));
}

void TestLanguageChoice::helpInTheLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("opened");
    QTest::newRow("French") << Language::French << QStringLiteral("Quelmar.txt");
    QTest::newRow("English, which has its help") << Language::English << QStringLiteral("help/quelmar.en.txt");
    QTest::newRow("Arabic, which has a folder in its help's place") << Language::Arabic << QStringLiteral("Quelmar.txt");
    QTest::newRow("Portuguese, which has none") << Language::Portuguese << QStringLiteral("Quelmar.txt");
}

// F1 opens the help of the language shown, from the folder of the French one; the French one
// where the language has none that is a file.
void TestLanguageChoice::helpInTheLanguage()
{
    QFETCH(Language, language);
    QFETCH(QString, opened);
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("help/quelmar.ar.txt")); // a folder, not a help
    for (const QString &name : {QStringLiteral("Quelmar.txt"), QStringLiteral("help/quelmar.en.txt")}) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("aide\n");
    }
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    // Only this folder's helps: not the source tree's, which the build tree's program also finds.
    const QStringList places = helpfile::places();
    helpfile::places() = {dir.filePath(QStringLiteral("elsewhere/Quelmar.txt"))};
    harness::OpenRecorder opener;
    {
        Windows w;
        languages::apply(language);
        w.key(Qt::Key_F1);
        QCOMPARE(opener.calls.size(), 1);
        QCOMPARE(opener.calls.first().target, opened);
    }
    helpfile::places() = places;
    QDir::setCurrent(before);
}

void TestLanguageChoice::qtDialogsInTheLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("fr") << Language::French << QStringLiteral("Annuler");
    QTest::newRow("en") << Language::English << QStringLiteral("Cancel");
    QTest::newRow("pt") << Language::Portuguese << QStringLiteral("Cancelar");
    QTest::newRow("ar") << Language::Arabic << QStringLiteral("ألغِ");
}

// Qt's own file dialog, as the exports open it, speaks the language shown, French included.
void TestLanguageChoice::qtDialogsInTheLanguage()
{
    QFETCH(Language, language);
    QFETCH(QString, cancel);
    Windows w;
    choose(w, language);
    QFileDialog dialog(w.form1.get());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList texts;
    for (QAbstractButton *b : dialog.findChild<QDialogButtonBox *>()->buttons())
        texts << b->text().remove(QLatin1Char('&'));
    QVERIFY2(texts.contains(cancel), qPrintable(texts.join(QStringLiteral(", "))));
    // Portugal's word where Portugal's catalogue has one, not Brazil's.
    if (language == Language::Portuguese)
        QVERIFY2(texts.contains(QStringLiteral("Gravar")) && !texts.contains(QStringLiteral("Salvar")),
                 qPrintable(texts.join(QStringLiteral(", "))));
}

void TestLanguageChoice::countsInTheLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("entry");
    QTest::newRow("fr 0") << Language::French << 0 << QStringLiteral("Réviser (0 pays)");
    QTest::newRow("en 0") << Language::English << 0 << QStringLiteral("Review (0 countries)");
    QTest::newRow("en 1") << Language::English << 1 << QStringLiteral("Review (1 country)");
    // Portugal counts 0 with the plural, as English does; Brazil, Qt's default Portuguese, does not.
    QTest::newRow("pt 0") << Language::Portuguese << 0 << QStringLiteral("Rever (0 países)");
    QTest::newRow("pt 1") << Language::Portuguese << 1 << QStringLiteral("Rever (1 país)");
    QTest::newRow("pt 2") << Language::Portuguese << 2 << QStringLiteral("Rever (2 países)");
    // Arabic says one and two in words: the singular and the dual name their count themselves.
    QTest::newRow("ar 1") << Language::Arabic << 1 << QStringLiteral("مراجعة (بلد واحد)");
    QTest::newRow("ar 2") << Language::Arabic << 2 << QStringLiteral("مراجعة (بلدان اثنان)");
    QTest::newRow("ar 3") << Language::Arabic << 3 << QStringLiteral("مراجعة (3 بلدان)");
    QTest::newRow("ar 11") << Language::Arabic << 11 << QStringLiteral("مراجعة (11 بلدًا)");
}

// The review's entry, as the popup shows it when nothing is due, and its other counts.
void TestLanguageChoice::countsInTheLanguage()
{
    QFETCH(Language, language);
    QFETCH(int, count);
    QFETCH(QString, entry);
    Windows w;
    choose(w, language);
    if (count == 0) {
        QVERIFY(w.f().learning->forget()); // the games of the earlier tests
        w.f().learning->refreshReview();
        QCOMPARE(w.f().learning->reviewAction()->text(), entry);
    }
    QCOMPARE(QCoreApplication::translate("Learning", "Réviser (%n pays)", nullptr, count), entry);
}

QTEST_MAIN(TestLanguageChoice)
#include "tst_languagechoice.moc"
