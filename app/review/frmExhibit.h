#pragma once

#include "shell/CError.h"
#include "shell/Form.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class CExhibit;
class CExhibits;
class QScrollBar;

namespace app {

class Program;

// The exhibits of the case study of the question that the question window shows: a tab per
// exhibit and a viewport in which the exhibit's picture scrolls both ways. Built once per load.
class frmExhibit : public Form {
public:
    explicit frmExhibit(Program& program);
    ~frmExhibit() override;

    QString CaseStudyID() const { return m_caseStudyID; }
    int16_t TopTab() const { return m_topTab; }
    void setTopTab(int16_t piTopTab) { m_topTab = piTopTab; }
    int16_t LastTab() const { return m_lastTab; }

    // Shows the case-study window (set by the program, which owns it).
    std::function<void()> ShowCaseStudy;

protected:
    std::unique_ptr<QWidget> CreateWidgets() override;
    void Form_Load() override;
    void Form_Unload() override;

private:
    void BuildTabs();
    void tabstripExhibit_Click();
    void SetupPicPortals();
    void HScroll1_Change();
    void VScroll1_Change();
    void Form_Resize();
    void btnCaseStudy_Click();
    void btnQuestion_Click();

    QWidget& Area() const;
    QScrollBar& Bar(const char* psName) const;
    void RunHandler(const QString& psHandler, const std::function<void()>& body);

    Program& m_program;
    CError m_err;
    QString m_caseStudyID;
    int16_t m_topTab = 1;
    int16_t m_lastTab = 0;
    std::shared_ptr<CExhibits> m_exhibits;
    std::shared_ptr<CExhibit> m_currentExhibit;
    // How far the picture can move each way, in twips: the spans the scroll bars stand for.
    double m_horizontalSpan = 0;
    double m_verticalSpan = 0;
};

} // namespace app
