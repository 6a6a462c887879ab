/*
 * Tests PathTrouble, which puts into words what keeps a file or folder from being read, written or
 * updated. FileCause and FolderCause give a cause even where nothing stands in the way. FileBlock,
 * FileReadBlock and FolderReadBlock give one only when a place blocks the use. CallCause turns the
 * step and errno of a failed call into a cause, and FileSentence wraps a cause in a sentence. Each
 * case lays out a temporary folder and checks the answers while a PermissionsEnforced object is
 * alive.
 */
#include "PathTrouble.h"
#include "PermissionsEnforced.h"
#include "SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

namespace {
using PathTrouble::Use;

// Writes a one-byte file and fails the test if the file cannot be opened.
void writeFile(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

// Holds one laid-out place, the use to check against it and the cause expected.
struct FileCase {
    const char* name;
    // Lays the place out in the folder; the file is "t.zuv".
    void (*lay)(const QString& folder, const QString& file);
    Use use;
    const char* cause;
};

// The cases cover each use against a missing file or folder, a folder in the file's place, missing
// permissions, and a place where nothing stands in the way.
const FileCase kFileCases[] = {
    {"missing, read", [](const QString&, const QString&) {}, Use::Read, "is missing"},
    {"missing with its folder, read",
     [](const QString& folder, const QString&) { QDir(folder).removeRecursively(); }, Use::Read,
     "is missing"},
    // Nothing is written there until the folder is back.
    {"missing with its folder, written",
     [](const QString& folder, const QString&) { QDir(folder).removeRecursively(); }, Use::Write,
     "cannot be written: its folder is missing"},
    {"missing with its folder, updated",
     [](const QString& folder, const QString&) { QDir(folder).removeRecursively(); }, Use::Update,
     "cannot be written: its folder is missing"},
    {"a folder in its place, read",
     [](const QString& folder, const QString&) { QDir(folder).mkdir(QStringLiteral("t.zuv")); },
     Use::Read, "is a folder, not a file"},
    {"a folder in its place, written",
     [](const QString& folder, const QString&) { QDir(folder).mkdir(QStringLiteral("t.zuv")); },
     Use::Write, "is a folder, not a file"},
    {"unreadable",
     [](const QString&, const QString& file) {
         writeFile(file);
         // Leaving only the owner's write permission takes reading away.
         QFile::setPermissions(file, QFileDevice::WriteOwner);
     },
     Use::Read, "cannot be read: the program is not allowed to read it"},
    {"readable, yet its reader failed",
     [](const QString&, const QString& file) { writeFile(file); }, Use::Read, "cannot be read"},
    {"read-only file",
     [](const QString&, const QString& file) {
         writeFile(file);
         QFile::setPermissions(file, QFileDevice::ReadOwner);
     },
     Use::Write, "is read-only"},
    {"read-only folder",
     [](const QString& folder, const QString& file) {
         writeFile(file);
         // The folder keeps read and search permission but loses write, so the file in it cannot
         // be replaced.
         QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
     },
     Use::Write, "cannot be replaced: its folder is read-only"},
    {"gone from a read-only folder",
     [](const QString& folder, const QString&) {
         // No file is written here, so the read-only folder must refuse to make a new one.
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
        // Each case gets its own temporary root, so one case's files and permissions cannot reach
        // the next.
        QTemporaryDir root;
        const QString folder = root.filePath(QStringLiteral("Tests"));
        QDir().mkpath(folder);
        const QString file = folder + QStringLiteral("/t.zuv");
        c.lay(folder, file);
        {
            PermissionsEnforced asAnAccount;
            const QString cause = QString::fromUtf8(c.cause);
            EXPECT_EQ(PathTrouble::FileCause(file, c.use), cause);
            // Only a place that stands in the way blocks a use; a file that opens, in a folder
            // that takes new files, does not.
            const bool nothingInTheWay =
                cause == QStringLiteral("cannot be read") ||
                cause == QStringLiteral("could not be written whole: the disk may be full");
            // FileBlock gives an empty string where nothing stands in the way, and otherwise the
            // same cause as FileCause.
            EXPECT_EQ(PathTrouble::FileBlock(file, c.use), nothingInTheWay ? QString() : cause);
            if (c.use == Use::Read) {
                EXPECT_EQ(PathTrouble::FileReadBlock(file), nothingInTheWay ? QString() : cause);
            }
        }
        // Giving the owner full rights again lets the temporary root remove the folder and its
        // file when it goes out of scope.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
    }
}

// What a failed call answered, at the step where it failed, is the cause told; an answer that no
// place outside the program explains is none.
TEST(PathTrouble, AFailedCallIsToldByItsAnswer)
{
    // A file that stands open to every use: only the answer tells.
    QTemporaryDir root;
    // The file exists and is writable, so each cause comes only from the step and the code given.
    const QString file = root.filePath(QStringLiteral("t.zuv"));
    writeFile(file);
    using Step = FailedCall::Step;
    // The same errno reads differently by step. EACCES means a read-only file at Change but a
    // read-only folder at Make and Replace. ENOSPC means no room for a new file at Make and
    // Replace but a full disk at Write.
    const struct {
        Step step;
        int code;
        const char* cause;
    } cases[] = {
        {Step::Read, ENOENT, "is missing"},
        {Step::Read, EACCES, "cannot be read: the program is not allowed to read it"},
        {Step::Read, EISDIR, "is a folder, not a file"},
        {Step::Read, EIO, "cannot be read: reading from the disk failed"},
        {Step::Change, ENOENT, "is missing"},
        {Step::Change, EACCES, "is read-only"},
        {Step::Change, EPERM, "is read-only"},
        {Step::Change, EROFS, "is read-only"},
        {Step::Change, EISDIR, "is a folder, not a file"},
        {Step::Make, ENOENT, "cannot be written: its folder is missing"},
        {Step::Make, ENOTDIR, "cannot be written: its folder is a file, not a folder"},
        {Step::Make, EACCES, "cannot be written: its folder is read-only"},
        {Step::Make, EROFS, "cannot be written: its folder is read-only"},
        {Step::Make, ENOSPC, "cannot be written: the disk has no room for a new file"},
        {Step::Make, EDQUOT, "cannot be written: the disk quota is used up"},
        {Step::Replace, ENOENT, "cannot be replaced: its folder is missing"},
        {Step::Replace, EACCES, "cannot be replaced: its folder is read-only"},
        {Step::Replace, ENOSPC, "cannot be replaced: the disk has no room for a new file"},
        {Step::Replace, EDQUOT, "cannot be replaced: the disk quota is used up"},
        {Step::Replace, EISDIR, "is a folder, not a file"},
        {Step::Write, ENOSPC, "could not be written whole: the disk is full"},
        {Step::Write, EDQUOT, "could not be written whole: the disk quota is used up"},
        {Step::Write, EFBIG,
         "could not be written whole: it reached the largest size a file may "
         "have"},
        {Step::Write, EIO, "could not be written whole: writing to the disk failed"},
        // Failures that nothing outside the program explains; a refusal of Qt's own, with no
        // errno, where nothing stands in the way.
        {Step::Write, 0, ""},
        {Step::Read, 0, ""},
        {Step::Make, EMFILE, ""},
        {Step::Change, EBADF, ""},
        {Step::Write, EINVAL, ""},
        {Step::None, 0, ""},
        {Step::Database, 5, ""},
    };
    for (const auto& c : cases) {
        // The trace names the step by its number and gives the code, so a failing row can be
        // found.
        SCOPED_TRACE(testing::Message() << int(c.step) << " " << c.code);
        EXPECT_EQ(PathTrouble::CallCause(file, {c.step, c.code}), QString::fromUtf8(c.cause));
    }
}

// Qt refuses to open a folder to read it without a word from the system: the place tells.
TEST(PathTrouble, ARefusalOfQtsOwnIsToldByThePlace)
{
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("t.zuv"));
    QDir().mkdir(folder);
    // Code 0 carries no errno, so the cause comes from the place itself, a folder, whatever the
    // step.
    for (const FailedCall::Step step : {FailedCall::Step::Read, FailedCall::Step::Write}) {
        EXPECT_EQ(PathTrouble::CallCause(folder, {step, 0}),
                  QStringLiteral("is a folder, not a file"));
    }
}

// A folder that takes no new file is told by what the refusal answered: on a disk without room
// for one more file it is no read-only folder.
TEST(PathTrouble, AFolderOnADiskWithoutRoomForAFileIsToldSo)
{
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("Tests"));
    QDir().mkpath(folder);
    // A small file system is mounted on the folder, and the test is skipped where mounting fails.
    SmallDisk disk(folder, 64 * 1024, 4);
    if (!disk.mounted())
        GTEST_SKIP() << "no file system can be mounted here";
    const QString file = folder + QStringLiteral("/t.zuv");
    writeFile(file);
    // With the disk filled, replacing the existing file and updating it beside its journal both
    // need a new file. So all three uses meet the same lack of room, told as "replaced" or
    // "written".
    disk.fillFiles();
    EXPECT_EQ(PathTrouble::FileCause(file, Use::Write),
              QStringLiteral("cannot be replaced: the disk has no room for a new file"));
    EXPECT_EQ(PathTrouble::FileCause(file, Use::Update),
              QStringLiteral("cannot be written: the disk has no room for a new file"));
    EXPECT_EQ(PathTrouble::FileCause(folder + QStringLiteral("/new.zuv"), Use::Write),
              QStringLiteral("cannot be written: the disk has no room for a new file"));
}

TEST(PathTrouble, AFolderIsToldByWhatStandsInTheWay)
{
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("Tests"));
    // The same folder is laid out in turn as missing, as a file, as an empty folder and as an
    // unreadable one.
    const auto expectCause = [&](const QString& cause) {
        EXPECT_EQ(PathTrouble::FolderCause(folder), cause);
        EXPECT_EQ(PathTrouble::FolderReadBlock(folder), cause);
    };
    // The folder has not been made yet.
    expectCause(QStringLiteral("is missing"));
    writeFile(folder);
    expectCause(QStringLiteral("is a file, not a folder"));
    QFile::remove(folder);
    QDir().mkdir(folder);
    // An empty folder that opens blocks nothing.
    EXPECT_EQ(PathTrouble::FolderReadBlock(folder), QString());
    EXPECT_EQ(PathTrouble::FolderCause(folder), QStringLiteral("cannot be read"));
    // Write-only permission leaves the folder unreadable and unsearchable.
    QFile::setPermissions(folder, QFileDevice::WriteOwner);
    {
        PermissionsEnforced asAnAccount;
        expectCause(QStringLiteral("cannot be read: the program is not allowed to read it"));
    }
    // Restoring full owner rights lets the temporary root remove the folder.
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(PathTrouble, TheSentenceNamesTheFileInQuotationMarks)
{
    QTemporaryDir root;
    const QString file = root.filePath(QStringLiteral("a.zuv.tst"));
    // The expected sentence quotes the full path and ends the cause with a period.
    EXPECT_EQ(PathTrouble::FileSentence(QStringLiteral("The record file"), file, Use::Read),
              QStringLiteral("The record file \"") + file + QStringLiteral("\" is missing."));
}
} // namespace
