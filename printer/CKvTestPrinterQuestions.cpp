// The question pages of a job: the order, the selection by status and the layout of one question.
#include "CKvTestPrinter.h"

#include "LinePrinter.h"

#include "CAnswer.h"
#include "CAnswers.h"
#include "CObjective.h"
#include "CObjectives.h"
#include "CQuestion.h"
#include "CQuestions.h"
#include "CReferences.h"
#include "CSubObjective.h"
#include "CSubObjectives.h"
#include "CTest.h"
#include "FormatTagStripping.h"
#include "Trap.h"

#include "ObjectRef.h"
#include "TableArray.h"
#include "VbConvert.h"

#include <functional>

namespace {

const QString kClass = QStringLiteral("CKvTestPrinter");

// Each part of a question page stands alone: one that cannot be read is left out and the page
// goes on with the next.
void step(const std::function<void()>& part)
{
    // Every exception type is caught and dropped, so a failing part leaves nothing in m_err, and
    // whatever it printed before throwing stays on the page.
    try {
        part();
    } catch (...) {
    }
}

} // namespace

// Walks the questions in navigation order from question number 1 and prints each one that meets at
// least one checked criterion; a question meeting several still prints once, and with all four
// flags false nothing prints.
void CKvTestPrinter::CustomPrintQuestions(bool pbUnanswered, bool pbCorrect, bool pbIncorrect,
                                          bool pbMarked)
{
    wrapErrors(m_err, kClass, QStringLiteral("CustomPrintQuestions"), [&] {
        CQuestions& questions = objectRef(objectRef(m_test).Questions());
        QVariant first = questions.GetIDForQuestionNumber(1, false, kProgramCallerMarker);
        questions.JumpToQuestionID(first, kProgramCallerMarker);
        const int32_t count = questions.Count();
        for (int32_t i = 1; i <= count; ++i) {
            const QString id = questions.GetCurrentQuestionID(kProgramCallerMarker);
            CQuestion& question = objectRef(questions.Item(id, kProgramCallerMarker));
            const bool chosen = (pbUnanswered && !question.IsAnswered()) ||
                                (pbCorrect && question.IsCorrect()) ||
                                (pbIncorrect && !question.IsCorrect()) ||
                                (pbMarked && question.IsMarked());
            if (chosen) {
                PrintQuestion(question);
                // Each chosen question ends its page, but LinePrinter only marks the break and
                // takes it at the next printed line, so the last question leaves no blank page
                // behind.
                m_page->NewPage();
            }
            // The cursor moves only between questions, count − 1 times in all, so it rests on the
            // last question when the loop ends.
            if (i < count)
                questions.GetNextQuestionID(kProgramCallerMarker);
        }
    });
}

// Prints one question page as independent parts in a fixed order: test name, number and ID, case
// study, rule, question text, answers, explanation, objective, sub objective, references and
// graphic.
void CKvTestPrinter::PrintQuestion(CQuestion& question)
{
    CTest& test = *m_test;
    auto boldLine = [this](const QString& text) {
        m_page->SetBold(true);
        PrintText(text);
        m_page->SetBold(false);
    };
    step([&] {
        m_page->SetFontSize(12);
        m_page->SetBold(true);
        QString line;
        FormatPrintString(line, 0, test.Name(), 12);
        m_page->Print(line);
        m_page->SetBold(false);
        m_page->SetFontSize(9);
        PrintText(QString());
    });
    // The title part may throw between SetBold(true) and its own reset, which would otherwise
    // leave the rest of the page in 12-point bold.
    m_page->SetBold(false);
    m_page->SetFontSize(9);
    step([&] {
        PrintText(QStringLiteral("Question Number  (ID) :   ") +
                  QString::number(question.OriginalNavPosition()) + QStringLiteral("  (") +
                  question.QuestionID() + u')');
    });
    step([&] {
        if (!question.CaseStudyID().isEmpty())
            PrintText(QStringLiteral("Case Study ID :  ") + question.CaseStudyID());
    });
    step([&] { PrintLine(); });
    step([&] {
        PrintText(RemoveSpecialZuvFormatTags(question.Question()));
        PrintText(QString());
    });
    step([&] {
        // Answers are fetched only when the question has none or they are not yet retrieved, and
        // this happens for every question type, though only three types print them.
        if (!question.Answers() || !question.Answers()->IsRetrieved())
            question.RetrieveAnswers(kProgramCallerMarker);
        const int32_t type = question.QuestionType();
        if (type == enuQuesSingle || type == enuQuesMultiple || type == enuQuesBlank)
            PrintAnswers(question.Answers());
    });
    step([&] {
        boldLine(QStringLiteral("Explanation :"));
        PrintText(RemoveSpecialZuvFormatTags(question.Explanation()));
        PrintText(QString());
    });
    step([&] {
        boldLine(QStringLiteral("Objective:"));
        CObjectives& objectives = objectRef(test.Objectives());
        PrintText(objectRef(objectives.Item(question.ObjectiveID(), kProgramCallerMarker))
                      .Objective());
        PrintText(QString());
    });
    step([&] {
        boldLine(QStringLiteral("Sub Objective(s):"));
        // Without a sub objective ID a blank line stands in for the name, so the section takes the
        // same number of lines either way.
        if (!question.SubObjectiveID().isEmpty()) {
            CObjectives& objectives = objectRef(test.Objectives());
            CObjective& objective =
                objectRef(objectives.Item(question.ObjectiveID(), kProgramCallerMarker));
            PrintText(objectRef(objectRef(objective.SubObjectives())
                                    .Item(question.SubObjectiveID()))
                          .SubObjective());
        } else {
            PrintText(QString());
        }
        PrintText(QString());
    });
    step([&] {
        // Test type 1 asks the test for references by question ID with the type "QUESTION"; other
        // types print the question's own reference array.
        if (m_testType == 1)
            PrintQuorvixReferences(question.QuestionID(), QStringLiteral("QUESTION"));
        else
            PrintReferences(
                objectRef(question.References()).ReturnFullReferencesArray(kProgramCallerMarker));
    });
    step([&] {
        PrintGraphicFile(question.GraphicFileName(),
                         QStringLiteral("Graphic file for Question: ") + question.QuestionID());
    });
    m_page->SetBold(false);
    m_page->SetFontSize(9);
}

void CKvTestPrinter::PrintAnswers(const std::shared_ptr<CAnswers>& answers)
{
    // A blank line precedes the answers even when the collection is null; answers are numbered
    // from 1 in collection order.
    wrapErrors(m_err, kClass, QStringLiteral("PrintAnswers"), [&] {
        PrintText(QString());
        if (!answers)
            return;
        const int32_t count = answers->Count();
        for (int32_t n = 1; n <= count; ++n)
            PrintAnswer(objectRef(answers->Item(n)), n);
    });
}

void CKvTestPrinter::PrintAnswer(CAnswer& answer, int position)
{
    wrapErrors(m_err, kClass, QStringLiteral("PrintAnswer"), [&] {
        // Builds e.g. "2.  >>Paris\t<Correct>" for a selected answer worth points on a type 1
        // test; the tab later expands to the next eight-character stop.
        QString text = QString::number(position) + QStringLiteral(".  ");
        if (m_testType == 1 && answer.AnswerSelected())
            text += QStringLiteral(">>");
        text += RemoveSpecialZuvFormatTags(answer.Answer()) + u'\t';
        if (answer.ScoreValue() > 0)
            text += QStringLiteral("<Correct>");
        PrintText(text);
        PrintText(QString());
    });
}

// Reads reference rows as an array indexed (column, row) from 1; with no rows not even the heading
// prints. Each row prints column 3, columns 9 and 10 joined by a comma, chapter and pages from
// columns 8, 6 and 7, then column 5 and column 4 as a link when not empty.
void CKvTestPrinter::PrintQuorvixReferences(const QString& psQuestionID, const QString& psType)
{
    wrapErrors(m_err, kClass, QStringLiteral("PrintQuorvixReferences"), [&] {
        QVariant found;
        objectRef(m_test).GetReferences(psQuestionID, psType, found, QString(),
                                        kProgramCallerMarker);
        const TableArray rows = found.value<TableArray>();
        if (rows.isEmpty())
            return;
        m_page->SetBold(true);
        PrintText(QStringLiteral("References :"));
        m_page->SetBold(false);
        for (int row = 1; row <= rows.upperBound(2); ++row) {
            auto cell = [&](int column) { return Vb::textForm(rows(column, row)); };
            PrintText(cell(3));
            PrintText(cell(9) + QStringLiteral(", ") + cell(10));
            const QString chapter = ChapterAndPages(cell(8), cell(6), cell(7));
            if (!chapter.isEmpty())
                PrintText(chapter);
            if (!cell(5).isEmpty())
                PrintText(cell(5));
            if (!cell(4).isEmpty())
                PrintText(QStringLiteral("Link: ") + cell(4));
            PrintText(QString());
        }
    });
}

// For chapter "4" with pages "10" and "20" this returns "Chapter:   4     Pages: 10 - 20"; with
// only "10" it returns "Chapter:   4     Page: 10". Without a first page the result is empty,
// chapter included.
QString CKvTestPrinter::FormatPageAndChapter(const QString& chapter, const QString& firstPage,
                                             const QString& lastPage)
{
    const QString prefix =
        chapter.isEmpty() ? QString() : QStringLiteral("Chapter:   ") + chapter + QString(5, u' ');
    if (!firstPage.isEmpty() && !lastPage.isEmpty())
        return prefix + QStringLiteral("Pages: ") + firstPage + QStringLiteral(" - ") + lastPage;
    if (!firstPage.isEmpty())
        return prefix + QStringLiteral("Page: ") + firstPage;
    return QString();
}

// With neither page given the bare chapter is returned, possibly empty, rather than the empty
// string FormatPageAndChapter would give.
QString CKvTestPrinter::ChapterAndPages(const QString& chapter, const QString& firstPage,
                                        const QString& lastPage)
{
    if (firstPage.isEmpty() && lastPage.isEmpty())
        return chapter;
    return FormatPageAndChapter(chapter, firstPage, lastPage);
}
