// The shipped sample test cut short at any byte, as an interrupted copy leaves it: loading it for a
// session refuses it with the one sentence that names the file and what it lacks, wherever the
// cut falls, but for the few cuts that leave a file that is whole as far as it goes: the cuts at
// a line end of the last section, whose lost rows nothing names any more.
#include "SampleLoad.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Why a file cut at `at` may load as the shorter file it then is, or nothing when it must not.
QString whyTheCutMayLoad(const QByteArray& whole, qsizetype at)
{
    const qsizetype lastHeader = whole.lastIndexOf("\r\n[") + 2;
    const qsizetype lineStart = whole.lastIndexOf('\n', at - 1) + 1;
    const QByteArray cutLine = whole.mid(lineStart, at - lineStart);
    if (at >= whole.size() - 2)
        return QStringLiteral("every row whole, the final line end lost");
    if (at < whole.indexOf("\r\n", lastHeader))
        return QString();
    if (whole.mid(at, 2) == "\r\n")
        return QStringLiteral("a whole last row, or the last header, without its line end");
    if (whole[at - 1] == '\r' || whole[at - 1] == '\n')
        return QStringLiteral("inside or after a line end of the last section");
    if (!cutLine.contains('='))
        return QStringLiteral("inside the key of the next row, no row without its \"=\"");
    return QString();
}

TEST(CutSample, EveryCutIsRefusedButAtALineEndOfTheLastSection)
{
    const QByteArray whole = sampleTestBytes();
    ASSERT_TRUE(whole.endsWith("\r\n"));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("cut.zuv"));
    writeTestFile(path, whole);
    const QString refusal = incompleteFileRefusal(path);
    QStringList wrong;
    QMap<QString, int> loadedWhy;
    // From the whole file down to nothing, one byte at a time: cutting the copy back costs no
    // write of the bytes before the cut.
    for (qsizetype at = whole.size() - 1; at >= 0; --at) {
        ASSERT_TRUE(QFile::resize(path, at));
        const QString said = loadForSession(path);
        const QString why = whyTheCutMayLoad(whole, at);
        if (said == u"loaded" && !why.isEmpty()) {
            ++loadedWhy[why];
            continue;
        }
        if (!said.startsWith(refusal) || !said.endsWith(u'.'))
            wrong << QString::number(at) + QStringLiteral(" (") +
                         QString::fromLatin1(whole.mid(at - 12, 12).toPercentEncoding()) +
                         QStringLiteral("|): ") + said;
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " cuts:\n" << wrong.join(u'\n').toStdString();
    // The last section holds two rows: cuts at its header's line end and at its first row's.
    const QMap<QString, int> expected = {
        {QStringLiteral("every row whole, the final line end lost"), 2},
        {QStringLiteral("a whole last row, or the last header, without its line end"), 2},
        {QStringLiteral("inside or after a line end of the last section"), 4},
        {QStringLiteral("inside the key of the next row, no row without its \"=\""), 2},
    };
    EXPECT_EQ(loadedWhy, expected);
}

} // namespace
