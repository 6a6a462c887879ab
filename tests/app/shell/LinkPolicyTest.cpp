/*
 * Drives the module's OpenWithShell through a recording desktop and scripted message boxes to fix
 * which link targets open. Web pages by http or https and readable documents inside the Tests
 * folder reach the desktop, files as an absolute file address; every other target is refused with
 * one box that names it. The fixture lays out the Tests folder once per test, and each call starts
 * with the recorded opens and boxes cleared, so a case sees only what its own call did. A request
 * the desktop takes is told only when its opener ends without opening it.
 */
#include "Program.h"
#include "shell/Module1.h"

#include "PermissionsEnforced.h"
#include "ShellTestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Ends every refusal; refusal() puts the target, as it is shown, in front of it.
const QString kRefused = "\" was not opened: only web pages (http or https addresses) and files in "
                         "the Tests folder can be opened.";

// A program folder with a Tests folder holding a document, a program, a launcher and a link that
// leads out, beside files that links must not reach.
class LinkTargets : public ::testing::Test {
protected:
    // The program is built with no command line; the files the tests reach for are written
    // afterwards, in the constructor's body.
    LinkTargets() : program(testEdition(), {})
    {
        writeFile(folder.file("Tests/Storage/guide.pdf"), "%PDF-1.4\n");
        writeFile(folder.file("Tests/run.sh"), "#!/bin/sh\n");
        // The script may be read, written and run by its owner, so it stands in the folder as a
        // runnable file.
        QFile::setPermissions(folder.file("Tests/run.sh"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        writeFile(folder.file("Tests/start.desktop"), "[Desktop Entry]\n");
        writeFile(folder.file("korsa.plf"), "[General]\n");
        // A link inside Tests whose target lies beside the program: its name looks like a
        // document, but following it leads out, and the "symbolic link leading out" row expects a
        // refusal.
        QFile::link(folder.file("korsa.plf"), folder.file("Tests/escape.pdf"));
    }

    TempProgramFolder folder;
    RecordingShell shell;
    ScriptedBoxes boxes;
    app::Program program;
};

// One link target with what the desktop and the candidate must see for it.
struct LinkCase {
    const char* name;
    QString target;
    // What the desktop is asked to open, relative to the program folder for files; empty when
    // nothing is opened.
    QString opened;
    // What the candidate is told; empty when nothing is.
    QString said;
};

QString refusal(const QString& shownTarget)
{
    return "The link \"" + shownTarget + kRefused;
}

} // namespace

TEST_F(LinkTargets, OnlyWebPagesAndFilesInsideTheTestsFolderOpen)
{
    const QString guide = "Tests/Storage/guide.pdf";
    writeFile(folder.file("Tests/locked.pdf"), "%PDF-1.4\n");
    // Write-only for its owner, so the row for it expects the message that the program may not
    // read it.
    QFile::setPermissions(folder.file("Tests/locked.pdf"), QFile::WriteOwner);
    // The two web rows show the address passed on with its scheme in lower case; the refused smb
    // row shows its query dropped from the message, so a token in it is never shown.
    const LinkCase cases[] = {
        {"https page", "https://www.korsa.example/kv?a=1", "https://www.korsa.example/kv?a=1", ""},
        {"http page, scheme in capitals", "HTTP://korsa.example/", "http://korsa.example/", ""},
        {"relative file in Tests", guide, guide, ""},
        {"Windows separators", "Tests\\Storage\\guide.pdf", guide, ""},
        {"absolute file in Tests", folder.file(guide), guide, ""},
        {"file address in Tests", QUrl::fromLocalFile(folder.file(guide)).toString(), guide, ""},
        {"missing file in Tests", "Tests/none.pdf", "",
         "The document \"" + folder.file("Tests/none.pdf") + "\" is missing."},
        {"folder in Tests", "Tests\\Storage", "",
         "The document \"" + folder.file("Tests/Storage") + "\" is a folder, not a file."},
        {"file in Tests the program may not read", "Tests/locked.pdf", "",
         "The document \"" + folder.file("Tests/locked.pdf") +
             "\" cannot be read: the program is not allowed to read it."},
        {"file beside the program", "korsa.plf", "", refusal("korsa.plf")},
        {"climbing out of Tests", "Tests/../korsa.plf", "", refusal("Tests/../korsa.plf")},
        {"absolute path elsewhere", "/etc/passwd", "", refusal("/etc/passwd")},
        {"symbolic link leading out", "Tests/escape.pdf", "", refusal("Tests/escape.pdf")},
        {"file address elsewhere", "file:///etc/passwd", "", refusal("file:///etc/passwd")},
        {"other scheme", "ftp://korsa.example/x", "", refusal("ftp://korsa.example/x")},
        {"script scheme", "javascript:alert(1)", "", refusal("javascript:alert(1)")},
        {"mail address", "mailto:tests@korsa.example", "", refusal("mailto:tests@korsa.example")},
        {"web address without a host", "https:///path", "", refusal("https:///path")},
        {"query left out of the message", "smb://host/share?token=secret", "",
         refusal("smb://host/share")},
    };
    // Held for the whole loop, while every case is run.
    const PermissionsEnforced enforced;
    for (const LinkCase& c : cases) {
        shell.opened.clear();
        boxes.shown.clear();
        program.Module().OpenWithShell(c.target);

        if (c.opened.isEmpty()) {
            EXPECT_TRUE(shell.opened.empty()) << c.name;
        } else {
            ASSERT_EQ(shell.opened.size(), 1u) << c.name;
            // Expected opens that start with http are web addresses; the rest are made absolute
            // file addresses under the program folder, so each accepted file reaches the desktop
            // in one form whatever way the link wrote it.
            const QUrl expected = c.opened.startsWith("http")
                                      ? QUrl(c.opened)
                                      : QUrl::fromLocalFile(folder.file(c.opened));
            EXPECT_EQ(shell.opened[0], expected) << c.name;
        }
        if (c.said.isEmpty()) {
            EXPECT_TRUE(boxes.shown.empty()) << c.name;
        } else {
            ASSERT_EQ(boxes.shown.size(), 1u) << c.name;
            EXPECT_EQ(boxes.shown[0].prompt, c.said) << c.name;
            EXPECT_EQ(boxes.shown[0].title, "Link not opened");
            // Every refusal uses the same box style and title.
            EXPECT_EQ(boxes.shown[0].style, 48);
        }
    }
}

// A link the policy lets through that the desktop does not open is told, a web address without
// its query: when no opener takes it, and when the opener that took it fails, once it has ended.
TEST_F(LinkTargets, ALinkTheDesktopDoesNotOpenIsTold)
{
    using Outcome = DesktopShell::Outcome;
    // Each target paired with how the message names it: the web address without its query, the
    // document by its full path.
    const std::pair<QString, QString> targets[] = {
        {"https://www.korsa.example/kv?code=secret", "The link \"https://www.korsa.example/kv\""},
        {"Tests/Storage/guide.pdf",
         "The document \"" + folder.file("Tests/Storage/guide.pdf") + "\""},
    };
    const struct {
        const char* name;
        bool taken;
        Outcome outcome;
        const char* told;
    } desktops[] = {
        {"no opener", false, Outcome::Opened, "the desktop has no program that opens it"},
        {"an opener that finds no program", true, Outcome::NoProgram,
         "the desktop has no program that opens it"},
        {"an opener that fails", true, Outcome::Failed, "the desktop's program for it failed"},
        {"an opener that opens it", true, Outcome::Opened, nullptr},
    };
    for (const auto& desktop : desktops) {
        for (const auto& [target, named] : targets) {
            SCOPED_TRACE(desktop.name + (u' ' + target).toStdString());
            // With takesRequests false the desktop refuses at once, so the box is shown before any
            // opener ends; with it true the box waits for the outcome.
            shell.takesRequests = desktop.taken;
            boxes.shown.clear();
            program.Module().OpenWithShell(target);
            // The opener ends after the request returned.
            EXPECT_EQ(boxes.shown.size(), desktop.taken ? 0u : 1u);
            // Ends the waiting openers with the row's outcome; for "no opener" the outcome does
            // not matter, as its box was already shown.
            shell.endOpeners(desktop.outcome);
            if (!desktop.told) {
                EXPECT_TRUE(boxes.shown.empty());
                continue;
            }
            ASSERT_EQ(boxes.shown.size(), 1u);
            // Traced for "an opener that fails": the message is the name, then "could not be
            // opened: the desktop's program for it failed.".
            EXPECT_EQ(boxes.shown[0].prompt, named + " could not be opened: " + desktop.told + ".");
            EXPECT_EQ(boxes.shown[0].title, "Link not opened");
        }
    }
}

// Only documents open from the Tests folder, judged by what the file holds as well as by its
// name, since the desktop hands a file to whichever program takes its type.
TEST_F(LinkTargets, OnlyDocumentsOpenFromTheTestsFolder)
{
    const QByteArray zip = QByteArray::fromHex("504b03041400080008000000");
    const QByteArray exe = QByteArray::fromHex("4d5a90000300000004000000ffff0000");
    const QByteArray png = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452");
    struct Case {
        const char* file;
        QByteArray content;
        bool opens;
    };
    // Name and contents decide together: readme.txt opens with plain text but not with a script
    // line, and picture.png, scores.csv and notes.md each open only when what they hold matches
    // their type.
    const Case cases[] = {
        {"run.sh", {}, false},
        {"start.desktop", {}, false},
        {"notes.sh", "#!/bin/sh\necho hi\n", false},
        {"tool.jar", zip, false},
        {"setup.exe", exe, false},
        {"setup.msi", exe, false},
        {"script.py", "print('hi')\n", false},
        {"drawing.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>", false},
        {"readme.txt", "#!/bin/sh\necho hi\n", false},
        {"picture.png", exe, false},
        {"page.html", "<html><body>Study</body></html>", true},
        {"readme.txt", "Read chapter 3.\n", true},
        {"guide.pdf", "%PDF-1.4\n", true},
        {"picture.png", png, true},
        {"scores.csv", "Objective,Score\nStorage planning,80\n", true},
        {"notes.md", "# Chapter 3\n\nRead *all* of it.\n", true},
        {"scores.csv", "#!/bin/sh\necho hi\n", false},
        {"notes.md", exe, false},
    };
    for (const Case& c : cases) {
        const QString target = QStringLiteral("Tests/") + c.file;
        // An empty content keeps the file the fixture wrote, so run.sh and start.desktop are
        // judged as they stand.
        if (!c.content.isEmpty())
            writeFile(folder.file(target), c.content);
        shell.opened.clear();
        boxes.shown.clear();
        program.Module().OpenWithShell(target);
        if (c.opens) {
            EXPECT_EQ(shell.opened.size(), 1u) << c.file;
            EXPECT_TRUE(boxes.shown.empty()) << c.file;
            continue;
        }
        EXPECT_TRUE(shell.opened.empty()) << c.file;
        ASSERT_EQ(boxes.shown.size(), 1u) << c.file;
        EXPECT_EQ(boxes.shown[0].prompt,
                  "The file \"" + target +
                      "\" in the Tests folder is not a document (a web page, PDF, plain text or "
                      "picture) and was not opened.")
            << c.file;
    }
    // A target made only of blanks counts as no target and gets its own message.
    program.Module().OpenWithShell("  ");
    EXPECT_EQ(boxes.shown.back().prompt, "The link has no target and was not opened.");
}
