#pragma once

#include "CaseStudyTabWindow.h"

#include "Twips.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CScenario;
class CScenarios;
class QLabel;
class QRadioButton;
class QTextEdit;

namespace app {

class RunningProgram;

// The case study of the question that the question window shows: its description, a tab per
// scenario and a last tab "All  ", an option button per sub-scenario of the chosen scenario, and
// the text of the chosen sub-scenario (or of the whole case study) below them. Built once per
// load, for the case study that the question window names when the window loads.
class frmCaseStudy : public CaseStudyTabWindow {
public:
    explicit frmCaseStudy(RunningProgram& program);
    ~frmCaseStudy() override;

    // The question window's way in: a loaded window that shows the question's case study comes to
    // the front; any other is unloaded and the window built afresh.
    void DisplayForQuestion();

    // Shows the exhibit window (set by the program, which owns it).
    std::function<void()> ShowExhibits;

    // Printing the whole case study; only the hidden Print button calls these. The print text:
    // the description, large and underlined, then the text of the "All" tab.
    void CreateCombinedData_forPrint();
    // A hidden picture box per exhibit, its tag the exhibit's caption.
    void Load_Images_for_Printing();
    // Prints the print text and then each loaded picture box, each a job of its own, on the
    // printer that the candidate confirms in the print dialog; the picture boxes go afterwards.
    // Cancelling the dialog prints nothing and says nothing.
    void Print_All();

protected:
    std::unique_ptr<QWidget> CreateWidgets() override;
    void Form_Unload() override;

private:
    // A format record of the "All" text: characters start..start+length and their codes.
    struct FormatRecord {
        int start;
        int length;
        QString codes;
    };

    void BuildTabs() override;
    void tabstripCaseStudy_Click();
    void SetupSubScenarioOptions();
    void ClearSubScenarioOptions();
    void optSubscenarioCtrl_Click(int piIndex);
    void BuildAllScenariosText();
    // Appends the text of every scenario as the "All" tab shows it, saving its format records.
    void AppendScenariosText(const CScenarios& poScenarios, QString& psText);
    // Applies the saved format records to the text of the box.
    void ApplyFormatRecords(QTextEdit& poText) const;
    void SaveFormatInfo(int plStart, int plLength, const QString& psCodes);
    void RemoveAllFormatting();
    void ResizeRichTextbox();
    void Form_Resize();
    void btnQuestion_Click();
    void btnExhibits_Click();
    void btnPrint_Click();
    void CreatePrintControls(QWidget& poArea, QWidget& poButtonFrame);
    void UnloadPicturesForPrinting();

    // Places in twips, kept so that the layout never reads back rounded pixels.
    Twips::Rect PlaceOf(const QWidget& poControl) const;
    void Place(QWidget& poControl, const Twips::Rect& place);

    std::shared_ptr<CScenarios> m_scenarios;
    std::shared_ptr<CScenario> m_currentScenario;
    int16_t m_optionCount = 0;
    int16_t m_optionRows = 0;
    std::vector<FormatRecord> m_formatRecords;
    // Option buttons 1 to the option count; element 0 stands for the design's template.
    std::vector<QRadioButton*> m_options;
    // The picture boxes loaded for printing, in the order of the exhibits.
    std::vector<QLabel*> m_picturePrinting;
    QHash<const QWidget*, Twips::Rect> m_places;
};

} // namespace app
