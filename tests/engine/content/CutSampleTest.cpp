// The shipped sample test cut short at any byte, as an interrupted copy leaves it: loading it for a
// session refuses it with the one sentence that names the file and what it lacks, wherever the
// cut falls, also inside the [NextKeys] section that tells which sections the file must hold.
#include "CTest.h"
#include "ErrorCodes.h"
#include "TestDoubles.h"
#include "Trap.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kSample =
    QStringLiteral(KV_TEST_DATA_DIR "/../../data/Tests/Storage Administration Practice.zuv");

QByteArray sampleBytes()
{
    QFile file(kSample);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// What loading the file for a session says: the description of the refusal, or "loaded".
QString loadFor(const QString& path)
{
    CTest test;
    if (test.Initialize(path, QStringLiteral("LocalIface"), 3) != enuSUCCESS)
        return QStringLiteral("not initialised");
    try {
        test.Retrieve(1, false, kProgramCallerMarker);
    } catch (...) {
        const AppError error = AppError::current();
        return error.number == errInvalidField
                   ? error.description
                   : QStringLiteral("other error: ") + error.description;
    }
    return QStringLiteral("loaded");
}

TEST(CutSample, EveryCutIsRefusedAsIncomplete)
{
    const QByteArray whole = sampleBytes();
    const qsizetype nextKeys = whole.indexOf("[NextKeys]");
    const qsizetype afterNextKeys = whole.indexOf("\n[", nextKeys) + 1;
    ASSERT_GT(nextKeys, 0);
    ASSERT_GT(afterNextKeys, nextKeys);

    // Every byte from the header's end to well past [NextKeys], then cuts spread over the rest.
    std::vector<qsizetype> cuts;
    for (qsizetype at = nextKeys - 40; at < afterNextKeys + 200; ++at)
        cuts.push_back(at);
    for (qsizetype at = afterNextKeys + 200; at < whole.size(); at += 151)
        cuts.push_back(at);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("cut.zuv"));
    const QString refusal =
        QStringLiteral("The test file ") + path + QStringLiteral(" is incomplete: ");
    QStringList notRefused;
    for (const qsizetype at : cuts) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(whole.left(at));
        file.close();
        const QString said = loadFor(path);
        if (!said.startsWith(refusal) || !said.endsWith(u'.'))
            notRefused << QString::number(at) + QStringLiteral(" (") +
                              QString::fromLatin1(whole.mid(at - 12, 12).toPercentEncoding()) +
                              QStringLiteral("|): ") + said;
    }
    EXPECT_TRUE(notRefused.isEmpty()) << notRefused.join(u'\n').toStdString();

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(whole);
    file.close();
    EXPECT_EQ(loadFor(path), "loaded");
}

} // namespace
