// Every shipped sample test cut short at any byte, as an interrupted copy leaves it: loading it for
// a session refuses it with the one sentence that names the file and what it lacks, wherever the
// cut falls, but for the few cuts that leave a file that is whole as far as it goes. Those fall in
// the last section that holds rows, the empty sections after it lost with the cut: at a line end,
// or inside the key of the next row; the rows they lose nothing names any more.
#include "SampleLoad.h"
#include "SampleText.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Where in a whole test file the cuts that may load lie.
struct RowsEnd {
    // The end of the line of the last header that rows follow.
    qsizetype lastHeaderLineEnd = 0;
    // Where the lines after the last row begin: only empty sections follow.
    qsizetype afterLastRow = 0;
};

RowsEnd rowsEndOf(const QByteArray& whole)
{
    RowsEnd end;
    qsizetype header = 0;
    for (qsizetype begin = 0; begin < whole.size();) {
        const qsizetype lineEnd = whole.indexOf("\r\n", begin);
        const qsizetype next = lineEnd < 0 ? whole.size() : lineEnd + 2;
        if (whole[begin] == '[') {
            header = next;
        } else if (whole.mid(begin, next - begin).contains('=')) {
            end.lastHeaderLineEnd = header;
            end.afterLastRow = next;
        }
        begin = next;
    }
    return end;
}

const QString kFinalLineEnd = QStringLiteral("every row whole, the final line end lost");
const QString kEmptySections = QStringLiteral("every row whole, empty sections after them cut");
const QString kNoLineEnd = QStringLiteral("a whole row, or the header, without its line end");
const QString kAtALineEnd = QStringLiteral("inside or after a line end");
const QString kInsideAKey = QStringLiteral("inside the key of the next row");

// Why a file cut at `at` may load as the shorter file it then is, or nothing when it must not.
QString whyTheCutMayLoad(const QByteArray& whole, const RowsEnd& end, qsizetype at)
{
    if (at >= whole.size() - 2)
        return kFinalLineEnd;
    if (at >= end.afterLastRow - 2)
        return kEmptySections;
    // The line end of the header counts as the header's.
    if (at < end.lastHeaderLineEnd - 2)
        return QString();
    if (whole.mid(at, 2) == "\r\n")
        return kNoLineEnd;
    if (whole[at - 1] == '\r' || whole[at - 1] == '\n')
        return kAtALineEnd;
    const qsizetype lineStart = whole.lastIndexOf('\n', at - 1) + 1;
    if (!whole.mid(lineStart, at - lineStart).contains('='))
        return kInsideAKey;
    return QString();
}

// What the cuts of a sample found: the cuts that loaded, by why they may, and the cuts that were
// not refused as they must be.
struct CutsFound {
    QMap<QString, int> loadedWhy;
    QStringList wrong;
};

// Loads every cut of the whole file from a copy at `path`, from the whole file down to nothing,
// one byte at a time: cutting the copy back costs no write of the bytes before the cut.
CutsFound loadEveryCut(const QByteArray& whole, const QString& path)
{
    const RowsEnd end = rowsEndOf(whole);
    const QString refusal = incompleteFileRefusal(path);
    CutsFound found;
    writeTestFile(path, whole);
    for (qsizetype at = whole.size() - 1; at >= 0; --at) {
        if (!QFile::resize(path, at)) {
            found.wrong << QStringLiteral("the copy cannot be cut");
            break;
        }
        const QString said = loadForSession(path);
        const QString why = whyTheCutMayLoad(whole, end, at);
        if (said == u"loaded" && !why.isEmpty())
            ++found.loadedWhy[why];
        else if (!said.startsWith(refusal) || !said.endsWith(u'.'))
            found.wrong << QString::number(at) + QStringLiteral(" (") +
                               QString::fromLatin1(whole
                                                       .mid(std::max<qsizetype>(at - 12, 0),
                                                            std::min<qsizetype>(at, 12))
                                                       .toPercentEncoding()) +
                               QStringLiteral("|): ") + said;
    }
    return found;
}

TEST(CutSample, EveryCutIsRefusedButInTheLastRowsWhereTheFileSeemsWhole)
{
    // The cuts that load, by the last section that holds rows: n rows lose their line ends
    // (header and rows but the last: n cuts before the CR, 2n after it or after the LF) or are cut
    // inside the key that follows (one digit each: n cuts). The empty [CaseStudies] and
    // [QuestionCaseStudyLinks] after [Recommendations] are lost, or cut, with every cut among them.
    const auto loads = [](int rows, bool emptySectionsAfter) {
        QMap<QString, int> why = {
            {kFinalLineEnd, 2}, {kNoLineEnd, rows}, {kAtALineEnd, 2 * rows}, {kInsideAKey, rows}};
        if (emptySectionsAfter)
            why[kEmptySections] = int(sizeof("\r\n[CaseStudies]\r\n[QuestionCaseStudyLinks]")) - 1;
        return why;
    };
    const QMap<QString, QMap<QString, int>> expected = {
        {QStringLiteral("Storage Administration Practice.zuv"), loads(2, false)},
        {QStringLiteral("Storage Security Practice.zuv"), loads(4, true)},
        {QStringLiteral("Storage Security Upgrade Practice.zuv"), loads(2, false)},
        {QStringLiteral("_Storage Security Demo.zuv"), loads(4, true)},
        {QStringLiteral("__Lesson 2 Review.zuv"), loads(4, true)},
    };
    QStringList samples;
    for (const QString& sample : shippedTestFiles()) {
        const QString name = QFileInfo(sample).fileName();
        samples << name;
        SCOPED_TRACE(name.toStdString());
        QFile file(sample);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray whole = file.readAll();
        ASSERT_TRUE(whole.endsWith("\r\n"));
        QTemporaryDir folder;
        const CutsFound found = loadEveryCut(whole, folder.filePath(QStringLiteral("cut.zuv")));
        EXPECT_TRUE(found.wrong.isEmpty()) << found.wrong.size() << " cuts:\n"
                                           << found.wrong.join(u'\n').toStdString();
        EXPECT_EQ(found.loadedWhy, expected.value(name));
    }
    // A sample added to the Tests folder is added to the table above.
    samples.sort();
    EXPECT_EQ(samples, expected.keys());
}

// A row alone in the last section has no neighbour to be narrower than: cut short before its
// last field, it is told as cut short; kept whole without its line end, it loads; with its line
// end, it was written that narrow, and is told as a damaged row.
TEST(CutSample, ARowAloneInTheLastSectionCutShortIsToldAsCutShort)
{
    SampleText text = SampleText::parse(sampleTestBytes());
    QByteArrayList& links = text.section("QuestionCaseStudyLinks")->lines;
    ASSERT_EQ(links.size(), 2);
    links.removeLast();
    const QByteArray alone = text.bytes();
    ASSERT_TRUE(alone.endsWith("\r\n1=15<z|>CS1\r\n"));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("alone.zuv"));
    const QString cutShort =
        incompleteFileRefusal(path) +
        QStringLiteral("the last row of the section [QuestionCaseStudyLinks] is cut short.");
    const struct {
        QByteArray ending;
        QString said;
    } cases[] = {
        {"1=15", cutShort},
        {"1=15<z|>CS", cutShort},
        {"1=15<z|>CS1", QStringLiteral("loaded")},
        {"1=15\r\n", damagedRowRefusal(path, QStringLiteral("QuestionCaseStudyLinks"),
                                       QStringLiteral("1"), 1, 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ending.toStdString());
        writeTestFile(path, alone.left(alone.lastIndexOf("1=15")) + c.ending);
        EXPECT_EQ(loadForSession(path), c.said);
    }
}

} // namespace
