// A file replaced whole answers, when it cannot be, with the call that failed: the step and the
// errno that the system gave there.
#include "WholeFile.h"

#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "PermissionsEnforced.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>

namespace {

// If the file cannot be opened, the ASSERT returns from this helper only, not from the calling
// test.
void write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

TEST(WholeFile, AReplaceThatFailsAnswersWithTheStepAndTheErrnoAndKeepsTheOldFile)
{
    using Step = FailedCall::Step;
    // Owner read and search without write, so entries can be neither made nor removed in a folder
    // with these permissions.
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
    // Each case spoils the file or its folder so that one named step of the replace fails with a
    // known errno.
    const struct {
        const char* name;
        std::function<void(const QString& folder, const QString& file)> spoil;
        Step step;
        int code;
    } cases[] = {
        {"a read-only file",
         [](const QString&, const QString& file) {
             QFile::setPermissions(file, QFileDevice::ReadOwner);
         },
         Step::Change, EACCES},
        {"a folder in its place",
         [](const QString&, const QString& file) {
             // A folder under the file's name makes the Change step fail with EISDIR.
             QFile::remove(file);
             QDir().mkdir(file);
         },
         Step::Change, EISDIR},
        {"a read-only folder",
         [&](const QString& folder, const QString&) { QFile::setPermissions(folder, readOnly); },
         Step::Replace, EACCES},
        {"gone from a read-only folder",
         [&](const QString& folder, const QString& file) {
             QFile::remove(file);
             QFile::setPermissions(folder, readOnly);
         },
         Step::Make, EACCES},
        {"its folder gone",
         [](const QString& folder, const QString&) { QDir(folder).removeRecursively(); },
         Step::Make, ENOENT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh temporary folder, so one case's spoiling cannot reach the next.
        QTemporaryDir root;
        const QString folder = root.filePath("f");
        const QString file = folder + "/a.tst";
        QDir().mkpath(folder);
        write(file, "old");
        c.spoil(folder, file);
        // Whatever the spoiling left is what the failed replace must leave untouched.
        const QByteArray before = readAll(file);
        FailedCall failed;
        {
            // The guard is scoped to the replace call alone, so the setup and the reads afterwards
            // run outside it.
            PermissionsEnforced asAnAccount;
            failed = WholeFile::Replace(file, "new");
        }
        EXPECT_EQ(int(failed.step), int(c.step));
        EXPECT_EQ(failed.code, c.code);
        EXPECT_EQ(readAll(file), before);
        // Gives the owner write again so that the temporary directory can be removed at the end of
        // the case.
        QFile::setPermissions(folder, readOnly | QFileDevice::WriteOwner);
    }
}

TEST(WholeFile, ALimitOnTheFileSizeIsTheWritesAnswer)
{
    QTemporaryDir root;
    const QString file = root.filePath("a.tst");
    write(file, "old");
    FailedCall failed;
    {
        // A 10-byte limit held only around the replace, so the 100-byte write fails with EFBIG at
        // the Write step.
        FileSizeLimit limit(10);
        failed = WholeFile::Replace(file, QByteArray(100, 'x'));
    }
    EXPECT_EQ(int(failed.step), int(FailedCall::Step::Write));
    EXPECT_EQ(failed.code, EFBIG);
    EXPECT_EQ(readAll(file), "old");
    // Hidden files are listed too, so this also shows the failed replace left no other file
    // behind.
    EXPECT_EQ(QDir(root.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.tst"});

    // Once the limit is gone the same call succeeds, and a success converts to false.
    EXPECT_FALSE(WholeFile::Replace(file, "new"));
    EXPECT_EQ(readAll(file), "new");
}

} // namespace
