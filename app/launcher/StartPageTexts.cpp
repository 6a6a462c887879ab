/*
 * Builds the start-page texts as plain strings with CR LF breaks; nothing here holds state, and
 * the numbers passed in are only printed, never checked. Texts joined with join end without a
 * break, while those built by lines end with one.
 */
#include "StartPageTexts.h"

#include "engine/common/EngineTypes.h"
#include "engine/session/CTest.h"

#include "VbConvert.h"

#include <QStringList>

namespace app::StartPageTexts {
namespace {

// One separator serves every text in this file, so all start-page strings break the same way.
const QString kCrLf = QStringLiteral("\r\n");

// Each line followed by a line break.
QString lines(const QStringList& text)
{
    // Unlike join, this gives every line its break, the last one included: lines({"a", "b"}) gives
    // "a\r\nb\r\n", not "a\r\nb".
    QString joined;
    for (const QString& line : text)
        joined += line + kCrLf;
    return joined;
}

} // namespace

QString Introduction(int32_t piQuestionCount, bool pbDemoTest, bool pbIncludesCaseStudies,
                     int16_t piCaseStudyCount)
{
    // With 50 questions and a demo test, the first line reads "Your 50 question demo test has been
    // generated. Click Start Test to begin the test."; the empty string after it becomes a blank
    // line once joined.
    QStringList text = {QStringLiteral("Your ") + QString::number(piQuestionCount) +
                            QStringLiteral(" question") +
                            (pbDemoTest ? QStringLiteral(" demo") : QString()) +
                            QStringLiteral(" test has been generated. Click Start Test to begin "
                                           "the test."),
                        QString()};
    // The count is shown only when the flag is set; a count of 0 with the flag set still prints "0
    // Case Study section(s).".
    if (pbIncludesCaseStudies)
        text << QStringLiteral("Your test contains: ") + QString::number(piCaseStudyCount) +
                    QStringLiteral(" Case Study section(s).")
             << QString();
    text << QStringLiteral("Some features of this test include:");
    // The text ends on the features heading, with no break after it.
    return text.join(kCrLf);
}

QString Mode(int16_t piTestingMode, int32_t piQuestionCount)
{
    // Each of the four mode constants picks a fixed block of text; any other value falls to
    // default and yields an empty string.
    switch (piTestingMode) {
    case tstStudy:
        return lines({
            QStringLiteral("Tests delivered in Study Mode allow you to work through the"),
            QStringLiteral("questions at your own pace. You can take as many or as few questions "
                           "as you like."),
            QStringLiteral("Since this mode is designed to maximize your study time, you can "
                           "display"),
            QStringLiteral("the answer(s) and explanation to each question as you go, rather than"),
            QStringLiteral("waiting until the end of the test."),
        });
    case tstCert:
        return lines({
            QStringLiteral("Tests delivered in Certification Mode closely simulate the"),
            QStringLiteral("actual certification test environment you will find at the your"),
            QStringLiteral("local testing center. These tests are the same length as the "
                           "certification"),
            QStringLiteral(
                "exam and are timed. Unlike tests delivered in other modes, these tests"),
            QStringLiteral("do not allow you to display the answers until after the test. "
                           "Additionally,"),
            QStringLiteral("these tests do not allow you to reconfigure the environment or turn "
                           "off the timer."),
        });
    case tstCustom:
        return lines({
            QStringLiteral("Custom tests allow you to tailor the test environment to your own"),
            QStringLiteral("preferences. By specifying the objectives to include in your test,"),
            QStringLiteral("you can maximize your study time by focusing only on the areas"),
            QStringLiteral("in which you are weak. You can also select to display the answer(s)"),
            QStringLiteral("and explanation to each question as you go, or choose to display"),
            QStringLiteral("answers only after an incorrect answer."),
        });
    // Only the adaptive text depends on piQuestionCount: with 60, it says "may not answer all 60
    // questions.".
    case tstAdaptive:
        return lines({
            QStringLiteral("Tests delivered in Adaptive Mode present questions with"),
            QStringLiteral("several levels of difficulty.  Upon a correct response to a question, "
                           "the "),
            QStringLiteral("next question presented will be of a higher difficulty."),
            QString(),
            QStringLiteral("This Adaptive Test will complete when you have scored"),
            QStringLiteral("high enough to pass, or low enough to fail.  Because of this, you  "),
            QStringLiteral("may not answer all ") + QString::number(piQuestionCount) +
                QStringLiteral(" questions."),
            QString(),
            QStringLiteral("Exam scores are not based on the number of questions answered "
                           "correctly, but"),
            QStringLiteral("are derived from the weight given to correct and incorrect answers to "
                           "questions of "),
            QStringLiteral("varying levels of difficulty.  Because of this, it is impossible to "
                           "score "),
            QStringLiteral("100 percent on a Adaptive exam."),
        });
    default:
        return QString();
    }
}

QString General()
{
    // This text is fixed and the same for every test; its empty entry gives a blank line between
    // the two paragraphs.
    return QStringList{
        QStringLiteral("To help you learn the material on which you are being tested, rather than "
                       "simply "),
        QStringLiteral("helping you memorize the material, the question order is randomized for "
                       "each test."),
        QStringLiteral("Additionally, the answer order for each question is also randomized."),
        QString(),
        QStringLiteral("After your test, you are graphically presented with your score, plus a "
                       "visual"),
        QStringLiteral("breakdown of how you performed on each test objective."),
    }
        .join(kCrLf);
}

QString TestDetails(const CTest* poTest)
{
    // A null test yields an empty string, not a partial block.
    if (!poTest)
        return QString();
    // For any non-null test, the version and update date appear; the version goes through
    // Vb::textForm and the update date is used as stored.
    QString text = QStringLiteral("Version: ") + Vb::textForm(poTest->Version()) + kCrLf +
                   QStringLiteral("Last Updated: ") + poTest->VersionUpdate();
    // The description and the comment address are each added only when non-empty, so a test with
    // neither ends on the Last Updated line.
    if (!poTest->Description().isEmpty())
        text += kCrLf + poTest->Description();
    // Two breaks put a blank line before the address sentence.
    if (!poTest->EmailCommentsTo().isEmpty())
        text += kCrLf + kCrLf + QStringLiteral("Send comments or questions about this test to") +
                QStringLiteral(" the following email address(es): ") + poTest->EmailCommentsTo();
    return text;
}

} // namespace app::StartPageTexts
