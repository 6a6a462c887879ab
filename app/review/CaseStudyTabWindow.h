#pragma once

#include "shell/Form.h"

#include <QString>
#include <cstdint>
#include <functional>

class QTabWidget;

namespace app {

class RunningProgram;

// A window with a tab per part of the case study of the question that the question window shows
// (the case study's scenarios, its exhibits). Each load takes that case study afresh and rebuilds
// the tabs.
class CaseStudyTabWindow : public Form {
public:
    QString CaseStudyID() const { return m_caseStudyID; }
    int16_t TopTab() const { return m_topTab; }
    void setTopTab(int16_t piTopTab) { m_topTab = piTopTab; }
    int16_t LastTab() const { return m_lastTab; }

protected:
    // psAreaName: the object name of the window's inner area, on which the controls stand.
    CaseStudyTabWindow(RunningProgram& program, QString psAreaName);

    void Form_Load() override;

    virtual void BuildTabs() = 0;
    virtual void RunHandler(const QString& psHandler, const std::function<void()>& body) = 0;

    // The window's inner area, on which the controls stand.
    QWidget& Area() const;
    static void RemoveAllTabs(QTabWidget& tabs);

    RunningProgram& m_program;
    QString m_caseStudyID;
    int16_t m_topTab = 1;
    int16_t m_lastTab = 0;

private:
    QString m_areaName;
};

} // namespace app
