#pragma once

#include "shell/CError.h"
#include "shell/Form.h"

#include <QString>
#include <cstdint>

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
    // psClass: the class named in the window's error reports. psAreaName: the object name of the
    // window's inner area, on which the controls stand.
    CaseStudyTabWindow(RunningProgram& program, QString psClass, QString psAreaName);

    void Form_Load() override;

    virtual void BuildTabs() = 0;

    // The window's inner area, on which the controls stand.
    QWidget& Area() const;
    static void RemoveAllTabs(QTabWidget& tabs);

    RunningProgram& m_program;
    QString m_caseStudyID;
    int16_t m_topTab = 1;
    int16_t m_lastTab = 0;
    // The class named in the window's error reports.
    const QString m_class;
    CError m_err;

private:
    QString m_areaName;
};

} // namespace app
