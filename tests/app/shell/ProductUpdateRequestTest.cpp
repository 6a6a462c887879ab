// The private-label Help-menu entries and the product-update request: which entries are offered,
// the request's fields, and the self-submitting page that carries them, HTML-escaped.
#include "ShellWindowSupport.h"

#include "shell/ProductUpdateRequest.h"

#include "FileSizeLimit.h"
#include "PermissionsEnforced.h"
#include "TableArray.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <optional>

namespace {

using app::ProductUpdateRequest;

// Captions that name an update. The cases below expect a match whatever the case, with an &
// mnemonic anywhere in the caption, and with other words around the phrase.
const QStringList kPhrases = {"kv practice update", "kv review update"};

// Builds on testEdition, adding the phrases and an access key whose <, & and " must be escaped
// once the key is written into an HTML page.
app::EditionSettings updateEdition()
{
    app::EditionSettings edition = testEdition();
    edition.UpdatePhrases = kPhrases;
    edition.UpdateAccessKey = app::EditionSecret(QStringLiteral("Ak9x<&\"2"));
    return edition;
}

// Both indexes of the list start at 1. Slot 1 of each entry holds a file name and slot 2 the
// vendor code; for example, {"A", "B"} gives file1.zuv with A and file2.zuv with B.
TableArray testList(const QStringList& codes)
{
    TableArray list(3, int(codes.size()));
    for (int row = 1; row <= codes.size(); ++row) {
        list(1, row) = QStringLiteral("file%1.zuv").arg(row);
        list(2, row) = codes[row - 1];
    }
    return list;
}

TEST(UpdateRequestRules, UpdateEntriesAreOfferedOnlyWithAnHttpsPage)
{
    TempProgramFolder folder;
    struct Case {
        const char* caption;
        const char* target;
        const char* extra;
        bool offered;
    };
    // Going by the expectations, a third part of "post" marks an update entry, and such an entry
    // is offered only when its target is https. A blank or whitespace-only third part keeps an
    // entry plain, so the http home page is still offered. A relative path or an empty target
    // counts as not https.
    const Case cases[] = {
        {"Korsa &Home Page", "https://www.korsa.example/", "", true},
        {"Korsa &Home Page", "http://www.korsa.example/", "  ", true},
        {"KV Practice &Update", "https://updates.example/check", "post", true},
        {"&kv REVIEW update now", "https://updates.example/check", "post", true},
        {"KV Practice &Update", "http://updates.example/check", "post", false},
        {"KV Practice &Update", "Tests/readme.txt", "post", false},
        {"KV Practice &Update", "", "post", false},
        // Offered; chosen, it sends nothing, as its caption names no update.
        {"KV Practice News", "https://updates.example/check", "post", true},
        {"KV Practice News", "http://updates.example/check", "post", false},
        {"KV Practice Up&date", "https://updates.example/check", "post", true},
    };
    for (const Case& c : cases) {
        // Labels each failure with its case, since all the cases share one EXPECT line.
        SCOPED_TRACE(c.caption + std::string(" ") + c.target);
        EXPECT_EQ(ProductUpdateRequest::IsOffered({c.caption, c.target, c.extra}), c.offered);
    }
}

// The fields come in a fixed order. VendorNums is added last, only when at least one test is
// listed, with the codes joined by commas and no spaces. The key is still raw at this point;
// escaping happens only when the page is written.
TEST(UpdateRequestRules, FieldsInTheirOrderWithTheVendorCodesOnlyWhenTestsAreListed)
{
    const app::EditionSettings edition = updateEdition();
    using Fields = ProductUpdateRequest::Fields;
    const Fields identity = {{"AccessKey", "Ak9x<&\"2"}, {"AppTitle", "KV Practice Tests"},
                             {"AppExe", "kvtest"},       {"AppVerMajor", "7"},
                             {"AppVerMinor", "9"},       {"AppVerRevision", "0"}};
    // A list with no entries (TableArray(3, 0)) leaves out VendorNums. AppExe is whatever name is
    // passed as the third argument.
    EXPECT_EQ(ProductUpdateRequest::RequestFields(edition, TableArray(3, 0), "kvtest"), identity);
    Fields withCodes = identity;
    withCodes.emplace_back("VendorNums", "A,B,C");
    EXPECT_EQ(ProductUpdateRequest::RequestFields(edition, testList({"A", "B", "C"}), "kvtest"),
              withCodes);
}

// While alive, the folder for temporary files is the one given.
class TemporaryFolder {
public:
    // Stores whether TMPDIR was set, and its value, before replacing it. On Unix QDir::tempPath
    // reads TMPDIR, so temporary files made in that time land in path.
    explicit TemporaryFolder(const QString& path)
        : m_wasSet(qEnvironmentVariableIsSet("TMPDIR")), m_saved(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(path));
    }
    ~TemporaryFolder()
    {
        // Tells "unset" apart from "set but empty", so the environment goes back to exactly its
        // earlier state.
        if (m_wasSet)
            qputenv("TMPDIR", m_saved);
        else
            qunsetenv("TMPDIR");
    }
    // Copying is disabled because each copy would restore the variable again when destroyed.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

private:
    bool m_wasSet;
    QByteArray m_saved;
};

class UpdateRequest : public MainWindowFixture {
protected:
    UpdateRequest()
    {
        // The menu file is written before the program is created, so ShowMain builds the four
        // private-label entries from it. Entry 2's query holds a raw & that the page must escape.
        // Entry 3 is an update entry on http. Entry 4 posts, but its caption names no update
        // phrase.
        writeFile(path("korsa.plf"),
                  "[General]\r\nAppName=Tally Prep\r\nCompanyName=Tally\r\n[Menus]\r\n"
                  "1=Tally &Home|https://tally.example/\r\n"
                  "2=KV Practice &Update|https://updates.example/check?a=1&b=2|post\r\n"
                  "3=KV Practice Update (old)|http://updates.example/|post\r\n"
                  "4=Tally &News|https://news.example/|post\r\n");
        program = std::make_unique<app::Program>(updateEdition(), QString());
        program->ShowMain();
    }

    // The hidden fields of the page, as name and value exactly as they stand in it.
    static std::vector<std::pair<QString, QString>> hiddenInputs(const QString& page)
    {
        std::vector<std::pair<QString, QString>> inputs;
        // Compiled once and reused. The captures take the attribute text exactly as written, so
        // tests compare escaped values, not decoded ones.
        static const QRegularExpression input(
            QStringLiteral("<input type=\"hidden\" name=\"([^\"]*)\" value=\"([^\"]*)\">"));
        for (auto match = input.globalMatch(page); match.hasNext();) {
            const QRegularExpressionMatch m = match.next();
            inputs.emplace_back(m.captured(1), m.captured(2));
        }
        return inputs;
    }

    RecordingShell shell;
};

TEST_F(UpdateRequest, EveryEntryIsShownButAnUpdateEntryWithoutAnHttpsPage)
{
    EXPECT_TRUE(entry("mnuPrivateLabel1")->isVisible());
    EXPECT_TRUE(entry("mnuPrivateLabel2")->isVisible());
    EXPECT_FALSE(entry("mnuPrivateLabel3")->isVisible());
    EXPECT_TRUE(entry("mnuPrivateLabel4")->isVisible());
    // An update entry whose caption names no update is chosen like any other and does nothing;
    // the hidden one, chosen all the same, sends nothing either. Neither shows anything.
    entry("mnuPrivateLabel4")->trigger();
    // Calls the handler for the hidden entry 3 directly, as a menu choice would.
    main().MenuPrivateLabel(3);
    EXPECT_TRUE(shell.opened.empty());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(UpdateRequest, APlainEntryOpensItsTargetThroughTheLinkRules)
{
    entry("mnuPrivateLabel1")->trigger();
    ASSERT_EQ(shell.opened.size(), 1u);
    EXPECT_EQ(shell.opened[0], QUrl("https://tally.example/"));
}

TEST_F(UpdateRequest, ThePageSubmitsExactlyTheEscapedValuesToTheTarget)
{
    // The codes include a quote, angle brackets, a script tag and an ampersand, so every HTML
    // escape shows up in VendorNums.
    program->TestListCache = testList({"FX-100", "A\"><script>x</script>", "C&D"});
    entry("mnuPrivateLabel2")->trigger();
    ASSERT_EQ(shell.opened.size(), 1u)
        << (boxes.shown.empty() ? "" : boxes.shown[0].prompt.toStdString());
    const QUrl opened = shell.opened[0];
    // The request goes out as a page written to disk, not as an address carrying the fields.
    ASSERT_TRUE(opened.isLocalFile());
    // The key travels in the page only, never in the address handed to the desktop.
    EXPECT_FALSE(opened.toString().contains("Ak9x"));
    const QFileInfo file(opened.toLocalFile());
    // The page holds the access key, so neither group nor others may read it.
    EXPECT_EQ(file.permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
    const QString page = QString::fromUtf8(readFile(opened.toLocalFile()));

    // Expected escapes: & becomes &amp;, < becomes &lt;, > becomes &gt; and " becomes &quot;.
    // AppExe here is the test binary's base name, because the program is not given a name the way
    // RequestFields was given "kvtest".
    const std::vector<std::pair<QString, QString>> expected = {
        {"AccessKey", "Ak9x&lt;&amp;&quot;2"},
        {"AppTitle", "KV Practice Tests"},
        {"AppExe", QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName()},
        {"AppVerMajor", "7"},
        {"AppVerMinor", "9"},
        {"AppVerRevision", "0"},
        {"VendorNums", "FX-100,A&quot;&gt;&lt;script&gt;x&lt;/script&gt;,C&amp;D"},
    };
    EXPECT_EQ(hiddenInputs(page), expected);
    EXPECT_TRUE(page.contains(
        "<form method=\"post\" action=\"https://updates.example/check?a=1&amp;b=2\""));
    EXPECT_TRUE(page.contains("onload=\"document.forms[0].submit()\""));
    // No literal script tag remains, so the injected code is only text inside an attribute.
    EXPECT_FALSE(page.contains("<script>"));
}

// On a desktop without a program for web pages the request is told in one sentence naming the
// update page, without its query; the program goes on.
TEST_F(UpdateRequest, ARequestTheDesktopDoesNotOpenIsTold)
{
    // The recording shell now refuses the request. It still records the attempt, which is why
    // opened has one entry below while a message is shown.
    shell.takesRequests = false;
    entry("mnuPrivateLabel2")->trigger();
    EXPECT_EQ(shell.opened.size(), 1u);
    ASSERT_EQ(boxes.shown.size(), 1u);
    // The message names the address without its "?a=1&b=2" query.
    EXPECT_EQ(boxes.shown[0].prompt, "The update page \"https://updates.example/check\" could not "
                                     "be opened: the desktop has no program that opens it.");
    EXPECT_EQ(boxes.shown[0].title, "Link not opened");
    EXPECT_TRUE(main().IsLoaded());
}

// An update page that cannot be written is told in one sentence naming the page and its cause,
// and nothing of it is left behind; once the cause is gone the request opens, and the pages go
// when the program ends.
TEST_F(UpdateRequest, AnUpdatePageThatCannotBeWrittenIsNamedWithItsCause)
{
    QTemporaryDir temporary;
    const QString pages = temporary.filePath("pages");
    const QString away = temporary.filePath("away");
    ASSERT_TRUE(QDir().mkpath(pages));
    // Declared after temporary, so TMPDIR is restored before the directory is removed.
    const TemporaryFolder named(pages);
    const QFile::Permissions open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const struct {
        const char* name;
        std::function<void()> spoil;
        std::function<void()> mend;
        long long sizeLimit; // below 0: none
        const char* cause;
    } cases[] = {
        {"a read-only folder",
         [&] { QFile::setPermissions(pages, QFile::ReadOwner | QFile::ExeOwner); },
         [&] { QFile::setPermissions(pages, open); }, -1,
         "cannot be written: its folder is read-only"},
        {"a missing folder", [&] { QDir().rename(pages, away); },
         [&] { QDir().rename(away, pages); }, -1, "cannot be written: its folder is missing"},
        {"a full disk", [] {}, [] {}, 64,
         "could not be written whole: it reached the largest size a file may have"},
    };
    const PermissionsEnforced enforced;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken before each spoil. It includes pages kept by earlier cases' successful retries, so
        // the later check covers only this case's failed page.
        const QStringList opened = QDir(pages).entryList(QDir::Files);
        c.spoil();
        boxes.shown.clear();
        shell.opened.clear();
        {
            // The size limit covers only this trigger. It ends at the closing brace, before the
            // retry. Sixty-four bytes is smaller than the page, which holds seven hidden fields.
            std::optional<FileSizeLimit> full;
            if (c.sizeLimit >= 0)
                full.emplace(c.sizeLimit);
            entry("mnuPrivateLabel2")->trigger();
        }
        EXPECT_TRUE(shell.opened.empty());
        ASSERT_EQ(boxes.shown.size(), 1u);
        // Matches the page's full path inside pages, an .html name, the cause and a closing
        // period. The folder and the cause are escaped so that regex characters in a temporary
        // path match literally.
        const QRegularExpression told(
            "^The update page \"" + QRegularExpression::escape(pages) + "/[^/\"]+\\.html\" " +
            QRegularExpression::escape(QString::fromUtf8(c.cause)) + "\\.$");
        EXPECT_TRUE(told.match(boxes.shown[0].prompt).hasMatch())
            << boxes.shown[0].prompt.toStdString();
        EXPECT_EQ(boxes.shown[0].title, "Link not opened");
        EXPECT_EQ(boxes.shown[0].style, 48);
        c.mend();
        // After the failure no partial page remains in the folder.
        EXPECT_EQ(QDir(pages).entryList(QDir::Files), opened);

        boxes.shown.clear();
        // With the cause removed, the same entry succeeds and writes its page into the redirected
        // folder.
        entry("mnuPrivateLabel2")->trigger();
        ASSERT_EQ(shell.opened.size(), 1u);
        EXPECT_EQ(QFileInfo(shell.opened[0].toLocalFile()).absolutePath(), pages);
        EXPECT_TRUE(boxes.shown.empty());
    }
    // The pages go when the program ends.
    program.reset();
    EXPECT_EQ(QDir(pages).entryList(QDir::Files), QStringList());
}

TEST_F(UpdateRequest, TheAccessKeyReachesNoLog)
{
    // A vendor code the existing comment below describes as one that cannot be posted, used to
    // make the request fail after the key is known.
    program->TestListCache = testList({"\u4E2D"});
    // A vendor code outside the code page cannot be posted: the entry reports the failure.
    entry("mnuPrivateLabel2")->trigger();
    EXPECT_TRUE(shell.opened.empty());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_FALSE(boxes.shown[0].prompt.contains("Ak9x"));
    // Searches every .log file in the program folder, not just the message, for the key.
    for (QDirIterator files(folder.path(), {"*.log"}, QDir::Files); files.hasNext();)
        EXPECT_FALSE(readFile(files.next()).contains("Ak9x"));
}

} // namespace
