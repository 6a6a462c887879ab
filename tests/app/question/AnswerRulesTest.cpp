// The rules of the question window that need no widget: the answer array, the IDs in the engine's
// answer rows, picture answers, the count-down text, reference rows and picture paths.
#include "ShellTestSupport.h"

#include "question/AnswerArray.h"
#include "question/CountDownText.h"
#include "question/PictureAnswer.h"
#include "question/ReferenceRows.h"
#include "question/TestsPicture.h"

#include "engine/common/ErrorCodes.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

namespace AnswerArray = app::AnswerArray;
namespace PictureAnswer = app::PictureAnswer;
namespace TestsPicture = app::TestsPicture;
using app::CountDownText;
using app::GetReferenceLinkFile;
using app::KvCSelectAPicInfo;
using app::ReferenceRow;
using app::ReferenceRowsOf;

// Returns the texts of the array's elements from index 1 on, skipping index 0 because the recorded
// array keeps a null first slot (checked below). A QVariant that holds no list gives an empty
// list.
QStringList elementsOf(const QVariant& array)
{
    QStringList texts;
    const QVariantList elements = array.toList();
    for (qsizetype i = 1; i < elements.size(); ++i)
        texts << elements[i].toString();
    return texts;
}

// The action name matches in any letter case ("Add", "REMOVE" and "remove" all act), while the ID
// must match exactly.
TEST(AnswerArrayTest, AddAndRemoveKeepTheOrderTheWindowRelies)
{
    QVariant array;
    for (const char* id : {"A", "B", "C"})
        AnswerArray::RecordAnswer(array, QStringLiteral("Add"), QString::fromLatin1(id));
    // After three adds the list is [null, A, B, C], so the IDs begin at index 1.
    EXPECT_TRUE(array.toList().at(0).isNull());
    // Removing A from [null, A, B, C] leaves C, B. The test expects the last ID to move into the
    // removed one's slot, so after a removal the order is no longer the order of adding.
    AnswerArray::RecordAnswer(array, QStringLiteral("REMOVE"), QStringLiteral("A"));
    EXPECT_EQ(elementsOf(array), QStringList({"C", "B"}));
    // Letter case counts, and an unknown entry changes nothing.
    AnswerArray::RecordAnswer(array, QStringLiteral("remove"), QStringLiteral("c"));
    EXPECT_EQ(elementsOf(array), QStringList({"C", "B"}));
    AnswerArray::RecordAnswer(array, QStringLiteral("remove"), QStringLiteral("B"));
    EXPECT_EQ(elementsOf(array), QStringList({"C"}));
    // An action name the function does not know, here toggle, leaves the array as it was.
    AnswerArray::RecordAnswer(array, QStringLiteral("toggle"), QStringLiteral("D"));
    EXPECT_EQ(elementsOf(array), QStringList({"C"}));
    // Removing the only ID left makes the QVariant invalid, not a list holding just the null slot.
    AnswerArray::RecordAnswer(array, QStringLiteral("REMOVE"), QStringLiteral("C"));
    EXPECT_FALSE(array.isValid());
    // Removing from that emptied array is expected to raise an error.
    raisedBy([&] { AnswerArray::RecordAnswer(array, "REMOVE", "C"); });
}

// The ID is read between the quotes after the value attribute, whose name matches in any case. An
// empty value gives an empty ID, and HTML entities in the ID are decoded.
TEST(AnswerArrayTest, TheIdIsTakenFromTheInputFragment)
{
    EXPECT_EQ(AnswerArray::GetIDFromHtml("<input type='radio' checked name='Answer' value ='R17' "
                                         "onclick='FormChanged(this.form);'>"),
              "R17");
    EXPECT_EQ(AnswerArray::GetIDFromHtml("<input name='Answer' VALUE ='' x='y'>"), "");
    // The engine escapes the ID, so that a quote in it does not end it.
    EXPECT_EQ(
        AnswerArray::GetIDFromHtml("<input name='Answer' value ='R&#39;1 &amp; &lt;b&gt;' x>"),
        "R'1 & <b>");
    // One fragment has no value attribute and the other never closes its quote. Both must raise
    // the unanticipated error with this exact description.
    for (const char* fragment : {"<input name='Answer'>", "<input value ='open"}) {
        const AppError error = raisedBy([&] { AnswerArray::GetIDFromHtml(fragment); });
        EXPECT_EQ(error.description, "ID not found in html string.") << fragment;
        EXPECT_EQ(error.number, errUnanticipated) << fragment;
    }
}

// Only a checked attribute selects, in any case. The same word inside the value, as in 'checked'
// or 'unchecked items', does not.
TEST(AnswerArrayTest, OnlyTheCheckedAttributeSelects)
{
    struct Case {
        const char* fragment;
        bool checked;
    };
    for (const Case& c :
         {Case{"<input type='checkbox' checked name='Answer' value ='R1' x>", true},
          Case{"<input type='radio' CHECKED name='Answer' value ='R1' x>", true},
          Case{"<input type='checkbox'  name='Answer' value ='R1' x>", false},
          Case{"<input type='checkbox'  name='Answer' value ='checked' x>", false},
          Case{"<input type='radio'  name='Answer' value ='unchecked items' x>", false}})
        EXPECT_EQ(AnswerArray::IsCheckedInHtml(QString::fromLatin1(c.fragment)), c.checked)
            << c.fragment;
}

TEST(PictureAnswerTest, FileAndSizesInEitherOrder)
{
    // A picture answer starts, after leading spaces, with PIC= in any case. The prefix picture=
    // does not count.
    EXPECT_TRUE(PictureAnswer::IsPictureAnswer("  PIC=a.gif, 40w, 30h"));
    EXPECT_FALSE(PictureAnswer::IsPictureAnswer("picture=a.gif"));
    struct Case {
        const char* text;
        const char* name;
        int width;
        int height;
    };
    // Each size is known by its w or h suffix, in either order and any case. The name is trimmed
    // at its ends but keeps its inner spaces. In the third case the bare 30 has no suffix, so the
    // height stays 0, and the extra field is ignored.
    for (const Case& c : {Case{"  PIC=a.gif, 40w, 30h", "a.gif", 40, 30},
                          Case{"pic= b c.gif , 30h, 40W", "b c.gif", 40, 30},
                          Case{"pic=a.gif, 30, 40w, extra", "a.gif", 40, 0}}) {
        const KvCSelectAPicInfo info = PictureAnswer::Parse(QString::fromLatin1(c.text));
        EXPECT_EQ(info.GraphicName, c.name) << c.text;
        EXPECT_EQ(info.GraphicWidth, c.width) << c.text;
        EXPECT_EQ(info.GraphicHeight, c.height) << c.text;
    }
    // A lone size, an empty size field or a width of 99999 must each raise an error with some
    // description.
    for (const char* bad : {"pic=a.gif, 40w", "pic=a.gif, , 30h", "pic=a.gif, 99999w, 30h"})
        EXPECT_NE(raisedBy([&] { PictureAnswer::Parse(QString::fromLatin1(bad)); }).description,
                  QString());
}

// Whole seconds become minutes and two-digit seconds. Minutes do not roll into hours, so 7207
// seconds show as 120:07.
TEST(CountDownTextTest, MinutesAndTwoDigitSeconds)
{
    EXPECT_EQ(CountDownText(61), "1:01");
    EXPECT_EQ(CountDownText(60), "1:00");
    EXPECT_EQ(CountDownText(59), "0:59");
    EXPECT_EQ(CountDownText(545), "9:05");
    EXPECT_EQ(CountDownText(2 * 3600 + 7), "120:07");
}

// Builds one reference in a ten-row, one-column table indexed from 1. Row 2 holds the value that
// becomes the RP: tag, then come the title, link, description, first page, last page, chapter,
// book and publisher. Row 1 is left unset.
TableArray oneReference(const QString& link, const QString& description, const QString& start,
                        const QString& end, const QString& chapter)
{
    TableArray rows(10, 1);
    rows(2, 1) = QStringLiteral("7");
    rows(3, 1) = QStringLiteral("Storage in depth");
    rows(4, 1) = link;
    rows(5, 1) = description;
    rows(6, 1) = start;
    rows(7, 1) = end;
    rows(8, 1) = chapter;
    rows(9, 1) = QStringLiteral("Disk Handbook");
    rows(10, 1) = QStringLiteral("Korsa Press");
    return rows;
}

TEST(ReferenceRowsTest, FourRowsPerReference)
{
    // The link's angle brackets are stripped for both the tag and the tool tip of the link row.
    TableArray rows = oneReference("<https://read.test/x>", "", "10", "20", "5");
    const std::vector<ReferenceRow> lines = ReferenceRowsOf(rows, 1);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, "Storage in depth");
    EXPECT_EQ(lines[1].text, "Disk Handbook, Korsa Press");
    EXPECT_EQ(lines[1].tag, "RP:7");
    EXPECT_EQ(lines[1].toolTip, "Click here for more Reference Product Information");
    // With an empty description the link row gets a stock text, and ReferenceRowsOf also writes
    // that text back into row 5 of the table it was given, as checked four lines on.
    EXPECT_EQ(lines[2].text, "Click here for further information.");
    EXPECT_EQ(lines[2].tag, "https://read.test/x");
    EXPECT_EQ(lines[2].toolTip, "https://read.test/x");
    EXPECT_TRUE(lines[2].visible);
    EXPECT_EQ(rows(5, 1).toString(), "Click here for further information.");
    // Chapter and pages are joined as "Chapter: 5, pg. 10 - 20".
    EXPECT_EQ(lines[3].text, "Chapter: 5, pg. 10 - 20");

    // Without a link the link row is hidden. Without pages the chapter row is the bare chapter,
    // and with no chapter either it is empty.
    TableArray chapterOnly = oneReference("", "Read more", "", "", "5");
    const std::vector<ReferenceRow> plain = ReferenceRowsOf(chapterOnly, 1);
    EXPECT_FALSE(plain[2].visible);
    EXPECT_EQ(plain[3].text, "5");
    TableArray nothing = oneReference("", "", "", "", "");
    EXPECT_EQ(ReferenceRowsOf(nothing, 1)[3].text, "");
}

// PathOf gives the full path of an existing picture under the Tests folder of root, dropping
// slashes or backslashes around the location. For a name that would leave that folder, does not
// exist or is empty, it gives an empty string.
TEST(TestsPictureTest, OnlyFilesInsideTheTestsFolder)
{
    TempProgramFolder folder;
    writeFile(folder.file("Tests/Pics/a.gif"), "GIF89a");
    writeFile(folder.file("Tests/b.gif"), "GIF89a");
    writeFile(folder.file("secret.gif"), "GIF89a");
    // Makes a link inside Tests/Pics that points to a file outside Tests. The test expects an
    // empty path for it even though the link itself lies in the folder.
    ASSERT_TRUE(QFile::link(folder.file("secret.gif"), folder.file("Tests/Pics/link.gif")));
    const QString root = folder.path();

    EXPECT_TRUE(TestsPicture::PathOf(root, "\\Pics\\", "a.gif").endsWith("/Tests/Pics/a.gif"));
    EXPECT_TRUE(TestsPicture::PathOf(root, "Pics", "a.gif").endsWith("/Tests/Pics/a.gif"));
    EXPECT_TRUE(TestsPicture::PathOf(root, "", "b.gif").endsWith("/Tests/b.gif"));
    EXPECT_TRUE(TestsPicture::PathOf(root, "/", "b.gif").endsWith("/Tests/b.gif"));
    // Escapes by .., names that begin with a backslash or are absolute, the link, a missing file
    // and an empty name must each give an empty path.
    for (const auto& [location, name] :
         std::vector<std::pair<QString, QString>>{{"Pics", "../../secret.gif"},
                                                  {"..", "secret.gif"},
                                                  {"Pics", "\\secret.gif"},
                                                  {"Pics", root + "/secret.gif"},
                                                  {"Pics", "C:\\secret.gif"},
                                                  {"Pics", "link.gif"},
                                                  {"Pics", "none.gif"},
                                                  {"Pics", ""}})
        EXPECT_EQ(TestsPicture::PathOf(root, location, name), QString())
            << location.toStdString() << " " << name.toStdString();

    // The folder that the picture controls read from.
    EXPECT_EQ(TestsPicture::FolderOf(root, "\\exam1\\pics"), root + "/Tests/exam1/pics");
    // FolderOf drops a trailing slash and does not need the folder to exist: exam1/pics is never
    // created here.
    EXPECT_EQ(TestsPicture::FolderOf(root, "exam1/pics/"), root + "/Tests/exam1/pics");
    EXPECT_EQ(TestsPicture::FolderOf(root, ""), root + "/Tests");
    // A location that climbs out of Tests or names a drive gives an empty string.
    for (const char* location : {"..", "Pics/../..", "C:\\Pics"})
        EXPECT_EQ(TestsPicture::FolderOf(root, location), QString()) << location;
}

} // namespace
