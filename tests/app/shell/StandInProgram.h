/*
 * Derives from the program so that a test can replace chosen virtual members with its own
 * functions. Each override checks its matching std::function field: if a test has assigned one,
 * that function runs with the same arguments and the base member is skipped; if not, the base
 * member runs as before. Fields start empty, so an object with none set acts like the plain
 * program. A test assigns the fields it needs after construction and before the code it drives
 * reaches those members. Clearing a field with nullptr brings back the base behaviour.
 */
#pragma once

#include "Program.h"

#include "engine/history/ScoreHistoryObjective.h"
#include "engine/history/ScoreHistoryRecord.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

// The program, with the windows of other areas that a test may stand in for: each field stands in
// for the member of its name when set, and the program's own member runs when it is not.
class StandInProgram : public app::Program {
public:
    using app::Program::Program;

    // Each override follows one pattern: an empty std::function converts to false, so the base
    // member runs only while the field is unset.
    void QuestionProcessQuestion() override
    {
        questionProcessQuestion ? questionProcessQuestion()
                                : app::Program::QuestionProcessQuestion();
    }
    void QuestionAdvanceQuestion(const QString& direction) override
    {
        questionAdvanceQuestion ? questionAdvanceQuestion(direction)
                                : app::Program::QuestionAdvanceQuestion(direction);
    }
    void QuestionDisplayFull(bool graphics, bool correct, const QVariant& id, bool adaptive,
                             bool listButton) override
    {
        questionDisplayFull
            ? questionDisplayFull(graphics, correct, id, adaptive, listButton)
            : app::Program::QuestionDisplayFull(graphics, correct, id, adaptive, listButton);
    }
    void QuestionListDisplay(const QString& id) override
    {
        questionListDisplay ? questionListDisplay(id) : app::Program::QuestionListDisplay(id);
    }
    void QuestionListReDisplayAfterSort() override
    {
        questionListReDisplayAfterSort ? questionListReDisplayAfterSort()
                                       : app::Program::QuestionListReDisplayAfterSort();
    }
    void QuestionUpdateTimer() override
    {
        questionUpdateTimer ? questionUpdateTimer() : app::Program::QuestionUpdateTimer();
    }
    // The only override that returns a value; a set field must supply the string the callers
    // receive.
    QString QuestionCaseStudyID() override
    {
        return questionCaseStudyID ? questionCaseStudyID() : app::Program::QuestionCaseStudyID();
    }
    void ScoreReportDisplay(bool history, const ScoreHistoryRecord& record,
                            const std::vector<ScoreHistoryObjective>& objectives) override
    {
        scoreReportDisplay ? scoreReportDisplay(history, record, objectives)
                           : app::Program::ScoreReportDisplay(history, record, objectives);
    }
    void ReferenceProductDisplay(const QString& id) override
    {
        referenceProductDisplay ? referenceProductDisplay(id)
                                : app::Program::ReferenceProductDisplay(id);
    }
    void TestHistoryDisplay() override
    {
        testHistoryDisplay ? testHistoryDisplay() : app::Program::TestHistoryDisplay();
    }
    // Setting releasePrinter lets a test keep the base member from running at all, for example in
    // a test with no printer.
    void ReleasePrinter() override
    {
        releasePrinter ? releasePrinter() : app::Program::ReleasePrinter();
    }

    // Each field takes the parameters of the member of the same name, so an assigned function gets
    // exactly the arguments the program passed.
    std::function<void()> questionProcessQuestion;
    std::function<void(const QString& direction)> questionAdvanceQuestion;
    std::function<void(bool graphics, bool correct, const QVariant& id, bool adaptive,
                       bool listButton)>
        questionDisplayFull;
    std::function<void(const QString& id)> questionListDisplay;
    std::function<void()> questionListReDisplayAfterSort;
    std::function<void()> questionUpdateTimer;
    std::function<QString()> questionCaseStudyID;
    std::function<void(bool history, const ScoreHistoryRecord& record,
                       const std::vector<ScoreHistoryObjective>& objectives)>
        scoreReportDisplay;
    std::function<void(const QString& id)> referenceProductDisplay;
    std::function<void()> testHistoryDisplay;
    // The fields are public and unguarded: assigning one while its member is running replaces the
    // function in the middle of that call.
    std::function<void()> releasePrinter;
};
