// A reference product of the sample test whose number cells the file does not hold as numbers (a
// cost with a decimal comma, with grouping, with a currency, or none at all; an ID or a kind that
// is a word): the test is not opened, and the one sentence that says so names the file and the
// product, in place of an engine error.
#include "CReferenceProducts.h"
#include "ErrorCodes.h"
#include "SessionFixture.h"

namespace {

QByteArray sampleTest()
{
    return fileBytes(
        QStringLiteral(KV_TEST_DATA_DIR "/../../data/Tests/Storage Administration Practice.zuv"));
}

TEST_F(SessionTest, AProductWhoseNumberCannotBeReadIsNamedWithItsFile)
{
    // The sample's second product as stored, and the cells it is given in each case.
    const QByteArray stored = "2=2<z|>Vandrel Learning<z|>Data Protection in Practice<z|>39<z|>";
    const QByteArray kind = "<z|>13<z|>2022<z|>";
    const struct {
        const char* id;
        const char* cost;
        const char* kind;
        const char* said;
    } cases[] = {
        {"2", "39,95", "13", "has the cost \"39,95\", which cannot be read as a number"},
        {"2", "1 000", "13", "has the cost \"1 000\", which cannot be read as a number"},
        {"2", "1,000.00", "13", "has the cost \"1,000.00\", which cannot be read as a number"},
        {"2", "39.95 EUR", "13", "has the cost \"39.95 EUR\", which cannot be read as a number"},
        {"2", "", "13", "has no cost"},
        {"2", "   ", "13", "has no cost"},
        {"two", "39", "13", "has the ID \"two\", which cannot be read as a number"},
        {"2", "39", "book", "has the reference type \"book\", which cannot be read as a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        QByteArray content = sampleTest();
        const qsizetype row = content.indexOf(stored);
        ASSERT_GE(row, 0);
        content.replace(content.indexOf(kind, row), kind.size(),
                        "<z|>" + QByteArray(c.kind) + "<z|>2022<z|>");
        content.replace(row, stored.size(),
                        "2=" + QByteArray(c.id) +
                            "<z|>Vandrel Learning<z|>Data Protection in Practice<z|>" + c.cost +
                            "<z|>");
        const QString path = install(content, QStringLiteral("priced.zuv"));
        const QString sentence =
            QStringLiteral("The test file ") + path +
            QStringLiteral(" cannot be opened: the reference product \"Data Protection in "
                           "Practice\" ") +
            QString::fromLatin1(c.said) + u'.';

        QFile::remove(folder.file("severe.log"));
        const auto test = loaded(path);
        const AppError raised =
            raisedBy([&] { test->RetrieveReferenceProducts(kProgramCallerMarker); });
        EXPECT_EQ(raised.number, errInvalidField);
        EXPECT_EQ(raised.description, sentence);
        // Without the caller marker the same sentence goes to the severe log.
        const auto unlisted = loaded(path);
        unlisted->RetrieveReferenceProducts(QString());
        EXPECT_TRUE(QString::fromUtf8(fileBytes(folder.file("severe.log"))).contains(sentence));
    }
    // The stored form, spaces around it allowed, reads as ever.
    QByteArray spaced = sampleTest();
    spaced.replace(stored, "2=2<z|>Vandrel Learning<z|>Data Protection in Practice<z|> 39.95 <z|>");
    const auto test = loaded(install(spaced, QStringLiteral("priced.zuv")));
    test->RetrieveReferenceProducts(kProgramCallerMarker);
    EXPECT_EQ(test->ReferenceProducts()->Item(QStringLiteral("2"))->Cost(),
              Currency::fromStored(QStringLiteral("39.95")));
}

} // namespace
