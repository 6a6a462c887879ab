#include "PathTrouble.h"
#include "PermissionsEnforced.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
using PathTrouble::Use;

void writeFile(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

struct FileCase {
    const char* name;
    // Lays the place out in the folder; the file is "t.zuv".
    void (*lay)(const QString& folder, const QString& file);
    Use use;
    const char* cause;
};

const FileCase kFileCases[] = {
    {"missing, read", [](const QString&, const QString&) {}, Use::Read, "is missing"},
    {"missing with its folder, written",
     [](const QString& folder, const QString&) { QDir(folder).removeRecursively(); }, Use::Write,
     "is missing"},
    {"a folder in its place, read",
     [](const QString& folder, const QString&) { QDir(folder).mkdir(QStringLiteral("t.zuv")); },
     Use::Read, "is a folder, not a file"},
    {"a folder in its place, written",
     [](const QString& folder, const QString&) { QDir(folder).mkdir(QStringLiteral("t.zuv")); },
     Use::Write, "is a folder, not a file"},
    {"unreadable",
     [](const QString&, const QString& file) {
         writeFile(file);
         QFile::setPermissions(file, QFileDevice::WriteOwner);
     },
     Use::Read, "cannot be read: the program is not allowed to read it"},
    {"readable, yet its reader failed", [](const QString&, const QString& file) { writeFile(file); },
     Use::Read, "cannot be read"},
    {"read-only file",
     [](const QString&, const QString& file) {
         writeFile(file);
         QFile::setPermissions(file, QFileDevice::ReadOwner);
     },
     Use::Write, "is read-only"},
    {"read-only folder",
     [](const QString& folder, const QString& file) {
         writeFile(file);
         QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
     },
     Use::Write, "cannot be replaced: its folder is read-only"},
    {"gone from a read-only folder",
     [](const QString& folder, const QString&) {
         QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
     },
     Use::Write, "cannot be written: its folder is read-only"},
    {"nothing in the way of a write", [](const QString&, const QString& file) { writeFile(file); },
     Use::Write, "could not be written whole: the disk may be full"},
    // An update never makes the file, and writes its journal beside it.
    {"missing, updated", [](const QString&, const QString&) {}, Use::Update, "is missing"},
    {"read-only file, updated",
     [](const QString&, const QString& file) {
         writeFile(file);
         QFile::setPermissions(file, QFileDevice::ReadOwner);
     },
     Use::Update, "is read-only"},
    {"read-only folder, updated",
     [](const QString& folder, const QString& file) {
         writeFile(file);
         QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
     },
     Use::Update, "cannot be written: its folder is read-only"},
    {"nothing in the way of an update",
     [](const QString&, const QString& file) { writeFile(file); }, Use::Update,
     "could not be written whole: the disk may be full"},
};

TEST(PathTrouble, EachPlaceIsToldByWhatStandsInTheWay)
{
    for (const FileCase& c : kFileCases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        const QString folder = root.filePath(QStringLiteral("Tests"));
        QDir().mkpath(folder);
        const QString file = folder + QStringLiteral("/t.zuv");
        c.lay(folder, file);
        {
            PermissionsEnforced asAnAccount;
            const QString cause = QString::fromUtf8(c.cause);
            EXPECT_EQ(PathTrouble::FileCause(file, c.use), cause);
            // Only a place that stands in the way blocks a read; a file that opens does not.
            if (c.use == Use::Read) {
                EXPECT_EQ(PathTrouble::FileReadBlock(file),
                          cause == QStringLiteral("cannot be read") ? QString() : cause);
            }
        }
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
    }
}

TEST(PathTrouble, AFolderIsToldByWhatStandsInTheWay)
{
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("Tests"));
    const auto expectCause = [&](const QString& cause) {
        EXPECT_EQ(PathTrouble::FolderCause(folder), cause);
        EXPECT_EQ(PathTrouble::FolderReadBlock(folder), cause);
    };
    expectCause(QStringLiteral("is missing"));
    writeFile(folder);
    expectCause(QStringLiteral("is a file, not a folder"));
    QFile::remove(folder);
    QDir().mkdir(folder);
    // An empty folder that opens blocks nothing.
    EXPECT_EQ(PathTrouble::FolderReadBlock(folder), QString());
    EXPECT_EQ(PathTrouble::FolderCause(folder), QStringLiteral("cannot be read"));
    QFile::setPermissions(folder, QFileDevice::WriteOwner);
    {
        PermissionsEnforced asAnAccount;
        expectCause(QStringLiteral("cannot be read: the program is not allowed to read it"));
    }
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ExeOwner);
}

TEST(PathTrouble, TheSentenceNamesTheFileInQuotationMarks)
{
    QTemporaryDir root;
    const QString file = root.filePath(QStringLiteral("a.zuv.tst"));
    EXPECT_EQ(PathTrouble::FileSentence(QStringLiteral("The record file"), file, Use::Read),
              QStringLiteral("The record file \"") + file + QStringLiteral("\" is missing."));
}
} // namespace
