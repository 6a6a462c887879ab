#include "shell/CIniFile.h"

#include "ErrorCodes.h"
#include "ShellTestSupport.h"

#include <gtest/gtest.h>

namespace {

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
    for (const ReadCase& c : cases)
        EXPECT_EQ(ini.ReadINISetting(c.section, c.key, c.fallback), c.expected) << c.name;
}

TEST(CIniFile, CutsValuesAfter699Characters)
{
    TempProgramFolder folder;
    const QByteArray exact(699, 'x');
    const QByteArray longer = QByteArray(697, 'y') + "[break]" + QByteArray(46, 'z');
    writeFile(folder.file("kv.ini"), "[S]\r\nExact=" + exact + "\r\nLong=" + longer + "\r\n");
    app::CIniFile ini;
    ini.Initialize(folder.file("kv.ini"));

    EXPECT_EQ(ini.ReadINISetting("S", "Exact", ""), QString::fromLatin1(exact));
    // The cut comes before the replacement, so a marker split by it stays as it is.
    EXPECT_EQ(ini.ReadINISetting("S", "Long", ""), QString(697, u'y') + "[b");
    EXPECT_EQ(ini.ReadINISetting("S", "Nope", QString(750, u'd')), QString(699, u'd'));
}

TEST(CIniFile, MissingFileGivesDefaultsAndAUtf8FileWithAMarkReads)
{
    TempProgramFolder folder;
    app::CIniFile missing;
    missing.Initialize(folder.file("none.ini"));
    EXPECT_EQ(missing.ReadINISetting("General", "AppName", "d"), "d");
    EXPECT_EQ(missing.ReadINISection("General"), "");

    writeFile(folder.file("utf8.ini"), "\xEF\xBB\xBF[General]\nAppName=cr\xC3\xA8me\n");
    app::CIniFile utf8;
    utf8.Initialize(folder.file("utf8.ini"));
    EXPECT_EQ(utf8.ReadINISetting("General", "AppName", "d"), "cr\u00e8me");
}

TEST(CIniFile, SectionListsEveryLineButCommentsEachEndedByNul)
{
    TempProgramFolder folder;
    writeFile(folder.file("kv.ini"), kFile);
    app::CIniFile ini;
    ini.Initialize(folder.file("kv.ini"));
    EXPECT_EQ(ini.ReadINISection("MENUS"), QString("1=Home|https://a.test") + QChar(0));
    const QString general = ini.ReadINISection("General");
    EXPECT_TRUE(general.startsWith(QString("AppName=Kv Tests") + QChar(0) +
                                   "Spaced Key   =   spaced value" + QChar(0)));
    EXPECT_TRUE(general.contains(QString("no equals sign here") + QChar(0)));
    EXPECT_FALSE(general.contains("Commented"));
    EXPECT_FALSE(general.contains("Later"));
}

TEST(CIniFile, ReadingBeforeInitializeRaisesNotInitialized)
{
    app::CIniFile ini;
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
    EXPECT_EQ(raisedBy([&] { ini.ReadOnce(); }).number, errNotInitialized);
    ini.Initialize(folder.file("kv.ini"));
    app::CIniFile once;
    once.Initialize(folder.file("kv.ini"));
    once.ReadOnce();

    writeFile(folder.file("kv.ini"), "[General]\r\nAppName=Second\r\n[Menus]\r\n1=a|b\r\n");
    EXPECT_EQ(ini.ReadINISetting("General", "AppName", "d"), "Second");
    EXPECT_EQ(once.ReadINISetting("General", "AppName", "d"), "First");
    EXPECT_EQ(once.ReadINISection("Menus"), "");
    // A new file name is read anew.
    once.Initialize(folder.file("kv.ini"));
    EXPECT_EQ(once.ReadINISetting("General", "AppName", "d"), "Second");
}
