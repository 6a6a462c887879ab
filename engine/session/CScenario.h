#pragma once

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
    // A scenario reads nothing through the data access: there is nothing to bind, and nothing
    // that can fail.
    void Initialize(std::shared_ptr<CFileAccess>, const QString&, const QString& = QString()) {}

private:
    QString m_caption;
    std::shared_ptr<CSubScenarios> m_subScenarios;
};
