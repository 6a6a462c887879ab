/*
 * Exercises the text section format that CFileAccess reads and writes. Header lines open a
 * section, and key=value lines split into rows of fields on the separator token. The tests fix
 * which rows count as deleted and how stored line breaks and Windows-1252 bytes come back. Later
 * tests pin down the wrapped errors raised when a section cannot become an array, how reads stay
 * in step with the file on disk, the open modes, the checks in Initialize, and the file helpers
 * that return booleans instead of raising.
 */
#include "ErrorCodes.h"
#include "FileAccessTestSupport.h"
#include "TestDoubles.h"

namespace {

using Rows = QList<QStringList>;

class FileFormat : public ContentFileTest {};

TEST_F(FileFormat, SectionLinesReadAsRows)
{
    // Each case pairs the raw bytes of a file with the rows expected from its Questions section;
    // an empty row list means the section gives no rows at all.
    struct Case {
        const char* name;
        QByteArray file;
        Rows rows;
    };
    // In the star case, '1=*<z|>x' is dropped because its value starts with '*', while '2= *<z|>y'
    // keeps ' *', which trimming then turns into the field '*'.
    const Case cases[] = {
        {"header note opens the section",
         "[Questions] since 2001\r\n1=a<z|>b\r\n",
         {{"1", "a", "b"}}},
        {"name in other case opens nothing", "[questions]\r\n1=a\r\n", {}},
        {"space before the bracket opens nothing", " [Questions]\r\n1=a\r\n", {}},
        {"only the first of two headers counts",
         "[Questions]\r\n1=first\r\n[Other]\r\n[Questions]\r\n2=second\r\n",
         {{"1", "first"}}},
        {"missing section", "[Answers]\r\n1=a\r\n", {}},
        {"fields are trimmed of spaces, not tabs",
         "[Questions]\r\n1=a<z|> b <z|>\tc\r\n",
         {{"1", "a", "b", "\tc"}}},
        {"key is not trimmed, further = stay in the value",
         "[Questions]\r\n k =a=b\r\n",
         {{" k ", "a=b"}}},
        {"empty key and empty value", "[Questions]\r\n=x\r\n2=\r\n", {{"", "x"}, {"2", ""}}},
        {"star rows are deleted, space-star rows are not",
         "[Questions]\r\n1=*<z|>x\r\n2= *<z|>y\r\n",
         {{"2", "*", "y"}}},
        {"every row deleted", "[Questions]\r\n1=*gone\r\n", {}},
        {"lines without = are skipped, a [ line ends the section",
         "[Questions]\r\nnote\r\n\r\n1=a\r\n[not a header\r\n2=b\r\n",
         {{"1", "a"}}},
        {"stored line breaks in every column",
         "[Questions]\r\nk<zEOL>1=one<zEOL>two<z|><zEOL>\r\n",
         {{"k\r\n1", "one\r\ntwo", "\r\n"}}},
        {"a lone CR ends a line, the last line needs no end",
         "[Questions]\r1=a\r2=b",
         {{"1", "a"}, {"2", "b"}}},
        {"separator is matched exactly",
         "[Questions]\r\n1=a<Z|>b<z| >c\r\n",
         {{"1", "a<Z|>b<z| >c"}}},
        {"Windows-1252 text",
         "[Questions]\r\n1=caf\xe9 \x80 \x93q\x94\r\n",
         {{"1", QString::fromUtf8("café € “q”")}}},
    };
    // All cases share one assertion, so SCOPED_TRACE is what names the failing case in the test
    // output.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(textRows(open(c.file)->RetrieveSection("Questions")), c.rows);
    }
}

TEST_F(FileFormat, EmptyResultIsTheSingleElementArray)
{
    // A section whose only row is deleted still returns an array rather than raising.
    const TableArray empty = open("[Questions]\r\n1=*\r\n")->RetrieveSection("Questions");
    // Both upper bounds are 0, so the empty result is the array with a single element at index 0
    // in each dimension.
    EXPECT_EQ(empty.upperBound(1), 0);
    EXPECT_EQ(empty.upperBound(2), 0);
}

TEST_F(FileFormat, BrokenSectionsFailWithTheWrappedError)
{
    // 40000 rows lie past 32767, the largest signed 16-bit value, so packing them cannot finish.
    QByteArray tooMany = "[Questions]\r\n";
    for (int row = 1; row <= 40000; ++row)
        tooMany += QByteArray::number(row) + "=a<z|>b\r\n";
    struct Case {
        const char* name;
        QByteArray file;
        int nested;
        const char* step;
    };
    // The nested error number and the failing step appear only inside the description, while the
    // number and source are RetrieveSection's own.
    const Case cases[] = {
        {"second row wider", "[Questions]\r\n1=a\r\n2=a<z|>b\r\n",
         RuntimeError::SubscriptOutOfRange, "AddToMultiArray"},
        {"more rows than a 16-bit counter holds", tooMany, RuntimeError::Overflow,
         "AddToMultiArray"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto access = open(c.file);
        const AppError error = raisedBy([&] { access->RetrieveSection("Questions"); });
        EXPECT_EQ(error.number, errUnanticipated);
        EXPECT_EQ(error.source, "CFileAccess.RetrieveSection");
        EXPECT_TRUE(error.description.contains(c.step));
        EXPECT_TRUE(error.description.contains(QStringLiteral("[%1]").arg(c.nested)));
    }
}

TEST_F(FileFormat, BytesThatAreNotTextReadWithoutFailing)
{
    // The value holds each byte value from 0 to 255 once, with the CR byte swapped for 'x' so that
    // the line cannot end early.
    QByteArray junk("[Questions]\r\n1=");
    for (int byte = 0; byte < 256; ++byte)
        junk += byte == '\r' ? 'x' : char(byte);
    const TableArray rows = open(junk)->RetrieveSection("Questions");
    // One row of two columns means a key plus one field, so the lone LF byte among the values
    // ended no line and nothing split off a second field.
    ASSERT_EQ(rows.upperBound(2), 1);
    EXPECT_EQ(rows.upperBound(1), 2);
}

TEST_F(FileFormat, WriteRecordStoresLineBreaksAndReadsThemBack)
{
    // open("") starts from an empty file, so WriteSection writes the only header in it.
    auto access = open("");
    access->WriteSection("Answers");
    // The CRLF pair is written as the stored line-break token, but the lone CR is written as it
    // is.
    access->WriteRecord("Answers", "1", "first\r\nsecond<z|>lone\rcr");
    EXPECT_EQ(read(), "[Answers]\r\n1=first<zEOL>second<z|>lone\rcr\r\n");
    // The lone CR ends the line when the file is read again.
    EXPECT_EQ(textRows(access->RetrieveSection("Answers")),
              Rows({{"1", "first\r\nsecond", "lone"}}));
}

TEST_F(FileFormat, AppendStartsOnANewLineAfterAnUnendedLastLine)
{
    // The last line has no CRLF, so the append must add one first, or '2=b' would run on into the
    // value of row 1.
    auto access = open("[Answers]\r\n1=a");
    access->WriteRecord("Answers", "2", "b");
    EXPECT_EQ(read(), "[Answers]\r\n1=a\r\n2=b\r\n");
}

TEST_F(FileFormat, RetrieveRecordTakesTheFirstLineStartingWithTheKey)
{
    auto access = open("[S]\r\n10=ten<z|> raw \r\n1=one\r\n*x=*\r\n[T]\r\n2=two");
    // Key '1' finds the line '10=...' because only the start of the line is compared, and the text
    // after '=' comes back whole, neither split on the separator nor trimmed.
    EXPECT_EQ(access->RetrieveRecord("S", "1", "none"), "ten<z|> raw ");
    // Here a value of '*' reads back as text, whereas RetrieveSection treats such a row as
    // deleted.
    EXPECT_EQ(access->RetrieveRecord("S", "*x", "none"), "*");
    EXPECT_EQ(access->RetrieveRecord("T", "2", "none"), "two");
    // A missing key and a missing section both give back the default argument.
    EXPECT_EQ(access->RetrieveRecord("T", "3", "none"), "none");
    EXPECT_EQ(access->RetrieveRecord("U", "1", "none"), "none");
}

// One object reads the file once for many sections, yet every read sees the file as it is now:
// changed in place (same size, within one timestamp step), appended to by another object, or
// replaced by another object's rewrite.
TEST_F(FileFormat, EveryReadSeesTheFileAsItIsNow)
{
    auto access = open("[S]\r\n1=one\r\n[T]\r\n2=two\r\n");
    EXPECT_EQ(access->RetrieveRecord("S", "1", "none"), "one");
    EXPECT_EQ(access->RetrieveRecord("T", "2", "none"), "two");

    write("[S]\r\n1=uno\r\n[T]\r\n2=dos\r\n");
    EXPECT_EQ(access->RetrieveRecord("S", "1", "none"), "uno");
    EXPECT_EQ(textRows(access->RetrieveSection("T")), (Rows{{"2", "dos"}}));

    // A second object bound to the same file appends a row, and the first object's next section
    // read must include it.
    auto other = openExisting();
    other->WriteRecord("T", "3", "tres");
    EXPECT_EQ(textRows(access->RetrieveSection("T")), (Rows{{"2", "dos"}, {"3", "tres"}}));

    // Another object's insert into Objectives must not hide section S from the first object, and
    // the new row's trailing empty fields stay in the stored value.
    other->InsertObjective(rowArray({1, "OBJ9", "", "Nine", "", "", "", "", ""}), true);
    EXPECT_EQ(access->RetrieveRecord("S", "1", "none"), "uno");
    EXPECT_EQ(access->RetrieveRecord("Objectives", "1", "none"),
              "OBJ9<z|><z|>Nine<z|><z|><z|><z|><z|>");
}

TEST_F(FileFormat, NextKeysAnswerOneUntilTheTestIsRead)
{
    // The Test section is empty, while NextKeys holds Questions=12.
    auto access = open("[Test]\r\n[NextKeys]\r\nQuestions=12\r\n");
    // Until RetrieveTest has run, every table answers 1, whatever NextKeys holds.
    EXPECT_EQ(access->GetNextAvailableKey("QUESTIONS"), 1);
    EXPECT_EQ(access->RetrieveTest(1).upperBound(2), 0);
    // Once the test is read, 'QUESTIONS' finds the 'Questions' key regardless of case, while a
    // table missing from NextKeys still answers 1.
    EXPECT_EQ(access->GetNextAvailableKey("QUESTIONS"), 12);
    EXPECT_EQ(access->GetNextAvailableKey("Answers"), 1);
}

TEST_F(FileFormat, OpenModesKeepOrReplaceTheOpenFile)
{
    auto access = open("[S]\r\n1=a\r\n");
    // No mode has been set yet, so FileMode is the empty string, which differs from the 'NONE'
    // seen after a close.
    EXPECT_EQ(access->FileMode(), "");
    access->OpenDBConnection("READ");
    const int32_t id = access->FileID();
    EXPECT_GE(id, 1);
    // Asking again for the same mode, in any letter case, keeps the same file ID, so the open file
    // is kept, not reopened.
    access->OpenDBConnection("read");
    EXPECT_EQ(access->FileID(), id);
    EXPECT_TRUE(access->IsConnected());
    // Write mode replaces the open file and empties it, and the mode is reported in upper case.
    access->OpenDBConnection("Write");
    EXPECT_EQ(access->FileMode(), "WRITE");
    EXPECT_EQ(read(), "");
    access->CloseDBConnection();
    EXPECT_FALSE(access->IsConnected());
    EXPECT_EQ(access->FileMode(), "NONE");
}

TEST_F(FileFormat, OpeningAMissingFileForReadingFailsAndLeavesItClosed)
{
    auto access = open("");
    // Deleting the file after open makes the next read fail, and 53 is the nested error number
    // carried in the description.
    QFile::remove(path());
    const AppError error = raisedBy([&] { access->RetrieveSection("S"); });
    EXPECT_EQ(error.source, "CFileAccess.RetrieveSection");
    EXPECT_TRUE(error.description.contains("[53]"));
    EXPECT_FALSE(access->IsConnected());
    EXPECT_EQ(access->FileMode(), "NONE");
}

TEST_F(FileFormat, InitializeChecksTheNameAndTheMode)
{
    CFileAccess access;
    // An empty name and a missing file opened with enuOpen both raise errNullField directly from
    // Initialize, without wrapping.
    AppError error = raisedBy([&] { access.Initialize("", enuOpen); });
    EXPECT_EQ(error.number, errNullField);
    EXPECT_EQ(error.source, "CFileAccess.Initialize");
    EXPECT_EQ(error.description, "Invalid or Missing FileName.");

    error = raisedBy([&] { access.Initialize(path("missing.zuv"), enuOpen); });
    EXPECT_EQ(error.number, errNullField);
    EXPECT_EQ(error.description, "File not found.");

    // A new file that cannot be created leaves the object unbound.
    error = raisedBy([&] { access.Initialize(path("no/folder.zuv"), enuNew); });
    // Creating a file in a folder that does not exist fails inside CreateBlankFile, whose name
    // appears in the wrapped description.
    EXPECT_EQ(error.number, errUnanticipated);
    EXPECT_EQ(error.source, "CFileAccess.Initialize");
    EXPECT_TRUE(error.description.contains("[CFileAccess.CreateBlankFile]"));
    EXPECT_EQ(access.FileName(), "");

    write("[Test]\r\n1=old\r\n");
    // enuNew over an existing file replaces its contents with a single CRLF and binds the object
    // to that path as a file source.
    access.Initialize(path(), enuNew);
    EXPECT_EQ(read(), "\r\n");
    EXPECT_EQ(access.FileName(), path());
    EXPECT_EQ(access.DSNType(), enuFile);
}

TEST_F(FileFormat, UninitialisedObjectRefusesTheTest)
{
    CFileAccess access;
    // RetrieveTest before Initialize raises, and its description carries the not-initialised
    // message.
    const AppError error = raisedBy([&] { access.RetrieveTest(1); });
    EXPECT_EQ(error.source, "CFileAccess.RetrieveTest");
    EXPECT_TRUE(error.description.contains("Object not initialized."));
}

TEST_F(FileFormat, FileOperationsAnswerInsteadOfFailing)
{
    CFileAccess access;
    write("abc");
    EXPECT_TRUE(access.FileExists(path()));
    EXPECT_FALSE(access.FileExists(path("none")));
    EXPECT_TRUE(access.CopyFile(path(), path("copy")));
    // A second copy onto an existing target succeeds, so the target is overwritten; a missing
    // source or a copy onto itself returns false and leaves the target unchanged.
    EXPECT_TRUE(access.CopyFile(path(), path("copy")));
    EXPECT_EQ(read("copy"), "abc");
    EXPECT_FALSE(access.CopyFile(path("none"), path("copy")));
    EXPECT_FALSE(access.CopyFile(path("copy"), path("copy")));
    EXPECT_EQ(read("copy"), "abc");
    EXPECT_TRUE(access.KillFile(path("copy")));
    // The second delete returns false because the file is already gone.
    EXPECT_FALSE(access.KillFile(path("copy")));
}

} // namespace
