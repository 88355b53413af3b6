// SPDX-License-Identifier: GPL-3.0-or-later
// Homework against a real PostgreSQL the test starts, in the real program: the teacher sets a
// piece of work in "Devoirs", a pupil of the class sees it in the popup, plays it and is marked
// done (once, even with the server away meanwhile), the teacher sees it done; a pupil of another
// class can neither read nor write it through psql; the server refuses bad work. Skips where
// PostgreSQL cannot be started.
#include "Unit1.h"
#include "choices.h"
#include "classroom.h"
#include "classserver.h"
#include "classwindow.h"
#include "gamesession.h"
#include "harness.h"
#include "homework.h"
#include "homeworkwindow.h"
#include "pgcluster.h"
#include "popupmenu.h"
#include "quelmar.h"

#include <QAction>
#include <QApplication>
#include <QSqlError>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

class TestHomework : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void setPlayedAndSeenDone();
    void serverAwayWhilePlaying();
    void otherClassSeesNothing();
    void refused_data();
    void refused();

private:
    void join(const QString &user, const QString &secret);
    harness::Program program();
    // A direct connection as a login, as a school's machine makes it.
    QSqlDatabase as(const QString &user, const QString &secret);
    // The teacher sets West Africa's capitals, at most 3 errors, due in three days; its id.
    QString setWest(int maxErrors = 3);
    // The game the session plays, answered right from start to end.
    static void playRight(TForm1 &form);

    PgCluster pg_;
    QString noServer_;
    std::unique_ptr<QTemporaryDir> home_;
};

void TestHomework::initTestCase()
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
        noServer_ = QStringLiteral("Qt's PostgreSQL driver is not installed (libqt6sql6-psql)");
    else if (!pg_.start(&noServer_))
        noServer_.prepend(QStringLiteral("PostgreSQL cannot be started here: "));
    if (!noServer_.isEmpty())
        return;
    pg_.admin(QStringLiteral("CREATE ROLE lea LOGIN PASSWORD 'lea-secret' IN ROLE quelmar_eleve;"
                             "CREATE ROLE tom LOGIN PASSWORD 'tom-secret' IN ROLE quelmar_eleve;"
                             "CREATE ROLE noe LOGIN PASSWORD 'noe-secret' IN ROLE quelmar_eleve;"
                             "CREATE ROLE m_roux LOGIN PASSWORD 'roux-secret' IN ROLE quelmar_enseignant;"
                             "CREATE ROLE m_petit LOGIN PASSWORD 'petit-secret' IN ROLE quelmar_enseignant;"
                             "INSERT INTO quelmar.classes VALUES ('CM2 Roux', 'm_roux', '{lea,tom}'), ('CM1 vide', 'm_roux', '{}'),"
                             " ('CE2 Petit', 'm_petit', '{noe}')"));
    // The school's file run again keeps the work and its marks.
    QString out;
    QVERIFY2(pg_.psqlFile(QStringLiteral(QUELMAR_SOURCE_DIR "/classroom/classe.sql"), &out), qPrintable(out));
}

void TestHomework::init()
{
    if (!noServer_.isEmpty())
        QSKIP(qPrintable(noServer_));
    home_ = std::make_unique<QTemporaryDir>();
    qputenv("XDG_DATA_HOME", home_->filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home_->filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("PGSYSCONFDIR", home_->path().toLocal8Bit());
    pg_.admin(QStringLiteral("DELETE FROM quelmar.homework"));
}

void TestHomework::cleanup()
{
    for (const QString &name : QSqlDatabase::connectionNames())
        if (name.startsWith(QLatin1String("homework-test")))
            QSqlDatabase::removeDatabase(name);
    qunsetenv("PGSERVICEFILE");
    qunsetenv("PGPASSFILE");
}

void TestHomework::join(const QString &user, const QString &secret)
{
    QFile s(home_->filePath(QStringLiteral("pg_service.conf")));
    QVERIFY(s.open(QIODevice::WriteOnly | QIODevice::Truncate));
    s.write(QStringLiteral("[quelmar]\nhost=127.0.0.1\nport=%1\ndbname=quelmar\nuser=%2\n").arg(pg_.port()).arg(user).toUtf8());
    s.close();
    QFile p(home_->filePath(QStringLiteral("pgpass")));
    QVERIFY(p.open(QIODevice::WriteOnly | QIODevice::Truncate));
    p.write(QStringLiteral("127.0.0.1:*:quelmar:%1:%2\n").arg(user, secret).toUtf8());
    p.close();
    p.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    qputenv("PGSERVICEFILE", s.fileName().toLocal8Bit());
    qputenv("PGPASSFILE", p.fileName().toLocal8Bit());
}

harness::Program TestHomework::program()
{
    harness::Program form;
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    if (!QTest::qWaitFor([&] { return form->classroom->classLink() && form->classroom->classLink()->reached(); }, 15000))
        return nullptr;
    return form;
}

QSqlDatabase TestHomework::as(const QString &user, const QString &secret)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("homework-test-") + user);
    db.setHostName(QStringLiteral("127.0.0.1"));
    db.setPort(pg_.port());
    db.setDatabaseName(QStringLiteral("quelmar"));
    db.setUserName(user);
    db.setPassword(secret);
    if (!db.open())
        qWarning("%s", qPrintable(db.lastError().text()));
    return db;
}

QString TestHomework::setWest(int maxErrors)
{
    QSqlDatabase db = as(QStringLiteral("m_roux"), QStringLiteral("roux-secret"));
    record::Work w;
    w.className = QStringLiteral("CM2 Roux");
    w.region = quiz::Region::West;
    w.question = quiz::QuestionKind::Capitals;
    w.maxErrors = maxErrors;
    w.due = QDate::currentDate().addDays(3);
    QString why;
    if (record::setWork(db, w, &why) != record::WorkProblem::None)
        qWarning("%s", qPrintable(why));
    return pg_.admin(QStringLiteral("SELECT id FROM quelmar.homework ORDER BY created DESC LIMIT 1"));
}

void TestHomework::playRight(TForm1 &form)
{
    GameSession &session = form.session();
    int asked = 0;
    const auto c = QObject::connect(&session, &GameSession::questionPut, [&](int n) { asked = n; });
    session.start();
    for (int i = 0; i < 60 && session.phase() != quiz::Phase::Finished && asked; ++i)
        session.answer(asked);
    QObject::disconnect(c);
}

// The teacher sets it through the window, by keys; the pupil sees it first in the popup, plays
// it, and the teacher sees who did it and who has not started.
void TestHomework::setPlayedAndSeenDone()
{
    join(QStringLiteral("m_roux"), QStringLiteral("roux-secret"));
    {
        auto form = program();
        QVERIFY(form);
        QVERIFY(QTest::qWaitFor([&] { return form->classroom->classAction()->isVisible(); }, 10000));
        form->classroom->showClass();
        ClassWindow *classWindow = form->classroom->classWindow();
        QVERIFY(QTest::qWaitFor([&] { return classWindow->classBox->count() == 2; }, 10000));
        QTest::mouseClick(classWindow->homeworkButton, Qt::LeftButton);
        HomeworkWindow *w = classWindow->homeworkWindow();
        QVERIFY(w && w->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->classBox->setCurrentIndex(w->classBox->findData(QStringLiteral("CM2 Roux")));
        QVERIFY(QTest::qWaitFor([&] { return !w->reading(); }, 10000));
        QVERIFY(w->status->text().contains(QLatin1String(" ms")));
        w->regionBox->setCurrentIndex(w->regionBox->findData(int(quiz::Region::West)));
        w->kindBox->setCurrentIndex(w->kindBox->findData(int(quiz::QuestionKind::Capitals)));
        w->errorsBox->setValue(2);
        // Every field is reached by its access letter.
        QTest::keyClick(w, Qt::Key_P, Qt::AltModifier);
        QVERIFY(w->dueEdit->hasFocus() || w->dueEdit->isAncestorOf(QApplication::focusWidget()));
        // A day past is refused here, with its message, and nothing goes to the server.
        w->dueEdit->setDate(QDate::currentDate().addDays(-1));
        QTest::keyClick(w, Qt::Key_N, Qt::AltModifier);
        QTRY_COMPARE(w->status->text(), HomeworkWindow::problemText(record::WorkProblem::DueInPast)); // the button flashes first
        QCOMPARE(pg_.admin(QStringLiteral("SELECT count(*) FROM quelmar.homework")), QStringLiteral("0"));
        w->dueEdit->setDate(QDate::currentDate().addDays(7));
        QTest::keyClick(w, Qt::Key_N, Qt::AltModifier);
        QVERIFY(QTest::qWaitFor([&] { return w->work->topLevelItemCount() == 1; }, 10000));
        QCOMPARE(w->status->text().isEmpty(), false);
        QCOMPARE(w->work->topLevelItem(0)->text(4), QStringLiteral("lea, tom"));
        QVERIFY(w->csv().contains("pas commencé"));
    }
    join(QStringLiteral("lea"), QStringLiteral("lea-secret"));
    {
        auto form = program();
        QVERIFY(form);
        QAction *entry = form->classroom->homeworkAction();
        QVERIFY(QTest::qWaitFor([&] { return entry->isVisible(); }, 10000));
        QVERIFY2(entry->text().startsWith(QStringLiteral("Devoir\u00a0: Afrique de l'Ouest, les capitales — pour ")), qPrintable(entry->text()));
        // First in the popup, after the help's key.
        const auto entries = form->PopupMenu1->actions();
        QCOMPARE(entries.indexOf(entry), 1);
        entry->trigger();
        QCOMPARE(form->session().region(), quiz::Region::West);
        QCOMPARE(form->session().questionKind(), quiz::QuestionKind::Capitals);
        QCOMPARE(choices::region(), quiz::Region::All); // for this game only
        playRight(*form);
        QCOMPARE(form->session().phase(), quiz::Phase::Finished);
        QVERIFY(QTest::qWaitFor([&] { return pg_.admin(QStringLiteral("SELECT count(*) FROM quelmar.homework_done WHERE pupil = 'lea'")) == QLatin1String("1"); }, 10000));
        QVERIFY(QTest::qWaitFor([&] { return !entry->isVisible(); }, 5000));
    }
    // Tom plays a game of West Africa's capitals on another machine, and misses one.
    QString out;
    QVERIFY2(pg_.psqlAs(QStringLiteral("tom"), QStringLiteral("tom-secret"),
                        QStringLiteral("INSERT INTO quelmar.answers (id, game, game_started, game_length, at, edition, kind, country,"
                                       " outcome, think_ms, question) VALUES (gen_random_uuid(), gen_random_uuid(), %1, 16, %1, '1993-2011',"
                                       " 'region', 20, 'wrong', 900, 'capitales')")
                            .arg(QDateTime::currentMSecsSinceEpoch()),
                        &out),
             qPrintable(out));
    QSqlDatabase db = as(QStringLiteral("m_roux"), QStringLiteral("roux-secret"));
    const record::WorkView view = record::readWorkView(db, QStringLiteral("CM2 Roux"));
    QVERIFY2(view.error.isEmpty(), qPrintable(view.error));
    QCOMPARE(view.work.size(), 1);
    QCOMPARE(view.work[0].done, QStringList{QStringLiteral("lea")});
    QCOMPARE(view.work[0].tried, QStringList{QStringLiteral("tom")});
    QVERIFY(view.work[0].notStarted.isEmpty());
}

// The work is known on the machine; the server stops while the pupil plays: the mark waits in
// the record and reaches the server once, however many times it is sent.
void TestHomework::serverAwayWhilePlaying()
{
    const QString id = setWest(0);
    join(QStringLiteral("tom"), QStringLiteral("tom-secret"));
    auto form = program();
    QVERIFY(form);
    QAction *entry = form->classroom->homeworkAction();
    QVERIFY(QTest::qWaitFor([&] { return entry->isVisible(); }, 10000));
    pg_.stop(QStringLiteral("fast"));
    entry->trigger();
    playRight(*form);
    record::Record &r = form->learning->record();
    QCOMPARE(record::waitingMarks(r).size(), 1);
    QVERIFY(!entry->isVisible()); // done here, whatever the server knows yet
    form->classroom->homework().sync();
    QTest::qWait(500);
    QCOMPARE(record::waitingMarks(r).size(), 1);
    QVERIFY(pg_.startServer());
    form->classroom->classLink()->soon();
    QVERIFY(QTest::qWaitFor([&] { return record::waitingMarks(r).isEmpty(); }, 20000));
    // Sent again, as a machine that lost the answer would: still one mark.
    QSqlDatabase db = as(QStringLiteral("tom"), QStringLiteral("tom-secret"));
    QVERIFY(record::sendDone(db, {{id, 1}, {id, 2}}));
    QCOMPARE(pg_.admin(QStringLiteral("SELECT count(*) FROM quelmar.homework_done WHERE pupil = 'tom'")), QStringLiteral("1"));
}

// Noé, of another class, reads none of it and writes no mark for it, nor work of his own.
void TestHomework::otherClassSeesNothing()
{
    const QString id = setWest();
    QVERIFY(!id.isEmpty());
    QString out;
    QVERIFY2(pg_.psqlAs(QStringLiteral("noe"), QStringLiteral("noe-secret"), QStringLiteral("SELECT count(*) FROM quelmar.homework"), &out), qPrintable(out));
    QCOMPARE(out, QStringLiteral("0"));
    QVERIFY(!pg_.psqlAs(QStringLiteral("noe"), QStringLiteral("noe-secret"),
                        QStringLiteral("INSERT INTO quelmar.homework_done (work, at) VALUES ('%1', 1)").arg(id), &out));
    QVERIFY(!pg_.psqlAs(QStringLiteral("noe"), QStringLiteral("noe-secret"),
                        QStringLiteral("INSERT INTO quelmar.homework_done (work, pupil, at) VALUES ('%1', 'lea', 1)").arg(id), &out));
    QVERIFY(!pg_.psqlAs(QStringLiteral("noe"), QStringLiteral("noe-secret"),
                        QStringLiteral("INSERT INTO quelmar.homework (class, edition, region, question, answer, goal, due)"
                                       " VALUES ('CE2 Petit', 'today', 'all', 'pays', 'click', 'learnt', current_date)"), &out));
    QVERIFY(pg_.psqlAs(QStringLiteral("noe"), QStringLiteral("noe-secret"), QStringLiteral("SELECT count(*) FROM quelmar.homework_done"), &out));
    QCOMPARE(out, QStringLiteral("0"));
    // Nor does the other class's teacher see it, or change it.
    QVERIFY(pg_.psqlAs(QStringLiteral("m_petit"), QStringLiteral("petit-secret"), QStringLiteral("SELECT count(*) FROM quelmar.homework"), &out));
    QCOMPARE(out, QStringLiteral("0"));
    QVERIFY(pg_.psqlAs(QStringLiteral("m_petit"), QStringLiteral("petit-secret"), QStringLiteral("DELETE FROM quelmar.homework"), &out));
    QCOMPARE(pg_.admin(QStringLiteral("SELECT count(*) FROM quelmar.homework")), QStringLiteral("1"));
    // A pupil of the class marks only himself.
    QVERIFY(!pg_.psqlAs(QStringLiteral("tom"), QStringLiteral("tom-secret"),
                        QStringLiteral("INSERT INTO quelmar.homework_done (work, pupil, at) VALUES ('%1', 'lea', 1)").arg(id), &out));
}

void TestHomework::refused_data()
{
    QTest::addColumn<QString>("teacher");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("region");
    QTest::addColumn<int>("maxErrors");
    QTest::addColumn<int>("inDays");
    QTest::addColumn<int>("problem");
    const int west = int(quiz::Region::West), none = int(record::WorkProblem::None);
    QTest::newRow("accepted") << "m_roux" << "CM2 Roux" << west << 16 << 0 << none;
    QTest::newRow("due yesterday") << "m_roux" << "CM2 Roux" << west << 3 << -1 << int(record::WorkProblem::DueInPast);
    QTest::newRow("empty class") << "m_roux" << "CM1 vide" << west << 3 << 2 << int(record::WorkProblem::EmptyClass);
    QTest::newRow("more errors than countries") << "m_roux" << "CM2 Roux" << west << 17 << 2 << int(record::WorkProblem::GoalImpossible);
    QTest::newRow("not the class's teacher") << "m_petit" << "CM2 Roux" << west << 3 << 2 << int(record::WorkProblem::NotTeacher);
    QTest::newRow("no such class") << "m_roux" << "CM3" << west << 3 << 2 << int(record::WorkProblem::NotTeacher);
}

// Refused by the server even when the program's own check is skipped, each for its reason, and
// each reason has its message.
void TestHomework::refused()
{
    QFETCH(QString, teacher);
    QFETCH(QString, className);
    QFETCH(int, region);
    QFETCH(int, maxErrors);
    QFETCH(int, inDays);
    QFETCH(int, problem);
    QSqlDatabase db = as(teacher, teacher == QLatin1String("m_roux") ? QStringLiteral("roux-secret") : QStringLiteral("petit-secret"));
    record::Work w;
    w.className = className;
    w.region = quiz::Region(region);
    w.maxErrors = maxErrors;
    w.due = QDate::currentDate().addDays(inDays);
    QString why;
    QCOMPARE(int(record::setWork(db, w, &why)), problem);
    QVERIFY(!HomeworkWindow::problemText(record::WorkProblem(problem)).isEmpty());
    QCOMPARE(pg_.admin(QStringLiteral("SELECT count(*) FROM quelmar.homework")), problem == int(record::WorkProblem::None) ? QStringLiteral("1") : QStringLiteral("0"));
}

QTEST_MAIN(TestHomework)
#include "tst_homework.moc"
