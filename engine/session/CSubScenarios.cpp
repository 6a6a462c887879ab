/*
 * Holds the options of one scenario and tracks which one is selected. FillCollection adds one
 * CSubScenario per row from a start row while column 1 still holds the scenario caption. It
 * selects the first of these and tracks the longest caption. Item with blnSetSelected moves the
 * selection. GetSelected and GetOrdinalPosition read items by position through Item without
 * selecting, and ItemExists hands HasKey such a reader. Initialize only stores its arguments, so
 * it runs outside any trap.
 */
#include "CSubScenarios.h"

#include "CSubScenario.h"
#include "ObjectRef.h"
#include "Trap.h"
#include "VbConvert.h"

namespace {
const QString kClass = QStringLiteral("CSubScenarios");
// Column layout of the parsed rows: scenario caption, sub-scenario caption, then its text.
constexpr int kScenarioCaptionColumn = 1;
constexpr int kCaptionColumn = 2;
constexpr int kTextColumn = 3;
} // namespace

CSubScenarios::CSubScenarios() = default;

CSubScenarios::~CSubScenarios() = default;

int32_t CSubScenarios::Count() const
{
    return m_col.Count();
}

std::shared_ptr<CSubScenario> CSubScenarios::Item(const QVariant& vntIndexKey, bool blnSetSelected)
{
    return wrapErrors(m_err, kClass, QStringLiteral("Item"), [&] {
        IsInitialized();
        // Looked up first, so that a key that is not there leaves the selection as it was.
        auto found = m_col.items().Item(vntIndexKey);
        if (blnSetSelected) {
            // Every item is cleared before the one found is set, which keeps exactly one selected.
            for (const auto& subScenario : m_col.items())
                subScenario->setSelected(false);
            found->setSelected(true);
        }
        return found;
    });
}

bool CSubScenarios::ItemExists(const QVariant& pvKey, const QString& psParent)
{
    return raiseOrLog(
        m_err, psParent, {kClass, QStringLiteral("ItemExists"), m_errorKey, false},
        [&] { return m_col.HasKey(pvKey, [&](int position) { return Item(position, false); }); });
}

std::vector<std::shared_ptr<CSubScenario>> CSubScenarios::NewEnum() const
{
    return m_col.NewEnum();
}

ReturnType CSubScenarios::Initialize(std::shared_ptr<CFileAccess> poDataAccess,
                                     const QString& psErrorKey, const QString&)
{
    m_dataAccess = std::move(poDataAccess);
    m_errorKey = psErrorKey;
    m_initialized = true;
    return enuSUCCESS;
}

void CSubScenarios::Clear()
{
    wrapErrors(m_err, kClass, QStringLiteral("Clear"), [&] {
        IsInitialized();
        m_col.drop();
    });
}

int16_t CSubScenarios::GetOrdinalPosition(const QString& psSubScenarioCaption)
{
    return wrapErrors(m_err, kClass, QStringLiteral("GetOrdinalPosition"), [&]() -> int16_t {
        // Count is read on every pass, and each Item call runs the initialised guard again.
        for (int position = 1; position <= Count(); ++position)
            if (Item(position, false)->Caption() == psSubScenarioCaption)
                return Vb::checkedInt16(position);
        return 0;
    });
}

bool CSubScenarios::GetSelected(std::shared_ptr<CSubScenario>& poSubScenario,
                                const QString& psParent)
{
    // Reset before the trap, so a logged failure or a scenario with nothing selected leaves the
    // caller's pointer null.
    poSubScenario.reset();
    return raiseOrLog(m_err, psParent, {kClass, QStringLiteral("GetSelected"), m_errorKey, false},
                      [&] {
                          for (int position = 1; position <= Count(); ++position) {
                              auto subScenario = Item(position, false);
                              if (subScenario->Selected()) {
                                  poSubScenario = std::move(subScenario);
                                  return true;
                              }
                          }
                          return false;
                      });
}

int32_t CSubScenarios::GetLenOfMaxCaption(bool pblnForceRecalculation, const QString& psParent)
{
    return raiseOrLog(
        m_err, psParent, {kClass, QStringLiteral("GetLenOfMaxCaption"), m_errorKey, false}, [&] {
            IsInitialized();
            // Without forcing, the value kept by FillCollection is returned unread. For captions
            // "Yes" and "Maybe" the recount gives 5.
            if (pblnForceRecalculation) {
                m_lenOfMaxCaption = 0;
                for (const auto& subScenario : m_col.items())
                    m_lenOfMaxCaption = qMax(m_lenOfMaxCaption, subScenario->LenOfCaption());
            }
            return m_lenOfMaxCaption;
        });
}

ReturnType CSubScenarios::FillCollection(const TableArray& pvRows, const QString& psScenarioCaption,
                                         int16_t piFirstRow, const QString& psParent)
{
    return raiseOrLog(
        m_err, psParent, {kClass, QStringLiteral("FillCollection"), m_errorKey, true},
        [&] {
            IsInitialized();
            bool first = true;
            // The loop stops at the table's last row or at the first row whose caption differs.
            // From row 3 with B in rows 3 and 4 and C in row 5, it adds two items.
            for (int row = piFirstRow;
                 row <= pvRows.upperBound(2) &&
                 Vb::textForm(pvRows(kScenarioCaptionColumn, row)) == psScenarioCaption;
                 row = Vb::checkedInt16(int64_t(row) + 1)) {
                auto subScenario = std::make_shared<CSubScenario>();
                subScenario->Initialize(m_dataAccess, m_errorKey, QString());
                subScenario->setParentScenarioKey(psScenarioCaption);
                subScenario->setCaption(Vb::textForm(pvRows(kCaptionColumn, row)));
                // The kept maximum only grows here, across every row this collection has added.
                m_lenOfMaxCaption = qMax(m_lenOfMaxCaption, subScenario->LenOfCaption());
                subScenario->setDescription(Vb::textForm(pvRows(kTextColumn, row)));
                // Only the first row added by this call is selected.
                subScenario->setSelected(first);
                first = false;
                // Added after every field is set, so an item built from a failing row never enters
                // the collection.
                m_col.items().Add(subScenario, subScenario->Caption());
            }
            return enuSUCCESS;
        },
        enuFAILURE);
}

void CSubScenarios::IsInitialized()
{
    if (!m_initialized)
        raiseNotInitialized(m_err, kClass);
}
