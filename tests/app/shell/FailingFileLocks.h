#pragma once

#include <sqlite3.h>

#include <cerrno>
#include <cstdarg>
#include <fcntl.h>
#include <gtest/gtest.h>

// While it lives, every lock that SQLite asks of a file fails with the given errno, as on a share
// whose lock service does not work: SQLite's own file layer meets the failing system call and
// answers with its own code. Releasing a lock still works.
class FailingFileLocks {
public:
    explicit FailingFileLocks(int error) : m_vfs(sqlite3_vfs_find(nullptr))
    {
        s_error = error;
        s_fcntl = m_vfs->xGetSystemCall(m_vfs, "fcntl");
        EXPECT_EQ(m_vfs->xSetSystemCall(m_vfs, "fcntl", sqlite3_syscall_ptr(&failingFcntl)),
                  SQLITE_OK);
    }
    ~FailingFileLocks() { m_vfs->xSetSystemCall(m_vfs, "fcntl", s_fcntl); }
    FailingFileLocks(const FailingFileLocks&) = delete;
    FailingFileLocks& operator=(const FailingFileLocks&) = delete;

private:
    static int failingFcntl(int fd, int command, ...)
    {
        va_list arguments;
        va_start(arguments, command);
        void* argument = va_arg(arguments, void*);
        va_end(arguments);
        const bool lock = command == F_SETLK || command == F_SETLKW;
        if (lock && static_cast<const flock*>(argument)->l_type != F_UNLCK) {
            errno = s_error;
            return -1;
        }
        return reinterpret_cast<int (*)(int, int, ...)>(s_fcntl)(fd, command, argument);
    }

    sqlite3_vfs* m_vfs;
    inline static int s_error = 0;
    inline static sqlite3_syscall_ptr s_fcntl = nullptr;
};
