#pragma once

#include "EngineTypes.h"

#include <QString>
#include <cstdint>
#include <memory>

class CFileAccess;

// One sub-scenario of a scenario: an option with its caption (also its key) and its text.
class CSubScenario {
public:
    CSubScenario();
    ~CSubScenario();
    CSubScenario(const CSubScenario&) = delete;
    CSubScenario& operator=(const CSubScenario&) = delete;

    QString Key() const { return m_caption; }
    QString Caption() const { return m_caption; }
    // Also keeps the caption's length in characters.
    void setCaption(const QString& value);
    QString Description() const { return m_description; }
    void setDescription(const QString& value) { m_description = value; }
    bool Selected() const { return m_selected; }
    int32_t LenOfCaption() const { return m_lenOfCaption; }
    QString ParentScenarioKey() const { return m_parentScenarioKey; }
    void setParentScenarioKey(const QString& value) { m_parentScenarioKey = value; }
    // A sub-scenario reads nothing through the data access: there is nothing to bind, and
    // nothing that can fail.
    ReturnType Initialize(std::shared_ptr<CFileAccess>, const QString&, const QString& = QString())
    {
        return enuSUCCESS;
    }

    // Engine-internal: outside the engine the selection moves only through CSubScenarios::Item.
    void setSelected(bool value) { m_selected = value; }

private:
    QString m_caption;
    QString m_description;
    QString m_parentScenarioKey;
    int32_t m_lenOfCaption = 0;
    bool m_selected = false;
};
