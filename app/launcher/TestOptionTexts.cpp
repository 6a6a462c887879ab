/*
 * Builds the explanation texts shown on the testing-mode pages, with the question counts and
 * minutes that the callers pass in. Paragraphs are separated by pairs of kCrLf. Only the
 * Certification text ends with the ClickOkOrCancel sentence; the Adaptive, Study and Custom texts
 * do not.
 */
#include "TestOptionTexts.h"

namespace app::TestOptionTexts {
namespace {

// Each line break is a CR LF pair, so two in a row leave a blank line between paragraphs.
const QString kCrLf = QStringLiteral("\r\n");

} // namespace

// For example, 50 questions and 90 minutes read "This test will include 50 questions, which you
// must complete in 90 minutes."
QString Certification(int16_t piDefaultQuestions, int16_t piTimerLength)
{
    return QStringLiteral("Tests administered in Certification Mode closely simulate the testing "
                          "environment you will encounter when taking a certification exam. You "
                          "can request answers and explanations only after you have completed "
                          "the test.  You ") +
           QStringLiteral("can customize your test environment only in Study Mode and Custom "
                          "Mode.") +
           kCrLf + kCrLf + QStringLiteral("This test will include ") +
           QString::number(piDefaultQuestions) +
           QStringLiteral(" questions, which you must complete in ") +
           QString::number(piTimerLength) +
           QStringLiteral(" minutes. As in an actual exam, you cannot pause or stop the timer.  "
                          "You ") +
           QStringLiteral("may, however, end the test early.  ") + kCrLf + kCrLf +
           ClickOkOrCancel();
}

// Only the timer length is filled in, because the number of questions in an adaptive session
// depends on the answers. No OK or Cancel sentence follows.
QString Adaptive(int16_t piTimerLength)
{
    return QStringLiteral("Tests administered in Adaptive Mode closely simulate the testing "
                          "environment you will encounter when taking an adaptive exam.  "
                          "During ") +
           QStringLiteral("the exam, you are only allowed to answer a question and move forward "
                          "to the next question.  ") +
           kCrLf + kCrLf +
           QStringLiteral("It is not possible to score 100% on an Adaptive exam.  Adaptive exams "
                          "will evaulate your response and present a question of higher or "
                          "lower difficulty ") +
           QStringLiteral("based on the correctness of each answer.  Your exam score is not based "
                          "on the number of questions answered correctly, but is derived from "
                          "the weight ") +
           QStringLiteral("given to correct and incorrect answers given to questions of varying "
                          "levels of difficulty.") +
           kCrLf + kCrLf + QStringLiteral("The number of questions which you must complete in ") +
           QString::number(piTimerLength) +
           QStringLiteral(" minutes varies depending on the number of correct and incorrect ") +
           QStringLiteral("responses given.  As in an actual exam, you cannot pause or stop the "
                          "timer. You may, however, end the test early.");
}

// Five CR LF pairs separate the introduction from the last line. In missed-question mode that line
// states the count, for example "There will be 12 questions in your test. "; otherwise it asks for
// a count.
QString Study(bool pbMissedQuestionMode, int16_t piMissedQuestionTotal)
{
    return QStringLiteral("Tests administered in Study Mode allow you to request correct answers "
                          "and explanations while you are taking the test.  These tests are not "
                          "timed. ") +
           QStringLiteral("To take a test in Study Mode, answer the following questions:") +
           kCrLf.repeated(5) +
           (pbMissedQuestionMode
                ? QStringLiteral("There will be ") + QString::number(piMissedQuestionTotal) +
                      QStringLiteral(" questions in your test. ")
                : QStringLiteral("How many questions do you want to include in your test?"));
}

QString Custom()
{
    return QStringLiteral("Tests administered in Custom Mode allow you to customize your test "
                          "environment.  To take ") +
           QStringLiteral("a test in Custom mode, answer the questions below:");
}

// This is the same sentence as Study's missed-question line, but without the trailing space.
QString CustomMissedQuestions(int16_t piMissedQuestionTotal)
{
    return QStringLiteral("There will be ") + QString::number(piMissedQuestionTotal) +
           QStringLiteral(" questions in your test.");
}

// Appended to the Certification text after a blank line.
QString ClickOkOrCancel()
{
    return QStringLiteral("Click OK to begin or click Cancel to return to the Welcome Page.");
}

} // namespace app::TestOptionTexts
