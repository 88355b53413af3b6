// SPDX-License-Identifier: GPL-3.0-or-later
// Learning that lasts, through the real window: games leave exactly their answers in the
// record, "Réviser" asks exactly the countries due, "Mes progrès" shows them and exports them,
// forgetting asks first, and a record that cannot be used never stops play.
#include "gamesession.h"
#include "harness.h"
#include "learning.h"
#include "progress.h"
#include "warnings.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTreeWidget>

#include <set>
#include <sys/stat.h>

using harness::Windows;

namespace {

// What the file holds, read through a connection of the test's own.
QStringList rowsOf(const QString &select)
{
    QStringList rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(harness::recordFile());
        if (db.open()) {
            QSqlQuery q(db);
            q.exec(select);
            while (q.next()) {
                QStringList fields;
                for (int i = 0; i < q.record().count(); ++i)
                    fields << q.value(i).toString();
                rows << fields.join(QLatin1Char(' '));
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return rows;
}

// Plays a script and writes down, for each step that answers, the country and the outcome.
QStringList playNoting(Windows &w, const QString &script)
{
    QStringList noted;
    for (const QString &step : scriptSteps(script)) {
        const int asked = w.asked();
        const bool answering = w.game().phase() == quiz::Phase::Asking || w.game().phase() == quiz::Phase::Showing;
        harness::run(w, step);
        if (step == QLatin1String("start") || step == QLatin1String("settled") || !answering)
            continue;
        const char *outcome = step == QLatin1String("right") ? "right" : step == QLatin1String("wrong") ? "wrong"
                              : step == QLatin1String("pass")  ? "passed"
                                                               : "shown";
        noted << QStringLiteral("%1 %2").arg(asked).arg(QLatin1String(outcome));
    }
    return noted;
}

// Answers the dialog the window opened.
template <typename Dialog, typename Answer>
void answerDialog(QWidget *window, Answer answer)
{
    Dialog *d = nullptr;
    QTRY_VERIFY((d = window->findChild<Dialog *>()) && d->isVisible());
    answer(d);
}


} // namespace

class TestProgress : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { harness::quietPlatform(); }
    void init() { harness::removeRecord(); }
    void gamesLeaveTheirAnswers();
    void reviewAsksTheDue();
    void progressWindowShowsTwoGames();
    void exportWritesTheTable();
    void clearingAsksFirst();
    void eachWayItsOwnProgress();
    void unusableRecord_data();
    void unusableRecord();
};

void TestProgress::gamesLeaveTheirAnswers()
{
    QStringList expected;
    {
        Windows w;
        expected += playNoting(w, QStringLiteral("start right wrong pass right settled"));
        expected += playNoting(w, QStringLiteral("start show pass*52"));
        QCOMPARE(w.game().phase(), quiz::Phase::Finished);
    }
    QCOMPARE(rowsOf(QStringLiteral("SELECT country, outcome FROM answers ORDER BY id")), expected);
    QCOMPARE(rowsOf(QStringLiteral("SELECT kind, edition, length, rights, errors, passes, ended IS NOT NULL FROM games ORDER BY id")),
             (QStringList{"full 1993-2011 53 2 1 1 0", "full 1993-2011 53 0 1 52 1"}));
    // The answers of each game point to it, each with the time its question was up.
    QCOMPARE(rowsOf(QStringLiteral("SELECT game, COUNT(*) FROM answers GROUP BY game")), (QStringList{"1 4", "2 53"}));
    QCOMPARE(rowsOf(QStringLiteral("SELECT COUNT(*) FROM answers WHERE think_ms < 0 OR at < 1700000000000")), QStringList{"0"});
}

void TestProgress::reviewAsksTheDue()
{
    Windows w;
    QAction *review = w.f().learning->reviewAction();
    w.f().learning->refreshReview();
    QCOMPARE(review->text(), QStringLiteral("Réviser (0 pays)"));
    QVERIFY(!review->isEnabled());
    // Three found at once wait for tomorrow; the wrong, passed and shown ones are due now.
    std::set<int> missed;
    harness::run(w, QStringLiteral("start"));
    for (int i = 0; i < 3; ++i)
        harness::run(w, QStringLiteral("right"));
    for (int i = 0; i < 5; ++i) {
        missed.insert(w.asked());
        harness::run(w, QStringLiteral("wrong"));
    }
    while (w.game().phase() == quiz::Phase::Asking) {
        missed.insert(w.asked());
        harness::run(w, QStringLiteral("pass"));
    }
    QCOMPARE(int(missed.size()), 50);
    // The count is read when the menu opens.
    w.click(QPoint(600, 500), Qt::RightButton);
    QCOMPARE(review->text(), QStringLiteral("Réviser (50 pays)"));
    QVERIFY(review->isEnabled());
    w.f().PopupMenu1->hide();
    review->trigger();
    QCOMPARE(w.game().gameKind(), quiz::GameKind::Review);
    const auto &list = w.game().gameCountries();
    QCOMPARE(std::set<int>(list.begin(), list.end()), missed);
    // Each found now moves on; the rest stay due.
    for (int i = 0; i < 50; ++i)
        harness::run(w, i < 20 ? QStringLiteral("right") : QStringLiteral("pass"));
    w.f().learning->refreshReview();
    QCOMPARE(review->text(), QStringLiteral("Réviser (30 pays)"));
    QCOMPARE(rowsOf(QStringLiteral("SELECT kind, length, rights, passes FROM games WHERE id = 2")), QStringList{"review 50 20 30"});
}

void TestProgress::progressWindowShowsTwoGames()
{
    Windows w;
    std::set<int> missed; // in the last game: found in the one before counts for nothing now
    for (int game = 0; game < 2; ++game) {
        missed.clear();
        harness::run(w, QStringLiteral("start"));
        for (int i = 0; w.game().phase() == quiz::Phase::Asking; ++i) {
            if (i % 10 == 3)
                missed.insert(w.asked());
            harness::run(w, i % 10 == 3 ? QStringLiteral("wrong") : QStringLiteral("right"));
        }
    }
    ProgressWindow *p = harness::openProgress(w);
    QVERIFY(p && p->isVisible());
    QVERIFY(w.f().isEnabled()); // the main window stays usable behind it
    QCOMPARE(p->games->topLevelItemCount(), 2);
    QCOMPARE(p->chart->percents().size(), 2);
    QCOMPARE(p->games->topLevelItem(0)->text(1), QStringLiteral("partie complète"));
    // Every country asked twice; those the last game missed are to review.
    int toReview = 0;
    for (const record::CountryProgress &row : p->map->rows()) {
        QCOMPARE(row.asked, 2);
        QCOMPARE(row.level == record::Level::ToReview, missed.count(row.country) == 1);
        toReview += row.level == record::Level::ToReview;
    }
    QCOMPARE(p->legend[1]->text(), QStringLiteral("à revoir : %1 pays").arg(toReview));
    QVERIFY(p->figures->text().contains(QStringLiteral("Parties jouées : 2, dont 2 terminées")));
    // The dots are painted in their level's colour, at the screen's density.
    const QImage img = p->map->grab().toImage();
    for (const record::CountryProgress &row : p->map->rows()) {
        const quiz::Country &c = quiz::country(row.country);
        const QPoint centre = QPoint(c.dotLeft + 4, c.dotTop + 8) * img.devicePixelRatio();
        QVERIFY2(QColor(img.pixel(centre)) == progress::levelColour(row.level), qPrintable(QString::number(row.country)));
    }
    // An answer shows at once in the open window.
    harness::run(w, QStringLiteral("start pass"));
    QTRY_COMPARE(p->games->topLevelItemCount(), 3);
    // Escape closes it; the menu opens it again with the keyboard.
    QTest::keyClick(p, Qt::Key_Escape);
    QVERIFY(!p->isVisible());
    QVERIFY(!p->accessibleName().isEmpty() || !p->windowTitle().isEmpty());
    for (QWidget *named : std::initializer_list<QWidget *>{p->map, p->chart, p->games})
        QVERIFY(!named->accessibleName().isEmpty());
}

void TestProgress::exportWritesTheTable()
{
    Windows w;
    harness::run(w, QStringLiteral("start right wrong pass"));
    ProgressWindow *p = harness::openProgress(w);
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("classe.csv"));
    QTest::mouseClick(p->exportButton, Qt::LeftButton);
    answerDialog<QFileDialog>(p, [file](QFileDialog *d) {
        d->selectFile(file);
        QMetaObject::invokeMethod(d, "accept");
    });
    QFile csv(file);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(csv.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1 + quiz::kCountryCount);
    QCOMPARE(lines[0], QStringLiteral("pays,questions,réponses,demandé,juste,faux,dernière fois,niveau"));
    QCOMPARE(lines.filter(QStringLiteral(",pays,en cliquant sur la carte,")).size(), quiz::kCountryCount);
    QCOMPARE(lines.filter(QStringLiteral(",1,1,0,")).size(), 1);
    QCOMPARE(lines.filter(QStringLiteral(",1,0,1,")).size(), 2);
    QVERIFY(p->status->text().contains(file));
    // A place that cannot be written says so and leaves nothing behind.
    WarningCatcher warnings;
    QTRY_VERIFY(!p->findChild<QFileDialog *>());
    QTest::mouseClick(p->exportButton, Qt::LeftButton);
    answerDialog<QFileDialog>(p, [&out](QFileDialog *d) {
        d->selectFile(out.filePath(QStringLiteral("no-such-folder/classe.csv")));
        QMetaObject::invokeMethod(d, "accept");
    });
    QCOMPARE(warnings.count(), 1);
    QVERIFY(p->status->text().startsWith(QStringLiteral("Impossible")));
    // A named pipe in the file's place is neither written through, which would hang, nor replaced.
    const QString pipe = out.filePath(QStringLiteral("tube.csv"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    p->exportTo(pipe);
    QCOMPARE(warnings.count(), 2);
    QVERIFY(p->status->text().contains(pipe));
    struct stat st {};
    QVERIFY(::lstat(QFile::encodeName(pipe).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
}

void TestProgress::clearingAsksFirst()
{
    Windows w;
    harness::run(w, QStringLiteral("start wrong wrong"));
    ProgressWindow *p = harness::openProgress(w);
    QTest::mouseClick(p->clearButton, Qt::LeftButton);
    answerDialog<QMessageBox>(p, [](QMessageBox *m) { QTest::keyClick(m, Qt::Key_Escape); });
    QCOMPARE(rowsOf(QStringLiteral("SELECT COUNT(*) FROM answers")), QStringList{"2"});
    QTRY_VERIFY(!p->findChild<QMessageBox *>());
    QTest::mouseClick(p->clearButton, Qt::LeftButton);
    answerDialog<QMessageBox>(p, [](QMessageBox *m) {
        for (QAbstractButton *b : m->buttons())
            if (b->text() == QLatin1String("Effacer"))
                b->click();
    });
    QCOMPARE(rowsOf(QStringLiteral("SELECT COUNT(*) FROM answers")), QStringList{"0"});
    QCOMPARE(p->games->topLevelItemCount(), 0);
    QCOMPARE(w.f().learning->reviewAction()->text(), QStringLiteral("Réviser (0 pays)"));
    // The game goes on, recorded afresh.
    harness::run(w, QStringLiteral("right"));
    QCOMPARE(rowsOf(QStringLiteral("SELECT COUNT(*) FROM answers")), QStringList{"1"});
}

// Answers clicked and written keep apart: the game is recorded with the session's way, and the
// review and the window follow the way chosen, as they follow the kind of question.
void TestProgress::eachWayItsOwnProgress()
{
    Windows w;
    QAction *review = w.f().learning->reviewAction();
    harness::run(w, QStringLiteral("start wrong wrong right"));
    GameSession &session = w.f().session();
    session.setAnswerWay(quiz::AnswerWay::Write);
    // Told by the session: nothing is due yet for the names written.
    QCOMPARE(review->text(), QStringLiteral("Réviser (0 pays)"));
    QVERIFY(!review->isEnabled());
    harness::run(w, QStringLiteral("start"));
    session.answerNamed(true); // as the board does with a name written right
    QCOMPARE(rowsOf(QStringLiteral("SELECT answer, COUNT(*) FROM answers GROUP BY answer")), (QStringList{"click 3", "write 1"}));
    QCOMPARE(rowsOf(QStringLiteral("SELECT answer FROM games ORDER BY id")), (QStringList{"click", "write"}));

    ProgressWindow *p = harness::openProgress(w);
    QCOMPARE(p->shownWay(), quiz::AnswerWay::Write);
    QCOMPARE(p->ways->currentText(), QStringLiteral("En écrivant le nom"));
    QCOMPARE(p->games->topLevelItemCount(), 1);
    QCOMPARE(p->map->counts()[int(record::Level::ToReview)], 0);
    // By the keyboard: its access letter, then up to the clicks.
    QTest::keyClick(p, Qt::Key_M, Qt::AltModifier);
    QVERIFY(p->ways->hasFocus());
    QTest::keyClick(p->ways, Qt::Key_Up);
    QCOMPARE(p->shownWay(), quiz::AnswerWay::Click);
    QCOMPARE(p->games->topLevelItemCount(), 1);
    QCOMPARE(p->map->counts()[int(record::Level::ToReview)], 2);
    QCOMPARE(p->games->topLevelItem(0)->text(2), QStringLiteral("1 sur 53"));
    // The game's way, chosen again, shows again; the clicked misses are due by clicks only.
    session.setAnswerWay(quiz::AnswerWay::Choose);
    QCOMPARE(p->shownWay(), quiz::AnswerWay::Choose);
    QCOMPARE(p->games->topLevelItemCount(), 0);
    session.setAnswerWay(quiz::AnswerWay::Click);
    QCOMPARE(review->text(), QStringLiteral("Réviser (2 pays)"));
    QCOMPARE(p->map->counts()[int(record::Level::ToReview)], 2);
}

void TestProgress::unusableRecord_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("recording");
    QTest::newRow("garbage") << "garbage" << true;
    QTest::newRow("a folder") << "folder" << false;
}

// Play goes on with a warning; a bad file is kept aside, a folder left in place.
void TestProgress::unusableRecord()
{
    QFETCH(QString, kind);
    QFETCH(bool, recording);
    QDir().mkpath(harness::dataHome() + QStringLiteral("/Quelmar"));
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(harness::recordFile()));
    } else {
        QFile f(harness::recordFile());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(3000, 'x'));
    }
    WarningCatcher warnings;
    Windows w;
    harness::run(w, QStringLiteral("start right wrong pass*51"));
    QCOMPARE(w.game().phase(), quiz::Phase::Finished);
    QCOMPARE(warnings.count(), 1);
    ProgressWindow *p = harness::openProgress(w);
    QCOMPARE(p->status->isVisible(), !recording);
    QCOMPARE(p->exportButton->isEnabled(), recording);
    QCOMPARE(p->games->topLevelItemCount(), recording ? 1 : 0);
    const QStringList left = QDir(harness::dataHome() + QStringLiteral("/Quelmar")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    if (recording)
        QCOMPARE(left.filter(QStringLiteral("progres.sqlite.damaged-")).size(), 1);
    else
        QVERIFY(QFileInfo(harness::recordFile()).isDir());
    QCOMPARE(warnings.count(), 1);
}

QTEST_MAIN(TestProgress)
#include "tst_progress.moc"
