// The header read of the test list: only the start of a large file, and always the same rows as a
// whole read, whatever the file's sections and line ends.
#include "SectionPrefixReader.h"
#include "SectionIndex.h"

#include "FileAccessTestSupport.h"
#include "TestDoubles.h"

namespace {

// A section of rows long enough to reach well past the first read of the file.
QByteArray questions(const QByteArray& lineEnd = "\r\n")
{
    QByteArray text = "[Questions]" + lineEnd;
    for (int row = 1; row <= 2000; ++row)
        text += QByteArray::number(row) + "=Question " + QByteArray::number(row) +
                "<z|>1<z|>2<z|>text of some length" + lineEnd;
    return text;
}

const QByteArray kHeader =
    "1=7<z|>Fixture Test<z|>True<z|><z|>1<z|>First<z|>About<z|>FX-1<z|><z|><z|><z|><z|>False<z|>"
    "30<z|>10<z|>700<z|><z|><z|><z|>2<z|>1,2,3<z|>a@example.invalid<z|>1";

class SectionPrefixReaderTest : public ContentFileTest {
protected:
    struct Read {
        QByteArray body;
        // Whether the read stopped before the end of the file.
        bool stoppedEarly;
    };

    Read prefixRead(QByteArrayView header)
    {
        QFile file(path());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        std::optional<TableFileText::Range> body;
        const QByteArray bytes = SectionPrefixReader::read(file, header, body);
        return {body ? bytes.sliced(body->begin, body->end - body->begin) : "none",
                file.pos() < file.size()};
    }

    QByteArray wholeRead(QByteArrayView header)
    {
        QFile file(path());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        SectionIndex index;
        std::optional<TableFileText::Range> body;
        const QByteArray bytes = index.read(file, header, body);
        return body ? bytes.sliced(body->begin, body->end - body->begin) : "none";
    }
};

TEST_F(SectionPrefixReaderTest, FindsTheBodyAWholeReadFindsAndStopsAfterALeadingSection)
{
    struct Case {
        const char* name;
        QByteArray file;
        QByteArray body;
        bool stoppedEarly;
    };
    const QByteArray nextKeys = "[NextKeys]\r\nTest=2\r\nQuestions=2001\r\n";
    const Case cases[] = {
        {"section first", "[Test]\r\n" + kHeader + "\r\n" + nextKeys + questions(),
         kHeader + "\r\n", true},
        {"lines before the first section",
         "\r\n; made by hand\r\n[Test]\r\n" + kHeader + "\r\n" + nextKeys + questions(),
         kHeader + "\r\n", true},
        {"section not first", nextKeys + questions() + "[Test]\r\n" + kHeader + "\r\n[Answers]\r\n",
         kHeader + "\r\n", false},
        {"section last", nextKeys + questions() + "[Test]\r\n" + kHeader + "\r\n", kHeader + "\r\n",
         false},
        {"missing section", nextKeys + questions(), "none", false},
        {"file without line end", "[Test]\r\n" + kHeader, kHeader, false},
        {"header line without line end", questions() + "[Test]", "", false},
        {"empty file", "", "none", false},
        {"lone CR", "[Test]\r" + kHeader + "\r[NextKeys]\rTest=2\r" + questions("\r"),
         kHeader + "\r", true},
        {"mixed line ends", "[Test]\r" + kHeader + "\r\n\r[NextKeys]\r\n" + questions(),
         kHeader + "\r\n\r", true},
        // A lone LF ends no line: the file is one line that begins with the header.
        {"LF only", "[Test]\n" + kHeader + "\n" + questions("\n"), "", false},
        {"first of two", "[Test]\r\n1=a\r\n[Test]\r\n1=b\r\n" + questions(), "1=a\r\n", true},
        {"empty body", "[Test]\r\n[NextKeys]\r\n" + questions(), "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write(c.file);
        const Read got = prefixRead("[Test]");
        EXPECT_EQ(got.body, c.body);
        EXPECT_EQ(got.body, wholeRead("[Test]"));
        EXPECT_EQ(got.stoppedEarly, c.stoppedEarly);
    }
}

// The line end after the body, the next header line and the wanted header line fall on every
// side of the end of the first read.
TEST_F(SectionPrefixReaderTest, ALineCutByTheEndOfARead)
{
    for (int at = 8180; at <= 8200; ++at) {
        SCOPED_TRACE(at);
        // The CR after the body, then the next header line, at the end of the first read.
        write("[Test]\r\n1=" + QByteArray(at - 10, 'x') + "\r\n[NextKeys]\r\n" + questions());
        EXPECT_EQ(prefixRead("[Test]").body, wholeRead("[Test]"));
        EXPECT_TRUE(prefixRead("[Test]").stoppedEarly);
        // A lone CR there: the next line begins right after it.
        write("[Test]\r1=" + QByteArray(at - 9, 'x') + "\r[NextKeys]\r" + questions());
        EXPECT_EQ(prefixRead("[Test]").body, wholeRead("[Test]"));
        // The wanted header line itself.
        write("[Other]\r\n1=" + QByteArray(at - 11, 'x') + "\r\n[Test]\r\n1=y\r\n[NextKeys]\r\n" +
              questions());
        EXPECT_EQ(prefixRead("[Test]").body, "1=y\r\n");
        EXPECT_EQ(prefixRead("[Test]").body, wholeRead("[Test]"));
    }
}

// The test list's header read gives what the whole read gives, failures included.
TEST_F(SectionPrefixReaderTest, TheTestHeaderIsTheOneOfTheWholeRead)
{
    const QByteArray oldHeader = kHeader.left(kHeader.indexOf("<z|>2<z|>1,2,3"));
    struct Case {
        const char* name;
        QByteArray file;
    };
    const Case cases[] = {
        {"section first", "[Test]\r\n" + kHeader + "\r\n[NextKeys]\r\nTest=2\r\n" + questions()},
        {"section not first",
         "[NextKeys]\r\nTest=2\r\n" + questions() + "[Test]\r\n" + kHeader + "\r\n"},
        {"missing section", "[NextKeys]\r\nTest=2\r\n" + questions()},
        {"no next keys", "[Test]\r\n" + kHeader + "\r\n" + questions()},
        {"old header of 20 columns", "[Test]\r\n" + oldHeader + "\r\n" + questions()},
        {"file without line end", questions() + "[Test]\r\n" + kHeader},
        {"lone CR", "[Test]\r" + kHeader + "\r[NextKeys]\rTest=2\r" + questions("\r")},
        {"rows of two widths", "[Test]\r\n" + kHeader + "\r\n2=short\r\n" + questions()},
        {"broken next keys", "[Test]\r\n" + kHeader + "\r\n[NextKeys]\r\nTest=2\r\nA=1<z|>2\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write(c.file);
        // The rows a read gives, or the error it raises.
        const auto outcome = [&](TableArray (CFileAccess::*read)(int32_t)) {
            try {
                return textRows((*openExisting().*read)(1));
            } catch (const AppError& e) {
                return QList<QStringList>{{e.source + u' ' + e.description}};
            }
        };
        EXPECT_EQ(outcome(&CFileAccess::RetrieveTestHeader), outcome(&CFileAccess::RetrieveTest));
    }
}

TEST_F(SectionPrefixReaderTest, AFileThatCannotBeReadFails)
{
    write("[Test]\r\n" + kHeader + "\r\n");
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Append));
    std::optional<TableFileText::Range> body;
    const AppError error = raisedBy([&] { SectionPrefixReader::read(file, "[Test]", body); });
    EXPECT_EQ(error.number, RuntimeError::PathFileAccess);
    EXPECT_FALSE(body);
}

} // namespace
