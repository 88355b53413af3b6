// SPDX-License-Identifier: GPL-3.0-or-later
// A real network folder for tests: an sshd of the test's own on 127.0.0.1 (its own host key,
// one authorised key, a free port), and that folder mounted over it with sshfs, a FUSE
// filesystem, as school machines mount home folders. start() says why when it cannot be had.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include "loopback.h"

#include <memory>

// Makes two key pairs, writes an sshd configuration and runs that sshd as a child process, all
// inside one temporary folder, then has sshfs mount the folder's "remote" on its "mnt". start()
// goes step by step, and a check that fails leaves through fail(), which hands the reason to the
// caller and has stop() undo what was done so far. stop() also runs from the destructor and works
// backwards: unmount, end the server, delete the folder. It reads from the fields what there is to
// undo, so it may be called at any point and more than once.
class SshfsMount {
public:
    SshfsMount() = default;
    SshfsMount(const SshfsMount &) = delete;
    SshfsMount &operator=(const SshfsMount &) = delete;
    ~SshfsMount() { stop(); }

    // The mounted folder; empty until start() succeeds.
    QString path() const { return mounted_ ? dir_->filePath(QStringLiteral("mnt")) : QString(); }
    // The same folder on the server's side.
    QString serverPath() const { return dir_ ? dir_->filePath(QStringLiteral("remote")) : QString(); }

    // The pointer must be valid, as fail() writes through it without a test; on success the text
    // is left as it was.
    bool start(QString *why)
    {
        const QString sshd = QStringLiteral("/usr/sbin/sshd");
        const QString sshfs = QStandardPaths::findExecutable(QStringLiteral("sshfs"));
        fusermount_ = QStandardPaths::findExecutable(QStringLiteral("fusermount3"));
        // FUSE 3 calls its unmounting tool fusermount3 and FUSE 2 calls it fusermount; both take
        // the options stop() uses.
        if (fusermount_.isEmpty())
            fusermount_ = QStandardPaths::findExecutable(QStringLiteral("fusermount"));
        const QString keygen = QStandardPaths::findExecutable(QStringLiteral("ssh-keygen"));
        if (!QFileInfo(sshd).isExecutable() || sshfs.isEmpty() || fusermount_.isEmpty() || keygen.isEmpty())
            return fail(why, QStringLiteral("sshfs, fuse3 or openssh-server is not installed (scripts/install-deps)"));
        // Opening the device, not just looking for it, shows whether this process may use it: a
        // container can have the node and still refuse.
        const int fuse = ::open("/dev/fuse", O_RDWR);
        if (fuse < 0)
            return fail(why, QStringLiteral("/dev/fuse cannot be opened here (no FUSE in this container?)"));
        ::close(fuse);
        if (geteuid() == 0 && !QFileInfo::exists(QStringLiteral("/run/sshd")))
            QDir().mkpath(QStringLiteral("/run/sshd")); // sshd's own privilege separation folder

        dir_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/quelmar-sshfs-XXXXXX"));
        QDir d(dir_->path());
        d.mkdir(QStringLiteral("remote"));
        d.mkdir(QStringLiteral("mnt"));
        // ssh-keygen puts the private key under the name given and the public one beside it with
        // ".pub", the name copied below.
        for (const char *key : {"host_key", "user_key"})
            if (QProcess::execute(keygen, {QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("ed25519"), QStringLiteral("-N"),
                                           QString(), QStringLiteral("-f"), d.filePath(QLatin1String(key))})
                != 0)
                return fail(why, QStringLiteral("ssh-keygen failed"));
        QFile::copy(d.filePath(QStringLiteral("user_key.pub")), d.filePath(QStringLiteral("authorized_keys")));
        const int port = loopback::freePort();
        QFile config(d.filePath(QStringLiteral("sshd_config")));
        if (port == 0 || !config.open(QIODevice::WriteOnly))
            return fail(why, QStringLiteral("no free port on 127.0.0.1"));
        // StrictModes is off because sshd would otherwise refuse a key file below a folder that
        // others can write to, such as /tmp. "prohibit-password" still lets root in by key, for
        // tests run as root.
        config.write(QStringLiteral("ListenAddress 127.0.0.1\nPort %1\nHostKey %2\nAuthorizedKeysFile %3\nPidFile %4\n"
                                    "UsePAM no\nStrictModes no\nPasswordAuthentication no\nKbdInteractiveAuthentication no\n"
                                    "PermitRootLogin prohibit-password\nSubsystem sftp internal-sftp\n")
                         .arg(port)
                         .arg(d.filePath(QStringLiteral("host_key")), d.filePath(QStringLiteral("authorized_keys")),
                              d.filePath(QStringLiteral("sshd.pid")))
                         .toUtf8());
        config.close();
        sshd_.setProgram(sshd);
        // -D keeps sshd in the foreground, so the child process is the server itself and stop()
        // can end it. -e sends its log to the error channel, which the merged channels bring into
        // the message below.
        sshd_.setArguments({QStringLiteral("-D"), QStringLiteral("-e"), QStringLiteral("-f"), config.fileName()});
        sshd_.setProcessChannelMode(QProcess::MergedChannels);
        sshd_.start();
        if (!sshd_.waitForStarted(5000))
            return fail(why, QStringLiteral("sshd does not start"));
        // A started process need not be listening yet: up to 100 tries, 50 ms apart, give it about
        // five seconds.
        for (int i = 0; i < 100 && !accepts(port); ++i)
            QThread::msleep(50);
        if (!accepts(port))
            return fail(why, QStringLiteral("sshd does not listen: %1").arg(QString::fromUtf8(sshd_.readAll())));

        const struct passwd *me = getpwuid(geteuid());
        QProcess mount;
        // BatchMode keeps ssh from waiting for an answer nobody will type. The host key is new at
        // each start, so it is neither checked nor remembered.
        mount.start(sshfs, {QStringLiteral("-p"), QString::number(port), QStringLiteral("-o"),
                            QStringLiteral("IdentityFile=%1,IdentitiesOnly=yes,StrictHostKeyChecking=no,UserKnownHostsFile=/dev/null,"
                                           "BatchMode=yes,LogLevel=ERROR")
                                .arg(d.filePath(QStringLiteral("user_key"))),
                            QStringLiteral("%1@127.0.0.1:%2").arg(QString::fromLocal8Bit(me ? me->pw_name : "root"), serverPath()),
                            d.filePath(QStringLiteral("mnt"))});
        // sshfs goes to the background once the folder is mounted, so an exit code of 0 means the
        // mount is there.
        if (!mount.waitForFinished(20000) || mount.exitCode() != 0) {
            mount.kill();
            return fail(why, QStringLiteral("sshfs cannot mount: %1").arg(QString::fromUtf8(mount.readAllStandardError()).trimmed()));
        }
        mounted_ = true;
        return true;
    }

    void stop()
    {
        // The unmount comes while the server still runs, as a mount whose server is gone can hang.
        // If the folder is busy, -uz detaches it now and finishes when its last user lets go.
        // path() is empty once mounted_ is false, so the flag falls last.
        if (mounted_) {
            if (QProcess::execute(fusermount_, {QStringLiteral("-u"), path()}) != 0)
                QProcess::execute(fusermount_, {QStringLiteral("-uz"), path()});
            mounted_ = false;
        }
        if (sshd_.state() != QProcess::NotRunning) {
            sshd_.terminate();
            if (!sshd_.waitForFinished(3000))
                sshd_.kill();
            sshd_.waitForFinished(3000);
        }
        // Deleting the folder takes its contents along, so it must wait until nothing is mounted
        // inside.
        dir_.reset();
    }

private:
    bool fail(QString *why, const QString &text)
    {
        *why = text;
        stop();
        return false;
    }

    static bool accepts(int port)
    {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(quint16(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool ok = s >= 0 && ::connect(s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0;
        if (s >= 0)
            ::close(s);
        return ok;
    }

    std::unique_ptr<QTemporaryDir> dir_;
    QProcess sshd_;
    QString fusermount_;
    bool mounted_ = false;
};
