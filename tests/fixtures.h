// SPDX-License-Identifier: GPL-3.0-or-later
// The SQL files under tests/fixtures, as the statements they hold: records of every earlier
// version of the schema, for the tests and the benchmarks.
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

namespace fixtures {

inline QStringList statements(const QString &name)
{
    QFile file(QStringLiteral(QUELMAR_SOURCE_DIR "/tests/fixtures/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no fixture %s", qPrintable(name));
    QString text;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
        if (!line.startsWith(QLatin1String("--")))
            text += line + QLatin1Char('\n');
    QStringList list;
    for (const QString &s : text.split(QLatin1Char(';')))
        if (!s.trimmed().isEmpty())
            list.append(s.trimmed());
    return list;
}

} // namespace fixtures
