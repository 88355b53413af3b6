// SPDX-License-Identifier: GPL-3.0-or-later
// A record on a network folder. There a write-ahead log is unsafe (its index lives in shared
// memory that other machines cannot see) and locks taken and dropped at every answer are what
// such filesystems get wrong. So the file is taken whole, before anything is read, and held to
// the end: the kernel frees the lock when the program dies, even by kill -9, so no stale lock is
// ever left behind to shut the pupil out, and a second copy is told at once that the record is
// in use. (filesystemOf and networkFilesystem, which tell such a folder, are in record.h.)
#pragma once

#include <QString>

class QSqlQuery;

namespace record {

enum class Hold { Held, InUse, CannotLock, CannotCheck, Damaged };

// Takes the file of q's connection whole until it closes, then checks its pages; damage says
// what the check found when it is Damaged. Otherwise q's last error says what failed.
Hold holdWhole(QSqlQuery &q, QString *damage);

} // namespace record
