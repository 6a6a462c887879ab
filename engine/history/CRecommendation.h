#pragma once

#include "CError.h"
#include "EngineTypes.h"
#include "TableArray.h"

#include <QString>
#include <cstdint>
#include <memory>

class CFileAccess;

// One score-range recommendation: advice for the scores BottomRange to TopRange (both included,
// on the 0 to 100 scale) of one test and reseller, for the whole test (ObjectiveID "None") or one
// objective. The accessors store and return their values unchanged. Update, Delete and Insert work
// on the data-access object's held Recommendations section; application errors (the field rules,
// the guard, a recommendation that is not held) pass unchanged, any other error is wrapped.
class CRecommendation {
public:
    // Test, objective, reseller, bottom and top joined by "-", for example 12-None-0-0-49.
    QString Key() const;
    int32_t TestID() const { return m_testID; }
    void setTestID(int32_t value) { m_testID = value; }
    QString ObjectiveID() const { return m_objectiveID; }
    void setObjectiveID(const QString& value) { m_objectiveID = value; }
    int32_t ResellerID() const { return m_resellerID; }
    void setResellerID(int32_t value) { m_resellerID = value; }
    int32_t BottomRange() const { return m_bottomRange; }
    void setBottomRange(int32_t value) { m_bottomRange = value; }
    int32_t TopRange() const { return m_topRange; }
    void setTopRange(int32_t value) { m_topRange = value; }
    QString Recommendation() const { return m_recommendation; }
    void setRecommendation(const QString& value) { m_recommendation = value; }
    QString FurtherInfoLink() const { return m_furtherInfoLink; }
    void setFurtherInfoLink(const QString& value) { m_furtherInfoLink = value; }
    QString FurtherInfoDescription() const { return m_furtherInfoDescription; }
    void setFurtherInfoDescription(const QString& value) { m_furtherInfoDescription = value; }
    QString ImageLink() const { return m_imageLink; }
    void setImageLink(const QString& value) { m_imageLink = value; }

    ReturnType Initialize(std::shared_ptr<CFileAccess> poDataAccess);
    // Rewrites the advice, link, caption and picture of the held row with this recommendation's
    // test, objective, reseller and range. A recommendation moves to another range through
    // Remove and Add, where the range check runs.
    void Update();
    // Drops the held row with this recommendation's test, objective, reseller and range.
    void Delete();

    // Internal to the engine: appends the recommendation to the held section under the next
    // record key.
    void Insert();

private:
    void IsInitialized();
    // The first field rule that the recommendation breaks raises with its text.
    void Validate();
    // The recommendation as one row of the section (columns 1 to 10).
    TableArray sectionRow(const QVariant& recordKey) const;

    std::shared_ptr<CFileAccess> m_dataAccess;
    bool m_initialized = false;
    int32_t m_testID = 0;
    QString m_objectiveID;
    int32_t m_resellerID = 0;
    int32_t m_bottomRange = 0;
    int32_t m_topRange = 0;
    QString m_recommendation;
    QString m_furtherInfoLink;
    QString m_furtherInfoDescription;
    QString m_imageLink;
    CError m_err;
};
