/*
 * Holds the study references of one question or objective. They come from RetrieveReferences rows,
 * each turned into a CReference by ReferenceOfRow, or from a ReferencesOfItems read that is shared
 * by several items. Both Retrieve overloads add to what is held without emptying it first. Each
 * member taking psParent runs inside raiseOrLog with the error key that Initialize stored, and
 * ReturnFullReferencesArray copies the held references into a table.
 */
#include "CReferences.h"

#include "CFileAccess.h"
#include "ObjectRef.h"
#include "ReferencesOfItems.h"
#include "Trap.h"
#include "VbConvert.h"

namespace {

const QString kClass = QStringLiteral("CReferences");

} // namespace

CReferences::CReferences() = default;

CReferences::~CReferences() = default;

std::shared_ptr<CReference> CReferences::Item(const QVariant& vntIndexKey, const QString& psParent)
{
    return raiseOrLog(m_err, psParent, {kClass, QStringLiteral("Item"), m_errorKey, false}, [&] {
        IsInitialized();
        return m_references.items().Item(vntIndexKey);
    });
}

int32_t CReferences::Count() const
{
    return m_references.Count();
}

std::vector<std::shared_ptr<CReference>> CReferences::NewEnum() const
{
    return m_references.NewEnum();
}

void CReferences::Initialize(std::shared_ptr<CFileAccess> poDataAccess, const QString& psErrorKey,
                             const QString& psParent)
{
    // The descriptor is built before the lambda runs, so a failure here reports the error key from
    // before this call, which is empty on the first call.
    raiseOrLog(m_err, psParent, {kClass, QStringLiteral("Initialize"), m_errorKey, true}, [&] {
        m_dataAccess = std::move(poDataAccess);
        m_errorKey = psErrorKey;
        m_initialized = true;
    });
}

void CReferences::Clear(const QString& psParent)
{
    raiseOrLog(m_err, psParent, {kClass, QStringLiteral("Clear"), m_errorKey, false}, [&] {
        IsInitialized();
        m_references.drop();
    });
}

void CReferences::Remove(const QVariant& vntIndexKey, const QString& psParent)
{
    raiseOrLog(m_err, psParent, {kClass, QStringLiteral("Remove"), m_errorKey, false}, [&] {
        IsInitialized();
        m_references.items().Remove(vntIndexKey);
    });
}

void CReferences::Retrieve(const QVariant& pvID, const QString& psType,
                           const QVariant& pvPublisherKeyWhere, const QString& psParent)
{
    raiseOrLog(m_err, psParent, {kClass, QStringLiteral("Retrieve"), m_errorKey, true}, [&] {
        IsInitialized();
        const TableArray rows =
            objectRef(m_dataAccess).RetrieveReferences(pvID, psType, pvPublisherKeyWhere);
        const int16_t last = Vb::checkedInt16(rows.upperBound(2));
        // Rows are read from 1 and each reference is keyed by its own Key. Earlier rows stay added
        // if a later row fails to convert.
        for (int row = 1; row <= last; ++row) {
            const auto reference = ReferenceOfRow(rows, row);
            m_references.items().Add(reference, reference->Key());
        }
    });
}

void CReferences::Retrieve(const ReferencesOfItems& read, qsizetype item, const QString& psParent)
{
    raiseOrLog(m_err, psParent, {kClass, QStringLiteral("Retrieve"), m_errorKey, true}, [&] {
        IsInitialized();
        read.addTo(item, m_references.items());
    });
}

// Reads columns 2 to 9 and 11 to 16, skipping 10. The ID, product ID and media type go through
// Vb::toInt32, so an unreadable number there raises out of Retrieve.
std::shared_ptr<CReference> CReferences::ReferenceOfRow(const TableArray& rows, int row)
{
    auto reference = std::make_shared<CReference>();
    reference->setReferenceID(Vb::toInt32(rows(2, row)));
    reference->setReferenceProductID(Vb::toInt32(rows(3, row)));
    reference->setReference(Vb::textForm(rows(4, row)));
    reference->setFurtherInfoLink(Vb::textForm(rows(5, row)));
    reference->setFurtherInfoDescription(Vb::textForm(rows(6, row)));
    reference->setPageStart(Vb::textForm(rows(7, row)));
    reference->setPageEnd(Vb::textForm(rows(8, row)));
    reference->setChapter(Vb::textForm(rows(9, row)));
    reference->setReferenceProduct(Vb::textForm(rows(11, row)));
    reference->setPublisher(Vb::textForm(rows(12, row)));
    reference->setPublisherKey(Vb::textForm(rows(13, row)));
    reference->setMediaType(Vb::toInt32(rows(14, row)));
    reference->setRefProductDescription(Vb::textForm(rows(15, row)));
    reference->setRefProductFurtherInfoLink(Vb::textForm(rows(16, row)));
    return reference;
}

QVariant CReferences::ReturnFullReferencesArray(const QString& psParent)
{
    QVariant result;
    // result stays Empty for an empty collection, and also for a failure that raiseOrLog logs
    // instead of raising.
    raiseOrLog(m_err, psParent,
               {kClass, QStringLiteral("ReturnFullReferencesArray"), m_errorKey, false}, [&] {
                   IsInitialized();
                   const int32_t n = Count();
                   if (n == 0)
                       return;
                   // For example, three references give rows 1 to 3 with (0, 0) = 3. Only the
                   // first ten fields are copied, so the publisher key, media type and the
                   // product's description and link are not in the table.
                   TableArray references(10, n);
                   references(0, 0) = n;
                   for (int32_t row = 1; row <= n; ++row) {
                       // Item with a number picks by position, so the rows follow collection
                       // order.
                       const CReference& reference = objectRef(Item(row));
                       references(1, row) = reference.ReferenceID();
                       references(2, row) = reference.ReferenceProductID();
                       references(3, row) = reference.Reference();
                       references(4, row) = reference.FurtherInfoLink();
                       references(5, row) = reference.FurtherInfoDescription();
                       references(6, row) = reference.PageStart();
                       references(7, row) = reference.PageEnd();
                       references(8, row) = reference.Chapter();
                       references(9, row) = reference.ReferenceProduct();
                       references(10, row) = reference.Publisher();
                   }
                   result = QVariant::fromValue(references);
               });
    return result;
}

void CReferences::IsInitialized()
{
    if (!m_initialized)
        raiseNotInitialized(m_err, kClass);
}
