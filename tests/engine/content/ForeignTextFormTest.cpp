// A test file saved by a tool of another platform: lines that end in LF alone leave the whole file
// one line, and a byte-order mark before the first header hides that section. Either is told as
// what it is, not as a section that the file only seems to lack. A file whose lines end in a lone
// CR is written as the format reads it and loads.
#include "SampleLoad.h"
#include "SampleText.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const char kLfAlone[] = "its lines end in LF alone where the test file format needs CR LF";
const char kMark[] =
    "it begins with a UTF-8 byte-order mark, which the test file format does not take";

QString refusal(const QString& path, const QString& why)
{
    return QStringLiteral("The test file ") + path + QStringLiteral(" cannot be opened: ") + why +
           u'.';
}

TEST(ForeignTextForm, EveryShippedSampleWithLfLineEndsOrAByteOrderMarkIsToldAsSuch)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sample.zuv"));
    const QString lfAlone = QString::fromLatin1(kLfAlone);
    const QString mark = QString::fromLatin1(kMark);
    const QStringList samples = shippedTestFiles();
    ASSERT_FALSE(samples.isEmpty());
    for (const QString& sample : samples) {
        SCOPED_TRACE(QFileInfo(sample).fileName().toStdString());
        QFile file(sample);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray shipped = file.readAll();
        const QByteArray lf = QByteArray(shipped).replace("\r\n", "\n");
        const struct {
            const char* name;
            QByteArray bytes;
            QString said;
        } cases[] = {
            {"as shipped", shipped, QStringLiteral("loaded")},
            {"LF alone", lf, refusal(path, lfAlone)},
            {"a byte-order mark", "\xEF\xBB\xBF" + shipped, refusal(path, mark)},
            {"both", "\xEF\xBB\xBF" + lf, refusal(path, mark + QStringLiteral(", and ") + lfAlone)},
            {"a lone CR", QByteArray(shipped).replace("\r\n", "\r"), QStringLiteral("loaded")},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            writeTestFile(path, c.bytes);
            EXPECT_EQ(loadForSession(path).toStdString(), c.said.toStdString());
        }
    }
}

// Only a mark or line ends that hide a header are told: a lone LF inside a field is the field's
// text, and a mark before a note line hides nothing.
TEST(ForeignTextForm, AMarkOrALoneLfThatHidesNoHeaderLoads)
{
    const QByteArray sample = sampleTestBytes();
    ASSERT_TRUE(sample.contains("exam: storage planning"));
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"a lone LF in a field",
         QByteArray(sample).replace("exam: storage planning", "exam:\nstorage planning")},
        {"a mark before a note line", "\xEF\xBB\xBFSaved by hand\r\n" + sample},
    };
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sample.zuv"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeTestFile(path, c.bytes);
        EXPECT_EQ(loadForSession(path).toStdString(), "loaded");
    }
}

} // namespace
