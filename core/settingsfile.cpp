// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingsfile.h"

#include "log.h"
#include "userfiles.h"

#include <QStringDecoder>

namespace toolkit {

namespace {

// Keeps the user's settings as key=value lines in one file, through a shared object made on first
// use. The constructor reads the file, sorts it into a state and, if it is a settings file, copies
// its general section into values_, from which value() answers. setValue() reads the file afresh,
// changes one key among its lines, writes the whole back and only then updates values_. Comments,
// blank lines and other sections of a recognised file thus survive a save.
std::unique_ptr<SettingsFile> &userFile()
{
    static std::unique_ptr<SettingsFile> file;
    return file;
}

// An empty path stands for "no home folder": read() turns it into State::NoHome before touching
// the disk.
QString userPath()
{
    const QString home = configHome();
    return home.isEmpty() ? QString() : home + QStringLiteral("/Quelmar/Quelmar.conf");
}

bool isSection(const QByteArray &trimmed)
{
    return trimmed.startsWith('[') && trimmed.endsWith(']');
}

// The match is exact, case included: "[general]" opens another section, whose keys are not read.
bool isGeneralSection(const QByteArray &trimmed)
{
    return trimmed == "[General]";
}

} // namespace

SettingsFile &SettingsFile::user()
{
    if (!userFile())
        userFile() = std::make_unique<SettingsFile>(userPath());
    return *userFile();
}

// Destroys the shared object, so a reference obtained from user() earlier must not be used
// afterwards. The new object also starts with no warnings counted as given.
void SettingsFile::reloadUser()
{
    userFile().reset();
    user();
}

SettingsFile::SettingsFile(QString path) : path_(std::move(path))
{
    const Reading reading = read();
    switch (reading.state) {
    case State::Ours:
        keep(reading);
        break;
    // A file not there yet is an ordinary start and is not reported. In every state but Ours,
    // values_ stays empty and value() finds nothing.
    case State::Missing:
        break;
    case State::NoHome:
        qCWarning(lcQuelmar, "no home folder (HOME is not set): the settings are neither read nor kept");
        break;
    case State::Foreign:
    case State::TooLarge:
    case State::Unreadable:
    case State::NotAFile:
        qCWarning(lcQuelmar, "ignoring the settings in %s: %s", qUtf8Printable(path_), qUtf8Printable(reading.why));
        break;
    }
}

SettingsFile::Reading SettingsFile::read() const
{
    Reading reading;
    if (path_.isEmpty()) {
        reading.state = State::NoHome;
        return reading;
    }
    QString why;
    ReadFailure failure = ReadFailure::Missing;
    const std::optional<QByteArray> content = readRegularFile(path_, kMaxBytes, &why, &failure);
    if (!content) {
        reading.why = why;
        switch (failure) {
        case ReadFailure::Missing: reading.state = State::Missing; break;
        case ReadFailure::TooLarge: reading.state = State::TooLarge; break;
        case ReadFailure::Unreadable: reading.state = State::Unreadable; break;
        // A link to nothing is treated like a folder or device: setValue() refuses to write there
        // and does not set it aside.
        case ReadFailure::LinkToNothing:
        case ReadFailure::NotAFile: reading.state = State::NotAFile; break;
        }
        return reading;
    }
    if (!parse(*content, reading)) {
        reading.state = State::Foreign;
        reading.why = QStringLiteral("not a settings file");
    }
    return reading;
}

// UTF-8 text whose lines are blank, comments, [sections] or key=value; anything else is foreign.
bool SettingsFile::parse(const QByteArray &content, Reading &reading)
{
    // Stateless makes a character cut off at the end of the file count as an error. The conversion
    // to QString is what runs the decoder; its text is thrown away, as only hasError() is wanted.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)QString(utf8(content));
    if (utf8.hasError())
        return false;
    // Splitting empty content would give one empty line. Likewise "a=1\n" splits into "a=1" and an
    // empty piece, dropped below because setValue() ends the file with a newline again; kept, it
    // would add a blank line at each save.
    reading.lines = content.isEmpty() ? QList<QByteArray>{} : content.split('\n');
    if (content.endsWith('\n'))
        reading.lines.removeLast();
    for (const QByteArray &line : reading.lines) {
        const QByteArray t = line.trimmed();
        if (t.isEmpty() || t.startsWith('#') || t.startsWith(';') || isSection(t))
            continue;
        const qsizetype eq = t.indexOf('=');
        if (eq <= 0 || t.left(eq).trimmed().isEmpty())
            return false;
    }
    reading.state = State::Ours;
    return true;
}

void SettingsFile::keep(const Reading &reading)
{
    values_.clear();
    // Lines before any section header belong to the general section, as in setValue(). Of "a=1",
    // "[X]", "a=2" only the 1 is kept.
    bool general = true;
    for (const QByteArray &line : reading.lines) {
        const QByteArray t = line.trimmed();
        if (isSection(t)) {
            general = isGeneralSection(t);
            continue;
        }
        // The first '=' divides the line, so "a=b=c" gives the key a and the value "b=c".
        const qsizetype eq = t.indexOf('=');
        if (!general || eq <= 0 || t.startsWith('#') || t.startsWith(';'))
            continue;
        const QString key = QString::fromUtf8(t.left(eq).trimmed());
        if (!values_.contains(key)) // the first one counts, as the writer replaces the first
            values_.insert(key, t.mid(eq + 1).trimmed());
    }
}

std::optional<QString> SettingsFile::value(const QString &key) const
{
    const auto it = values_.find(key);
    if (it == values_.end())
        return std::nullopt;
    return QString::fromUtf8(*it);
}

// One warning per key, until setValue() stores a new value for it.
void SettingsFile::warnIgnored(const QString &key, const char *what, const char *why) const
{
    if (warned_.contains(key))
        return;
    warned_.insert(key);
    qCWarning(lcQuelmar, "ignoring the %s \"%s\" in %s: %s", what, qUtf8Printable(escaped(values_.value(key))),
              qUtf8Printable(path_), why);
}

bool SettingsFile::setValue(const QString &key, const QString &value)
{
    // Only the first failed write of this object is reported, whichever key it was for; values_
    // keeps its old value.
    const auto cannot = [&](const QString &why) {
        if (!writeWarned_)
            qCWarning(lcQuelmar, "cannot remember the %s in %s: %s", qUtf8Printable(key), qUtf8Printable(path_),
                      qUtf8Printable(why));
        writeWarned_ = true;
        return false;
    };
    // Read again: another copy of the program may have written since.
    Reading reading = read();
    switch (reading.state) {
    case State::NoHome:
        return false; // said at start-up
    case State::NotAFile:
        return cannot(reading.why);
    case State::Foreign:
    case State::TooLarge:
    case State::Unreadable: {
        const char *tag = reading.state == State::Foreign ? "foreign" : reading.state == State::TooLarge ? "too-large" : "unreadable";
        // The file is moved away before a new one is written, so its content is not lost. If that
        // fails, nothing is written.
        const QString aside = setAside(path_, QLatin1String(tag));
        if (aside.isEmpty())
            return cannot(QStringLiteral("it is %1 and cannot be set aside").arg(reading.why));
        qCWarning(lcQuelmar, "the settings in %s were %s: set aside as %s", qUtf8Printable(path_),
                  qUtf8Printable(reading.why), qUtf8Printable(aside));
        // A foreign file may have left its split lines in the reading; they must not enter the new
        // file.
        reading = Reading{};
        break;
    }
    case State::Ours:
    case State::Missing:
        break;
    }

    // Replace the key's first line in the general section and drop any later ones; else add it
    // at the end of that section, which a file without one gets at its top.
    const QByteArray entry = key.toUtf8() + '=' + value.toUtf8();
    QList<QByteArray> &lines = reading.lines;
    bool general = true, replaced = false;
    qsizetype generalEnd = -1; // after the last line that belongs to the general section
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray t = lines[i].trimmed();
        if (isSection(t)) {
            general = isGeneralSection(t);
            if (general && generalEnd < 0)
                generalEnd = i + 1;
            continue;
        }
        if (!general)
            continue;
        const qsizetype eq = t.indexOf('=');
        if (eq > 0 && !t.startsWith('#') && !t.startsWith(';') && t.left(eq).trimmed() == key.toUtf8()) {
            if (replaced) {
                // The next line slides into this place, so the index steps back to visit it.
                // generalEnd is not corrected, as it is used only when nothing was replaced.
                lines.removeAt(i--);
                continue;
            }
            lines[i] = entry;
            replaced = true;
        }
        // Blank lines do not move the end: with "a=1", "", "[X]", a new key goes in at index 1,
        // before the gap.
        if (!t.isEmpty())
            generalEnd = i + 1;
    }
    if (!replaced) {
        // With no general section, adding at the end would put the key in the last other section.
        // "[X]", "b=2" becomes "[General]", the entry, a blank line, then "[X]", "b=2".
        if (generalEnd >= 0)
            lines.insert(generalEnd, entry);
        else
            lines = QList<QByteArray>{"[General]", entry} + (lines.isEmpty() ? QList<QByteArray>{} : QList<QByteArray>{""}) + lines;
    }
    QString why;
    if (!writeRegularFile(path_, lines.join('\n') + '\n', &why))
        return cannot(why);
    // Only this key is updated in memory; what another copy of the program changed is kept in the
    // file but not seen here until reloadUser().
    values_.insert(key, value.toUtf8());
    warned_.remove(key);
    return true;
}

} // namespace toolkit
