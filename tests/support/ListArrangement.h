#pragma once

#include "ListControlDriver.h"
#include "SampleQuestion.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

// The answer text that a list control gives for the texts of its answer list.
inline QString answerOf(const QStringList& texts)
{
    QString answer = QStringLiteral("<answer>");
    for (const QString& text : texts)
        answer += QStringLiteral("<answeritem><answeritemtext>") + text +
                  QStringLiteral("</answeritemtext></answeritem>");
    return answer + QStringLiteral("</answer>");
}

// One arrangement of a list control on a question of the sample test: what the candidate does,
// the texts the answer list ("List1") then holds, and whether the engine judges them right.
struct ListArrangement {
    const char* name;
    std::function<void(ListControlDriver&)> arrange;
    QStringList answer;
    bool right;
};

// Arranges a fresh control on the sample question psQuestionID and checks its answer list, its
// answer text and the engine's verdict; then shows that answer on a second control, whose answer
// list must hold the same texts. poCheck adds the checks of the control's own kind, given the
// arranged control and the shown one with their drivers.
template <class Control>
void checkArrangement(const QString& psQuestionID, const ListArrangement& poCase,
                      const std::function<void(Control&, ListControlDriver&, Control&,
                                               ListControlDriver&)>& poCheck = {})
{
    SCOPED_TRACE(poCase.name);
    SampleQuestion question(psQuestionID);
    Control arranged;
    arranged.Init(question.values());
    ListControlDriver d(arranged);
    poCase.arrange(d);
    EXPECT_EQ(ListControlDriver::texts(d.list("List1")), poCase.answer);
    const QString answer = arranged.CompileAnswer();
    EXPECT_EQ(answer, answerOf(poCase.answer));
    EXPECT_EQ(question.judgesRight(answer), poCase.right);

    Control shown;
    shown.ShowAnswer(question.values(), question.shownForm(answer));
    ListControlDriver s(shown);
    EXPECT_EQ(ListControlDriver::texts(s.list("List1")), poCase.answer);
    if (poCheck)
        poCheck(arranged, d, shown, s);
}
