// SPDX-License-Identifier: GPL-3.0-or-later
// The real program started over hostile settings files: each start must be as quick as a plain
// one, show the design's edition, say one warning, and leave what it found in place.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

struct Start {
    QString edition;
    QStringList warnings;
    // Stays -1 when the program fails to start or does not finish in time, which callers can tell
    // from any real duration.
    qint64 ms = -1;
};

// Starts the program with the given config home (empty: no HOME and no XDG_CONFIG_HOME).
Start start(const QString &home)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("XDG_CONFIG_HOME"));
    env.remove(QStringLiteral("HOME"));
    if (!home.isEmpty()) {
        env.insert(QStringLiteral("HOME"), home);
        // Points the program's data into the temporary home as well, away from any folder the
        // environment names.
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    }
    // Lets the program open its windows on a machine without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(QUELMAR_PROBE));
    // Under the sanitizers the probe comes before their runtime, which is then fine.
    const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
    // Added after a colon, so options already set for the sanitizer stay in force.
    env.insert(QStringLiteral("ASAN_OPTIONS"), asan + (asan.isEmpty() ? "" : ":") + QStringLiteral("verify_asan_link_order=0"));
    // Puts the category in front of each message; the filter on "quelmar: " below depends on it.
    env.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{category}: %{message}"));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(QDir::tempPath());
    QElapsedTimer clock;
    // Started before the process, so the time covers launching, running and exit.
    clock.start();
    p.start(QStringLiteral(QUELMAR_PROGRAM), {});
    Start s;
    // Also false when the program could not be started at all. The kill and the second wait end a
    // hanging process before its QProcess is destroyed.
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished();
        return s;
    }
    s.ms = clock.elapsed();
    // Drops the first word and keeps the rest: "word 1993-2011" gives "1993-2011", and a line
    // without a space gives nothing.
    s.edition = QString::fromUtf8(p.readAllStandardOutput()).trimmed().section(QLatin1Char(' '), 1);
    for (const QString &line : QString::fromUtf8(p.readAllStandardError()).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("quelmar: ")))
            s.warnings << line;
    return s;
}

QByteArray randomBytes(int n)
{
    // The fixed seed makes every run meet the same bytes.
    QRandomGenerator gen(20261216);
    QByteArray b(n, Qt::Uninitialized);
    for (char &c : b)
        c = char(gen.bounded(256));
    return b;
}

} // namespace

class TestStartFiles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void hostileSettings_data();
    void hostileSettings();

private:
    // Set by initTestCase, which Qt Test runs before the other slots. A hostile start must take
    // less than twice this and 300 ms more: with 100 ms here, less than 500.
    qint64 plainMs_ = 0;
};

void TestStartFiles::initTestCase()
{
    // The yardstick: the quickest of three plain starts with no settings at all.
    QTemporaryDir home;
    // The largest value there is, so the first start measured replaces it.
    plainMs_ = std::numeric_limits<qint64>::max();
    for (int i = 0; i < 3; ++i) {
        const Start s = start(home.path());
        // Also guards the minimum: a start that failed has no edition and ends the test here,
        // before its -1 could become the yardstick.
        QCOMPARE(s.edition, QStringLiteral("1993-2011"));
        QVERIFY2(s.warnings.isEmpty(), qPrintable(s.warnings.join(QLatin1Char('\n'))));
        plainMs_ = std::min(plainMs_, s.ms);
    }
    qInfo("a plain start takes %lld ms", plainMs_);
}

void TestStartFiles::hostileSettings_data()
{
    // The test picks what to build by this exact text. A name it does not know falls through to
    // the 50 MB file.
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("warning"); // the start of the one warning
    QTest::newRow("a pipe") << "pipe" << "quelmar: ignoring the settings in";
    QTest::newRow("a link to a pipe") << "link to pipe" << "quelmar: ignoring the settings in";
    QTest::newRow("a link to a device") << "link to device" << "quelmar: ignoring the settings in";
    QTest::newRow("a 50 MB file") << "50 MB" << "quelmar: ignoring the settings in";
    QTest::newRow("random bytes") << "random" << "quelmar: ignoring the settings in";
    // Here the file itself can be read and only its value is refused, so the warning quotes the
    // value with the NUL escaped.
    QTest::newRow("a NUL byte in the value") << "NUL" << "quelmar: ignoring the edition \"today\\x00\" in";
    QTest::newRow("a folder") << "folder" << "quelmar: ignoring the settings in";
    QTest::newRow("no HOME") << "no home" << "quelmar: no home folder";
}

void TestStartFiles::hostileSettings()
{
    QFETCH(QString, fixture);
    QFETCH(QString, warning);
    QTemporaryDir home;
    // start() removes XDG_CONFIG_HOME, so the program has to look under .config in the home it is
    // given.
    const QString folder = home.path() + QStringLiteral("/.config/Quelmar");
    const QString file = folder + QStringLiteral("/Quelmar.conf");
    QVERIFY(QDir().mkpath(folder));
    const QByteArray path = QFile::encodeName(file);
    // Stays empty for pipes, links, folders and no home, and so also tells the end of the test
    // whether there is content to compare.
    QByteArray content;
    if (fixture == QLatin1String("pipe")) {
        QCOMPARE(mkfifo(path.constData(), 0600), 0);
    } else if (fixture == QLatin1String("link to pipe")) {
        QCOMPARE(mkfifo(QFile::encodeName(home.path() + QStringLiteral("/fifo")).constData(), 0600), 0);
        QVERIFY(QFile::link(home.path() + QStringLiteral("/fifo"), file));
    } else if (fixture == QLatin1String("link to device")) {
        if (geteuid() != 0)
            QSKIP("making a device node needs root");
        QCOMPARE(mknod(QFile::encodeName(home.path() + QStringLiteral("/null")).constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
        QVERIFY(QFile::link(home.path() + QStringLiteral("/null"), file));
    } else if (fixture == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(file));
    } else if (fixture != QLatin1String("no home")) {
        // The length 25 is spelled out to carry the NUL along: 10 bytes of header line, 13 of key
        // and value, the NUL and the line break. The large file is one single line without an end.
        content = fixture == QLatin1String("random") ? randomBytes(4096)
                  : fixture == QLatin1String("NUL")  ? QByteArray("[General]\nedition=today\0\n", 25)
                                                     : QByteArray(50 * 1000 * 1000, 'x');
        // Closed at the end of this block, before lstat takes the time of last change that is
        // compared later.
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(content), content.size());
    }
    const bool noHome = fixture == QLatin1String("no home");
    struct stat before {};
    // Without a home no file was made, so lstat has to fail; for the others it describes the link
    // and not its target.
    QCOMPARE(lstat(path.constData(), &before), noHome ? -1 : 0);

    const Start s = start(noHome ? QString() : home.path());
    QVERIFY2(s.ms >= 0, "the program did not start within 10 s");
    // Holds for the NUL row too: "today" followed by a NUL must not pass for "today".
    QCOMPARE(s.edition, QStringLiteral("1993-2011"));
    // The count is tested first, so the list is not indexed when it is empty.
    QVERIFY2(s.warnings.size() == 1 && s.warnings[0].startsWith(warning), qPrintable(s.warnings.join(QLatin1Char('\n'))));
    // As quick as a plain start, give or take a busy machine.
    QVERIFY2(s.ms < 2 * plainMs_ + 300, qPrintable(QStringLiteral("%1 ms, a plain start %2 ms").arg(s.ms).arg(plainMs_)));

    // What was there is there still, untouched.
    if (noHome)
        return;
    struct stat after {};
    QCOMPARE(lstat(path.constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_mtime, before.st_mtime);
    if (!content.isEmpty()) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll() == content);
    }
    if (fixture == QLatin1String("link to device")) {
        // stat follows the link, unlike the lstat above, so this looks at the target: it must
        // still be a character device and not a regular file put in its place.
        struct stat device {};
        QCOMPARE(stat(path.constData(), &device), 0);
        QVERIFY(S_ISCHR(device.st_mode));
    }
}

// The test needs no windows of its own, as the program runs in a separate process.
QTEST_GUILESS_MAIN(TestStartFiles)
#include "tst_startfiles.moc"
