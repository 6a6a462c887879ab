#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>

// A file system of its own at an empty folder, small enough to fill: a tmpfs of a few pages and a
// few files. It is mounted in a mount namespace of the test thread's own, so that nothing outside
// the test program sees it and it goes with the program whatever becomes of the test. Mounting
// needs the superuser with the power to mount; where that is missing, mounted() is false and the
// test skips.
class SmallDisk {
public:
    // Room for `bytes` (whole pages) and `files` files and folders, its own root among them.
    SmallDisk(const QString& folder, long long bytes, int files) : m_folder(folder)
    {
        if (!privateMounts())
            return;
        const QByteArray options = "size=" + QByteArray::number(bytes) +
                                   ",nr_inodes=" + QByteArray::number(files) + ",mode=0755";
        m_mounted = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0,
                            options.constData()) == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }

    // Takes every byte that is left, in one filler file.
    void fillBytes()
    {
        QFile filler(fillerName(0));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered));
        const QByteArray page(4096, 'x');
        while (filler.write(page) > 0) {
        }
    }
    // Takes every file that is left, with empty filler files.
    void fillFiles()
    {
        for (int n = 1;; ++n) {
            QFile filler(fillerName(n));
            if (!filler.open(QIODevice::WriteOnly))
                break;
        }
    }
    // Gives back all that the fillers took.
    void makeRoom()
    {
        const QStringList fillers =
            QDir(m_folder).entryList({QStringLiteral(".filler-*")}, QDir::Files | QDir::Hidden);
        for (const QString& name : fillers)
            QFile::remove(QDir(m_folder).filePath(name));
    }

private:
    // The test thread's mounts become its own, and a mount made among them stays there.
    static bool privateMounts()
    {
        static const bool made = ::unshare(CLONE_NEWNS) == 0 &&
                                 ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        return made;
    }
    QString fillerName(int n) const
    {
        return QDir(m_folder).filePath(QStringLiteral(".filler-%1").arg(n));
    }

    QString m_folder;
    bool m_mounted = false;
};
