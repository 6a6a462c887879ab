/*
 * Writes one reference product to the held ReferenceProducts section through the access object
 * that Initialize stores. Insert and Update check the field rules and build a sixteen-cell row
 * with sectionRow, then set cell 2 themselves: Insert to a new number and Update to the current
 * ID. The ID that InsertReferenceProduct returns becomes the product's ID, and Update and Delete
 * then use it to find the row.
 */
#include "CReferenceProduct.h"

#include "CFileAccess.h"
#include "ErrorCodes.h"
#include "NewRowKeys.h"
#include "ObjectRef.h"
#include "Trap.h"

namespace {

const QString kClass = QStringLiteral("CReferenceProduct");
// This section name is passed to NewRowKeys::recordKey when a new record key is made.
const QString kSection = QStringLiteral("ReferenceProducts");

} // namespace

ReturnType CReferenceProduct::Initialize(std::shared_ptr<CFileAccess> poDataAccess)
{
    // Runs inside a wrapping trap, but the work is just storing the pointer and setting the flag.
    return wrapErrors(m_err, kClass, QStringLiteral("Initialize"), [&] {
        m_dataAccess = std::move(poDataAccess);
        m_initialized = true;
        return enuSUCCESS;
    });
}

void CReferenceProduct::Insert()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("Insert"), [&] {
        IsInitialized();
        Validate();
        CFileAccess& access = objectRef(m_dataAccess);
        // The held rows are read once and serve both the record key and the next product ID.
        const TableArray held = access.RetrieveReferenceProducts(m_testID);
        const int16_t key = NewRowKeys::recordKey(access, kSection, held);
        TableArray row = sectionRow(key);
        // The section's keys and IDs have always been numbered together: a product takes the
        // key's number unless a held product already has that ID.
        row(2, 1) = NewRowKeys::nextNumber(held, 2, key);
        // The returned ID replaces the member, so a later Update or Delete finds the row that was
        // just written.
        m_referenceProductID = access.InsertReferenceProduct(row);
    });
}

void CReferenceProduct::Update()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("Update"), [&] {
        IsInitialized();
        Validate();
        // No record key is given, and the current ID in cell 2 identifies the row to rewrite.
        TableArray row = sectionRow(QVariant());
        row(2, 1) = m_referenceProductID;
        objectRef(m_dataAccess).UpdateReferenceProduct(row);
    });
}

void CReferenceProduct::Delete()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("Delete"), [&] {
        objectRef(m_dataAccess).DeleteReferenceProduct(m_referenceProductID);
    });
}

void CReferenceProduct::IsInitialized()
{
    if (!m_initialized)
        raiseNotInitialized(m_err, kClass);
}

void CReferenceProduct::Validate()
{
    struct Rule {
        bool broken;
        const char* text;
    };
    // Every rule is evaluated first and each raises errNullField, so the array order decides which
    // text is raised. A zero reference type counts as no value.
    const Rule rules[] = {
        {m_testID == 0, "TestID must have value."},
        {m_publisher.isEmpty(), "Publisher must have value."},
        {m_referenceProduct.isEmpty(), "ReferenceProduct must have value."},
        {m_abbreviation.isEmpty(), "Abbreviation must have value."},
        {m_referenceType == 0, "ReferenceType must have value."},
    };
    for (const Rule& rule : rules) {
        if (rule.broken)
            m_err.RaiseApplicationErr(kClass, QStringLiteral("Validate"), errNullField,
                                      QString::fromLatin1(rule.text));
    }
}

TableArray CReferenceProduct::sectionRow(const QVariant& recordKey) const
{
    // Cell 2, the product ID, is left for Insert and Update to fill.
    TableArray row(16, 1);
    row(1, 1) = recordKey;
    row(3, 1) = m_publisher;
    row(4, 1) = m_referenceProduct;
    // The cost is stored through its text() form.
    row(5, 1) = m_cost.text();
    row(6, 1) = m_furtherInfoLink;
    row(7, 1) = m_furtherInfoDescription;
    row(8, 1) = m_isbn;
    row(9, 1) = m_abbreviation;
    row(10, 1) = m_description;
    // The reference type is stored as an int.
    row(11, 1) = int(m_referenceType);
    row(12, 1) = m_copyrightYear;
    row(13, 1) = m_graphicLocation;
    // The stored row keeps the height before the width.
    row(14, 1) = m_graphicHeight;
    row(15, 1) = m_graphicWidth;
    // The test ID goes last, in cell 16, whereas a recommendation row holds it in cell 2.
    row(16, 1) = m_testID;
    return row;
}
