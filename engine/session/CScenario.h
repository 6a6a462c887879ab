#pragma once

#include "CError.h"

#include <QString>
#include <memory>

class CFileAccess;
class CSubScenarios;

// One scenario tab of a case study: its caption (also its key) and its sub-scenarios.
class CScenario {
public:
    CScenario();
    ~CScenario();
    CScenario(const CScenario&) = delete;
    CScenario& operator=(const CScenario&) = delete;

    QString Key() const { return m_caption; }
    QString Caption() const { return m_caption; }
    void setCaption(const QString& value) { m_caption = value; }
    // Always present, also before the scenario is initialised.
    std::shared_ptr<CSubScenarios> SubScenarios() const { return m_subScenarios; }
    void Initialize(std::shared_ptr<CFileAccess> poDataAccess, const QString& psErrorKey,
                    const QString& psParent = QString());

private:
    CError m_err;
    std::shared_ptr<CFileAccess> m_dataAccess;
    QString m_errorKey;
    QString m_caption;
    std::shared_ptr<CSubScenarios> m_subScenarios;
    bool m_initialized = false;
};
