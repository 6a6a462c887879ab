// The shipped sample test with one field separator damaged, as a hand edit or a careless transfer
// leaves it: a character of "<z|>" lost or changed joins two fields, so the row has a field fewer
// than the rows of its section need, and a separator doubled splits one. Loading the file for a
// session refuses it with the one sentence that names the row, in whichever section the row lies,
// alone or among others, and wherever in the row the separator was.
#include "SampleLoad.h"

#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// A row line of the sample: where it lies, its section and its key.
struct SampleRow {
    qsizetype begin;
    qsizetype end;
    QByteArray section;
    QByteArray key;
};

// The first and the last row of every section whose rows hold fields.
std::vector<SampleRow> firstAndLastRows(const QByteArray& text)
{
    std::vector<SampleRow> rows;
    QByteArray section;
    std::vector<SampleRow> ofSection;
    const auto keepEnds = [&] {
        if (ofSection.empty())
            return;
        rows.push_back(ofSection.front());
        if (ofSection.size() > 1)
            rows.push_back(ofSection.back());
    };
    for (qsizetype begin = 0; begin < text.size();) {
        const qsizetype end = text.indexOf("\r\n", begin);
        const QByteArray line = text.mid(begin, end - begin);
        if (line.startsWith('[')) {
            keepEnds();
            ofSection.clear();
            section = line.mid(1, line.indexOf(']') - 1);
        } else if (line.contains("<z|>")) {
            ofSection.push_back({begin, end, section, line.left(line.indexOf('='))});
        }
        begin = end + 2;
    }
    keepEnds();
    return rows;
}

TEST(DamagedSeparators, EachSeparatorOfARowDamagedIsRefusedNamingTheRow)
{
    const QByteArray whole = sampleTestBytes();
    // A character lost at either end, or changed: each joins the fields on both sides.
    const QByteArray damages[] = {"<z|", "z|>", "<Z|>"};
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("damaged.zuv"));
    const std::vector<SampleRow> rows = firstAndLastRows(whole);
    ASSERT_EQ(rows.size(), 22u) << "twelve sections, two of them of a single row";

    int damaged = 0;
    QStringList wrong;
    for (const SampleRow& row : rows) {
        const int fields = int(whole.mid(row.begin, row.end - row.begin).count("<z|>")) + 1;
        for (qsizetype at = whole.indexOf("<z|>", row.begin); at >= 0 && at < row.end;
             at = whole.indexOf("<z|>", at + 4)) {
            QByteArray content = whole;
            content.replace(at, 4, damages[damaged++ % std::size(damages)]);
            writeTestFile(path, content);
            const QString expected =
                damagedRowRefusal(path, QString::fromLatin1(row.section),
                                  QString::fromLatin1(row.key), fields - 1, fields);
            const QString said = loadForSession(path);
            if (said != expected)
                wrong << QStringLiteral("[%1] row %2, byte %3: %4")
                             .arg(QString::fromLatin1(row.section), QString::fromLatin1(row.key))
                             .arg(at)
                             .arg(said);
        }
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " of " << damaged << ":\n"
                                 << wrong.join(u'\n').toStdString();
}

// A row alone in its section has no neighbour to differ from: a separator doubled gives it a
// field more than its readers take, and that is told too.
TEST(DamagedSeparators, ASeparatorDoubledInARowAloneIsRefusedNamingTheRow)
{
    const QByteArray whole = sampleTestBytes();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("doubled.zuv"));
    int alone = 0;
    const std::vector<SampleRow> rows = firstAndLastRows(whole);
    for (const SampleRow& row : rows) {
        const bool aloneInSection =
            std::count_if(rows.cbegin(), rows.cend(), [&](const SampleRow& other) {
                return other.section == row.section;
            }) == 1;
        if (!aloneInSection)
            continue;
        ++alone;
        const int fields = int(whole.mid(row.begin, row.end - row.begin).count("<z|>")) + 1;
        for (const qsizetype at :
             {whole.indexOf("<z|>", row.begin), whole.lastIndexOf("<z|>", row.end)}) {
            SCOPED_TRACE(row.section.toStdString() + " at " + std::to_string(at));
            QByteArray content = whole;
            content.insert(at, "<z|>");
            writeTestFile(path, content);
            EXPECT_EQ(loadForSession(path),
                      damagedRowRefusal(path, QString::fromLatin1(row.section),
                                        QString::fromLatin1(row.key), fields + 1, fields));
        }
    }
    EXPECT_EQ(alone, 2) << "[Test] and [CaseStudies]";
}

} // namespace
