#include "SectionIndex.h"
#include "FileAccessTestSupport.h"

#include <QSaveFile>

namespace {

class SectionIndexTest : public ContentFileTest {
protected:
    // What a read took from the file.
    enum class Taken { Nothing, Section, Whole };
    struct Read {
        QByteArray body;
        Taken taken;
    };

    Read read(SectionIndex& index, QByteArrayView header)
    {
        QFile file(path());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        std::optional<TableFileText::Range> body;
        const QByteArray bytes = index.read(file, header, body);
        const Taken taken = file.pos() == file.size() ? Taken::Whole
                            : file.pos() == 0         ? Taken::Nothing
                                                      : Taken::Section;
        return {body ? bytes.sliced(body->begin, body->end - body->begin) : "none", taken};
    }

    std::optional<bool> holds(const SectionIndex& index, QByteArrayView header)
    {
        QFile file(path());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return index.holds(file, header);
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

// With timestamps that never lag, the identity alone decides: while the file stays the same, a
// section comes from the bytes of the whole read while they are held, else is read on its own; a
// longer file or a file put in its place is read whole again.
TEST_F(SectionIndexTest, ReadsTheSectionAloneUntilTheFileChanges)
{
    using enum Taken;
    SectionIndex index(0);
    write("[A]\r\n1=x\r\n[B]\r\n2=y\r\n[A]\r\n3=z\r\n");
    const auto expect = [&](QByteArrayView header, const QByteArray& body, Taken taken) {
        const Read got = read(index, header);
        EXPECT_EQ(got.body, body) << header.toByteArray().toStdString();
        EXPECT_EQ(got.taken, taken) << header.toByteArray().toStdString();
    };
    expect("[B]", "2=y\r\n", Whole);
    expect("[A]", "1=x\r\n", Nothing);
    expect("[C]", "none", Nothing);
    EXPECT_EQ(holds(index, "[B]"), true);
    EXPECT_EQ(holds(index, "[C]"), false);

    index.dropBytes();
    expect("[A]", "1=x\r\n", Section);
    expect("[B]", "2=y\r\n", Section);
    expect("[C]", "none", Nothing);
    EXPECT_EQ(holds(index, "[A]"), true);

    append("4=w\r\n");
    EXPECT_EQ(holds(index, "[A]"), std::nullopt);
    expect("[A]", "1=x\r\n", Whole);
    expect("[A]", "1=x\r\n", Nothing);

    replace("[B]\r\n2=v\r\n[A]\r\n1=u\r\n");
    expect("[A]", "1=u\r\n", Whole);
    expect("[B]", "2=v\r\n", Nothing);

    index.clear();
    expect("[B]", "2=v\r\n", Whole);
}

// A file changed within a timestamp step of its last whole read may change again with the same
// size and times, so it is read whole each time, changed or not, and only a read tells whether
// it has a section.
TEST_F(SectionIndexTest, ReadsAFreshlyChangedFileWholeEachTime)
{
    SectionIndex index;
    write("[A]\r\n1=x\r\n[B]\r\n");
    read(index, "[A]");
    const Read again = read(index, "[A]");
    EXPECT_EQ(again.body, "1=x\r\n");
    EXPECT_EQ(again.taken, Taken::Whole);
    EXPECT_EQ(holds(index, "[A]"), std::nullopt);
    write("[A]\r\n1=y\r\n[B]\r\n");
    EXPECT_EQ(read(index, "[A]").body, "1=y\r\n");
}

} // namespace
