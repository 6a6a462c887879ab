/*
 * Asks the engine whether the named question opens a case study; once the test is over, or with no
 * name, no move is held.
 */
#include "CaseStudyBorder.h"

#include "engine/questions/CQuestion.h"
#include "engine/questions/CQuestions.h"
#include "engine/session/CTest.h"

namespace app {

bool HeldAtCaseStudyBorder(CTest& poTest, const QString& psFirstOfMove)
{
    if (poTest.TestOver() || psFirstOfMove.isEmpty())
        return false;
    const auto question = poTest.Questions()->Item(psFirstOfMove, QString());
    return question && question->FirstQuestionInCaseStudy();
}

} // namespace app
