#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <sqlite3.h>

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// While it lives, SQLite's own file layer meets a failing system call of one kind, as on a share
// whose lock service does not work or on a disk that fails: SQLite answers with its own code. The
// calls of that kind on the files it fails are counted from 1, and from the count given on as many
// as given (every one, unless told) fail with the given errno; the calls before and after them,
// and releasing a lock, still work. One lives at a time.
class FailingFileCalls {
public:
    enum class Call {
        // A lock that SQLite asks of the file (fcntl).
        Lock,
        // A question about the file's status (fstat).
        Status,
        // A read of the file's bytes (pread64, or pread where SQLite reads with that).
        Read,
    };

    // onlyFile names the one file whose calls fail; empty, every file's do. failing is how many
    // calls fail from fromCall on.
    FailingFileCalls(Call call, int error, int fromCall = 1, const QString& onlyFile = {},
                     int failing = INT_MAX)
        : m_vfs(sqlite3_vfs_find(nullptr))
    {
        s_error = error;
        s_fromCall = fromCall;
        s_failing = failing;
        s_calls = 0;
        s_onlyFile = onlyFile.isEmpty() ? std::string() : resolved(onlyFile);
        sqlite3_syscall_ptr replacement = nullptr;
        switch (call) {
        case Call::Lock:
            m_name = "fcntl";
            replacement = sqlite3_syscall_ptr(&failingFcntl);
            break;
        case Call::Status:
            m_name = "fstat";
            replacement = sqlite3_syscall_ptr(&failingFstat);
            break;
        case Call::Read:
            m_name = m_vfs->xGetSystemCall(m_vfs, "pread64") ? "pread64" : "pread";
            replacement = sqlite3_syscall_ptr(&failingPread);
            break;
        }
        s_original = m_vfs->xGetSystemCall(m_vfs, m_name);
        EXPECT_NE(s_original, nullptr) << m_name;
        EXPECT_EQ(m_vfs->xSetSystemCall(m_vfs, m_name, replacement), SQLITE_OK);
    }
    ~FailingFileCalls() { m_vfs->xSetSystemCall(m_vfs, m_name, s_original); }
    FailingFileCalls(const FailingFileCalls&) = delete;
    FailingFileCalls& operator=(const FailingFileCalls&) = delete;

    // How many calls of the kind met it on the files it fails, those that failed among them.
    int calls() const { return s_calls; }

private:
    // The path as the system names an open file: its folder's links resolved.
    static std::string resolved(const QString& path)
    {
        const QFileInfo file(path);
        const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
        return QFile::encodeName(QDir(folder).filePath(file.fileName())).toStdString();
    }

    // Whether the call on the file fails; counts it when the file is one of those it fails.
    static bool fails(int fd)
    {
        if (!s_onlyFile.empty()) {
            char name[PATH_MAX];
            const std::string link = "/proc/self/fd/" + std::to_string(fd);
            const ssize_t length = ::readlink(link.c_str(), name, sizeof name);
            if (length <= 0 || std::string(name, size_t(length)) != s_onlyFile)
                return false;
        }
        if (++s_calls < s_fromCall || s_calls - s_fromCall >= s_failing)
            return false;
        errno = s_error;
        return true;
    }

    static int failingFcntl(int fd, int command, ...)
    {
        va_list arguments;
        va_start(arguments, command);
        void* argument = va_arg(arguments, void*);
        va_end(arguments);
        const bool lock = (command == F_SETLK || command == F_SETLKW) &&
                          static_cast<const flock*>(argument)->l_type != F_UNLCK;
        if (lock && fails(fd))
            return -1;
        return reinterpret_cast<int (*)(int, int, ...)>(s_original)(fd, command, argument);
    }

    static int failingFstat(int fd, struct stat* status)
    {
        if (fails(fd))
            return -1;
        return reinterpret_cast<int (*)(int, struct stat*)>(s_original)(fd, status);
    }

    static ssize_t failingPread(int fd, void* buffer, size_t size, off_t offset)
    {
        if (fails(fd))
            return -1;
        return reinterpret_cast<ssize_t (*)(int, void*, size_t, off_t)>(s_original)(fd, buffer,
                                                                                    size, offset);
    }

    sqlite3_vfs* m_vfs;
    const char* m_name = nullptr;
    inline static int s_error = 0;
    inline static int s_fromCall = 1;
    inline static int s_failing = INT_MAX;
    inline static int s_calls = 0;
    inline static std::string s_onlyFile;
    inline static sqlite3_syscall_ptr s_original = nullptr;
};
