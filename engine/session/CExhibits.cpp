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

CExhibits::CExhibits() : m_col(std::make_unique<KeyedList<std::shared_ptr<CExhibit>>>()) {}

CExhibits::~CExhibits() = default;

std::shared_ptr<CExhibit> CExhibits::Item(const QVariant& vntIndexKey, const QString& psParent)
{
    return raiseOrLog(m_err, psParent, {kClass, QStringLiteral("Item"), m_errorKey, false}, [&] {
        IsInitialized();
        return items().Item(vntIndexKey);
    });
}

int32_t CExhibits::Count() const
{
    return items().Count();
}

void CExhibits::Clear(const QString& psParent)
{
    raiseOrLog(m_err, psParent, {kClass, QStringLiteral("Clear"), m_errorKey, false}, [&] {
        IsInitialized();
        m_col.reset();
    });
}

std::vector<std::shared_ptr<CExhibit>> CExhibits::NewEnum() const
{
    std::vector<std::shared_ptr<CExhibit>> all;
    for (const auto& exhibit : items())
        all.push_back(exhibit);
    return all;
}

bool CExhibits::ItemExists(const QVariant& pvKey, const QString& psParent)
{
    return raiseOrLog(m_err, psParent, {kClass, QStringLiteral("ItemExists"), m_errorKey, false},
                      [&] {
                          const QString key = Vb::textForm(pvKey);
                          for (int position = 1; position <= Count(); ++position)
                              if (objectRef(Item(position, QString())).Key() == key)
                                  return true;
                          return false;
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
        for (int row = 1; row <= lastRow; ++row) {
            auto exhibit = std::make_shared<CExhibit>();
            exhibit->Initialize(m_dataAccess, m_errorKey, QString());
            exhibit->setCaption(Vb::textForm(rows(kCaptionColumn, row)));
            exhibit->setGraphicFileName(Vb::textForm(rows(kFileNameColumn, row)));
            items().Add(exhibit, exhibit->Caption());
        }
    });
}

void CExhibits::IsInitialized()
{
    if (!m_initialized)
        raiseNotInitialized(m_err, kClass);
}

KeyedList<std::shared_ptr<CExhibit>>& CExhibits::items() const
{
    if (!m_col)
        RuntimeError::raise(RuntimeError::ObjectNotSet);
    return *m_col;
}
