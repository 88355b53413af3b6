// SPDX-License-Identifier: GPL-3.0-or-later
#include "filelock.h"

#include "connection.h"
#include "record.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <sys/vfs.h>

namespace record {
namespace {

// The network (and user-space) filesystems, by statfs's f_type: their locks and shared memory
// cannot be trusted with a write-ahead log.
struct Filesystem {
    unsigned long magic;
    const char *name;
};
constexpr Filesystem kNetworkFilesystems[] = {
    {0x6969, "NFS"},           {0x517B, "SMB"},     {0xFF534D42, "CIFS"}, {0xFE534D42, "SMB2"},
    {0x65735546, "FUSE"},      {0x01021997, "9p"},  {0x5346414F, "AFS"},  {0x6B414653, "kAFS"},
    {0x73757245, "Coda"},      {0x564C, "NCP"},     {0x00C36400, "Ceph"}, {0x0BD00BD0, "Lustre"},
    {0x47504653, "GPFS"},      {0x01161970, "GFS2"}, {0x7461636F, "OCFS2"}, {0x013111A8, "IBRIX"},
};

} // namespace

const char *networkFilesystem(unsigned long magic)
{
    for (const Filesystem &fs : kNetworkFilesystems)
        if (fs.magic == (magic & 0xFFFFFFFFUL))
            return fs.name;
    return nullptr;
}

QString filesystemOf(const QString &folder)
{
    struct statfs st;
    if (statfs(QFile::encodeName(folder).constData(), &st) != 0)
        return QString();
    const char *name = networkFilesystem((unsigned long)st.f_type);
    return name ? QString::fromLatin1(name) : QString();
}

Hold holdWhole(QSqlQuery &q, QString *damage)
{
    q.exec(QStringLiteral("PRAGMA busy_timeout=300"));
    // Held whole only once taken: a connection in exclusive mode keeps even the shared lock
    // of an attempt that failed, so two copies starting together would shut each other out.
    if (!q.exec(QStringLiteral("BEGIN EXCLUSIVE")))
        return isBusy(q.lastError()) ? Hold::InUse : Hold::CannotLock;
    if (!q.exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE")) || !q.exec(QStringLiteral("COMMIT")))
        return Hold::CannotLock;
    q.exec(QStringLiteral("PRAGMA busy_timeout=%1").arg(kBusyTimeoutMs));
    // The background check's own connection could not read a file held whole: it is checked
    // here, once the lock is ours.
    if (!q.exec(QStringLiteral("PRAGMA quick_check")))
        return Hold::CannotCheck;
    if (!q.next() || q.value(0).toString() != QLatin1String("ok")) {
        *damage = q.value(0).toString();
        return Hold::Damaged;
    }
    q.finish();
    return Hold::Held;
}

} // namespace record
