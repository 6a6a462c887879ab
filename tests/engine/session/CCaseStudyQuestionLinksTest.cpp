/*
 * Tests CCaseStudyQuestionLinks, which reads the QuestionCaseStudyLinks section of a content file
 * into a lookup from question ID to case-study ID. Each test writes its own file, initialises the
 * links on it and then retrieves them. Passed kProgramCallerMarker, failures raise; without it
 * they return enuFAILURE and are written to severe.log. Text keys ignore letter case, numeric keys
 * pick a position, and a missing link gives an empty string.
 */
#include "CCaseStudyQuestionLinks.h"
#include "CFileAccess.h"
#include "ErrorCodes.h"
#include "TestDoubles.h"
#include "Trap.h"

#include <QFile>
#include <gtest/gtest.h>
#include <limits>

namespace {

class CaseStudyLinksTest : public ::testing::Test {
protected:
    std::shared_ptr<CFileAccess> file(const QStringList& lines)
    {
        // Numbered names, links1.zuv and up, keep each file of a test apart.
        const QString path = folder.file(QStringLiteral("links%1.zuv").arg(++m_files));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        // Rows read "key=questionID<z|>caseStudyID", written as Latin-1 with CR LF endings.
        out.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        out.close();
        auto access = std::make_shared<CFileAccess>();
        access->Initialize(path, enuOpen);
        return access;
    }

    QByteArray severeLog() const
    {
        QFile log(folder.file(QStringLiteral("severe.log")));
        return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    }

    TempProgramFolder folder;

private:
    int m_files = 0;
};

TEST_F(CaseStudyLinksTest, MapsQuestionsToTheirCaseStudies)
{
    CCaseStudyQuestionLinks links;
    EXPECT_EQ(links.Initialize(
                  file({"[QuestionCaseStudyLinks]", "1=q1<z|>CSA", "2=q3<z|>CSB", "3=q4<z|>CSA"}),
                  QStringLiteral("K"), kProgramCallerMarker),
              enuSUCCESS);
    EXPECT_EQ(links.Retrieve(1, kProgramCallerMarker), enuSUCCESS);
    EXPECT_EQ(links.Count(), QVariant(int32_t(3)));
    // NewEnum yields the case-study IDs in row order, with repeats kept.
    EXPECT_EQ(links.NewEnum(), std::vector<QString>({"CSA", "CSB", "CSA"}));

    struct Case {
        QVariant key;
        QString expected;
    };
    // The number 2 picks the second row, CSB, while 9, 0 and NaN match no position and give an
    // empty string.
    const Case cases[] = {
        {QStringLiteral("q3"), "CSB"},
        {QStringLiteral("Q4"), "CSA"}, // keys ignore letter case
        {QStringLiteral("q2"), ""},    // no link: no case study, no failure
        {QStringLiteral("2"), ""},     // a text is always a key
        {2, "CSB"},
        {9, ""},
        {0, ""},
        {std::numeric_limits<double>::quiet_NaN(), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(links.Item(c.key), c.expected) << c.key.toString().toStdString();
}

TEST_F(CaseStudyLinksTest, NoSectionMeansNoLinks)
{
    CCaseStudyQuestionLinks links;
    // No marker is passed here, so a failure would be returned rather than raised.
    links.Initialize(file({"[Questions]"}), QStringLiteral("K"));
    EXPECT_EQ(links.Retrieve(1), enuSUCCESS);
    EXPECT_EQ(links.Count(), QVariant(int32_t(0)));
    EXPECT_EQ(links.Item(QStringLiteral("q1")), "");
}

TEST_F(CaseStudyLinksTest, QuestionLinkedTwiceFailsAtTheSecondRow)
{
    // "Q1" repeats "q1" once letter case is ignored.
    const QStringList lines = {"[QuestionCaseStudyLinks]", "1=q1<z|>CSA", "2=Q1<z|>CSB",
                               "3=q2<z|>CSB"};
    CCaseStudyQuestionLinks raising;
    raising.Initialize(file(lines), QStringLiteral("K"));
    const AppError raised = raisedBy([&] { raising.Retrieve(1, kProgramCallerMarker); });
    EXPECT_EQ(raised.number, errUnanticipated);
    EXPECT_EQ(raised.source, "CCaseStudyQuestionLinks.Retrieve");

    CCaseStudyQuestionLinks logging;
    logging.Initialize(file(lines), QStringLiteral("K"));
    EXPECT_EQ(logging.Retrieve(1), enuFAILURE);
    // The logging load keeps the first row and stops at the duplicate, so q2 is never loaded.
    EXPECT_EQ(logging.Count(), QVariant(int32_t(1)));
    EXPECT_EQ(logging.Item(QStringLiteral("q1")), "CSA");
    EXPECT_TRUE(severeLog().contains("Error Source:\tCCaseStudyQuestionLinks.Retrieve"));
}

TEST_F(CaseStudyLinksTest, GuardBeforeInitialize)
{
    CCaseStudyQuestionLinks links;
    const AppError item = raisedBy([&] { links.Item(QStringLiteral("q1")); });
    EXPECT_EQ(item.source, "CCaseStudyQuestionLinks.Item");
    // The description names the IsInitialized guard that failed.
    EXPECT_TRUE(item.description.contains("[CCaseStudyQuestionLinks.IsInitialized]"));

    EXPECT_EQ(raisedBy([&] { links.Retrieve(1, kProgramCallerMarker); }).source,
              "CCaseStudyQuestionLinks.Retrieve");
    // Without the marker the same guard returns enuFAILURE and logs the error instead.
    EXPECT_EQ(links.Retrieve(1), enuFAILURE);
    EXPECT_TRUE(severeLog().contains("Object not initialized."));
}

TEST_F(CaseStudyLinksTest, InitializeWithoutDataAccessReportsFailure)
{
    CCaseStudyQuestionLinks raising;
    EXPECT_EQ(raisedBy([&] {
                  raising.Initialize(nullptr, QStringLiteral("K"), kProgramCallerMarker);
              }).source,
              "CCaseStudyQuestionLinks.Initialize");

    CCaseStudyQuestionLinks logging;
    EXPECT_EQ(logging.Initialize(nullptr, QStringLiteral("K")), enuFAILURE);
    EXPECT_TRUE(severeLog().contains("Error Source:\tCCaseStudyQuestionLinks.Initialize"));
    // It stays uninitialised, so a lookup fails plainly instead of answering "no case study".
    EXPECT_EQ(raisedBy([&] { logging.Item(QStringLiteral("q1")); }).source,
              "CCaseStudyQuestionLinks.Item");
}

} // namespace
