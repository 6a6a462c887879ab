/*
 * Loads a test's case studies from data-access rows into a keyed collection, building each one
 * with caseStudyOf. Initialize must come before Retrieve, Item, Clear and Remove, which check the
 * initialised flag inside raiseOrLog. The single parser made here is handed to every case study's
 * scenarios and exhibits.
 */
#include "CCaseStudys.h"

#include "CCaseStudy.h"
#include "CExhibits.h"
#include "CFileAccess.h"
#include "CScenarios.h"
#include "CXMLParser.h"
#include "ObjectRef.h"
#include "Trap.h"
#include "VbConvert.h"

namespace {
const QString kClass = QStringLiteral("CCaseStudys");
constexpr int kCaseStudyIDColumn = 2;
constexpr int kDescriptionColumn = 3;
constexpr int kXMLColumn = 4;
} // namespace

CCaseStudys::CCaseStudys() : m_parser(std::make_shared<CXMLParser>()) {}

CCaseStudys::~CCaseStudys() = default;

int32_t CCaseStudys::Count() const
{
    return m_col.Count();
}

std::shared_ptr<CCaseStudy> CCaseStudys::Item(const QVariant& vntIndexKey, const QString& psParent)
{
    return raiseOrLog(m_err, psParent, {kClass, QStringLiteral("Item"), m_errorKey, false}, [&] {
        IsInitialized();
        return m_col.items().Item(vntIndexKey);
    });
}

bool CCaseStudys::ItemExists(const QVariant& pvKey, const QString& psParent)
{
    return raiseOrLog(
        m_err, psParent, {kClass, QStringLiteral("ItemExists"), m_errorKey, false}, [&] {
            // HasKey fetches the items by position through Item, so each fetch also runs the
            // initialisation check.
            return m_col.HasKey(pvKey, [&](int position) { return Item(position, QString()); });
        });
}

std::vector<std::shared_ptr<CCaseStudy>> CCaseStudys::NewEnum() const
{
    return m_col.NewEnum();
}

void CCaseStudys::Initialize(std::shared_ptr<CFileAccess> poDataAccess, const QString& psErrorKey,
                             const QString& psParent)
{
    raiseOrLog(m_err, psParent, {kClass, QStringLiteral("Initialize"), psErrorKey, true}, [&] {
        m_dataAccess = std::move(poDataAccess);
        m_errorKey = psErrorKey;
        m_initialized = true;
    });
}

void CCaseStudys::Clear(const QString& psParent)
{
    raiseOrLog(m_err, psParent, {kClass, QStringLiteral("Clear"), m_errorKey, false}, [&] {
        IsInitialized();
        m_col.drop();
    });
}

void CCaseStudys::Retrieve(int32_t plTestID, const QString& psParent)
{
    raiseOrLog(m_err, psParent, {kClass, QStringLiteral("Retrieve"), m_errorKey, true}, [&] {
        IsInitialized();
        const TableArray rows = objectRef(m_dataAccess).RetrieveCaseStudys(plTestID);
        const int16_t lastRow = Vb::checkedInt16(rows.upperBound(2));
        for (int row = 1; row <= lastRow; ++row) {
            // psParent is passed into caseStudyOf, so failures in the scenarios and exhibits
            // follow the same raise-or-log choice.
            const auto caseStudy = caseStudyOf(rows, row, psParent);
            // A case-study ID already in the collection fails at this Add; the rows added before
            // it stay.
            m_col.items().Add(caseStudy, caseStudy->CaseStudyID());
        }
        // Set only after the last row, so a failure partway leaves IsRetrieved false even though
        // earlier case studies remain loaded.
        m_retrieved = true;
    });
}

void CCaseStudys::Remove(const QVariant& vntIndexKey, const QString& psParent)
{
    raiseOrLog(m_err, psParent, {kClass, QStringLiteral("Remove"), m_errorKey, false}, [&] {
        IsInitialized();
        m_col.items().Remove(vntIndexKey);
    });
}

std::shared_ptr<CCaseStudy> CCaseStudys::caseStudyOf(const TableArray& rows, int row,
                                                     const QString& psParent)
{
    auto caseStudy = std::make_shared<CCaseStudy>();
    caseStudy->setCaseStudyID(Vb::textForm(rows(kCaseStudyIDColumn, row)));
    caseStudy->setDescription(Vb::textForm(rows(kDescriptionColumn, row)));
    const QString xml = Vb::textForm(rows(kXMLColumn, row));
    // The XML text is kept even when it is blank; the tabs below are built only from non-blank
    // text.
    caseStudy->setXMLData(xml);
    // Authoring tools leave tabs and line breaks in an otherwise empty XML cell: whitespace alone
    // describes no tab, and handing it to the parser would make the whole test unloadable.
    if (!xml.trimmed().isEmpty()) {
        // Each collection is initialised before it is filled, because the exhibits' FillCollection
        // starts with the initialisation check; both get this test's data access, error key and
        // shared parser.
        const auto scenarios = caseStudy->Scenarios();
        scenarios->Initialize(m_dataAccess, m_errorKey, m_parser, psParent);
        scenarios->FillCollection(xml, psParent);
        const auto exhibits = caseStudy->Exhibits();
        exhibits->Initialize(m_dataAccess, m_errorKey, m_parser, psParent);
        exhibits->FillCollection(xml, psParent);
    }
    return caseStudy;
}

// Raises through m_err; each caller runs it first inside raiseOrLog.
void CCaseStudys::IsInitialized()
{
    if (!m_initialized)
        raiseNotInitialized(m_err, kClass);
}
