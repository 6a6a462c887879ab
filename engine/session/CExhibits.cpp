/*
 * Turns one case study's XML into exhibit tabs. FillCollection has the shared parser fill a table
 * of exhibit rows, and FillProperties adds one exhibit per row, keyed by caption. Initialize must
 * come first, because it supplies the parser and FillCollection checks the initialised flag.
 */
#include "CExhibits.h"

#include "CExhibit.h"
#include "CXMLParser.h"
#include "ObjectRef.h"
#include "Trap.h"
#include "VbConvert.h"

namespace {
const QString kClass = QStringLiteral("CExhibits");
constexpr int kCaptionColumn = 1;
constexpr int kFileNameColumn = 2;
} // namespace

CExhibits::CExhibits() = default;

CExhibits::~CExhibits() = default;

std::shared_ptr<CExhibit> CExhibits::Item(const QVariant& vntIndexKey, const QString& psParent)
{
    return raiseOrLog(m_err, psParent, {kClass, QStringLiteral("Item"), m_errorKey, false}, [&] {
        IsInitialized();
        return m_col.items().Item(vntIndexKey);
    });
}

int32_t CExhibits::Count() const
{
    return m_col.Count();
}

void CExhibits::Clear(const QString& psParent)
{
    raiseOrLog(m_err, psParent, {kClass, QStringLiteral("Clear"), m_errorKey, false}, [&] {
        IsInitialized();
        m_col.drop();
    });
}

std::vector<std::shared_ptr<CExhibit>> CExhibits::NewEnum() const
{
    return m_col.NewEnum();
}

bool CExhibits::ItemExists(const QVariant& pvKey, const QString& psParent)
{
    return raiseOrLog(
        m_err, psParent, {kClass, QStringLiteral("ItemExists"), m_errorKey, false}, [&] {
            // Each position is fetched through Item, which also runs the initialisation check.
            return m_col.HasKey(pvKey, [&](int position) { return Item(position, QString()); });
        });
}

void CExhibits::Initialize(std::shared_ptr<CFileAccess> poDataAccess, const QString& psErrorKey,
                           std::shared_ptr<CXMLParser> poXMLParser, const QString& psParent)
{
    raiseOrLog(m_err, psParent, {kClass, QStringLiteral("Initialize"), psErrorKey, true}, [&] {
        m_dataAccess = std::move(poDataAccess);
        m_errorKey = psErrorKey;
        m_parser = std::move(poXMLParser);
        m_initialized = true;
    });
}

ReturnType CExhibits::FillCollection(const QString& psXML, const QString& psParent)
{
    return raiseOrLog(
        m_err, psParent, {kClass, QStringLiteral("FillCollection"), m_errorKey, true},
        [&] {
            IsInitialized();
            TableArray rows;
            // enuExhibit selects the exhibit rows of the XML; the table starts empty and the
            // parser fills it.
            objectRef(m_parser).ParseXMLCaseStudy(psXML, rows, enuExhibit);
            FillProperties(rows);
            return enuSUCCESS;
        },
        enuFAILURE);
}

void CExhibits::FillProperties(const TableArray& rows)
{
    wrapErrors(m_err, kClass, QStringLiteral("FillProperties"), [&] {
        const int16_t lastRow = Vb::checkedInt16(rows.upperBound(2));
        // Rows are indexed column first and row second, from 1, so the loop walks the second
        // dimension.
        for (int row = 1; row <= lastRow; ++row) {
            auto exhibit = std::make_shared<CExhibit>();
            // An exhibit's Initialize only returns enuSUCCESS, so its result needs no check.
            exhibit->Initialize(m_dataAccess, m_errorKey, QString());
            exhibit->setCaption(Vb::textForm(rows(kCaptionColumn, row)));
            exhibit->setGraphicFileName(Vb::textForm(rows(kFileNameColumn, row)));
            // Exhibits are added in row order; a caption already present fails at this Add, and
            // the exhibits added before it stay.
            m_col.items().Add(exhibit, exhibit->Caption());
        }
    });
}

void CExhibits::IsInitialized()
{
    // Raises through m_err; callers run it first inside raiseOrLog.
    if (!m_initialized)
        raiseNotInitialized(m_err, kClass);
}
