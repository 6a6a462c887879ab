/*
 * Keeps a test file's recommendations in a keyed collection and edits them in step with the held
 * Recommendations section. Retrieve fills the collection once from the data-access object and
 * sorts it by objective. Add checks the new range against same-objective items, inserts the item
 * and only then appends it, and Remove works the other way round. The table of grid columns drives
 * both filling the editing grid and reading a cell back, and the sort and search tables play the
 * same part for Sort and Find. Most members need Initialize first.
 */
#include "CRecommendations.h"

#include "CFileAccess.h"
#include "CollectionGrid.h"
#include "ErrorCodes.h"
#include "FlexGrid.h"
#include "GridWiths.h"
#include "ListBoxFiller.h"
#include "ObjectRef.h"
#include "Trap.h"
#include "VbConvert.h"

#include <algorithm>
#include <functional>

namespace {

const QString kClass = QStringLiteral("CRecommendations");
// The objective ID that stands for the whole test, and how the grid shows it.
const QString kWholeTest = QStringLiteral("None");
// The grid shows kWholeTest as this text, and GetFromRecommendationsGrid turns it back into
// kWholeTest only in column 1.
const QString kWholeTestCell = QStringLiteral("Test");

// The editing grid's columns, in grid order: caption, width, the cell of an item, and whether the
// cell reads back as a number.
struct GridColumn {
    const char* caption;
    GridWiths width;
    std::function<QString(const CRecommendation&)> cell;
    // A true value makes GetFromRecommendationsGrid read the cell back through Vb::toInt32 instead
    // of as text.
    bool number;
};

const std::vector<GridColumn>& gridColumns()
{
    using R = CRecommendation;
    static const std::vector<GridColumn> columns = {
        {"Test ID", enuID, [](const R& r) { return QString::number(r.TestID()); }, true},
        {"Applies To", enuTiny,
         [](const R& r) {
             // "None" shows as "Test", and any other objective ID shows as stored.
             return r.ObjectiveID() == kWholeTest ? kWholeTestCell : r.ObjectiveID();
         },
         false},
        {"Bottom", enuID, [](const R& r) { return QString::number(r.BottomRange()); }, true},
        {"Top", enuID, [](const R& r) { return QString::number(r.TopRange()); }, true},
        {"Recommendation", enuXtraLarge, [](const R& r) { return r.Recommendation(); }, false},
        {"Further Info Link", enuMedium, [](const R& r) { return r.FurtherInfoLink(); }, false},
        {"Further Info Desc.", enuMedium, [](const R& r) { return r.FurtherInfoDescription(); },
         false},
        {"Image", enuMedium, [](const R& r) { return r.ImageLink(); }, false},
    };
    return columns;
}

// The fields Find searches, in order, by their property names.
struct SearchedField {
    const char* name;
    // A pointer to a const getter, called as (item.*field.value)() in Find.
    QString (CRecommendation::*value)() const;
};
// Each name becomes the FindFieldName of a hit in that field.
const SearchedField kSearchedFields[] = {
    {"Recommendation", &CRecommendation::Recommendation},
    {"FurtherInfoLink", &CRecommendation::FurtherInfoLink},
    {"FurtherInfoDescription", &CRecommendation::FurtherInfoDescription},
};

// The orders Sort knows: a field name and whether one item comes before another.
using Before = std::function<bool(const CRecommendation&, const CRecommendation&)>;
struct SortField {
    const char* name;
    Before before;
};
// Sort matches these names exactly, and FillSortListBox lists them in this order. "Top Range" and
// "Bottom Range" contain a space.
const SortField kSortFields[] = {
    {"ObjectiveID",
     [](const CRecommendation& a, const CRecommendation& b) {
         // Compares UTF-16 code units, so "Z" sorts before "a".
         return QString::compare(a.ObjectiveID(), b.ObjectiveID(), Qt::CaseSensitive) < 0;
     }},
    {"Top Range", [](const CRecommendation& a,
                     const CRecommendation& b) { return a.TopRange() < b.TopRange(); }},
    {"Bottom Range", [](const CRecommendation& a,
                        const CRecommendation& b) { return a.BottomRange() < b.BottomRange(); }},
};

} // namespace

CRecommendations::CRecommendations() = default;

CRecommendations::~CRecommendations() = default;

int32_t CRecommendations::Count() const
{
    // No guard, so this delegates straight to the collection.
    return m_recommendations.Count();
}

std::shared_ptr<CRecommendation> CRecommendations::Item(const QVariant& vntIndexKey)
{
    return wrapErrors(m_err, kClass, QStringLiteral("Item"), [&] {
        IsInitialized();
        // A number is taken as a position from 1 and a text as a Key. Failures, such as an unknown
        // key, come back wrapped under "Item".
        return m_recommendations.items().Item(vntIndexKey);
    });
}

std::vector<std::shared_ptr<CRecommendation>> CRecommendations::NewEnum() const
{
    return m_recommendations.NewEnum();
}

ReturnType CRecommendations::Initialize(std::shared_ptr<CFileAccess> poDataAccess)
{
    // Items made from now on copy this pointer. Items made earlier keep the access object they
    // were given.
    m_dataAccess = std::move(poDataAccess);
    m_initialized = true;
    return enuSUCCESS;
}

void CRecommendations::Clear()
{
    wrapErrors(m_err, kClass, QStringLiteral("Clear"), [&] {
        IsInitialized();
        // m_retrieved stays true, so a later Retrieve returns at once without loading anything.
        m_recommendations.drop();
    });
}

std::shared_ptr<CRecommendation>
CRecommendations::Add(int32_t plTestID, const QString& psObjectiveID, int32_t plResellerID,
                      int32_t plBottomRange, int32_t plTopRange, const QString& psRecommendation,
                      const QString& psFurtherInfoLink, const QString& psFurtherInfoDescription,
                      const QString& psImageLink)
{
    return passApplicationErrors(m_err, kClass, QStringLiteral("Add"), [&] {
        IsInitialized();
        // The range check runs before anything is built or written, so a refused range leaves both
        // the section and the collection untouched.
        Validate(psObjectiveID, plBottomRange, plTopRange);
        auto item = std::make_shared<CRecommendation>();
        item->Initialize(m_dataAccess);
        item->setTestID(plTestID);
        item->setObjectiveID(psObjectiveID);
        item->setResellerID(plResellerID);
        item->setBottomRange(plBottomRange);
        item->setTopRange(plTopRange);
        item->setRecommendation(psRecommendation);
        item->setFurtherInfoLink(psFurtherInfoLink);
        item->setFurtherInfoDescription(psFurtherInfoDescription);
        item->setImageLink(psImageLink);
        // The item is written to the section before it joins the collection, so a failed Insert
        // leaves the item out and the two stay in step.
        item->Insert();
        m_recommendations.items().Add(item, item->Key());
        return item;
    });
}

bool CRecommendations::ItemExists(const QString& psKey, bool pbRaiseErrors)
{
    // Any failure, including a missing Initialize, is caught here. Without pbRaiseErrors it is
    // logged with the key and the answer is false.
    try {
        IsInitialized();
        return m_recommendations.items().Exists(psKey);
    } catch (...) {
        const QString procedure = QStringLiteral("ItemExists");
        if (pbRaiseErrors)
            m_err.RaiseError(kClass, procedure);
        m_err.LogErrorMessage(kClass, procedure, psKey);
        return false;
    }
}

void CRecommendations::FillGrid(FlexGrid& poGrid)
{
    wrapErrors(m_err, kClass, QStringLiteral("FillGrid"), [&] {
        IsInitialized();
        FillCollectionGrid(poGrid, gridColumns(), *this);
    });
}

QVariant CRecommendations::GetFromRecommendationsGrid(const QString& psFieldName, FlexGrid& poGrid)
{
    return wrapErrors(m_err, kClass, QStringLiteral("GetFromRecommendationsGrid"), [&] {
        const std::vector<GridColumn>& columns = gridColumns();
        // Captions must match exactly. The index c serves as the grid column, so the reading
        // assumes the grid holds its columns in gridColumns order.
        for (int c = 0; c < int(columns.size()); ++c) {
            if (psFieldName != QLatin1String(columns[size_t(c)].caption))
                continue;
            // The grid stays on this column after the call.
            poGrid.setCol(c);
            const QString text = poGrid.Text();
            if (columns[size_t(c)].number)
                return QVariant(Vb::toInt32(text));
            // Index 1 is "Applies To": "Test" becomes "None", and any other text passes through
            // unchanged.
            return QVariant(c == 1 && text == kWholeTestCell ? kWholeTest : text);
        }
        // No Initialize guard: an unknown field name gives an Empty variant.
        return QVariant();
    });
}

ReturnType CRecommendations::Retrieve(int32_t plTestID, const QVariant& pvResellerID)
{
    return wrapErrors(m_err, kClass, QStringLiteral("Retrieve"), [&] {
        IsInitialized();
        // A second call returns enuSUCCESS without loading, even when it is given another test or
        // reseller.
        if (m_retrieved)
            return enuSUCCESS;
        const TableArray rows =
            objectRef(m_dataAccess).RetrieveRecommendations(plTestID, pvResellerID);
        if (!rows.isEmpty()) {
            // The last row index is the array's upper bound in its second dimension. Rows are
            // addressed (field, row) from 1 and pass through Vb::checkedInt16.
            const int16_t last = Vb::checkedInt16(rows.upperBound(2));
            for (int row = 1; row <= last; ++row) {
                auto item = std::make_shared<CRecommendation>();
                item->Initialize(m_dataAccess);
                // Field 1, the record key, is not read. Fields 2 to 10 match the layout of
                // CRecommendation::sectionRow.
                item->setTestID(Vb::toInt32(rows(2, row)));
                item->setObjectiveID(Vb::textForm(rows(3, row)));
                item->setResellerID(Vb::toInt32(rows(4, row)));
                item->setBottomRange(Vb::toInt32(rows(5, row)));
                item->setTopRange(Vb::toInt32(rows(6, row)));
                item->setRecommendation(Vb::textForm(rows(7, row)));
                item->setFurtherInfoLink(Vb::textForm(rows(8, row)));
                item->setFurtherInfoDescription(Vb::textForm(rows(9, row)));
                item->setImageLink(Vb::textForm(rows(10, row)));
                m_recommendations.items().Add(item, item->Key());
            }
        }
        m_retrieved = true;
        // This runs even when the section gave no rows, and the stable sort keeps section order
        // among items with the same objective.
        Sort(QStringLiteral("ObjectiveID"));
        return enuSUCCESS;
    });
}

void CRecommendations::Find(const QString& psText,
                            KeyedList<std::shared_ptr<CFindItem>>& pcolFoundItems)
{
    wrapErrors(m_err, kClass, QStringLiteral("Find"), [&] {
        // No guard of its own, because Item raises when the collection is not initialized.
        // Positions run from 1 to Count.
        const int16_t count = Vb::checkedInt16(Count());
        for (int16_t position = 1; position <= count; ++position) {
            const CRecommendation& item = objectRef(Item(position));
            for (const SearchedField& field : kSearchedFields) {
                // A result of 0 means the field lacks psText. Any other value is stored as the
                // hit's FindPosition.
                const int at = Vb::instr((item.*field.value)(), psText);
                if (at == 0)
                    continue;
                auto hit = std::make_shared<CFindItem>();
                hit->setFindArea(QStringLiteral("Recommendations"));
                hit->setFindItemID(item.Key());
                hit->setFindFieldName(QString::fromLatin1(field.name));
                hit->setFindPosition(Vb::checkedInt16(at));
                // Hits are added without a key, so one item can add up to three hits, one per
                // searched field.
                pcolFoundItems.Add(hit);
            }
        }
    });
}

int16_t CRecommendations::GetOrdinalPosition(const QString& psRecommendationKey)
{
    return wrapErrors(m_err, kClass, QStringLiteral("GetOrdinalPosition"), [&]() -> int16_t {
        const int16_t count = Vb::checkedInt16(Count());
        for (int16_t position = 1; position <= count; ++position) {
            // The comparison is exact and case-sensitive, so "7-none-3-50-100" does not find
            // "7-None-3-50-100".
            if (objectRef(Item(position)).Key() == psRecommendationKey)
                return position;
        }
        // 0 is never a valid position, because positions start at 1.
        return 0;
    });
}

void CRecommendations::Remove(const QVariant& vntIndexKey)
{
    wrapErrors(m_err, kClass, QStringLiteral("Remove"), [&] {
        IsInitialized();
        // If Delete raises, the next line never runs and the item stays in the collection.
        objectRef(Item(vntIndexKey)).Delete();
        // Only an item that left the held section leaves the collection.
        m_recommendations.items().Remove(vntIndexKey);
    });
}

void CRecommendations::FillSortListBox(ListBoxFiller& poListBox)
{
    wrapErrors(m_err, kClass, QStringLiteral("FillSortListBox"), [&] {
        for (const SortField& field : kSortFields)
            poListBox.AddItem(QString::fromLatin1(field.name));
    });
}

void CRecommendations::Sort(const QString& psSortField)
{
    wrapErrors(m_err, kClass, QStringLiteral("Sort"), [&] {
        // The name must match exactly, with letter case and spaces counting.
        const auto field = std::find_if(std::begin(kSortFields), std::end(kSortFields),
                                        [&](const SortField& f) { return psSortField == f.name; });
        if (field == std::end(kSortFields))
            return;
        // NewEnum copies the pointers, so sorting this vector does not touch the collection until
        // replace.
        std::vector<std::shared_ptr<CRecommendation>> items = NewEnum();
        // Stable, so that items of equal value keep their order (the file order after Retrieve).
        std::stable_sort(items.begin(), items.end(),
                         [&](const auto& a, const auto& b) { return field->before(*a, *b); });
        // A new keyed list is built in the sorted order, with each item keyed again by its Key,
        // and then it replaces the collection whole.
        KeyedList<std::shared_ptr<CRecommendation>> sorted;
        for (const auto& item : items)
            sorted.Add(item, item->Key());
        m_recommendations.replace(std::move(sorted));
    });
}

std::shared_ptr<CRecommendation>
CRecommendations::GetSpecificRecommendation(int32_t plTestID, const QString& psObjectiveID,
                                            int32_t plResellerID, int16_t plScore)
{
    return wrapErrors(m_err, kClass, QStringLiteral("GetSpecificRecommendation"),
                      [&]() -> std::shared_ptr<CRecommendation> {
                          IsInitialized();
                          // Only the objective ignores letter case, so "none" matches "None". The
                          // test, the reseller and both range ends must match exactly.
                          const QString objective = psObjectiveID.toUpper();
                          for (const auto& item : m_recommendations.items()) {
                              if (item->TestID() == plTestID &&
                                  item->ResellerID() == plResellerID &&
                                  item->ObjectiveID().toUpper() == objective &&
                                  item->BottomRange() <= plScore && plScore <= item->TopRange())
                                  return item;
                          }
                          return nullptr;
                      });
}

void CRecommendations::Validate(const QString& psObjectiveID, int32_t plBottomRange,
                                int32_t plTopRange)
{
    // The search runs inside its own trap, and the raise below sits outside that trap, so the trap
    // never handles the errInvalidField error.
    const std::shared_ptr<CRecommendation> conflict = wrapErrors(
        m_err, kClass, QStringLiteral("Validate"), [&]() -> std::shared_ptr<CRecommendation> {
            for (const auto& item : m_recommendations.items()) {
                // Only the objective ID is compared, with letter case counting. Items of other
                // tests or resellers with the same objective also take part in the check.
                if (item->ObjectiveID() != psObjectiveID)
                    continue;
                // Worked example with a held range of 0 to 49: a new range of 40 to 60 reaches
                // both ends (40 ≥ 0 and 40 ≤ 49), so it conflicts. A new range of 50 to 100 fails
                // reachesTop, since 50 > 49 and 100 > 49, so it is accepted. A range of 49 to 60
                // conflicts, because the ranges share the score 49.
                const bool reachesBottom =
                    plBottomRange >= item->BottomRange() || plTopRange >= item->BottomRange();
                const bool reachesTop =
                    plBottomRange <= item->TopRange() || plTopRange <= item->TopRange();
                if (reachesBottom && reachesTop)
                    return item;
            }
            return nullptr;
        });
    // The message names the range of the first conflicting item in collection order.
    if (conflict)
        m_err.RaiseApplicationErr(
            kClass, QStringLiteral("Validate"), errInvalidField,
            QStringLiteral("The range of values you requested cannot be added \r\n"
                           " because they would conflict with an existing \r\n"
                           " recommendation which has a range from %1 to %2.")
                .arg(conflict->BottomRange())
                .arg(conflict->TopRange()));
}

void CRecommendations::IsInitialized()
{
    if (!m_initialized)
        raiseNotInitialized(m_err, kClass);
}
