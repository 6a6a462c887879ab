#pragma once

#include "shell/CError.h"
#include "shell/Form.h"

#include "engine/history/ScoreHistoryRecord.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class CTestRecord;
class CTestRecords;
class QPrinter;
class QTreeWidgetItem;

namespace app {

class RunningProgram;

// The candidate's recorded sessions of every installed test, by kind of test, from the tests'
// record files; a session opens its stored score report (and closes the older launcher). The
// tree can be printed, one item a line.
class frmTestHistory : public Form {
public:
    explicit frmTestHistory(RunningProgram& program) : m_program(program) {}

    // Fills the tree and shows the window modally; tells the candidate when there is nothing to
    // show, or the Tests folder or a record file could not be read. Sets the program's
    // TestHistoryExists, false when the scan of the Tests folder read every file and found no
    // session.
    void Display();
    // Takes the system's default printer (a PDF file where none is installed) for the history
    // print, on letter paper with the print's page model; errUnanticipated when none can be had.
    void InitPrinter();
    // Prints the history tree with the hourglass shown; the button that offers it stays hidden.
    void btnPrintHistory_Click();

protected:
    std::unique_ptr<QWidget> CreateWidgets() override;

private:
    void InitTree();
    void AddRecordsToTree(bool pbDemo, CTestRecords& poRecords, const QString& psPath,
                          bool pbLessonReview);
    void CleanUpTree();
    // The score and outcome that the history database holds for a session whose row never took
    // its end: a session scored while its record file refused the end; none for any other.
    std::optional<ScoreHistoryRecord> SavedScore(const CTestRecord& poRecord) const;
    // What the candidate reads of a test whose sessions could not be listed, with the error in
    // flight: the test file's own trouble, an application error's sentence, or the error itself.
    // Call only inside a catch block.
    QString UnreadableTestText(const QString& psPath) const;
    // The student, the date and every node of the tree, one a line, in the order the tree shows.
    void PrintTestHistory();
    QTreeWidgetItem* Root(const QString& key) const;
    void treTestHistory_NodeClick();
    void treTestHistory_DblClick();

    RunningProgram& m_program;
    CError m_err;
    std::shared_ptr<QPrinter> m_printer;
};

} // namespace app
