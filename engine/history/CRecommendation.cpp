/*
 * Writes one recommendation to the held Recommendations section through the data-access object
 * that Initialize stores, so Initialize must come before Update, Delete or Insert. Insert and
 * Update first check the field rules, then pass the fields on as one ten-cell row built by
 * sectionRow. Delete names the row only by its test, reseller, objective and range.
 */
#include "CRecommendation.h"

#include "CFileAccess.h"
#include "ErrorCodes.h"
#include "NewRowKeys.h"
#include "ObjectRef.h"
#include "Trap.h"

namespace {

const QString kClass = QStringLiteral("CRecommendation");

} // namespace

QString CRecommendation::Key() const
{
    // For example, test 7, objective "OBJ1", reseller 3 and range 50 to 100 give
    // "7-OBJ1-3-50-100". CRecommendations takes this as the collection key when an item is added,
    // so later changes to these five fields do not rekey the item.
    return QStringLiteral("%1-%2-%3-%4-%5")
        .arg(m_testID)
        .arg(m_objectiveID)
        .arg(m_resellerID)
        .arg(m_bottomRange)
        .arg(m_topRange);
}

ReturnType CRecommendation::Initialize(std::shared_ptr<CFileAccess> poDataAccess)
{
    // Accepts any pointer, checks nothing and always returns enuSUCCESS.
    m_dataAccess = std::move(poDataAccess);
    m_initialized = true;
    return enuSUCCESS;
}

void CRecommendation::Update()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("Update"), [&] {
        IsInitialized();
        Validate();
        // An empty record key leaves cell 1 blank, and the other nine cells carry the values.
        objectRef(m_dataAccess).UpdateRecommendation(sectionRow(QVariant()));
    });
}

void CRecommendation::Delete()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("Delete"), [&] {
        IsInitialized();
        // The arguments go in the order test, reseller, objective, which is not the order Key
        // uses.
        objectRef(m_dataAccess)
            .DeleteRecommendation(m_testID, m_resellerID, m_objectiveID, m_bottomRange, m_topRange);
    });
}

void CRecommendation::Insert()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("Insert"), [&] {
        IsInitialized();
        Validate();
        CFileAccess& access = objectRef(m_dataAccess);
        // The new key is derived from the rows this test already holds in the section.
        const int16_t key = NewRowKeys::recordKey(access, QStringLiteral("Recommendations"),
                                                  access.RetrieveRecommendations(m_testID));
        access.InsertRecommendation(sectionRow(key));
    });
}

void CRecommendation::IsInitialized()
{
    if (!m_initialized)
        raiseNotInitialized(m_err, kClass);
}

void CRecommendation::Validate()
{
    struct Rule {
        bool broken;
        int32_t number;
        const char* text;
    };
    // 0 counts as no value for the numbers.
    const Rule rules[] = {
        {m_testID == 0, errNullField, "TestID must have value."},
        {m_objectiveID.isEmpty(), errNullField, "Objective ID must have value."},
        {m_recommendation.isEmpty(), errNullField, "Recommendation must have value."},
        {m_bottomRange == 0, errNullField, "Bottom Range must have value."},
        {m_topRange == 0, errNullField, "Top Range must have value."},
        {m_topRange < m_bottomRange, errInvalidField, "Bottom Range must be less than Top Range."},
    };
    // Every rule is evaluated before the loop, so the array order decides which text is raised:
    // test 0 together with a top below the bottom raises "TestID must have value.".
    for (const Rule& rule : rules) {
        if (rule.broken)
            m_err.RaiseApplicationErr(kClass, QStringLiteral("Validate"), rule.number,
                                      QString::fromLatin1(rule.text));
    }
}

TableArray CRecommendation::sectionRow(const QVariant& recordKey) const
{
    // The first index is the field (1 to 10) and the second the single row.
    // CRecommendations::Retrieve reads the same layout back from fields 2 to 10 of each section
    // row.
    TableArray row(10, 1);
    row(1, 1) = recordKey;
    row(2, 1) = m_testID;
    row(3, 1) = m_objectiveID;
    row(4, 1) = m_resellerID;
    row(5, 1) = m_bottomRange;
    row(6, 1) = m_topRange;
    row(7, 1) = m_recommendation;
    row(8, 1) = m_furtherInfoLink;
    row(9, 1) = m_furtherInfoDescription;
    row(10, 1) = m_imageLink;
    return row;
}
