// The answer IDs that the question window reads back from the input fragments of the answer rows.
#include "AnswerFragment.h"
#include "QuestionFixture.h"

#include <gtest/gtest.h>

namespace {

// What the question window takes from a fragment: the text between " value ='" and the next
// quote, unescaped.
QString idReadBack(const QString& fragment)
{
    const QString opening = QStringLiteral(" value ='");
    const qsizetype start = fragment.indexOf(opening) + opening.size();
    return AnswerFragment::unescaped(
        QStringView(fragment).sliced(start, fragment.indexOf(u'\'', start) - start));
}

} // namespace

// An answer ID of any text survives the round trip through the fragment, so that the chosen
// answer is accepted.
TEST(AnswerFragment, AnswerIDsOfAnyTextReadBackAsTheyAre)
{
    const QStringList ids = {"R'1",        "W1",          "A&amp;B", "<b>x</b>",
                             "say \"hi\"", "&#39;plain'", "",        "it's & <that>"};
    for (qsizetype right = 0; right < ids.size(); ++right) {
        SCOPED_TRACE(ids[right].toStdString());
        auto question = std::make_shared<CQuestion>();
        question->Initialize(answersFile(), QStringLiteral("T1"), kProgramCallerMarker);
        question->setQuestionID(QStringLiteral("none-such"));
        question->setQuestionType(enuQuesSingle);
        question->RetrieveAnswers(kProgramCallerMarker);
        for (qsizetype at = 0; at < ids.size(); ++at)
            question->Answers()->Add(ids[at], QStringLiteral("Answer"), at == right ? 1 : 0, false,
                                     kProgramCallerMarker);

        TableArray rows;
        ASSERT_EQ(question->GetAnswerText(rows, false, kProgramCallerMarker), enuSUCCESS);
        QStringList readBack;
        for (int row = 1; row <= rows.upperBound(2); ++row)
            readBack << idReadBack(rows(2, row).toString());
        EXPECT_EQ(readBack, ids);

        question->ProcessAnswer(userAnswer({readBack[right]}));
        EXPECT_TRUE(question->IsCorrect());
    }
    EXPECT_EQ(AnswerFragment::escaped("it's & <that>"), "it&#39;s &amp; &lt;that&gt;");
    EXPECT_EQ(AnswerFragment::unescaped(u"&amp;lt; &nbsp;"), "&lt; &nbsp;");
}
