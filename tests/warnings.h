// SPDX-License-Identifier: GPL-3.0-or-later
// Catches the warnings of the quelmar category while it lives; others go on as before.
#pragma once

#include <QLoggingCategory>
#include <QStringList>

class WarningCatcher {
public:
    WarningCatcher()
    {
        caught() = {};
        previous() = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (type == QtWarningMsg && context.category && qstrcmp(context.category, "quelmar") == 0)
                caught().append(message);
            previous()(type, context, message);
        });
    }
    ~WarningCatcher() { qInstallMessageHandler(previous()); }
    int count() const { return int(caught().size()); }
    QString last() const { return caught().isEmpty() ? QString() : caught().last(); }
    const QStringList &all() const { return caught(); }

private:
    static QStringList &caught()
    {
        static QStringList list;
        return list;
    }
    static QtMessageHandler &previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
};
