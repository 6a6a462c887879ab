#pragma once

#include <QFile>
#include <QString>
#include <sqlite3.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// Another program's connection to a SQLite file, in a process of its own: it holds the file with a
// transaction that it begins at once ("BEGIN IMMEDIATE" to write, "BEGIN EXCLUSIVE" to commit) and
// rolls back when it goes. A reader ("BEGIN" and a query read) holds it from the first row it
// reads: a viewer, a backup. Its locks are another process's, as the file system reports them.
class DatabaseHeldElsewhere {
public:
    DatabaseHeldElsewhere(const QString& path, const QString& begin, const QString& read = {})
    {
        int ready[2];
        int release[2];
        EXPECT_EQ(::pipe(ready), 0);
        EXPECT_EQ(::pipe(release), 0);
        const QByteArray file = QFile::encodeName(path);
        const QByteArray beginSql = begin.toUtf8();
        const QByteArray readSql = read.toUtf8();
        m_holder = ::fork();
        EXPECT_GE(m_holder, 0);
        if (m_holder == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            sqlite3* db = nullptr;
            const char held = hold(db, file, beginSql, readSql) ? 1 : 0;
            // Holds the file until the test lets go.
            char any = 0;
            if (::write(ready[1], &held, 1) == 1)
                while (::read(release[0], &any, 1) < 0 && errno == EINTR) {
                }
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(db);
            std::_Exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        m_release = release[1];
        char held = 0;
        EXPECT_EQ(::read(ready[0], &held, 1), 1);
        EXPECT_EQ(held, 1) << "the other program could not take the file";
        ::close(ready[0]);
    }
    ~DatabaseHeldElsewhere()
    {
        ::close(m_release);
        ::waitpid(m_holder, nullptr, 0);
    }
    DatabaseHeldElsewhere(const DatabaseHeldElsewhere&) = delete;
    DatabaseHeldElsewhere& operator=(const DatabaseHeldElsewhere&) = delete;

    // Whether another program finds a lock anywhere in the file, as its own SQLite would meet it:
    // asked from a process of its own, which holds no lock and so finds this process's locks too.
    static bool LockedForOthers(const QString& path)
    {
        const QByteArray file = QFile::encodeName(path);
        const pid_t other = ::fork();
        EXPECT_GE(other, 0);
        if (other == 0) {
            const int descriptor = ::open(file.constData(), O_RDWR | O_CLOEXEC);
            struct flock lock {};
            lock.l_type = F_WRLCK;
            lock.l_whence = SEEK_SET;
            const bool locked = descriptor >= 0 && ::fcntl(descriptor, F_GETLK, &lock) == 0 &&
                                lock.l_type != F_UNLCK;
            std::_Exit(locked ? 0 : 1);
        }
        int status = 0;
        return other > 0 && ::waitpid(other, &status, 0) == other && WIFEXITED(status) &&
               WEXITSTATUS(status) == 0;
    }

private:
    // In the other process, with SQLite alone.
    static bool hold(sqlite3*& db, const QByteArray& file, const QByteArray& begin,
                     const QByteArray& read)
    {
        if (sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
            sqlite3_exec(db, begin.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            return false;
        if (read.isEmpty())
            return true;
        sqlite3_stmt* statement = nullptr;
        // The statement stays open on its row: the read holds the file.
        return sqlite3_prepare_v2(db, read.constData(), -1, &statement, nullptr) == SQLITE_OK &&
               sqlite3_step(statement) == SQLITE_ROW;
    }

    pid_t m_holder = -1;
    int m_release = -1;
};
