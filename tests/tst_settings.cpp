// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file as it meets the disk: what a write keeps, what it sets aside, what it never
// writes through, and how ignored values are quoted.
#include "settingsfile.h"
#include "userfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using toolkit::SettingsFile;

namespace {

// What the quelmar category says while it lives.
struct Said {
    // Static because the handler below is a plain function pointer and can capture no object.
    // Every Said therefore shares this one list, and a new one empties it, so two should not be
    // alive at once.
    static inline QStringList lines;
    QtMessageHandler previous;
    Said()
    {
        lines.clear();
        // The category may be null, so it is tested before the comparison. Messages of other
        // categories are dropped while the handler is in place, not passed on to the previous one.
        previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &context, const QString &message) {
            if (context.category && QLatin1String(context.category) == QLatin1String("quelmar"))
                lines << message;
        });
    }
    // Runs also when a failed check returns early from the test, so the previous handler comes
    // back before the next row.
    ~Said() { qInstallMessageHandler(previous); }
    QString all() const { return lines.join(QLatin1Char('\n')); }
};

// A file that cannot be opened gives a marker instead of nothing, so a missing file is not
// mistaken for an empty one.
QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Replaces the whole file, and closes it on return, so the settings read after the call find all
// of it. A failed check returns from this helper only: the test counts as failed, but its caller
// runs on.
void write(const QString &path, const QByteArray &content)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(content), content.size());
}

QStringList asideFiles(const QDir &dir)
{
    // The second dot in the pattern leaves out Quelmar.conf itself. QDir::System is needed to list
    // pipes, devices and broken links too, which QDir::Files alone would pass over.
    return dir.entryList({QStringLiteral("Quelmar.conf.*")}, QDir::Files | QDir::System | QDir::Hidden);
}

} // namespace

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void writeKeepsTheRest_data();
    void writeKeepsTheRest();
    void ignoredFileIsSetAside_data();
    void ignoredFileIsSetAside();
    void neverWritesThroughOddFiles_data();
    void neverWritesThroughOddFiles();
    void linkToAFileStaysALink();
    void noHomeReadsAndWritesNothing();
    void ignoredValuesAreQuotedAsRead_data();
    void ignoredValuesAreQuotedAsRead();
    void outsideTextEscaped_data();
    void outsideTextEscaped();

private:
    // One folder for the whole run, shared by the tests that use file(). What one row leaves there
    // is met by the next, so each row must remove or overwrite the file first. The other tests
    // make folders of their own.
    QTemporaryDir dir_;
    QString file() const { return dir_.path() + QStringLiteral("/Quelmar.conf"); }
};

void TestSettings::writeKeepsTheRest_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("no file") << QByteArray("<none>") << QByteArray("[General]\nedition=today\n");
    QTest::newRow("empty") << QByteArray() << QByteArray("[General]\nedition=today\n");
    // The value changes in its own line; the comments, the blank line and the other section keep
    // their places.
    QTest::newRow("comments and another section")
        << QByteArray("# mine\n[General]\n; for the class\nedition=1993-2011\n\n[Colours]\nsea=blue\n")
        << QByteArray("# mine\n[General]\n; for the class\nedition=today\n\n[Colours]\nsea=blue\n");
    // With no [General] to write into, one is put at the top, with a blank line between it and
    // what was there.
    QTest::newRow("only another section") << QByteArray("[Colours]\nsea=blue\n")
                                          << QByteArray("[General]\nedition=today\n\n[Colours]\nsea=blue\n");
    // Keys above any section count as ours, so no header is added. The two lines become one, at
    // the place of the first, and the spaces around the equals sign go.
    QTest::newRow("no section, the key twice") << QByteArray("# top\nedition = 1993-2011\nedition=Atlantis\n")
                                               << QByteArray("# top\nedition=today\n");
    // A new key goes to the end of [General], before the next header; after that header it would
    // belong to [Colours].
    QTest::newRow("another key of ours") << QByteArray("[General]\nkeyboard=true\n[Colours]\nx=1\n")
                                         << QByteArray("[General]\nkeyboard=true\nedition=today\n[Colours]\nx=1\n");
    // The same name under [Old] is another key: it must neither be changed nor be taken for ours.
    QTest::newRow("the same key elsewhere") << QByteArray("[Old]\nedition=1993-2011\n")
                                            << QByteArray("[General]\nedition=today\n\n[Old]\nedition=1993-2011\n");
}

void TestSettings::writeKeepsTheRest()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    // The row before left its file here, which would spoil the row that starts with none.
    QFile::remove(file());
    if (before != "<none>")
        write(file(), before);
    const Said said;
    SettingsFile settings(file());
    QVERIFY(settings.setValue(QStringLiteral("edition"), QStringLiteral("today")));
    QCOMPARE(contentOf(file()), after);
    // The object that wrote must know the new value at once; the fresh object on the next line
    // must find it on disk, so a value kept only in memory would fail there.
    QCOMPARE(settings.value(QStringLiteral("edition")), QStringLiteral("today"));
    QCOMPARE(SettingsFile(file()).value(QStringLiteral("edition")), QStringLiteral("today"));
    QVERIFY2(said.lines.isEmpty(), qPrintable(said.all()));
}

void TestSettings::ignoredFileIsSetAside_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("tag");
    // A fixed seed gives the same 4096 bytes on each run, so a failure can be repeated.
    QRandomGenerator gen(4096);
    QByteArray random(4096, Qt::Uninitialized);
    for (char &c : random)
        c = char(gen.bounded(256));
    QTest::newRow("random bytes") << random << "foreign";
    QTest::newRow("a line of no kind") << QByteArray("[General]\nedition today\n") << "foreign";
    // Nothing but line breaks, so no line is of a wrong kind: the size alone must have the file
    // refused, which the other tag shows.
    QTest::newRow("50 MB") << QByteArray(50 * 1000 * 1000, '\n') << "too-large";
}

void TestSettings::ignoredFileIsSetAside()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, tag);
    // A new folder for each row, so that the count of files set aside below starts from nothing.
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/Quelmar.conf");
    write(path, content);
    const Said said;
    SettingsFile settings(path);
    QVERIFY(!settings.value(QStringLiteral("edition")));
    // Reading only warns. The file is moved by the write further down, which adds the second
    // message.
    QCOMPARE(said.lines.size(), 1);
    QVERIFY2(said.lines[0].startsWith(QStringLiteral("ignoring the settings in ") + path), qPrintable(said.all()));
    QVERIFY(settings.setValue(QStringLiteral("edition"), QStringLiteral("today")));
    QCOMPARE(said.lines.size(), 2);
    QVERIFY2(said.lines[1].contains(QStringLiteral("set aside as")), qPrintable(said.all()));
    // A fresh file, and the old one whole under a new name.
    QCOMPARE(contentOf(path), QByteArray("[General]\nedition=today\n"));
    const QStringList aside = asideFiles(QDir(dir.path()));
    QCOMPARE(aside.size(), 1);
    // Only the start of the new name is checked, such as "Quelmar.conf.foreign-"; what follows the
    // dash is left open.
    QVERIFY2(aside[0].startsWith(QStringLiteral("Quelmar.conf.") + tag + QLatin1Char('-')), qPrintable(aside[0]));
    QVERIFY(contentOf(dir.path() + QLatin1Char('/') + aside[0]) == content);
}

void TestSettings::neverWritesThroughOddFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a pipe") << "pipe";
    QTest::newRow("a link to a pipe") << "link to pipe";
    QTest::newRow("a link to a device") << "link to device";
    QTest::newRow("a link to nothing") << "dangling link";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a link to a folder") << "link to folder";
}

void TestSettings::neverWritesThroughOddFiles()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/Quelmar.conf");
    const QString other = dir.path() + QStringLiteral("/other");
    // The C calls below take encoded names. The arrays are kept in variables because constData()
    // points into them.
    const QByteArray p = QFile::encodeName(path), o = QFile::encodeName(other);
    if (kind == QLatin1String("pipe"))
        QCOMPARE(mkfifo(p.constData(), 0600), 0);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    else {
        // "dangling link" matches none of these branches: the link is made all the same, and its
        // target stays missing.
        if (kind == QLatin1String("link to pipe"))
            QCOMPARE(mkfifo(o.constData(), 0600), 0);
        else if (kind == QLatin1String("link to folder"))
            QVERIFY(QDir().mkpath(other));
        else if (kind == QLatin1String("link to device")) {
            if (geteuid() != 0)
                QSKIP("making a device node needs root");
            QCOMPARE(mknod(o.constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
        }
        // The first argument is the target and the second the new link, so Quelmar.conf is the
        // link here.
        QVERIFY(QFile::link(other, path));
    }
    // lstat looks at the link itself where stat would follow it, so a link replaced by a file
    // shows up below.
    struct stat before {}, beforeOther {};
    QCOMPARE(lstat(p.constData(), &before), 0);
    // False for the dangling link, and also for the plain pipe and folder, which have no second
    // file. It must be false afterwards too: a write through the dangling link would have created
    // the target.
    const bool hasOther = lstat(o.constData(), &beforeOther) == 0;

    const Said said;
    // Opening a pipe to read normally waits for a writer, and there is none here, so a reader that
    // simply opened the file would hang in this test.
    SettingsFile settings(path);
    QVERIFY(!settings.value(QStringLiteral("edition")));
    QVERIFY(!settings.setValue(QStringLiteral("edition"), QStringLiteral("today")));
    QVERIFY(!settings.setValue(QStringLiteral("edition"), QStringLiteral("1993-2011")));
    // One word when read and one when not written, however often.
    QVERIFY2(said.lines.size() == 2, qPrintable(said.all()));
    QVERIFY2(said.lines.last().startsWith(QStringLiteral("cannot remember the edition in ")), qPrintable(said.all()));

    struct stat after {}, afterOther {};
    QCOMPARE(lstat(p.constData(), &after), 0);
    // A file written anew and renamed into place would have another inode number, even under the
    // same name.
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_mtime, before.st_mtime);
    QCOMPARE(lstat(o.constData(), &afterOther) == 0, hasOther);
    if (hasOther) {
        QCOMPARE(afterOther.st_ino, beforeOther.st_ino);
        QCOMPARE(afterOther.st_mode, beforeOther.st_mode);
        // The device numbers show that the node still stands for the same device.
        QCOMPARE(afterOther.st_rdev, beforeOther.st_rdev);
    }
    // Unlike a regular file with foreign content, these are not moved out of the way: the write is
    // refused instead.
    QVERIFY(asideFiles(QDir(dir.path())).isEmpty());
}

void TestSettings::linkToAFileStaysALink()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/Quelmar.conf");
    const QString target = dir.path() + QStringLiteral("/shared.conf");
    write(target, "# the class's\n[General]\nedition=1993-2011\n");
    QVERIFY(QFile::link(target, path));
    SettingsFile settings(path);
    QCOMPARE(settings.value(QStringLiteral("edition")), QStringLiteral("1993-2011"));
    QVERIFY(settings.setValue(QStringLiteral("edition"), QStringLiteral("today")));
    // A save that renamed a new file over this path would turn the link into a regular file and
    // leave the target with the old value.
    QVERIFY(QFileInfo(path).isSymLink());
    QCOMPARE(contentOf(target), QByteArray("# the class's\n[General]\nedition=today\n"));
}

void TestSettings::noHomeReadsAndWritesNothing()
{
    // Kept to be put back at the end. qgetenv gives a null array for a variable that is not set,
    // and an empty one for a variable set to nothing.
    const QByteArray home = qgetenv("HOME"), xdg = qgetenv("XDG_CONFIG_HOME");
    qunsetenv("HOME");
    qunsetenv("XDG_CONFIG_HOME");
    // Where the folder would land if an empty home were simply joined with the rest of the path.
    // The machine may have it already, so the test compares before and after and does not demand
    // its absence.
    const bool rootConfig = QFileInfo::exists(QStringLiteral("/.config/Quelmar"));
    {
        const Said said;
        // Must come after the variables are unset and before user(), so that the shared object
        // takes its path from the changed environment.
        SettingsFile::reloadUser();
        SettingsFile &settings = SettingsFile::user();
        QVERIFY(settings.path().isEmpty());
        QVERIFY(!settings.setValue(QStringLiteral("edition"), QStringLiteral("today")));
        QVERIFY(!settings.value(QStringLiteral("edition")));
        // The failed write and the read after it share one message.
        QCOMPARE(said.lines.size(), 1);
        QVERIFY2(said.lines[0].startsWith(QStringLiteral("no home folder")), qPrintable(said.all()));
    }
    QCOMPARE(QFileInfo::exists(QStringLiteral("/.config/Quelmar")), rootConfig);
    // A relative XDG_CONFIG_HOME is no home either.
    qputenv("XDG_CONFIG_HOME", "relative/config");
    QVERIFY(toolkit::configHome().isEmpty());
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", xdg);
    if (xdg.isNull())
        qunsetenv("XDG_CONFIG_HOME");
}

void TestSettings::ignoredValuesAreQuotedAsRead_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("quoted");
    // The length is given because the constructor would otherwise stop at the NUL: five letters
    // and the NUL make 6.
    QTest::newRow("a NUL byte") << QByteArray("today\0", 6) << "\"today\\x00\"";
    QTest::newRow("a tab and quotes") << QByteArray("to\t\"day\"") << "\"to\\x09\\\"day\\\"\"";
    QTest::newRow("accents") << QByteArray("Érythrée") << "\"Érythrée\"";
    QTest::newRow("a long one") << QByteArray(200, 'a') << "\"" + QString(60, QLatin1Char('a')) + "...\"";
}

void TestSettings::ignoredValuesAreQuotedAsRead()
{
    QFETCH(QByteArray, value);
    QFETCH(QString, quoted);
    write(file(), "[General]\nedition=" + value + "\n");
    const Said said;
    const SettingsFile settings(file());
    settings.warnIgnored(QStringLiteral("edition"), "edition", "it names none");
    // The same complaint a second time must add no second line.
    settings.warnIgnored(QStringLiteral("edition"), "edition", "it names none");
    QCOMPARE(said.lines, QStringList{QStringLiteral("ignoring the edition %1 in %2: it names none").arg(quoted, file())});
}

// Text from outside as a message quotes it and as a window shows it: nothing in it breaks the
// line, steers a terminal or hides itself; only between quotes are quotes escaped.
void TestSettings::outsideTextEscaped_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QString>("quoted");
    QTest::addColumn<QString>("plain");
    QTest::newRow("quotes and a backslash") << QByteArray("CM1 \"B\" \\ 2") << "CM1 \\\"B\\\" \\\\ 2" << "CM1 \"B\" \\ 2";
    QTest::newRow("a line break and a terminal's colour") << QByteArray("a\n\x1b[31m") << "a\\x0a\\x1b[31m" << "a\\x0a\\x1b[31m";
    // U+2028 is the three bytes e2 80 a8 in UTF-8, and each is escaped on its own.
    QTest::newRow("a line separator") << QStringLiteral("a\u2028b").toUtf8() << "a\\xe2\\x80\\xa8b" << "a\\xe2\\x80\\xa8b";
    QTest::newRow("a right-to-left mark") << QStringLiteral("a\u200fb").toUtf8() << "a\\xe2\\x80\\x8fb" << "a\\xe2\\x80\\x8fb";
    // 0xff occurs nowhere in UTF-8, and 0xc3 opens a two-byte character whose second byte is
    // missing.
    QTest::newRow("not UTF-8") << QByteArray("a\xff\xc3") << "a\\xff\\xc3" << "a\\xff\\xc3";
    // This letter takes two bytes in UTF-8, so sixty of them are 120 bytes and still pass uncut:
    // the limit of 60 counts characters. The sixty-first brings the cut, marked by three dots when
    // quoted and by the single character U+2026 when plain.
    const QString sixty(60, QChar(0xe9));
    QTest::newRow("cut short") << QString(61, QChar(0xe9)).toUtf8() << sixty + "..." << sixty + QChar(0x2026);
    QTest::newRow("not cut") << sixty.toUtf8() << sixty << sixty;
}

void TestSettings::outsideTextEscaped()
{
    QFETCH(QByteArray, raw);
    QFETCH(QString, quoted);
    QFETCH(QString, plain);
    QCOMPARE(toolkit::escaped(raw, 60), quoted);
    QCOMPARE(toolkit::escaped(raw, 60, toolkit::Escaping::Plain), plain);
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
