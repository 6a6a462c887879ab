#pragma once

#include "CError.h"
#include "EngineTypes.h"

#include <QString>
#include <cstdint>
#include <memory>

class CFileAccess;
class CQuestions;
class CSubObjectives;

// One exam objective of a test, as the Objectives section lists it, with its sub-objectives.
class CObjective {
public:
    CObjective();
    ~CObjective();

    // Nothing sets it, so it reads 0.
    int16_t PercentageOfTest() const { return m_percentageOfTest; }
    QString FurtherInfoDescription() const { return m_furtherInfoDescription; }
    QString FurtherInfoLink() const { return m_furtherInfoLink; }
    QString Description() const { return m_description; }
    // The objective ID: the item's key in its collection.
    QString Key() const { return m_objectiveID; }
    // The objective text.
    QString Objective() const { return m_objective; }
    QString ObjectiveID() const { return m_objectiveID; }
    // Always present, also before the objective is initialised.
    std::shared_ptr<CSubObjectives> SubObjectives() const { return m_subObjectives; }

    QString GetObjectiveText(const QString& psParent = QString());
    // Counts the questions of pcolQuestions whose ObjectiveID is this one (exactly), how many of
    // them are answered and how many of those are correct.
    ReturnType GetScoreFields(CQuestions& pcolQuestions, int16_t& piNumberAnswered,
                              int16_t& piNumberCorrect, int16_t& piTotalQuestions,
                              const QString& psParent = QString());
    void Initialize(std::shared_ptr<CFileAccess> poDataAccess, const QString& psErrorKey,
                    const QString& psParent = QString());

    // Engine-internal: the objective collection fills the fields from the section rows.
    void setPercentageOfTest(int16_t value) { m_percentageOfTest = value; }
    void setFurtherInfoDescription(const QString& value) { m_furtherInfoDescription = value; }
    void setFurtherInfoLink(const QString& value) { m_furtherInfoLink = value; }
    void setDescription(const QString& value) { m_description = value; }
    void setObjective(const QString& value) { m_objective = value; }
    void setObjectiveID(const QString& value) { m_objectiveID = value; }

private:
    void IsInitialized();

    CError m_err;
    std::shared_ptr<CFileAccess> m_dataAccess;
    bool m_initialized = false;
    QString m_objectiveID;
    QString m_objective;
    QString m_description;
    QString m_furtherInfoLink;
    QString m_furtherInfoDescription;
    int16_t m_percentageOfTest = 0;
    std::shared_ptr<CSubObjectives> m_subObjectives;
    QString m_errorKey;
};
