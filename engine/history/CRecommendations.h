#pragma once

#include "CError.h"
#include "CFindItem.h"
#include "CRecommendation.h"
#include "EngineTypes.h"
#include "KeyedList.h"
#include "ObjectCollection.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <vector>

class CFileAccess;
class FlexGrid;
class ListBoxFiller;

// The score-range recommendations of a test file, keyed by each item's Key. Every member raises
// its failures wrapped under "CRecommendations.<member>"; Add passes application errors (the
// range check and the field rules) on unchanged.
class CRecommendations {
public:
    CRecommendations();
    ~CRecommendations();
    CRecommendations(const CRecommendations&) = delete;
    CRecommendations& operator=(const CRecommendations&) = delete;

    // No guard: 0 before Initialize; fails (91) once Clear has released the collection.
    int32_t Count() const;
    // A number is a position from 1, a text an item's Key.
    std::shared_ptr<CRecommendation> Item(const QVariant& vntIndexKey);
    // The items in collection order.
    std::vector<std::shared_ptr<CRecommendation>> NewEnum() const;
    bool IsRetrieved() const { return m_retrieved; }
    ReturnType Initialize(std::shared_ptr<CFileAccess> poDataAccess);
    // Releases the collection without making a new one.
    void Clear();
    // A new recommendation, refused when its range shares a score with a recommendation of the
    // same objective (errInvalidField) or when it breaks a field rule; otherwise inserted into the
    // held section and appended.
    std::shared_ptr<CRecommendation>
    Add(int32_t plTestID, const QString& psObjectiveID, int32_t plResellerID, int32_t plBottomRange,
        int32_t plTopRange, const QString& psRecommendation, const QString& psFurtherInfoLink,
        const QString& psFurtherInfoDescription, const QString& psImageLink);
    // Whether an item has the key. A failure is raised when pbRaiseErrors is true, otherwise
    // logged, and the answer is then false.
    bool ItemExists(const QString& psKey, bool pbRaiseErrors = false);
    // The editing grid: a caption row and one row of 8 cells per item.
    void FillGrid(FlexGrid& poGrid);
    // The named column's cell in the grid's current row, as the item's value (numbers as
    // numbers, "Test" as "None"); Empty for a name that is not a caption.
    QVariant GetFromRecommendationsGrid(const QString& psFieldName, FlexGrid& poGrid);
    // Loads every row of the section once per collection, whatever the test and reseller, and
    // orders the items by objective ID.
    ReturnType Retrieve(int32_t plTestID, const QVariant& pvResellerID = QVariant());
    // Adds one hit per field (advice, link, caption) of each item that holds psText (letter case
    // counts), without emptying pcolFoundItems first.
    void Find(const QString& psText, KeyedList<std::shared_ptr<CFindItem>>& pcolFoundItems);
    // The position of the first item whose Key is exactly the text; 0 when none.
    int16_t GetOrdinalPosition(const QString& psRecommendationKey);
    // Deletes the item from the held section, then from the collection.
    void Remove(const QVariant& vntIndexKey);
    // The field names that Sort accepts.
    void FillSortListBox(ListBoxFiller& poListBox);
    // A stable ascending reorder by "ObjectiveID" (as text, by character code), "Top Range" or
    // "Bottom Range" (as numbers); any other name changes nothing.
    void Sort(const QString& psSortField);
    // The first item of the test and reseller whose objective ID matches without regard to letter
    // case and whose range holds the score; nullptr when none does.
    std::shared_ptr<CRecommendation> GetSpecificRecommendation(int32_t plTestID,
                                                               const QString& psObjectiveID,
                                                               int32_t plResellerID,
                                                               int16_t plScore);

private:
    void IsInitialized();
    // The range check of Add against the items of the same objective.
    void Validate(const QString& psObjectiveID, int32_t plBottomRange, int32_t plTopRange);

    std::shared_ptr<CFileAccess> m_dataAccess;
    ObjectCollection<CRecommendation> m_recommendations;
    bool m_initialized = false;
    bool m_retrieved = false;
    CError m_err;
};
