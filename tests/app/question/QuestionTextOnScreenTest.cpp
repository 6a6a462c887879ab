// The question window on screen: the rich-text boxes of the question and its choices show their
// text whole, question after question, with no scroll bar.
#include "QuestionWindowSupport.h"

#include <QScrollBar>
#include <QTextDocument>
#include <QtMath>

namespace {

class QuestionTextOnScreenTest : public QuestionWindowFixture {
protected:
    QuestionTextOnScreenTest() { copyShipped(folder, kSampleTest); }

    // The first choice of a choice question, none for other kinds.
    QAbstractButton* firstChoice()
    {
        // Either choice control may be missing or hidden. The first one shown is returned, so a
        // question that shows neither yields nullptr.
        for (QAbstractButton* choice :
             {static_cast<QAbstractButton*>(control<QRadioButton>(QStringLiteral("optAnswer1"))),
              static_cast<QAbstractButton*>(control<QCheckBox>(QStringLiteral("chkAnswer1")))})
            if (choice && choice->isVisible())
                return choice;
        return nullptr;
    }

    void expectEachShownBoxHoldsItsText()
    {
        for (OrrinControl* rich : window->Window()->findChildren<OrrinControl*>()) {
            if (!rich->isVisible())
                continue;
            const QTextEdit* box = rich->findChild<QTextEdit*>();
            const QString shown = box->toPlainText();
            SCOPED_TRACE(shown.toStdString());
            EXPECT_FALSE(shown.isEmpty());
            EXPECT_FALSE(box->horizontalScrollBar()->isVisible());
            EXPECT_FALSE(box->verticalScrollBar()->isVisible());
            // The document size is fractional; rounding it up means a document 300.4 pixels wide
            // needs a viewport of at least 301.
            EXPECT_GE(box->viewport()->width(), qCeil(box->document()->size().width()));
            EXPECT_GE(box->viewport()->height(), qCeil(box->document()->size().height()));
        }
    }
};

TEST_F(QuestionTextOnScreenTest, ChoiceQuestionsShowTheirTextWholeAfterNext)
{
    startSession(tstStudy, ansrWhenComplete, timrText, true, kSampleTest,
                 QStringList{"1", "2", "3", "4", "5"}, 12);
    window->Window()->window()->show();
    int choiceQuestions = 0;
    // At most 12 questions are visited. The loop stops at the first message box, or below, when
    // Next leaves the same question shown.
    for (int shown = 0; shown < 12 && boxes.shown.empty(); ++shown) {
        const QString id = window->ShownQuestionID();
        SCOPED_TRACE(id.toStdString());
        if (QAbstractButton* choice = firstChoice()) {
            ++choiceQuestions;
            expectEachShownBoxHoldsItsText();
            // A choice is clicked so that the question is answered before Next.
            QTest::mouseClick(choice, Qt::LeftButton);
        }
        click(QStringLiteral("btnNext"));
        if (window->ShownQuestionID() == id)
            break;
    }
    // At least two choice questions make sure the boxes are checked again after moving on from one
    // choice question to another.
    EXPECT_GE(choiceQuestions, 2);
}

} // namespace
