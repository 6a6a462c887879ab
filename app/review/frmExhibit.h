#pragma once

#include "CaseStudyTabWindow.h"

#include <QString>
#include <functional>
#include <memory>

class CExhibit;
class CExhibits;
class QScrollBar;

namespace app {

class RunningProgram;

// The exhibits of the case study of the question that the question window shows: a tab per
// exhibit and a viewport in which the exhibit's picture scrolls both ways. Built once per load.
class frmExhibit : public CaseStudyTabWindow {
public:
    explicit frmExhibit(RunningProgram& program);
    ~frmExhibit() override;

    // Shows the case-study window (set by the program, which owns it).
    std::function<void()> ShowCaseStudy;

protected:
    std::unique_ptr<QWidget> CreateWidgets() override;
    void Form_Unload() override;

private:
    void BuildTabs() override;
    void tabstripExhibit_Click();
    void SetupPicPortals();
    void HScroll1_Change();
    void VScroll1_Change();
    void Form_Resize();
    void btnCaseStudy_Click();
    void btnQuestion_Click();

    QScrollBar& Bar(const char* psName) const;

    std::shared_ptr<CExhibits> m_exhibits;
    std::shared_ptr<CExhibit> m_currentExhibit;
    // How far the picture can move each way, in twips: the spans the scroll bars stand for.
    double m_horizontalSpan = 0;
    double m_verticalSpan = 0;
};

} // namespace app
