// SPDX-License-Identifier: GPL-3.0-or-later
// "Ma classe" in the real main window, against a real PostgreSQL the test starts: the entry
// shows for a teacher's login only, the window fills without the main window ever waiting,
// text from the server is shown safely, and the export reads back. Skips where PostgreSQL
// cannot be started.
#include "Unit1.h"
#include "classroom.h"
#include "classserver.h"
#include "classwindow.h"
#include "choicenames.h"
#include "editionmenu.h"
#include "fixtures.h"
#include "harness.h"
#include "gamesession.h"
#include "languages.h"
#include "learning.h"
#include "pgcluster.h"
#include "progress.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QSqlQuery>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <sys/stat.h>

class TestClassWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void pupilSeesNoClass();
    void olderRecordIsSentOnceMigrated();
    void teacherSeesTheClass();
    void byKeyboardAndScreenReader();
    void exportsSafely();

private:
    void join(const QString &user, const QString &secret);
    // The main window, drawn, with its link to the server running.
    harness::Program window();
    // The teacher's main window with "Ma classe" open and read once.
    ClassWindow *openClass(TForm1 &form);

    PgCluster pg_;
    QString noServer_;
    std::unique_ptr<QTemporaryDir> home_;
    QString hostile_;
};

void TestClassWindow::initTestCase()
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
        noServer_ = QStringLiteral("Qt's PostgreSQL driver is not installed (libqt6sql6-psql)");
    else if (!pg_.start(&noServer_))
        noServer_.prepend(QStringLiteral("PostgreSQL cannot be started here: "));
    if (!noServer_.isEmpty())
        return;
    // A class name of 10,000 characters with quotes, a newline, a tab, a bell and an escape.
    hostile_ = QStringLiteral("CM1 '\"\n\t\a\x1b[31m<b>gras</b>%s") + QString(10000 - 29, QLatin1Char('x'));
    pg_.admin(QStringLiteral("CREATE ROLE lea LOGIN PASSWORD 'lea-secret' IN ROLE quelmar_eleve;"
                             "CREATE ROLE tom LOGIN PASSWORD 'tom-secret' IN ROLE quelmar_eleve;"
                             "CREATE ROLE noe LOGIN PASSWORD 'noe-secret' IN ROLE quelmar_eleve;"
                             "CREATE ROLE m_roux LOGIN PASSWORD 'roux-secret' IN ROLE quelmar_enseignant;"
                             "INSERT INTO quelmar.classes VALUES ('CM2 Roux', 'm_roux', '{lea,tom}'), ($hostile$%1$hostile$, 'm_roux', '{tom}')")
                  .arg(hostile_));
    // Léa knows Algeria (four rights in a row, the last today); Tom missed it twice.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QString rows;
    for (int i = 0; i < 4; ++i)
        rows += QStringLiteral("%1(gen_random_uuid(), 'lea', '00000000-0000-4000-8000-000000000001', %2, 53, %3, '1993-2011', 'full', 1, 'right', 900)")
                    .arg(rows.isEmpty() ? QString() : QStringLiteral(","))
                    .arg(now - 20 * 86400000LL)
                    .arg(now - (3 - i) * 60000LL - (i < 3 ? 20 * 86400000LL : 0));
    for (int i = 0; i < 2; ++i)
        rows += QStringLiteral(",(gen_random_uuid(), 'tom', '00000000-0000-4000-8000-000000000002', %1, 53, %2, '1993-2011', 'full', 1, 'wrong', 900)")
                    .arg(now - 86400000LL)
                    .arg(now - 86400000LL + i * 1000);
    pg_.admin(QStringLiteral("INSERT INTO quelmar.answers (id, pupil, game, game_started, game_length, at, edition, kind, country, outcome,"
                             " think_ms) VALUES ") + rows);
}

void TestClassWindow::init()
{
    if (!noServer_.isEmpty())
        QSKIP(qPrintable(noServer_));
    home_ = std::make_unique<QTemporaryDir>();
    qputenv("XDG_DATA_HOME", home_->filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home_->filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("PGSYSCONFDIR", home_->path().toLocal8Bit());
}

void TestClassWindow::join(const QString &user, const QString &secret)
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

harness::Program TestClassWindow::window()
{
    harness::Program form;
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    // The first round may be over before the link is looked at: wait for what it leaves.
    if (!QTest::qWaitFor([&] { return form->classroom->classLink() && form->classroom->classLink()->reached(); }, 15000))
        return nullptr;
    return form;
}

void TestClassWindow::pupilSeesNoClass()
{
    join(QStringLiteral("lea"), QStringLiteral("lea-secret"));
    auto form = window();
    QVERIFY(form);
    QVERIFY(form->classroom->classLink()->reached());
    QVERIFY(!form->classroom->classAction()->isVisible());
    form->classroom->showClass();
    QVERIFY(!form->classroom->classWindow());
}

// A record of an earlier version migrates while the game goes on; the link starts once it
// is done, and sends every one of its answers.
void TestClassWindow::olderRecordIsSentOnceMigrated()
{
    join(QStringLiteral("noe"), QStringLiteral("noe-secret"));
    const QString path = home_->filePath(QStringLiteral("data/Quelmar/progres.sqlite"));
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        for (const QString &statement : fixtures::statements(QStringLiteral("record-v4.sql")))
            QVERIFY2(q.exec(statement), qPrintable(statement));
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
    const QString before = pg_.admin(QStringLiteral("SELECT count(*) FROM quelmar.answers WHERE pupil = 'noe'"));
    auto form = window();
    QVERIFY(form);
    QTRY_COMPARE_WITH_TIMEOUT(form->learning->record().unsentCount(), 0, 15000);
    QCOMPARE(pg_.admin(QStringLiteral("SELECT count(*) FROM quelmar.answers WHERE pupil = 'noe'")).toInt(), before.toInt() + 18);
}

void TestClassWindow::teacherSeesTheClass()
{
    join(QStringLiteral("m_roux"), QStringLiteral("roux-secret"));
    auto form = window();
    QVERIFY(form);
    QAction *entry = form->classroom->classAction();
    QVERIFY(entry->isVisible());
    QVERIFY(form->findChild<QMenu *>() == nullptr || form->findChild<QMenu *>()->actions().contains(entry));
    entry->trigger();
    ClassWindow *w = form->classroom->classWindow();
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QTRY_VERIFY2_WITH_TIMEOUT(w->classBox->count() == 2, qPrintable(w->status->text()), 10000);
    // The classes sort as text: the hostile one first, shown on one line, escaped, cut short.
    const QString shown = w->classBox->itemText(w->classBox->findData(hostile_));
    QVERIFY2(shown.size() < 100, qPrintable(shown));
    QVERIFY(!shown.contains(QLatin1Char('\n')) && !shown.contains(QChar(27)) && !shown.contains(QChar(7)));
    QVERIFY2(shown.contains(QLatin1String("\\x0a")) && shown.contains(QLatin1String("<b>gras</b>")), qPrintable(shown));

    w->classBox->setCurrentIndex(w->classBox->findData(QStringLiteral("CM2 Roux")));
    QTRY_VERIFY_WITH_TIMEOUT(w->pupils->topLevelItemCount() == 2 && w->pupils->topLevelItem(0)->text(0) == QLatin1String("lea")
                                 && w->pupils->topLevelItem(0)->text(3) == QLatin1String("1"),
                             10000);
    QCOMPARE(w->pupils->topLevelItem(1)->text(0), QStringLiteral("tom"));
    QCOMPARE(w->pupils->topLevelItem(1)->text(5), QStringLiteral("1")); // Algeria to review
    QCOMPARE(w->missed->topLevelItemCount(), 1);
    QCOMPARE(w->missed->topLevelItem(0)->text(1), QStringLiteral("2"));
    // Half the class knows Algeria: the middle colour of the map.
    QCOMPARE(w->map->rows()[0].level, record::Level::InProgress);
    const QList<QByteArray> lines = w->csv().split('\n');
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines[1].startsWith("CM2 Roux,lea,1,"));
    QCOMPARE(lines[0], QByteArray("classe,élève,parties,dernière activité,acquis,en cours,à revoir\r"));
    QCOMPARE(w->missed->topLevelItem(0)->text(0), QStringLiteral("Niger"));
    // In another language: the countries' names and the export's columns.
    languages::apply(quiz::Language::Arabic);
    {
        const auto french = qScopeGuard([] { languages::apply(quiz::Language::French); });
        QCOMPARE(w->missed->topLevelItem(0)->text(0), QStringLiteral("النيجر"));
        QCOMPARE(w->editionBox->itemText(w->editionBox->findData(int(quiz::Edition::Today))), choicenames::edition(quiz::Edition::Today));
        QVERIFY(!w->editionBox->itemText(0).contains(QLatin1String("Afrique")));
        const QList<QByteArray> arabic = w->csv().split('\n');
        QCOMPARE(arabic[0], QStringLiteral("الصف,التلميذ,الألعاب,آخر نشاط,مكتسبة,قيد التعلم,للمراجعة\r").toUtf8());
        QVERIFY(arabic[1].startsWith("CM2 Roux,lea,1,"));
    }
    QCOMPARE(w->csv(), lines.join('\n'));

    // A refresh goes out and comes back while the main window keeps answering.
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(w->refreshButton, Qt::LeftButton);
    QVERIFY2(clock.elapsed() < 200, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(w->status->text(), QStringLiteral("Lecture des réponses de la classe..."));
    QTRY_VERIFY2_WITH_TIMEOUT(w->status->text().startsWith(QStringLiteral("2 élèves")), qPrintable(w->status->text()), 10000);
}

ClassWindow *TestClassWindow::openClass(TForm1 &form)
{
    form.classroom->classAction()->trigger();
    ClassWindow *w = form.classroom->classWindow();
    if (!w || !QTest::qWaitForWindowExposed(w)
        || !QTest::qWaitFor([w] { return w->pupils->topLevelItemCount() > 0 && w->status->text().contains(QLatin1String("ms")); }, 10000))
        return nullptr;
    return w;
}

// Every control is reached by Tab and named for a screen reader; Alt and a label's letter go to
// its field; a choice made with the arrows reads the class again; Escape closes. The window
// opens on the kind of question the game asks and the way it is answered.
void TestClassWindow::byKeyboardAndScreenReader()
{
    join(QStringLiteral("m_roux"), QStringLiteral("roux-secret"));
    auto form = window();
    QVERIFY(form);
    form->session().setQuestionKind(quiz::QuestionKind::Capitals);
    form->session().setAnswerWay(quiz::AnswerWay::Choose);
    ClassWindow *w = openClass(*form);
    QVERIFY(w);
    QCOMPARE(w->kindBox->currentData().toInt(), int(quiz::QuestionKind::Capitals));
    QCOMPARE(w->wayBox->currentText(), QStringLiteral("Parmi quatre noms"));
    QVERIFY(!w->fromEdit->isEnabled() && !w->toEdit->isEnabled());
    const int pupils = w->pupils->topLevelItemCount(); // the first class's

    QList<QWidget *> wanted{w->classBox, w->editionBox, w->regionBox, w->kindBox, w->wayBox, w->datesBox, w->pupils,
                            w->missed,   w->refreshButton, w->exportButton, w->closeButton};
    QSet<QWidget *> reached;
    w->classBox->setFocus();
    for (int i = 0; i < 40 && reached.size() < wanted.size(); ++i) {
        if (wanted.contains(QApplication::focusWidget()))
            reached.insert(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (QWidget *c : wanted) {
        QVERIFY2(reached.contains(c), qPrintable(c->objectName()));
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(c);
        QVERIFY(a);
        QVERIFY2(!a->text(QAccessible::Name).isEmpty(), qPrintable(c->objectName()));
    }
    // A list of choices says its choice as its name; its label reaches the reader as the label
    // it is labelled by.
    for (QWidget *field : std::initializer_list<QWidget *>{w->classBox, w->editionBox, w->regionBox, w->kindBox, w->wayBox,
                                                            w->fromEdit, w->toEdit}) {
        const auto labels = QAccessible::queryAccessibleInterface(field)->relations(QAccessible::Label);
        QVERIFY2(!labels.isEmpty() && !labels[0].first->text(QAccessible::Name).isEmpty(), qPrintable(field->objectName()));
    }
    const auto kindLabel = QAccessible::queryAccessibleInterface(w->kindBox)->relations(QAccessible::Label);
    QCOMPARE(kindLabel[0].first->text(QAccessible::Name).remove(QLatin1Char('&')), QStringLiteral("Questions :"));

    QTest::keyClick(w, Qt::Key_Q, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), w->kindBox);
    QTest::keyClick(w->kindBox, Qt::Key_Up);
    QCOMPARE(w->kindBox->currentData().toInt(), int(quiz::QuestionKind::Countries));
    QCOMPARE(w->status->text(), QStringLiteral("Lecture des réponses de la classe..."));
    QTRY_VERIFY_WITH_TIMEOUT(w->status->text().contains(QLatin1String(" ms")), 10000);
    // Léa's and Tom's answers were clicks: back to the clicks with the way's letter, and the
    // class is read again.
    QTest::keyClick(w, Qt::Key_M, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), w->wayBox);
    QTest::keyClick(w->wayBox, Qt::Key_Home);
    QCOMPARE(w->wayBox->currentData().toInt(), int(quiz::AnswerWay::Click));
    QTRY_VERIFY_WITH_TIMEOUT(w->status->text().contains(QLatin1String(" ms")), 10000);
    // The dates are turned on from the keyboard, and the class read between them.
    QTest::keyClick(w, Qt::Key_E, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), w->datesBox);
    QTest::keyClick(w->datesBox, Qt::Key_Space);
    QVERIFY(w->datesBox->isChecked() && w->fromEdit->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(w->status->text().contains(QLatin1String(" ms")), 10000);
    QCOMPARE(w->pupils->topLevelItemCount(), pupils);

    // A change of language says everything again and keeps what was chosen and shown.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(w, &change);
    QCOMPARE(w->kindBox->currentData().toInt(), int(quiz::QuestionKind::Countries));
    QCOMPARE(w->kindBox->currentText(), QStringLiteral("Les pays"));
    QVERIFY(w->datesBox->isChecked());
    QCOMPARE(w->pupils->topLevelItemCount(), pupils);
    QCOMPARE(w->pupils->headerItem()->text(0), QStringLiteral("Élève"));

    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(!w->isVisible());
}

// The export goes through the safe save: a pipe in the file's place is refused and left as it
// was; a plain file gets the table the window shows.
void TestClassWindow::exportsSafely()
{
    join(QStringLiteral("m_roux"), QStringLiteral("roux-secret"));
    auto form = window();
    QVERIFY(form);
    ClassWindow *w = openClass(*form);
    QVERIFY(w);
    const QString pipe = home_->filePath(QStringLiteral("classe.csv"));
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    w->exportTo(pipe);
    QVERIFY(QFileInfo(pipe).isSymLink() || !QFileInfo(pipe).isFile());
    QVERIFY2(!w->status->text().startsWith(QStringLiteral("Exporté")), qPrintable(w->status->text()));
    const QString file = home_->filePath(QStringLiteral("ma-classe.csv"));
    w->exportTo(file);
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), w->csv());
    QVERIFY2(w->status->text().startsWith(QStringLiteral("Exporté")), qPrintable(w->status->text()));

    // Right to left, a path reads whole and in its order inside the message, refused or written.
    languages::apply(quiz::Language::Arabic);
    const auto french = qScopeGuard([] { languages::apply(quiz::Language::French); });
    for (const QString &path : {pipe, file}) {
        w->exportTo(path);
        QVERIFY2(w->status->text().contains(QChar(0x2068) + path + QChar(0x2069)), qPrintable(w->status->text()));
    }
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestClassWindow test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_classwindow.moc"
