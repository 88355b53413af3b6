// SPDX-License-Identifier: GPL-3.0-or-later
// What the questions ask: the "Questions" submenu, its remembering, the game of each kind in
// every edition and region (question lines, names, the right dot), and the flags.
#include "dotnavigator.h"
#include "capitals.h"
#include "explorecard.h"
#include "flagpicture.h"
#include "flags.h"
#include "harness.h"
#include "learning.h"
#include "progress.h"
#include "TImage.h"
#include "choicenames.h"
#include "questionmenu.h"
#include "regionmenu.h"
#include "warnings.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QTreeWidget>

using harness::Windows;
using quiz::Edition;
using quiz::QuestionKind;
using quiz::Region;

Q_DECLARE_METATYPE(Edition)
Q_DECLARE_METATYPE(QuestionKind)
Q_DECLARE_METATYPE(Region)

namespace {

// Opens the popup menu with the right button, then the submenu, and clicks the entry.
void choose(Windows &w, QuestionKind kind)
{
    w.click(QPoint(300, 400), Qt::RightButton);
    QMenu *menu = w.f().PopupMenu1;
    QVERIFY(menu->isVisible());
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(w.f().Questions1->menuAction()).center());
    QTRY_VERIFY(w.f().Questions1->isVisible());
    QTest::mouseClick(w.f().Questions1->windowHandle(), Qt::LeftButton, {},
                      w.f().Questions1->actionGeometry(w.f().Questions1->entry(kind)).center());
    QVERIFY(!menu->isVisible());
}

QString utf8(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

QString expectedLine(QuestionKind kind, int n, Edition e)
{
    switch (kind) {
    case QuestionKind::Countries:
        return (n == 50 || n == 51 ? QStringLiteral("Où sont ") : QStringLiteral("Où est ")) + QString::fromUtf8(quiz::country(n, e).question);
    case QuestionKind::Capitals:
        return QStringLiteral("Où est ") + utf8(quiz::capitalName(n, e)) + QStringLiteral(" ?");
    case QuestionKind::Flags:
        break;
    }
    return QStringLiteral("Où est le pays de ce drapeau ?");
}

QString expectedName(QuestionKind kind, int n, Edition e)
{
    return kind == QuestionKind::Capitals ? utf8(quiz::capitalName(n, e)) : QString::fromUtf8(quiz::country(n, e).caption);
}

bool flagsInstalled()
{
    return QFileInfo(flagdrawings::folder()).isDir();
}

} // namespace

class TestQuestions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { harness::quietPlatform(); }
    void init()
    {
        flagdrawings::folder() = QStringLiteral("/usr/share/iso-flags-svg/country-4x3");
        QFile::remove(harness::settingsFile());
    }
    void theMenu();
    void remembered_data();
    void remembered();
    void everyKind_data();
    void everyKind();
    void flagsRender();
    void flagOnTheBoard();
    void flagsMissing();
    void exploreWithTheKeyboard();
    void exploreInAGame();
    void recordKnowsTheKind();
};

void TestQuestions::theMenu()
{
    Windows w;
    QMenu &menu = *w.f().PopupMenu1;
    QCOMPARE(w.f().Questions1->title(), QStringLiteral("Questions"));
    QCOMPARE(menu.actions().indexOf(w.f().Questions1->menuAction()), menu.actions().indexOf(w.f().Region1->menuAction()) + 1);
    QStringList texts;
    for (QAction *a : w.f().Questions1->actions())
        texts << a->text();
    QCOMPARE(texts, (QStringList{"Les pays", "Les capitales", "Les drapeaux", "", "En cliquant sur la carte",
                                 "En écrivant le nom", "Parmi quatre noms", "", "Proposer les noms"}));
    QVERIFY(w.f().Questions1->entry(QuestionKind::Countries)->isChecked());
    // The design's game, and nothing of the other kinds made.
    QVERIFY(!w.f().capitalMarks() && !w.f().flag());
    choose(w, QuestionKind::Capitals);
    QVERIFY(w.f().Questions1->entry(QuestionKind::Capitals)->isChecked());
    QVERIFY(!w.f().Questions1->entry(QuestionKind::Countries)->isChecked());
    QCOMPARE(w.f().session().questionKind(), QuestionKind::Capitals);
    QCOMPARE(w.name(1)->caption(), QStringLiteral("Niamey"));
}

void TestQuestions::remembered_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QuestionKind>("kind");
    QTest::addColumn<int>("warnings");
    QTest::newRow("pays") << QByteArray("pays") << QuestionKind::Countries << 0;
    QTest::newRow("capitales") << QByteArray("capitales") << QuestionKind::Capitals << 0;
    QTest::newRow("drapeaux") << QByteArray("drapeaux") << QuestionKind::Flags << 0;
    QTest::newRow("garbled") << QByteArray("Capitales\x01\xff") << QuestionKind::Countries << 1;
    QTest::newRow("empty") << QByteArray("") << QuestionKind::Countries << 1;
}

// A value written by an earlier run, or by anyone: a kind, or the countries with one warning.
void TestQuestions::remembered()
{
    QFETCH(QByteArray, value);
    QFETCH(QuestionKind, kind);
    QFETCH(int, warnings);
    harness::settingsHome();
    QDir().mkpath(QFileInfo(harness::settingsFile()).path());
    QFile file(harness::settingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[General]\nquestions=" + value + "\n");
    file.close();
    WarningCatcher caught;
    toolkit::SettingsFile::reloadUser();
    Quelmar program;
    TForm1 &form = program.window();
    QCOMPARE(form.session().questionKind(), kind);
    QVERIFY(form.Questions1->entry(kind)->isChecked());
    QCOMPARE(caught.count(), warnings);
    QCOMPARE(form.nameLabel(3)->caption(), kind == QuestionKind::Capitals ? QStringLiteral("Bamako") : QStringLiteral("Mali"));
    QFile::remove(harness::settingsFile());
}

void TestQuestions::everyKind_data()
{
    QTest::addColumn<QuestionKind>("kind");
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<Region>("region");
    for (QuestionKind kind : quiz::kQuestionKinds)
        for (Edition e : quiz::kEditions)
            for (Region r : quiz::kRegions)
                QTest::addRow("%s %s %s", quiz::questionKindKey(kind).data(), quiz::editionKey(e).data(),
                              quiz::regionKey(r).data())
                    << kind << e << r;
}

// A whole game: each question's line, the first answered wrong (the right dot red with its
// name), then each found on its dot; for flags, the flag of the country asked.
void TestQuestions::everyKind()
{
    QFETCH(QuestionKind, kind);
    QFETCH(Edition, edition);
    QFETCH(Region, region);
    if (kind == QuestionKind::Flags && !flagsInstalled())
        QSKIP("iso-flags-svg is not installed");
    Windows w;
    w.f().session().setEdition(edition);
    w.f().session().chooseRegion(region);
    w.f().session().chooseQuestionKind(kind);
    harness::run(w, QStringLiteral("start"));
    const int length = int(quiz::regionCountries(region, edition).size());
    QCOMPARE(w.game().gameLength(), length);
    for (int p = 1; p <= length; ++p) {
        const int n = w.asked();
        QCOMPARE(w.f().question->caption(), expectedLine(kind, n, edition));
        if (kind == QuestionKind::Flags) {
            QVERIFY(w.f().flag() && w.f().flag()->isVisible());
            QCOMPARE(w.f().flag()->country(), n);
        }
        if (p == 1 && length > 1) {
            harness::run(w, QStringLiteral("wrong"));
            QCOMPARE(w.dot(n)->brushColor(), QColor(Qt::red));
            QVERIFY(w.name(n)->isVisible());
            QCOMPARE(w.name(n)->caption(), expectedName(kind, n, edition));
            continue;
        }
        harness::run(w, QStringLiteral("right"));
        QCOMPARE(w.dot(n)->brushColor(), QColor(Qt::green));
    }
    QCOMPARE(w.f().question->caption(), QStringLiteral("Le jeu est terminé."));
    QCOMPARE(w.dotsOf(Qt::green), length - (length > 1));
    if (kind == QuestionKind::Flags)
        QVERIFY(w.f().flag()->isVisible()); // the last flag stays until the next question
}

// Each of the 54 flags draws from the installed package, whole and sharp at 1x and 2x.
void TestQuestions::flagsRender()
{
    if (!flagsInstalled())
        QSKIP("iso-flags-svg is not installed");
    QVERIFY(flagdrawings::available());
    for (int n = 1; n <= quiz::kMaxCountry; ++n)
        for (qreal ratio : {1.0, 2.0}) {
            const QImage image = flagdrawings::picture(n, FlagPicture::kFlagSize, ratio).convertToFormat(QImage::Format_RGB32);
            QCOMPARE(image.size(), FlagPicture::kFlagSize * ratio);
            // Drawn, not the grey of a drawing that could not be read: several colours, none grey
            // in every corner.
            std::set<QRgb> colours;
            for (int y = 0; y < image.height(); y += 3)
                for (int x = 0; x < image.width(); x += 3)
                    colours.insert(image.pixel(x, y));
            QVERIFY2(colours.size() >= 2, qPrintable(QString::fromLatin1(quiz::flagCode(n).data())));
            QVERIFY2(!colours.contains(qRgb(0xC0, 0xC0, 0xC0)) || colours.size() > 2, qPrintable(QString::number(n)));
            QVERIFY(!quiz::flagDescription(n).empty());
        }
    // Kept: asked again, the same picture.
    QCOMPARE(flagdrawings::picture(7, FlagPicture::kFlagSize, 1).cacheKey(), flagdrawings::picture(7, FlagPicture::kFlagSize, 1).cacheKey());
}

// The flag lies in the sea, over no dot or label the game shows, with its outline; a screen
// reader hears its description, which never names the country.
void TestQuestions::flagOnTheBoard()
{
    if (!flagsInstalled())
        QSKIP("iso-flags-svg is not installed");
    Windows w;
    w.f().session().setEdition(Edition::Today);
    choose(w, QuestionKind::Flags);
    harness::run(w, QStringLiteral("start"));
    FlagPicture *flag = w.f().flag();
    QVERIFY(flag && flag->isVisible());
    QVERIFY(flag->width() >= 64 && flag->height() >= 48);
    for (QWidget *other : w.f().findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (other != flag && other != static_cast<QWidget *>(w.f().Image1) && other->isVisible())
            QVERIFY2(!other->geometry().intersects(flag->geometry()), qPrintable(other->objectName()));
    const QImage shot = w.f().grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    QCOMPARE(QColor(shot.pixel(int(flag->x() * ratio), int((flag->y() + 30) * ratio))), QColor(0x40, 0x40, 0x40));
    for (int n : quiz::editionCountries(Edition::Today)) {
        const QString description = utf8(quiz::flagDescription(n)).toLower();
        for (QString name : {QString::fromUtf8(quiz::country(n, Edition::Today).caption), utf8(quiz::capitalName(n, Edition::Today))})
            QVERIFY2(!description.contains(name.replace(QLatin1Char('\r'), QLatin1Char(' ')).toLower()), qPrintable(name));
    }
    QCOMPARE(flag->accessibleDescription(), utf8(quiz::flagDescription(w.asked())));
    QAccessibleInterface *seen = QAccessible::queryAccessibleInterface(flag);
    QVERIFY(seen && seen->role() == QAccessible::Graphic);
    QCOMPARE(seen->text(QAccessible::Description), utf8(quiz::flagDescription(w.asked())));
    QCOMPARE(w.f().question->accessibleDescription(), utf8(quiz::flagDescription(w.asked())));
    // A wrong answer: the right dot red with its country's name; the flag stays.
    const int asked = w.asked();
    harness::run(w, QStringLiteral("wrong"));
    QCOMPARE(w.name(asked)->caption(), QString::fromUtf8(quiz::country(asked, Edition::Today).caption));
    QCOMPARE(flag->country(), w.asked());
    // Another kind: the board's first look, without the flag.
    choose(w, QuestionKind::Countries);
    QVERIFY(!flag->isVisible());
}

// Without the package's folder the entry is disabled and says why; one warning, however often
// the menu opens; a remembered choice of flags gives the countries.
void TestQuestions::flagsMissing()
{
    QTemporaryDir empty;
    flagdrawings::folder() = empty.path() + QStringLiteral("/none");
    WarningCatcher caught;
    {
        Windows w;
        for (int i = 0; i < 3; ++i) {
            w.click(QPoint(300, 400), Qt::RightButton);
            QVERIFY(w.f().PopupMenu1->isVisible());
            w.f().PopupMenu1->hide();
        }
        QAction *entry = w.f().Questions1->entry(QuestionKind::Flags);
        QVERIFY(!entry->isEnabled());
        QVERIFY(entry->statusTip().contains(QStringLiteral("iso-flags-svg")));
        QVERIFY(w.f().Questions1->entry(QuestionKind::Capitals)->isEnabled());
        QCOMPARE(caught.count(), 1);
        QVERIFY(caught.last().contains(QStringLiteral("iso-flags-svg")));
        w.f().session().chooseQuestionKind(QuestionKind::Flags); // remembered, as another run may have
    }
    toolkit::SettingsFile::reloadUser();
    Quelmar program;
    TForm1 &form = program.window();
    QCOMPARE(form.session().questionKind(), QuestionKind::Countries);
    QCOMPARE(caught.count(), 1);
}

// Three countries explored with the keyboard alone, "Répondre au clavier" off: the menu key, the
// entry, the arrows and Enter; Escape ends it and the board is as it was.
void TestQuestions::exploreWithTheKeyboard()
{
    Windows w;
    const QStringList namesBefore = [&] {
        QStringList shown;
        for (int n : w.game().boardCountries())
            shown << QString::number(w.name(n)->isVisible());
        return shown;
    }();
    w.key(Qt::Key_Menu);
    QMenu *menu = w.f().PopupMenu1;
    QTRY_VERIFY(menu->isVisible());
    for (int i = 0; i < 30 && menu->activeAction() != w.f().Explorer1; ++i)
        QTest::keyClick(menu, Qt::Key_Down);
    QCOMPARE(menu->activeAction(), w.f().Explorer1);
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(!menu->isVisible());
    QVERIFY(w.f().exploring());
    std::set<int> seen;
    for (Qt::Key step : {Qt::Key_Left, Qt::Key_Down, Qt::Key_Right}) {
        TShape *ringed = w.f().keys()->current();
        QVERIFY(ringed && ringed->hasFocus());
        QTest::keyClick(ringed, step);
        ringed = w.f().keys()->current();
        QTest::keyClick(ringed, Qt::Key_Return);
        const int n = w.f().countryOf(ringed);
        QVERIFY(w.f().card() && w.f().card()->isVisible());
        QCOMPARE(w.f().card()->country(), n);
        const QString name = QString::fromUtf8(quiz::country(n).caption).replace(QLatin1Char('\r'), QLatin1Char(' '));
        QCOMPARE(w.f().card()->name->text(), name);
        QVERIFY(w.f().card()->capital->text().contains(utf8(quiz::capitalName(n, Edition::Africa1993))));
        QVERIFY(w.f().card()->region->text().contains(choicenames::region(quiz::regionOf(n))));
        QVERIFY(ringed->accessibleDescription().startsWith(name));
        seen.insert(n);
    }
    QCOMPARE(seen.size(), std::size_t(3));
    QCOMPARE(w.f().re_commencer->text(), QStringLiteral("&Commencer")); // no game ran
    QTest::keyClick(w.f().keys()->current(), Qt::Key_Escape);
    QVERIFY(!w.f().exploring());
    QVERIFY(!w.f().Explorer1->isChecked());
    QVERIFY(!w.f().card()->isVisible());
    QVERIFY(!w.f().keys()->isOn());
    QStringList namesAfter;
    for (int n : w.game().boardCountries())
        namesAfter << QString::number(w.name(n)->isVisible());
    QCOMPARE(namesAfter, namesBefore);
}

// Exploring in the middle of a game answers nothing and leaves the game where it stood, every
// dot shown its card, grey ones too; "Commencer" ends it and starts a game as usual.
void TestQuestions::exploreInAGame()
{
    Windows w;
    w.f().session().chooseRegion(Region::South);
    harness::run(w, QStringLiteral("start wrong"));
    const harness::GameSnapshot before(w);
    w.f().Explorer1->trigger();
    QVERIFY(!w.f().boutonPasse->isEnabled());
    w.clickDot(1); // Niger, outside the region
    QCOMPARE(w.f().card()->country(), 1);
    w.clickDot(w.asked());
    QCOMPARE(w.f().card()->country(), w.asked());
    QVERIFY(harness::GameSnapshot(w) == before);
    w.f().Explorer1->trigger();
    QVERIFY(harness::GameSnapshot(w) == before);
    QVERIFY(w.f().boutonPasse->isEnabled());
    QVERIFY(!w.dot(1)->isEnabled());
    harness::run(w, QStringLiteral("right"));
    w.f().Explorer1->trigger();
    w.press(w.f().re_commencer);
    QVERIFY(!w.f().exploring());
    QCOMPARE(w.f().Nbrreussi->caption(), QStringLiteral("0"));
    QCOMPARE(w.f().question->caption(), expectedLine(QuestionKind::Countries, w.asked(), Edition::Africa1993));
}

// Each answer is kept with its kind: a capital missed is to review among the capitals only, and
// "Mes progrès" shows the game's kind and switches to another.
void TestQuestions::recordKnowsTheKind()
{
    for (const char *suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(harness::recordFile() + QLatin1String(suffix));
    Windows w;
    w.f().session().chooseRegion(Region::South);
    w.f().session().chooseQuestionKind(QuestionKind::Capitals);
    harness::run(w, QStringLiteral("start wrong right*4"));
    QCOMPARE(w.f().question->caption(), QStringLiteral("Le jeu est terminé."));
    QAction *review = w.f().learning->reviewAction();
    QCOMPARE(review->text(), QStringLiteral("Réviser (1 pays)"));
    w.f().session().chooseQuestionKind(QuestionKind::Countries);
    QCOMPARE(review->text(), QStringLiteral("Réviser (0 pays)"));

    w.f().learning->showProgress();
    ProgressWindow *progress = w.f().learning->progressWindow();
    QCOMPARE(progress->shownKind(), QuestionKind::Countries);
    const auto legends = [progress] {
        QStringList texts;
        for (QLabel *l : progress->legend)
            texts << l->text();
        return texts.join(QStringLiteral(" | "));
    };
    QVERIFY2(legends().contains(QStringLiteral("jamais demandé : 53 pays")), qPrintable(legends()));
    QCOMPARE(progress->games->topLevelItemCount(), 0);
    progress->questions->setCurrentIndex(int(QuestionKind::Capitals));
    QVERIFY2(legends().contains(QStringLiteral("à revoir : 1 pays")), qPrintable(legends()));
    QVERIFY2(legends().contains(QStringLiteral("en cours : 4 pays")), qPrintable(legends()));
    QCOMPARE(progress->games->topLevelItemCount(), 1);
    progress->close();

    // The review of capitals asks the capital missed.
    w.f().session().chooseQuestionKind(QuestionKind::Capitals);
    QCOMPARE(review->text(), QStringLiteral("Réviser (1 pays)"));
    review->trigger();
    QCOMPARE(w.game().gameLength(), 1);
    QCOMPARE(w.game().gameKind(), quiz::GameKind::Review);
    QCOMPARE(w.f().question->caption(), expectedLine(QuestionKind::Capitals, w.asked(), Edition::Africa1993));
}

QTEST_MAIN(TestQuestions)
#include "tst_questions.moc"
