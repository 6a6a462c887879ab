#include "SectionIndex.h"
#include "FileAccessTestSupport.h"

#include <QSaveFile>

namespace {

class SectionIndexTest : public ContentFileTest {
protected:
    struct Read {
        QByteArray body;
        // Whether the whole file was read rather than the section alone.
        bool whole;
    };

    Read read(SectionIndex& index, QByteArrayView header)
    {
        QFile file(path());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        std::optional<TableFileText::Range> body;
        const QByteArray bytes = index.read(file, header, body);
        return {body ? bytes.sliced(body->begin, body->end - body->begin) : "none",
                file.pos() == file.size()};
    }

    void append(const QByteArray& bytes) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(bytes);
    }

    void replace(const QByteArray& bytes) const
    {
        QSaveFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        ASSERT_TRUE(file.commit());
    }
};

// With timestamps that never lag, the identity alone decides: while the file stays the same a
// section is read on its own; a longer file or a file put in its place is read whole again.
TEST_F(SectionIndexTest, ReadsTheSectionAloneUntilTheFileChanges)
{
    SectionIndex index(0);
    write("[A]\r\n1=x\r\n[B]\r\n2=y\r\n[A]\r\n3=z\r\n");
    const auto expect = [&](QByteArrayView header, const QByteArray& body, bool whole) {
        const Read got = read(index, header);
        EXPECT_EQ(got.body, body) << header.toByteArray().toStdString();
        EXPECT_EQ(got.whole, whole) << header.toByteArray().toStdString();
    };
    expect("[B]", "2=y\r\n", true);
    expect("[A]", "1=x\r\n", false);
    expect("[B]", "2=y\r\n", false);
    expect("[C]", "none", false);

    append("4=w\r\n");
    expect("[A]", "1=x\r\n", true);
    expect("[A]", "1=x\r\n", false);

    replace("[B]\r\n2=v\r\n[A]\r\n1=u\r\n");
    expect("[A]", "1=u\r\n", true);
    expect("[B]", "2=v\r\n", false);

    index.clear();
    expect("[B]", "2=v\r\n", true);
}

// A file changed within a timestamp step of its last whole read may change again with the same
// size and times, so it is read whole each time, changed or not.
TEST_F(SectionIndexTest, ReadsAFreshlyChangedFileWholeEachTime)
{
    SectionIndex index;
    write("[A]\r\n1=x\r\n[B]\r\n");
    read(index, "[A]");
    const Read again = read(index, "[A]");
    EXPECT_EQ(again.body, "1=x\r\n");
    EXPECT_TRUE(again.whole);
    write("[A]\r\n1=y\r\n[B]\r\n");
    EXPECT_EQ(read(index, "[A]").body, "1=y\r\n");
}

} // namespace
