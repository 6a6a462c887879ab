// The shipped sample test cut short at any byte, as an interrupted copy leaves it: loading it for a
// session refuses it with the one sentence that names the file and what it lacks, wherever the
// cut falls: inside the [NextKeys] section that tells which sections the file must hold, inside
// a row, or at a line end of the last section, where nothing but [NextKeys] tells that rows are
// gone.
#include "SampleLoad.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(CutSample, EveryCutIsRefusedAsIncomplete)
{
    const QByteArray whole = sampleTestBytes();
    ASSERT_TRUE(whole.endsWith("\r\n"));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("cut.zuv"));
    writeTestFile(path, whole);
    const QString refusal = incompleteFileRefusal(path);
    QStringList wrong;
    // From the whole file down to nothing, one byte at a time: cutting the copy back costs no
    // write of the bytes before the cut.
    for (qsizetype at = whole.size(); at >= 0; --at) {
        ASSERT_TRUE(QFile::resize(path, at));
        const QString said = loadForSession(path);
        // A file that lost no more than its last line end still holds every row whole.
        const bool keepsEveryRow = at >= whole.size() - 2;
        const bool right =
            keepsEveryRow ? said == u"loaded" : said.startsWith(refusal) && said.endsWith(u'.');
        if (!right)
            wrong << QString::number(at) + QStringLiteral(" (") +
                         QString::fromLatin1(whole.mid(at - 12, 12).toPercentEncoding()) +
                         QStringLiteral("|): ") + said;
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " cuts:\n" << wrong.join(u'\n').toStdString();
}

} // namespace
