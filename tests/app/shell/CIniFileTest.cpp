/*
 * Checks the settings-file class for reads, writes and failures, using real files in a temporary
 * program folder. Initialize must be called before any read or write, or errNotInitialized is
 * raised. Reads parse the file again on every call unless ReadOnce has cached it. A write rewrites
 * the whole file, keeps its encoding and refreshes the cache. The last test limits disk room byte
 * by byte and checks that a failed write leaves the old file untouched with no leftover files.
 */
#include "shell/CIniFile.h"

#include "ErrorCodes.h"
#include "FileSizeLimit.h"
#include "ShellTestSupport.h"

#include <QDir>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Each line covers one parsing rule used by the read cases. It has a key before any section,
// blanks, quotes, [break] markers, a duplicate key, a line with no equals sign, a comment, a
// bracketed name with blanks, an LF-only line end and a second [General] section. The last two
// lines are single-byte code-page text rather than UTF-8.
const QByteArray kFile = "; branding\r\n"
                         "Orphan=before any section\r\n"
                         "[General]\r\n"
                         "AppName=Kv Tests\r\n"
                         "  Spaced Key   =   spaced value   \r\n"
                         "Quoted=\"  kept inside  \"\r\n"
                         "Single='one'\r\n"
                         "Half=\"open\r\n"
                         "Lines=a[break]b\r\n"
                         "Upper=a[BREAK]b\r\n"
                         "Twice=x[break][break]y\r\n"
                         "Empty=\r\n"
                         "Dup=first\r\n"
                         "Dup=second\r\n"
                         "Equals=a=b\r\n"
                         "no equals sign here\r\n"
                         "; Commented=yes\r\n"
                         "[ menus ]\r\n"
                         "1=Home|https://a.test\n"
                         "[General]\r\n"
                         "Later=from the repeated section\r\n"
                         "[Caf\xe9]\r\n"
                         "Name=cr\xe8me\r\n";

// fallback is passed as the default value, and name labels the case in failure output.
struct ReadCase {
    const char* name;
    QString section;
    QString key;
    QString fallback;
    QString expected;
};

} // namespace

TEST(CIniFile, ReadsValuesAsTheWindowsSettingsCallsDo)
{
    TempProgramFolder folder;
    writeFile(folder.file("kv.ini"), kFile);
    app::CIniFile ini;
    ini.Initialize(folder.file("kv.ini"));

    // Matching of sections and keys ignores case. Values lose the surrounding blanks and one
    // matched pair of quotes. Only lowercase [break] becomes CR LF, and the first match of a
    // section or key wins.
    const ReadCase cases[] = {
        {"plain value", "General", "AppName", "d", "Kv Tests"},
        {"section and key in any case", "GENERAL", "appname", "d", "Kv Tests"},
        {"blanks around key and value dropped", "General", "Spaced Key", "d", "spaced value"},
        {"one pair of double quotes dropped", "General", "Quoted", "d", "  kept inside  "},
        {"single quotes dropped", "General", "Single", "d", "one"},
        {"an unmatched quote stays", "General", "Half", "d", "\"open"},
        {"[break] becomes CR LF", "General", "Lines", "d", "a\r\nb"},
        {"[BREAK] in capitals stays", "General", "Upper", "d", "a[BREAK]b"},
        {"every [break] replaced", "General", "Twice", "d", "x\r\n\r\ny"},
        {"an empty value is no default", "General", "Empty", "d", ""},
        {"first of two keys wins", "General", "Dup", "d", "first"},
        {"value splits at the first equals sign", "General", "Equals", "d", "a=b"},
        {"missing key gives the default", "General", "Nope", "d", "d"},
        {"default gets [break] too", "General", "Nope", "x[break]y", "x\r\ny"},
        {"missing section gives the default", "Other", "AppName", "d", "d"},
        {"key before any section is in none", "", "Orphan", "d", "d"},
        {"line without equals sign is no key", "General", "no equals sign here", "d", "d"},
        {"comment line is no key", "General", "; Commented", "d", "d"},
        {"blanks inside brackets dropped, LF line ends", "Menus", "1", "d", "Home|https://a.test"},
        {"only the first of two equal sections", "General", "Later", "d", "d"},
        {"Windows code page", "Caf\u00e9", "Name", "d", "cr\u00e8me"},
    };
    // Every case reads the same file through one initialized object.
    for (const ReadCase& c : cases)
        EXPECT_EQ(ini.ReadINISetting(c.section, c.key, c.fallback), c.expected) << c.name;
}

TEST(CIniFile, CutsValuesAfter699Characters)
{
    TempProgramFolder folder;
    const QByteArray exact(699, 'x');
    // The value is 697 + 7 + 46 = 750 characters. The cut at 699 falls two characters into the
    // marker, leaving "[b".
    const QByteArray longer = QByteArray(697, 'y') + "[break]" + QByteArray(46, 'z');
    writeFile(folder.file("kv.ini"), "[S]\r\nExact=" + exact + "\r\nLong=" + longer + "\r\n");
    app::CIniFile ini;
    ini.Initialize(folder.file("kv.ini"));

    EXPECT_EQ(ini.ReadINISetting("S", "Exact", ""), QString::fromLatin1(exact));
    // The cut comes before the replacement, so a marker split by it stays as it is.
    EXPECT_EQ(ini.ReadINISetting("S", "Long", ""), QString(697, u'y') + "[b");
    // A default longer than 699 characters is cut the same way, from 750 to 699.
    EXPECT_EQ(ini.ReadINISetting("S", "Nope", QString(750, u'd')), QString(699, u'd'));
}

TEST(CIniFile, MissingFileGivesDefaultsAndAUtf8FileWithAMarkReads)
{
    TempProgramFolder folder;
    app::CIniFile missing;
    // A missing file raises nothing: setting reads give the default and section reads give an
    // empty string.
    missing.Initialize(folder.file("none.ini"));
    EXPECT_EQ(missing.ReadINISetting("General", "AppName", "d"), "d");
    EXPECT_EQ(missing.ReadINISection("General"), "");

    // With a UTF-8 byte order mark the file is read as UTF-8, so the two bytes C3 A8 become one
    // character.
    writeFile(folder.file("utf8.ini"), "\xEF\xBB\xBF[General]\nAppName=cr\xC3\xA8me\n");
    app::CIniFile utf8;
    utf8.Initialize(folder.file("utf8.ini"));
    EXPECT_EQ(utf8.ReadINISetting("General", "AppName", "d"), "cr\u00e8me");
}

// A section read returns each non-comment line of the first matching section, trimmed at both ends
// but with inner blanks kept, and ends each line with a NUL.
TEST(CIniFile, SectionListsEveryLineButCommentsEachEndedByNul)
{
    TempProgramFolder folder;
    writeFile(folder.file("kv.ini"), kFile);
    app::CIniFile ini;
    ini.Initialize(folder.file("kv.ini"));
    // The section name matches in any case ("MENUS"), and the LF line end is not part of the
    // returned line.
    EXPECT_EQ(ini.ReadINISection("MENUS"), QString("1=Home|https://a.test") + QChar(0));
    const QString general = ini.ReadINISection("General");
    EXPECT_TRUE(general.startsWith(QString("AppName=Kv Tests") + QChar(0) +
                                   "Spaced Key   =   spaced value" + QChar(0)));
    EXPECT_TRUE(general.contains(QString("no equals sign here") + QChar(0)));
    EXPECT_FALSE(general.contains("Commented"));
    // The keys of the repeated [General] section are not included.
    EXPECT_FALSE(general.contains("Later"));
}

TEST(CIniFile, ReadingBeforeInitializeRaisesNotInitialized)
{
    app::CIniFile ini;
    // The error names IsInitialized as its source, which shows that the read checks initialization
    // first.
    const AppError e = raisedBy([&] { ini.ReadINISetting("General", "AppName", "d"); });
    EXPECT_EQ(e.number, errNotInitialized);
    EXPECT_EQ(e.source, "CIniFile.IsInitialized");
    EXPECT_EQ(e.description, "IniFile class not initialized.");
}

TEST(CIniFile, EveryCallReadsTheFileAgainUnlessReadOnceReadItAlready)
{
    TempProgramFolder folder;
    writeFile(folder.file("kv.ini"), "[General]\r\nAppName=First\r\n");
    app::CIniFile ini;
    // ReadOnce also needs Initialize first.
    EXPECT_EQ(raisedBy([&] { ini.ReadOnce(); }).number, errNotInitialized);
    ini.Initialize(folder.file("kv.ini"));
    app::CIniFile once;
    once.Initialize(folder.file("kv.ini"));
    once.ReadOnce();

    // The file changes on disk after once has cached it. ini reads the new text, and once still
    // sees the old text, including no [Menus] section.
    writeFile(folder.file("kv.ini"), "[General]\r\nAppName=Second\r\n[Menus]\r\n1=a|b\r\n");
    EXPECT_EQ(ini.ReadINISetting("General", "AppName", "d"), "Second");
    EXPECT_EQ(once.ReadINISetting("General", "AppName", "d"), "First");
    EXPECT_EQ(once.ReadINISection("Menus"), "");
    // A new file name is read anew.
    once.Initialize(folder.file("kv.ini"));
    EXPECT_EQ(once.ReadINISetting("General", "AppName", "d"), "Second");
}

namespace {

// The Debug line has blanks around its key and value, and a blank line comes before [Menus]. The
// write cases check that these are kept or dropped as stated.
const QByteArray kWritable = "; branding\r\n"
                             "[General]\r\n"
                             "AppName=Kv Tests\r\n"
                             "  Debug = 0\r\n"
                             "\r\n"
                             "[Menus]\r\n"
                             "1=Home|https://a.test\r\n"
                             "2=Help|https://b.test\r\n";

// expected holds the whole file, as raw bytes, after the write.
struct WriteCase {
    const char* name;
    QString section;
    QString key;
    QString value;
    QByteArray expected;
};

} // namespace

TEST(CIniFile, WriteINISettingChangesOneLineAndKeepsTheRest)
{
    // A rewritten line loses its blanks and takes the caller's casing of the key ("debug" gives
    // "Debug=1"), while the caller's section casing ("GENERAL") does not change the header. A new
    // key goes after the section's last non-blank line, before the blank line.
    const WriteCase cases[] = {
        {"a present key in any case keeps its spelling", "GENERAL", "debug", "1",
         "; branding\r\n[General]\r\nAppName=Kv Tests\r\nDebug=1\r\n\r\n[Menus]\r\n"
         "1=Home|https://a.test\r\n2=Help|https://b.test\r\n"},
        {"a new key follows the section's last line", "General", "CompanyName", "Korsa",
         "; branding\r\n[General]\r\nAppName=Kv Tests\r\n  Debug = 0\r\nCompanyName=Korsa\r\n"
         "\r\n[Menus]\r\n1=Home|https://a.test\r\n2=Help|https://b.test\r\n"},
        {"a new section goes at the end", "Test Email Address", "Email", "a@b.test",
         kWritable + "[Test Email Address]\r\nEmail=a@b.test\r\n"},
        {"an empty value is written", "Menus", "2", "",
         "; branding\r\n[General]\r\nAppName=Kv Tests\r\n  Debug = 0\r\n\r\n[Menus]\r\n"
         "1=Home|https://a.test\r\n2=\r\n"},
    };
    // Each case starts from its own fresh copy of kWritable, so no case sees another's write.
    for (const WriteCase& c : cases) {
        TempProgramFolder folder;
        writeFile(folder.file("kv.ini"), kWritable);
        app::CIniFile ini;
        ini.Initialize(folder.file("kv.ini"));
        EXPECT_EQ(ini.WriteINISetting(c.section, c.key, c.value), "1") << c.name;
        EXPECT_EQ(readFile(folder.file("kv.ini")), c.expected) << c.name;
        // Reading back checks that the stored line parses to the same value, the empty one
        // included.
        EXPECT_EQ(ini.ReadINISetting(c.section, c.key, "d"), c.value) << c.name;
    }
}

TEST(CIniFile, WriteINISectionReplacesEveryLineOfTheSection)
{
    // The key argument is ignored. The text is lines separated by NUL, and a trailing double NUL
    // or no trailing NUL at all both work. The new lines replace the section's lines up to the
    // next header, and a blank line right before that header is kept.
    const WriteCase cases[] = {
        {"a present section in any case", "menus", "ignored",
         QString("1=Start|https://c.test") + QChar(0) + "2=Stop|x" + QChar(0) + QChar(0),
         "; branding\r\n[General]\r\nAppName=Kv Tests\r\n  Debug = 0\r\n\r\n[Menus]\r\n"
         "1=Start|https://c.test\r\n2=Stop|x\r\n"},
        {"the blank line before the next section stays", "General", "", "AppName=Other",
         "; branding\r\n[General]\r\nAppName=Other\r\n\r\n[Menus]\r\n1=Home|https://a.test\r\n"
         "2=Help|https://b.test\r\n"},
        {"an empty text empties the section", "Menus", "", "",
         "; branding\r\n[General]\r\nAppName=Kv Tests\r\n  Debug = 0\r\n\r\n[Menus]\r\n"},
        {"a missing section is added", "New", "", QString("a=1") + QChar(0) + "b=2",
         kWritable + "[New]\r\na=1\r\nb=2\r\n"},
    };
    for (const WriteCase& c : cases) {
        TempProgramFolder folder;
        writeFile(folder.file("kv.ini"), kWritable);
        app::CIniFile ini;
        ini.Initialize(folder.file("kv.ini"));
        EXPECT_EQ(ini.WriteINISection(c.section, c.key, c.value), "1") << c.name;
        EXPECT_EQ(readFile(folder.file("kv.ini")), c.expected) << c.name;
    }
}

// Each refused write returns "0" and leaves the file byte for byte the same. Refused values
// include any text that would add a line, open a section, give an empty or comment-like key, or
// hold a character the file's encoding cannot store.
TEST(CIniFile, WritesThatWouldBreakTheFileOrCannotBeMadeChangeNothing)
{
    TempProgramFolder folder;
    writeFile(folder.file("kv.ini"), kWritable);
    app::CIniFile ini;
    ini.Initialize(folder.file("kv.ini"));
    const WriteCase refused[] = {
        {"line break in the value", "General", "AppName", "a\r\n[Menus]", {}},
        {"equals sign in the key", "General", "A=B", "x", {}},
        {"empty key", "General", " ", "x", {}},
        {"key that reads as a comment", "General", ";x", "x", {}},
        {"bracket closing the section name", "Gen]eral", "AppName", "x", {}},
        {"a character the code page lacks", "General", "AppName", "\u4e2d", {}},
    };
    for (const WriteCase& c : refused)
        EXPECT_EQ(ini.WriteINISetting(c.section, c.key, c.value), "0") << c.name;
    // Section text is refused as a whole when any one of its lines reads as a section header.
    EXPECT_EQ(ini.WriteINISection("Menus", "", QString("1=a") + QChar(0) + "[General]"), "0");
    EXPECT_EQ(readFile(folder.file("kv.ini")), kWritable);

    // A file that cannot be made (its folder is a plain file): "0", and nothing is left behind.
    writeFile(folder.file("plain"), "not a folder");
    // Its parent path is an ordinary file, so the settings file can never be created.
    app::CIniFile nowhere;
    nowhere.Initialize(folder.file("plain/kv.ini"));
    EXPECT_EQ(nowhere.WriteINISetting("General", "AppName", "New"), "0");
    EXPECT_EQ(nowhere.WriteINISection("General", "", "AppName=New"), "0");
    // The ordinary file at the parent path is left exactly as it was.
    EXPECT_EQ(readFile(folder.file("plain")), "not a folder");
}

TEST(CIniFile, WritesCreateTheFileKeepItsEncodingAndRefreshWhatWasReadOnce)
{
    TempProgramFolder folder;
    app::CIniFile created;
    created.Initialize(folder.file("new.ini"));
    // A new file is written in the single-byte code page with CR LF line ends, so é is the one
    // byte E9.
    EXPECT_EQ(created.WriteINISetting("General", "AppName", "caf\u00e9"), "1");
    EXPECT_EQ(readFile(folder.file("new.ini")), "[General]\r\nAppName=caf\xe9\r\n");

    writeFile(folder.file("utf8.ini"), "\xEF\xBB\xBF[General]\nAppName=x\n");
    app::CIniFile utf8;
    utf8.Initialize(folder.file("utf8.ini"));
    utf8.ReadOnce();
    // A UTF-8 file keeps its byte order mark and stays UTF-8, but its LF line ends come back as CR
    // LF.
    EXPECT_EQ(utf8.WriteINISetting("General", "AppName", "\u4e2d"), "1");
    EXPECT_EQ(readFile(folder.file("utf8.ini")),
              "\xEF\xBB\xBF[General]\r\nAppName=\xE4\xB8\xAD\r\n");
    // The write also refreshes what ReadOnce cached, so the new value is read without calling
    // Initialize again.
    EXPECT_EQ(utf8.ReadINISetting("General", "AppName", "d"), "\u4e2d");
}

TEST(CIniFile, WritersNeedInitializeAndFileNameCanBeRepointed)
{
    TempProgramFolder folder;
    app::CIniFile ini;
    EXPECT_EQ(raisedBy([&] { ini.WriteINISetting("S", "K", "V"); }).number, errNotInitialized);
    EXPECT_EQ(raisedBy([&] { ini.WriteINISection("S", "K", "a=1"); }).number, errNotInitialized);
    // Repointing does not initialise.
    ini.setFileName(folder.file("a.ini"));
    // FileName reports the new path even though the object is still not initialized.
    EXPECT_EQ(ini.FileName(), folder.file("a.ini"));
    EXPECT_EQ(raisedBy([&] { ini.ReadINISetting("S", "K", "d"); }).number, errNotInitialized);

    writeFile(folder.file("a.ini"), "[S]\r\nK=from a\r\n");
    writeFile(folder.file("b.ini"), "[S]\r\nK=from b\r\n");
    ini.Initialize(folder.file("a.ini"));
    ini.ReadOnce();
    // After initialization, repointing makes reads and writes use b.ini. The text cached from
    // a.ini is not used, and a.ini is not touched.
    ini.setFileName(folder.file("b.ini"));
    EXPECT_EQ(ini.ReadINISetting("S", "K", "d"), "from b");
    EXPECT_EQ(ini.WriteINISetting("S", "K", "written"), "1");
    EXPECT_EQ(readFile(folder.file("a.ini")), "[S]\r\nK=from a\r\n");
    EXPECT_EQ(readFile(folder.file("b.ini")), "[S]\r\nK=written\r\n");
}

namespace {

// A settings file of about `bytes` bytes: a General section and a long Menus section.
QByteArray settingsOfSize(qsizetype bytes)
{
    // The loop stops as soon as the size reaches bytes, so the result is at least bytes long and
    // longer by less than one entry.
    QByteArray file = "[General]\r\nAppName=Kv Tests\r\n\r\n[Menus]\r\n";
    for (int entry = 1; file.size() < bytes; ++entry)
        file += QByteArray::number(entry) + "=Entry " + QByteArray::number(entry) +
                "|https://help.korsa.test/pages/" + QByteArray::number(entry) + "\r\n";
    return file;
}

// Room on the disk for 0 to `bytes` + 1 bytes: every size near the start, near the edge of the
// file's write buffer and near `bytes`, and a stride across the rest.
std::vector<qsizetype> roomsAcross(qsizetype bytes)
{
    // Sizes within 8 bytes of 0, of this 16 KiB buffer edge and of bytes are all tried, plus every
    // multiple of 251 between them. For example, bytes = 100 gives 0 to 8 and 92 to 101.
    constexpr qsizetype kWriteBuffer = 16 * 1024;
    const auto near = [](qsizetype room, qsizetype edge) { return std::abs(room - edge) <= 8; };
    std::vector<qsizetype> rooms;
    for (qsizetype room = 0; room <= bytes + 1; ++room)
        if (room % 251 == 0 || near(room, 0) || near(room, kWriteBuffer) || near(room, bytes))
            rooms.push_back(room);
    return rooms;
}

} // namespace

// A write that the disk cannot take whole, at every size the disk may have room for across the new
// file: below the new file's size the old file stays byte for byte and "0" comes back; from it on
// the new file is whole and "1" comes back; nothing else is ever left beside it.
TEST(CIniFile, AWriteTheDiskCannotTakeWholeKeepsTheOldFileAndReturnsZero)
{
    // Each writer makes the same change, so both must produce the same rules for room and result.
    struct Writer {
        const char* name;
        std::function<QString(app::CIniFile&)> write;
    };
    const Writer writers[] = {
        {"WriteINISetting",
         [](app::CIniFile& ini) { return ini.WriteINISetting("General", "AppName", "Changed"); }},
        {"WriteINISection",
         [](app::CIniFile& ini) {
             return ini.WriteINISection("General", "", QString("AppName=Changed") + QChar(0));
         }},
    };
    // One file that the write buffer holds until the end, one that goes past it.
    const qsizetype sizes[] = {15210, 40000};
    for (const qsizetype size : sizes) {
        // The same before text is reused for each writer and each room.
        const QByteArray before = settingsOfSize(size);
        for (const Writer& w : writers) {
            SCOPED_TRACE(std::string(w.name) + " over " + std::to_string(size) + " bytes");
            TempProgramFolder folder;
            const QString path = folder.file("kv.ini");
            app::CIniFile ini;
            ini.Initialize(path);
            writeFile(path, before);
            // A first write with no limit records after, the exact new file whose size sets where
            // the room test turns.
            ASSERT_EQ(w.write(ini), "1");
            const QByteArray after = readFile(path);
            ASSERT_NE(after, before);
            for (const qsizetype room : roomsAcross(after.size())) {
                // The old file is written back before each try, so each room starts from the same
                // state.
                writeFile(path, before);
                QString written;
                {
                    // The limit lives only inside this block, so it is lifted before the file is
                    // read back and rewritten.
                    FileSizeLimit limit(room);
                    written = w.write(ini);
                }
                // Room equal to the new file's size must be enough; one byte less must fail.
                const bool fits = room >= after.size();
                ASSERT_EQ(written, QString(fits ? "1" : "0")) << "room " << room;
                ASSERT_EQ(readFile(path), fits ? after : before) << "room " << room;
                // Hidden files are listed too, so any temporary file left beside kv.ini makes the
                // test fail.
                ASSERT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                          QStringList{"kv.ini"})
                    << "room " << room;
            }
        }
    }
}
