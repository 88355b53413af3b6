// SPDX-License-Identifier: GPL-3.0-or-later
// A real PostgreSQL for tests: initdb and pg_ctl in a temporary folder, listening on
// 127.0.0.1 at a free port and on a socket in that folder, with the school's schema loaded,
// two pupils and a teacher with passwords (SCRAM). As root the server runs as "postgres".
// start() says why when it cannot be had.
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include "loopback.h"

#include <memory>

class PgCluster {
public:
    PgCluster() = default;
    PgCluster(const PgCluster &) = delete;
    PgCluster &operator=(const PgCluster &) = delete;
    ~PgCluster() { stop(QStringLiteral("fast")); }

    int port() const { return port_; }
    QString folder() const { return dir_ ? dir_->path() : QString(); }

    bool start(QString *why)
    {
        bin_ = findBin();
        if (bin_.isEmpty())
            return fail(why, QStringLiteral("PostgreSQL's server is not installed (package postgresql; scripts/install-deps)"));
        dir_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/quelmar-pg-XXXXXX"));
        if (!dir_->isValid())
            return fail(why, QStringLiteral("no temporary folder"));
        if (geteuid() == 0) {
            const struct passwd *pg = getpwnam("postgres");
            if (!pg)
                return fail(why, QStringLiteral("running as root and there is no postgres user to run the server"));
            uid_ = pg->pw_uid;
            gid_ = pg->pw_gid;
            if (::chown(QFile::encodeName(dir_->path()).constData(), uid_, gid_) != 0)
                return fail(why, QStringLiteral("cannot hand the folder to postgres"));
        }
        port_ = loopback::freePort();
        QString out;
        if (!run(bin_ + QStringLiteral("/initdb"),
                 {QStringLiteral("-D"), data(), QStringLiteral("-U"), QStringLiteral("postgres"), QStringLiteral("--auth-local=trust"),
                  QStringLiteral("--auth-host=scram-sha-256"), QStringLiteral("-E"), QStringLiteral("UTF8"), QStringLiteral("--no-sync")},
                 &out, true))
            return fail(why, QStringLiteral("initdb failed: %1").arg(out.right(400)));
        QFile conf(data() + QStringLiteral("/postgresql.conf"));
        if (!conf.open(QIODevice::Append))
            return fail(why, QStringLiteral("cannot write postgresql.conf"));
        // No fsync, for speed: a killed server's files stay in the machine's cache. But a commit
        // is in the log before it is acknowledged, as on a school's server, so that an immediate
        // stop loses nothing a client was told is kept.
        conf.write(QStringLiteral("listen_addresses = '127.0.0.1'\nport = %1\nunix_socket_directories = '%2'\n"
                                  "fsync = off\nsynchronous_commit = on\nfull_page_writes = off\nshared_buffers = 32MB\n"
                                  "max_connections = 40\n")
                       .arg(port_)
                       .arg(dir_->path())
                       .toUtf8());
        conf.close();
        if (!startServer(&out))
            return fail(why, QStringLiteral("the server does not start: %1").arg(out.right(400)));
        if (!psqlAdmin(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE quelmar"), &out))
            return fail(why, QStringLiteral("cannot create the database: %1").arg(out));
        if (!psqlFile(QStringLiteral(QUELMAR_SOURCE_DIR "/classroom/classe.sql"), &out))
            return fail(why, QStringLiteral("classe.sql failed: %1").arg(out));
        return true;
    }

    bool startServer(QString *out = nullptr)
    {
        QString ignored;
        return run(bin_ + QStringLiteral("/pg_ctl"),
                   {QStringLiteral("-D"), data(), QStringLiteral("-l"), dir_->path() + QStringLiteral("/log"), QStringLiteral("-w"),
                    QStringLiteral("-t"), QStringLiteral("30"), QStringLiteral("start")},
                   out ? out : &ignored, true);
    }

    // "immediate" stops it as a crash would; "fast" cleanly.
    void stop(const QString &mode)
    {
        if (!dir_ || bin_.isEmpty())
            return;
        QString ignored;
        run(bin_ + QStringLiteral("/pg_ctl"), {QStringLiteral("-D"), data(), QStringLiteral("-m"), mode, QStringLiteral("-w"), QStringLiteral("stop")},
            &ignored, true);
    }

    // Statements run by the administrator through the socket; the output, unaligned.
    bool psqlAdmin(const QString &db, const QString &sql, QString *out)
    {
        return run(QStringLiteral("psql"),
                   {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-A"), QStringLiteral("-t"), QStringLiteral("-v"),
                    QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-h"), dir_->path(), QStringLiteral("-p"), QString::number(port_),
                    QStringLiteral("-U"), QStringLiteral("postgres"), QStringLiteral("-d"), db, QStringLiteral("-c"), sql},
                   out, false);
    }
    bool psqlFile(const QString &file, QString *out, const QString &db = QStringLiteral("quelmar"))
    {
        return run(QStringLiteral("psql"),
                   {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-h"),
                    dir_->path(), QStringLiteral("-p"), QString::number(port_), QStringLiteral("-U"), QStringLiteral("postgres"),
                    QStringLiteral("-d"), db, QStringLiteral("-f"), file},
                   out, false);
    }
    QString admin(const QString &sql)
    {
        QString out;
        if (!psqlAdmin(QStringLiteral("quelmar"), sql, &out))
            qWarning("psql: %s: %s", qPrintable(sql.left(200)), qPrintable(out));
        return out.trimmed();
    }

    // A login over TCP with its password, as a school's machine connects; the output and whether
    // psql succeeded. The password goes through a password file of mode 0600, never the command.
    bool psqlAs(const QString &user, const QString &password, const QString &sql, QString *out)
    {
        const QString pass = dir_->path() + QStringLiteral("/pgpass-psql");
        QFile f(pass);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(QStringLiteral("127.0.0.1:%1:quelmar:%2:%3\n").arg(port_).arg(user, password).toUtf8());
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PGPASSFILE"), pass);
        env.remove(QStringLiteral("PGSERVICEFILE"));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("psql"), {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-A"), QStringLiteral("-t"), QStringLiteral("-v"),
                                         QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-w"), QStringLiteral("-h"), QStringLiteral("127.0.0.1"),
                                         QStringLiteral("-p"), QString::number(port_), QStringLiteral("-U"), user, QStringLiteral("-d"),
                                         QStringLiteral("quelmar"), QStringLiteral("-c"), sql});
        const bool ok = p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        *out = QString::fromUtf8(p.readAll()).trimmed();
        return ok;
    }

private:
    QString data() const { return dir_->path() + QStringLiteral("/data"); }

    static QString findBin()
    {
        const QString initdb = QStandardPaths::findExecutable(QStringLiteral("initdb"));
        if (!initdb.isEmpty() && QFileInfo::exists(QFileInfo(initdb).canonicalPath() + QStringLiteral("/pg_ctl")))
            return QFileInfo(initdb).canonicalPath();
        QDir lib(QStringLiteral("/usr/lib/postgresql"));
        QStringList versions = lib.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        std::sort(versions.begin(), versions.end(), [](const QString &a, const QString &b) { return a.toInt() > b.toInt(); });
        for (const QString &v : versions)
            if (QFileInfo::exists(lib.filePath(v + QStringLiteral("/bin/initdb"))))
                return lib.filePath(v + QStringLiteral("/bin"));
        return QString();
    }

    bool run(const QString &program, const QStringList &args, QString *out, bool asServer)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.setWorkingDirectory(dir_->path());
        if (asServer && uid_ != 0) {
            const uid_t uid = uid_;
            const gid_t gid = gid_;
            p.setChildProcessModifier([uid, gid] {
                if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0)
                    _exit(126);
            });
        }
        // pg_ctl's server keeps our output open: only short-lived tools read it back.
        if (program.endsWith(QLatin1String("pg_ctl")))
            p.setStandardOutputFile(QProcess::nullDevice());
        p.start(program, args);
        const bool ok = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        if (!program.endsWith(QLatin1String("pg_ctl")))
            *out = QString::fromUtf8(p.readAll());
        if (!ok && program.endsWith(QLatin1String("pg_ctl"))) {
            QFile log(dir_->path() + QStringLiteral("/log"));
            if (log.open(QIODevice::ReadOnly))
                *out += QString::fromUtf8(log.readAll().right(600));
        }
        return ok;
    }

    bool fail(QString *why, const QString &text)
    {
        *why = text;
        return false;
    }

    std::unique_ptr<QTemporaryDir> dir_;
    QString bin_;
    int port_ = 0;
    uid_t uid_ = 0;
    gid_t gid_ = 0;
};
