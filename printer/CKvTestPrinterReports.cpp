// The score report with its recommendations, live and past, and the learning plan.
#include "CKvTestPrinter.h"

#include "LinePrinter.h"

#include "CObjective.h"
#include "CObjectives.h"
#include "CRecommendation.h"
#include "CRecommendations.h"
#include "CTest.h"
#include "LearningPlanSettings.h"
#include "ReferenceType.h"
#include "ScoreRules.h"
#include "Trap.h"

#include "Clock.h"
#include "ObjectRef.h"
#include "TableArray.h"
#include "VbConvert.h"

#include <QLocale>

namespace {

const QString kClass = QStringLiteral("CKvTestPrinter");

QString text(const QVariant& value)
{
    return Vb::textForm(value);
}

// A count of a past session's record; empty where the record holds none.
QString countText(const std::optional<int>& count)
{
    return count ? QString::number(*count) : QString();
}

} // namespace

QString CKvTestPrinter::GetElapsedTime() const
{
    // Only test type 1 has timing to report; other types get an empty string, which prints as a
    // label with nothing after it.
    if (m_testType != 1)
        return QString();
    return passApplicationErrors(
        const_cast<CError&>(m_err), kClass, QStringLiteral("GetElapsedTime"), [&] {
            // Capped at the timer's length only where a timer ran, as on the score report window.
            const CTest& test = *m_test;
            return ScoreRules::SessionElapsedText(test.TimerStartTime(), test.TestEndTime(),
                                                  test.TimerLength(), test.TimerMode());
        });
}

QString CKvTestPrinter::GetTestingMode() const
{
    if (m_testType != 1)
        return QString();
    return ScoreRules::TestModeName(m_test->TestingMode());
}

int16_t CKvTestPrinter::GetScoreValue(const QVariant& correct, const QVariant& total)
{
    // Plainly rounded: unlike the window's grid, 99.5 prints as 100.
    return int16_t(ScoreRules::WholePercent(Vb::toInt16(correct), Vb::toInt16(total)));
}

void CKvTestPrinter::PrintScoreReport(bool pbHistory)
{
    // Past sessions print from the stored score history; the current session reads live scores
    // from the test.
    wrapErrors(m_err, kClass, QStringLiteral("PrintScoreReport"), [&] {
        if (pbHistory)
            PrintHistoricalScoreReport();
        else
            PrintCurrentScoreReport();
    });
}

// Row 1 of the score array gives the test name in column 2, the correct count in column 4 and the
// question total in column 5; nothing prints for test types other than 1.
void CKvTestPrinter::PrintCurrentScoreReport()
{
    if (m_testType != 1)
        return;
    CTest& test = objectRef(m_test);
    const bool adaptive = test.TestingMode() == tstAdaptive;
    TableArray scores;
    QVariant percent;
    test.GetScoreByTest(scores, percent, false, kProgramCallerMarker);
    const QString correct = text(scores(4, 1));
    const int n = Vb::toInt32(scores(5, 1));

    // NewPage only marks a break when the current page already has text, so a report that opens
    // the job starts on page one.
    m_page->NewPage();
    PrintReportTitle(QStringLiteral("Score Report"));

    PrintLabelled(QStringLiteral("Test Name:"), 3, text(scores(2, 1)));
    // The date printed is today's on the clock service in the system locale's short form, not the
    // session's start.
    PrintLabelled(
        QStringLiteral("Date: "), 4,
        QLocale::system().toString(Service<Clock>::get().now().date(), QLocale::ShortFormat));
    PrintLabelled(QStringLiteral("Elapsed Time: "), 3, GetElapsedTime());
    PrintLabelled(QStringLiteral("Testing Mode: "), 3, GetTestingMode());
    PrintText(QString());

    // The passing line shows the number needed to pass out of n and that number as a percentage of
    // n; the overall line shows the percentage GetScoreByTest returns for adaptive tests and one
    // recomputed from the correct count and total otherwise.
    const int needed = ScoreRules::NeededToPass(test.PassingScore(), n);
    const QString shown =
        adaptive ? text(percent)
                 : QString::number(ScoreRules::SessionPercent(Vb::toInt16(scores(4, 1)), n));
    PrintText(QStringLiteral("Overall Score:   ") + shown + QStringLiteral("%     (") + correct +
              u'/' + QString::number(n) + u')');
    PrintText(QStringLiteral("Passing Score:  ") +
              QString::number(ScoreRules::PassingPercentage(needed, n)) +
              QStringLiteral("%     (") + QString::number(needed) + u'/' + QString::number(n) +
              u')');
    PrintObjectiveScoreHeading();

    TableArray objectives;
    test.GetScoreByObjective(objectives, kProgramCallerMarker);
    // Objective rows give the name in column 2, correct in column 4 and total in column 5;
    // adaptive tests take the percentage from column 6 instead of computing it.
    for (int row = 1; row <= objectives.upperBound(2); ++row) {
        QString score =
            adaptive ? text(objectives(6, row))
                     : QString::number(GetScoreValue(objectives(4, row), objectives(5, row)));
        // Scores below 10 get a leading zero: 7 prints as "07" and an adaptive "7.5" as "07.5".
        if (Vb::toDouble(score) < 10)
            score.prepend(u'0');
        PrintObjectiveScoreRow(score, text(objectives(4, row)), text(objectives(5, row)),
                               text(objectives(2, row)));
    }
}

void CKvTestPrinter::PrintReportTitle(const QString& title)
{
    // The title and the two blank lines after it print at 16-point bold, so the gap below the
    // title is two 16-point lines tall before the size drops back to 9.
    m_page->SetFontSize(16);
    m_page->SetBold(true);
    QString line;
    FormatPrintString(line, 8, title, 16);
    m_page->Print(line);
    PrintText(QString());
    PrintText(QString());
    m_page->SetBold(false);
    m_page->SetFontSize(9);
}

void CKvTestPrinter::PrintObjectiveScoreHeading()
{
    PrintText(QString());
    PrintLine();
    PrintText(QString());

    QString heading;
    FormatPrintString(heading, 1, QStringLiteral("Percentage (%)"));
    FormatPrintString(heading, 4, QStringLiteral("     Correct / Total"));
    FormatPrintString(heading, 9, QStringLiteral("Objective Name"));
    m_page->Print(heading);
    PrintText(QString());
}

void CKvTestPrinter::PrintObjectiveScoreRow(const QString& score, const QString& correct,
                                            const QString& total, const QString& name)
{
    QString line;
    // The score is led by a tab, which LinePrinter expands to the next eight-character stop.
    FormatPrintString(line, 1, u'\t' + score);
    FormatPrintString(line, 4, correct + QStringLiteral(" / ") + total);
    FormatPrintString(line, 8, name);
    m_page->Print(line);
}

void CKvTestPrinter::PrintHistoricalScoreReport()
{
    if (m_testType != 1)
        return;
    // With no stored record a default-constructed one is used, so the report still prints, with
    // its default values.
    const ScoreHistoryRecord record = m_scoreHistory.value_or(ScoreHistoryRecord());
    const QString total = QString::number(record.totalQuestions);

    PrintReportTitle(QStringLiteral("Score Report"));

    PrintLabelled(QStringLiteral("Test Name:"), 3, record.testName);
    PrintLabelled(QStringLiteral("Date Started: "), 3, text(record.dateStarted));
    PrintLabelled(QStringLiteral("Elapsed Time: "), 3, record.elapsedTime);
    PrintLabelled(QStringLiteral("Testing Mode: "), 3, record.testMode);
    PrintText(QString());
    PrintText(QStringLiteral("Overall Score:   ") + QString::number(record.percentage) +
              QStringLiteral("%     (") + QString::number(record.correctQuestions) + u'/' + total +
              u')');
    // Mode names compare without case. Both adaptive modes print a passing score of all questions,
    // e.g. "(40/40)" for 40 questions; other modes print the stored percentage and minimum, left
    // empty where the record holds none.
    const QString mode = record.testMode.toLower();
    if (mode == u"adaptive" || mode == u"certification/adaptive")
        PrintText(QStringLiteral("Passing Score: 100%     (") + total + u'/' + total + u')');
    else
        PrintText(QStringLiteral("Passing Score: ") + countText(record.passingPercentage) +
                  QStringLiteral("%     (") + countText(record.passingMinCorrect) + u'/' + total +
                  u')');
    PrintObjectiveScoreHeading();

    // Rows come straight from the stored history in its order, without the leading zero the live
    // report adds below 10.
    for (const ScoreHistoryObjective& objective : m_scoreHistoryObjectives)
        PrintObjectiveScoreRow(QString::number(objective.percentage),
                               QString::number(objective.correctQuestions),
                               QString::number(objective.totalQuestions), objective.objectiveName);
}

// Prints the recommendation for the overall score, then one for each objective row, each looked up
// by the test's ID, an objective ID and a score; a test with no recommendations prints nothing.
void CKvTestPrinter::PrintRecommendations()
{
    if (m_testType != 1)
        return;
    wrapErrors(m_err, kClass, QStringLiteral("PrintRecommendations"), [&] {
        CTest& test = objectRef(m_test);
        test.RetrieveRecomendations();
        const auto recommendations = test.Recommendations();
        if (!recommendations || recommendations->Count() == 0)
            return;
        const bool adaptive = test.TestingMode() == tstAdaptive;
        TableArray scores;
        QVariant percent;
        test.GetScoreByTest(scores, percent, false, kProgramCallerMarker);
        // Same rule as the score report: the returned percentage for adaptive tests, otherwise
        // recomputed from columns 4 and 5; the result is converted to a 16-bit integer for the
        // lookup.
        const double overall = adaptive ? Vb::toDouble(percent)
                                        : ScoreRules::SessionPercent(Vb::toInt16(scores(4, 1)),
                                                                     Vb::toInt16(scores(5, 1)));
        PrintRecommendation(recommendations->GetSpecificRecommendation(
            test.ID(), QStringLiteral("None"), 0, Vb::toInt16(overall)));
        PrintText(QString());

        TableArray objectives;
        test.GetScoreByObjective(objectives, kProgramCallerMarker);
        for (int row = 1; row <= objectives.upperBound(2); ++row) {
            const int16_t score = adaptive ? Vb::toInt16(objectives(6, row))
                                           : GetScoreValue(objectives(4, row), objectives(5, row));
            PrintRecommendation(recommendations->GetSpecificRecommendation(
                test.ID(), text(objectives(1, row)), 0, score));
        }
    });
}

void CKvTestPrinter::PrintRecommendation(const std::shared_ptr<CRecommendation>& recommendation)
{
    wrapErrors(m_err, kClass, QStringLiteral("PrintRecommendation"), [&] {
        // A missing recommendation or one with no text prints nothing, not even its blank lines.
        if (!recommendation || recommendation->Recommendation().isEmpty())
            return;
        auto labelled = [&](const QString& label, const QString& value) {
            // Every label of a recommendation goes in column 2 and its value in column 7.
            PrintLabelled(2, label, 7, value);
        };
        PrintText(QString());
        const QString objectiveID = recommendation->ObjectiveID();
        labelled(
            QStringLiteral("Applies to:"),
            objectiveID == u"None"
                ? QStringLiteral("Overall Test")
                : objectRef(objectRef(m_test->Objectives()).Item(objectiveID, kProgramCallerMarker))
                      .Objective());
        labelled(QStringLiteral("Range:"), QString::number(recommendation->BottomRange()) +
                                               QStringLiteral(" - ") +
                                               QString::number(recommendation->TopRange()));
        if (!recommendation->FurtherInfoDescription().isEmpty())
            labelled(QStringLiteral("Further Info Description"),
                     recommendation->FurtherInfoDescription());
        if (!recommendation->FurtherInfoLink().isEmpty())
            labelled(QStringLiteral("Further Info Link"), recommendation->FurtherInfoLink());
        if (!recommendation->ImageLink().isEmpty())
            labelled(QStringLiteral("Image Link"), recommendation->ImageLink());
        labelled(QStringLiteral("Recommendation:"), recommendation->Recommendation());
        PrintText(QString());
    });
}

void CKvTestPrinter::PrintLearningPlanReport(bool pbHistory)
{
    wrapErrors(m_err, kClass, QStringLiteral("PrintLearningPlanReport"), [&] {
        // For the current session the live plan is fetched into this copy, leaving m_learningPlan
        // unchanged; a past session prints the stored plan as is.
        QVariant plan = m_learningPlan;
        if (!pbHistory)
            objectRef(m_test).GetLearningPlan(plan, kProgramCallerMarker);
        PrintLearningPlan(pbHistory, plan.value<TableArray>());
    });
}

void CKvTestPrinter::PrintLearningPlan(bool pbHistory, const TableArray& plan)
{
    // Other test types and an empty plan print nothing, not even a page break.
    if (m_testType != 1 || plan.isEmpty())
        return;
    m_page->NewPage();
    PrintReportTitle(QStringLiteral("Learning Plan"));

    PrintLabelled(QStringLiteral("Test Name:"), 3,
                  pbHistory ? m_scoreHistory.value_or(ScoreHistoryRecord()).testName
                            : objectRef(m_test).Name());
    PrintText(QString());
    PrintText(LearningPlanSettings::LearningPlanExplanation());
    PrintLine();

    QString previousObjective;
    QString caption;
    // Rows are grouped by column 1: when its value changes, a bold heading prints column 2 and
    // column 3 as a percentage, after four blank lines except for the first group. Rows of one
    // objective must be adjacent, or its heading repeats.
    for (int row = 1; row <= plan.upperBound(2); ++row) {
        auto cell = [&](int column) { return text(plan(column, row)); };
        if (row == 1 || cell(1) != previousObjective) {
            if (row != 1)
                for (int blank = 0; blank < 4; ++blank)
                    PrintText(QString());
            QString heading;
            FormatPrintString(heading, 0, cell(2));
            FormatPrintString(heading, 15, cell(3) + u'%');
            m_page->SetBold(true);
            m_page->Print(heading);
            m_page->SetBold(false);
            PrintText(QString());
        }
        previousObjective = cell(1);

        const int type = Vb::toInt32(plan(6, row));
        // caption is declared outside the loop, so a type not listed here keeps the caption of the
        // row before, or stays empty on the first row.
        switch (type) {
        case enuUnspecified:
        case eunFenlowGuides:
            caption = QStringLiteral("Other");
            break;
        case enuCourse:
            caption = QStringLiteral("Course");
            break;
        case enuHalvord:
            caption = QStringLiteral("Quillet");
            break;
        case enuVandrel:
            caption = QStringLiteral("Vandrel");
            break;
        case enuOskary:
            caption = QStringLiteral("Oskary");
            break;
        default:
            break;
        }
        const QString title = cell(10);
        const QString chapters = cell(11);
        // The reference text is column 7, or column 8 where column 7 is empty.
        const QString reference = cell(7).isEmpty() ? cell(8) : cell(7);
        QString value;
        if (type == enuUnspecified) {
            // A skipped unspecified row has already set previousObjective, and its group heading
            // may already have printed.
            if (!LearningPlanSettings::ListsUnspecifiedProduct(title))
                continue;
            // E.g. title "Guide" with chapters "2, 5" prints "Guide: 2, 5"; a course row prints
            // "Guide with a focus on chapters/modules 2, 5".
            value = chapters.isEmpty() ? title : title + QStringLiteral(": ") + chapters;
        } else if (type == enuCourse || type == enuHalvord) {
            value = chapters.isEmpty()
                        ? title
                        : title + QStringLiteral(" with a focus on chapters/modules ") + chapters;
        } else if (type == enuVandrel || type == enuOskary) {
            value = chapters.isEmpty() ? reference : reference + QStringLiteral(":  ") + chapters;
        } else {
            value = reference;
        }
        QString entry;
        FormatPrintString(entry, 0, caption);
        FormatPrintString(entry, 8, value);
        m_page->Print(entry);
    }
}
