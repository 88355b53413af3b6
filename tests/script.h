// SPDX-License-Identifier: GPL-3.0-or-later
// The little scripts the tests play: words separated by spaces, each optionally repeated as
// "pass*52".
#pragma once

#include <QString>
#include <QStringList>

inline QStringList scriptSteps(const QString &script)
{
    QStringList steps;
    for (const QString &word : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = word.split(QLatin1Char('*'));
        const int times = parts.size() > 1 ? parts[1].toInt() : 1;
        for (int i = 0; i < times; ++i)
            steps.append(parts[0]);
    }
    return steps;
}
