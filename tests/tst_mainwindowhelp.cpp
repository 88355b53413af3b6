// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's help file, from the menu, F1 and any folder, and its web address, each
// handed to the desktop's opener, and the opener's URL for each kind of target.
#include "harness.h"
#include "helpfile.h"

#include <QDesktopServices>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/stat.h>

using harness::OpenRecorder;
using harness::Windows;

class TestMainWindowHelp : public QObject {
    Q_OBJECT
private slots:
    void helpFromMenuAndKey();
    void helpFromAnyFolder_data();
    void helpFromAnyFolder();
    void webAddress();
    void desktopOpenerTargets_data();
    void desktopOpenerTargets();
};

// Reaches the help by two routes, one click in the popup menu and two presses of F1, hence three
// calls, all with the same target and the main window as owner.
void TestMainWindowHelp::helpFromMenuAndKey()
{
    Windows w;
    OpenRecorder opened;
    w.click(QPoint(300, 400), Qt::RightButton);
    QMenu *menu = w.f().PopupMenu1;
    QVERIFY(menu->isVisible());
    // The popup is a window of its own, so the click goes to its handle, and actionGeometry gives
    // the entry's place in the menu's own coordinates.
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(w.f().Aide1).center());
    QVERIFY(!menu->isVisible());
    w.key(Qt::Key_F1);
    w.key(Qt::Key_F1);
    QCOMPARE(opened.calls.size(), 3); // each request goes to the desktop anew
    for (const auto &call : opened.calls) {
        QCOMPARE(call.target, helpfile::current());
        QCOMPARE(call.owner, static_cast<QWidget *>(&w.f()));
    }
}

void TestMainWindowHelp::helpFromAnyFolder_data()
{
    QTest::addColumn<QString>("here");     // what is Quelmar.txt in the current folder: "file", "none", "pipe"
    QTest::addColumn<QString>("places");   // "default", or the fallbacks: "missing", "temp" (a real file)
    QTest::addColumn<QString>("expected"); // what reaches the opener: "bare", "source", "temp" or "nothing"
    QTest::newRow("in the current folder") << "file" << "default" << "bare";
    QTest::newRow("current folder first, over an installed one") << "file" << "temp" << "bare";
    QTest::newRow("none here: the build tree's") << "none" << "default" << "source";
    QTest::newRow("none here: the first place that exists") << "none" << "missing temp" << "temp";
    QTest::newRow("none anywhere") << "none" << "missing" << "nothing";
    QTest::newRow("a pipe here is never handed on") << "pipe" << "default" << "source";
}

// Each row sets up a current folder and a list of fallback places, presses F1 during a game, then
// checks what reached the opener and that the game and the number of windows did not change.
void TestMainWindowHelp::helpFromAnyFolder()
{
    QFETCH(QString, here);
    QFETCH(QString, places);
    QFETCH(QString, expected);
    QTemporaryDir current, elsewhere;
    // A named pipe has the right name but is no regular file; opening one to read can block until
    // something writes to it.
    if (here == QLatin1String("pipe"))
        QCOMPARE(mkfifo(QFile::encodeName(current.filePath(QStringLiteral("Quelmar.txt"))).constData(), 0600), 0);
    if (here == QLatin1String("file"))
        QVERIFY(QFile::copy(QStringLiteral(QUELMAR_SOURCE_DIR "/Quelmar.txt"), current.filePath(QStringLiteral("Quelmar.txt"))));
    const QString temp = elsewhere.filePath(QStringLiteral("Quelmar.txt"));
    QVERIFY(QFile::copy(QStringLiteral(QUELMAR_SOURCE_DIR "/Quelmar.txt"), temp));
    // A copy, since places() hands out the very list that is changed below.
    const QStringList savedPlaces = helpfile::places();
    if (places != QLatin1String("default")) {
        helpfile::places().clear();
        // The order of the words is the order of the places: "missing temp" puts a path that does
        // not exist first and the real file second, so the second must be chosen.
        for (const QString &p : places.split(QLatin1Char(' ')))
            helpfile::places() << (p == QLatin1String("temp") ? temp : elsewhere.filePath(QStringLiteral("none/Quelmar.txt")));
    }
    const QString cwd = QDir::currentPath();
    QVERIFY(QDir::setCurrent(current.path()));
    {
        // This block destroys the window and the recorder before the current folder and the places
        // are put back.
        Windows w;
        OpenRecorder opened;
        // One right answer gives the snapshot a game under way to compare, not just the initial
        // state.
        w.press(w.f().re_commencer);
        w.clickDot(w.asked());
        const harness::GameSnapshot before(w);
        const int windows = int(QApplication::topLevelWidgets().size());
        // Expected warnings are announced before the key press that causes them. QTest also fails
        // the row if an announced message does not come, so these lines check the warnings too.
        if (expected == QLatin1String("nothing"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^no help file: ")));
        if (here == QLatin1String("pipe"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^ignoring .*Quelmar.txt: not a regular file")));
        w.key(Qt::Key_F1);
        if (expected == QLatin1String("nothing")) {
            QVERIFY(opened.calls.isEmpty()); // never a path that does not exist
        } else {
            QCOMPARE(opened.calls.size(), 1);
            const QString target = opened.calls[0].target;
            // The bare name is compared as text, because being relative is the point. The other
            // paths are compared in canonical form, since links or ".." can spell one file in
            // several ways.
            if (expected == QLatin1String("bare"))
                QCOMPARE(target, QStringLiteral("Quelmar.txt"));
            else if (expected == QLatin1String("temp"))
                QCOMPARE(QFileInfo(target).canonicalFilePath(), QFileInfo(temp).canonicalFilePath());
            else
                QCOMPARE(QFileInfo(target).canonicalFilePath(),
                         QFileInfo(QStringLiteral(QUELMAR_SOURCE_DIR "/Quelmar.txt")).canonicalFilePath());
            // A bare name is resolved against the current folder, so this check has to run before
            // that folder is restored.
            QVERIFY(QFileInfo(target).isFile());
        }
        QVERIFY(harness::GameSnapshot(w) == before);
        QCOMPARE(int(QApplication::topLevelWidgets().size()), windows); // no message of our own
    }
    // The current folder and the places belong to the whole process; the next row counts on
    // finding them as they were.
    QDir::setCurrent(cwd);
    helpfile::places() = savedPlaces;
}

// Opening the address must leave the game alone: the score still shows the one right answer given
// at the start.
void TestMainWindowHelp::webAddress()
{
    Windows w;
    OpenRecorder opened;
    w.press(w.f().re_commencer);
    w.clickDot(w.asked());
    const harness::GameSnapshot before(w);
    const QPoint label = harness::centreOf(w.f().Label4);

    // Pressed on the label, released elsewhere: not a click.
    QTest::mousePress(w.win(), Qt::LeftButton, {}, label);
    QTest::mouseRelease(w.win(), Qt::LeftButton, {}, QPoint(300, 400));
    QCOMPARE(opened.calls.size(), 0);

    w.click(label);
    QCOMPARE(opened.calls.size(), 1);
    QCOMPARE(opened.calls[0].target, QStringLiteral("https://quelmar.example"));
    QCOMPARE(opened.calls[0].owner, static_cast<QWidget *>(&w.f()));
    // The constant and the label's caption are two copies of the address and must stay the same.
    QCOMPARE(QString::fromLatin1(adresse_web), w.f().Label4->caption());
    QVERIFY(harness::GameSnapshot(w) == before);
    QCOMPARE(int(w.game().state().nbr_reussites), 1);
}

// The real opener, stopped at the last step inside the process: Qt's handler of each scheme.
struct UrlCatcher : QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
    // Qt calls the handler by its name, "open", through the meta-object, so the name given here
    // must match a slot of this class that takes a QUrl. While registered, the handlers receive
    // the URLs of these three schemes in place of the desktop's programs.
    UrlCatcher()
    {
        for (const char *scheme : {"file", "https", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    // Handlers are registered for the whole process, so they are removed before the object they
    // point to is gone.
    ~UrlCatcher() override
    {
        for (const char *scheme : {"file", "https", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
public slots:
    void open(const QUrl &url) { urls.append(url); }
};

void TestMainWindowHelp::desktopOpenerTargets_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("url"); // "%1" stands for the current directory
    QTest::newRow("help file, in the current directory") << "Quelmar.txt" << "file://%1/Quelmar.txt";
    QTest::newRow("web address") << "https://quelmar.example" << "https://quelmar.example";
    QTest::newRow("mail link") << "mailto:auteur@quelmar.example" << "mailto:auteur@quelmar.example";
    // Read as a URL, "a:b.txt" would have the scheme "a"; the opener must treat it as a file name
    // and give it the current directory.
    QTest::newRow("a name with a colon is still a file") << "a:b.txt" << "file://%1/a:b.txt";
}

void TestMainWindowHelp::desktopOpenerTargets()
{
    QFETCH(QString, target);
    QFETCH(QString, url);
    UrlCatcher catcher;
    // The UTF-8 bytes are a temporary that lives until the end of this statement, long enough for
    // the call. The handler runs during the call too, so the list can be checked at once.
    toolkit::shellOpen(nullptr, target.toUtf8().constData());
    QCOMPARE(catcher.urls.size(), 1);
    // Rows without "%1", such as the web address, pass through the replacement unchanged.
    QCOMPARE(catcher.urls[0].toString(), url.replace(QLatin1String("%1"), QDir::currentPath()));
}

QTEST_MAIN(TestMainWindowHelp)
#include "tst_mainwindowhelp.moc"
