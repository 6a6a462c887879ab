#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <cstdint>
#include <optional>

// One scored session as the history database keeps it, a row of ScoreHistory: what the score
// report records when a session ends, and what the past report and its print show again.
struct ScoreHistoryRecord {
    // Given by the database; 0 for a session not read back from it.
    int32_t recordID = 0;
    int32_t userID = 0;
    QString testName;
    // The start and end as the session keeps them (its stored text form) when it is recorded,
    // date-times when read back.
    QVariant dateStarted;
    QVariant dateEnded;
    // As the report shows it: minutes and two-digit seconds.
    QString elapsedTime;
    // The testing mode's name as the report shows it.
    QString testMode;
    int totalQuestions = 0;
    int correctQuestions = 0;
    // The overall score in whole percent.
    int percentage = 0;
    // The correct answers needed to pass and their share in whole percent; an adaptive session
    // has none.
    std::optional<int> passingMinCorrect;
    std::optional<int> passingPercentage;
    bool passed = false;
    QString vendorTest;

    // The record of a ScoreHistoryArray (slots 0 to 13) as CDbAccess::RetrieveScoreHistory gives
    // it. A Null or a text where a count must be fails as the run-time's conversions do, except
    // for the passing values, which an adaptive session leaves Null.
    static ScoreHistoryRecord fromRow(const QVariantList& row);
    // The ScoreHistoryArray that CDbAccess::InsertScoreHistory writes; no passing values are
    // Empty, so that they are stored as NULL.
    QVariantList toRow() const;
};
