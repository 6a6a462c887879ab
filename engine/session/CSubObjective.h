#pragma once

#include "CError.h"
#include "EngineTypes.h"

#include <QString>
#include <cstdint>
#include <memory>

class CFileAccess;
class CQuestions;

// One sub-objective of an exam objective, as the SubObjectives section of a test lists it.
class CSubObjective {
public:
    // The sub-objective ID: the item's key in its collection.
    QString Key() const { return m_subObjectiveID; }
    QString SubObjectiveID() const { return m_subObjectiveID; }
    void setSubObjectiveID(const QString& value) { m_subObjectiveID = value; }
    // The ID of the parent objective.
    QString ObjectiveID() const { return m_objectiveID; }
    void setObjectiveID(const QString& value) { m_objectiveID = value; }
    // The sub-objective text.
    QString SubObjective() const { return m_subObjective; }
    void setSubObjective(const QString& value) { m_subObjective = value; }

    // Always raises its failures; psParent is not consulted.
    ReturnType Initialize(std::shared_ptr<CFileAccess> poDataAccess, const QString& psErrorKey,
                          const QString& psParent = QString());
    // Counts the questions of pcolQuestions whose SubObjectiveID is this one (exactly), how many
    // of them are answered and how many of those are correct.
    ReturnType GetScoreFields(CQuestions& pcolQuestions, int16_t& piNumberAnswered,
                              int16_t& piNumberCorrect, int16_t& piTotalQuestions,
                              const QString& psParent = QString());

private:
    void IsInitialized();

    CError m_err;
    std::shared_ptr<CFileAccess> m_dataAccess;
    bool m_initialized = false;
    QString m_errorKey;
    QString m_subObjectiveID;
    QString m_subObjective;
    QString m_objectiveID;
};
