// SPDX-License-Identifier: GPL-3.0-or-later
// The user's settings file: a few "key=value" lines, read once at start-up and written at once
// when a choice changes. Only a small regular file is read; whatever else lies in its place is
// ignored with one warning and left untouched. Writing keeps every other line of the file as
// it was, comments included; a file that was ignored as foreign is set aside first.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

namespace toolkit {

class SettingsFile {
public:
    // Larger than any settings file the program writes by far.
    static constexpr qint64 kMaxBytes = 64 * 1024;

    // The program's: <config home>/Quelmar/Quelmar.conf, read at the first call.
    static SettingsFile &user();
    // Reads the user's file again: for tests that change it or the environment.
    static void reloadUser();

    // Reads path now; an empty path (no home) reads and keeps nothing.
    explicit SettingsFile(QString path);

    QString path() const { return path_; }
    // The text of a key of the general section, as read.
    std::optional<QString> value(const QString &key) const;
    // Writes key=value at once. False, with one warning, when it could not be kept.
    bool setValue(const QString &key, const QString &value);
    // Says once per key that its value was ignored: ignoring the <what> "<raw>" in <path>: <why>.
    void warnIgnored(const QString &key, const char *what, const char *why) const;

private:
    enum class State { Ours, Missing, Foreign, TooLarge, Unreadable, NotAFile, NoHome };
    struct Reading {
        State state = State::Missing;
        QString why;
        QList<QByteArray> lines;
    };
    Reading read() const;
    static bool parse(const QByteArray &content, Reading &reading);
    void keep(const Reading &reading);

    QString path_;
    QMap<QString, QByteArray> values_;
    mutable QSet<QString> warned_;
    bool writeWarned_ = false;
};

} // namespace toolkit
