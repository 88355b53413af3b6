// SPDX-License-Identifier: GPL-3.0-or-later
// What the record does on threads of its own while the game goes on: the check of the file's
// pages, and the migration of an older record.
#pragma once

#include "interruptiblejob.h"
#include "record.h"

#include <QObject>

namespace record {

// PRAGMA quick_check reads every page: seconds for a big record. It runs with a connection of
// its own (write-ahead lets it read while answers are written), and is interrupted when the
// record closes.
struct Record::Check {
    enum Result { Ok, Damaged, Unknown };
    Result result = Unknown; // once done
    QString detail;
    InterruptibleJob job;

    explicit Check(const QString &path);
    bool done() { return job.done(); }
    void wait() { job.wait(); }
    void run(InterruptibleJob &self, const QByteArray &file);
};

// A migration reads every answer: seconds for a big record. It runs with a connection of its
// own, in one transaction, while the record reads as empty; its end is posted to the opening
// thread. Stopped, it leaves the file as it was, to migrate at next open.
struct Record::Migrator {
    bool ok = false, damaged = false; // once done
    QString why;
    QObject guard; // in the opening thread: a posted end dies with it
    InterruptibleJob job;

    Migrator(Record *record, const QString &path, const QString &connection, int from);
    void wait() { job.wait(); }
};

} // namespace record
