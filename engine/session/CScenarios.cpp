/*
 * Builds the scenario tabs of a case study. Initialize binds the data access, error key and XML
 * parser. FillCollection has the parser turn the case-study XML into rows, and FillProperties
 * starts one CScenario at each change of caption in column 1. Each new scenario hands the same
 * rows, its caption and its start row to its own CSubScenarios, which reads the run of rows.
 * Children get the caller marker as parent, so their failures raise into the enclosing trap.
 */
#include "CScenarios.h"

#include "CScenario.h"
#include "CSubScenarios.h"
#include "CXMLParser.h"
#include "ObjectRef.h"
#include "Trap.h"
#include "VbConvert.h"

namespace {
const QString kClass = QStringLiteral("CScenarios");
// The column of the parsed rows that holds the scenario caption; the sub-scenario collection reads
// the same column to know where a run ends.
constexpr int kScenarioCaptionColumn = 1;
} // namespace

CScenarios::CScenarios() = default;

CScenarios::~CScenarios() = default;

int32_t CScenarios::Count() const
{
    return m_col.Count();
}

std::shared_ptr<CScenario> CScenarios::Item(const QVariant& vntIndexKey, const QString& psParent)
{
    return raiseOrLog(m_err, psParent, {kClass, QStringLiteral("Item"), m_errorKey, false}, [&] {
        IsInitialized();
        return m_col.items().Item(vntIndexKey);
    });
}

std::vector<std::shared_ptr<CScenario>> CScenarios::NewEnum() const
{
    return m_col.NewEnum();
}

void CScenarios::Initialize(std::shared_ptr<CFileAccess> poDataAccess, const QString& psErrorKey,
                            std::shared_ptr<CXMLParser> poXMLParser, const QString& psParent)
{
    raiseOrLog(m_err, psParent, {kClass, QStringLiteral("Initialize"), psErrorKey, true}, [&] {
        m_dataAccess = std::move(poDataAccess);
        m_errorKey = psErrorKey;
        m_parser = std::move(poXMLParser);
        m_initialized = true;
    });
}

void CScenarios::Remove(const QVariant& vntIndexKey, const QString& psParent)
{
    raiseOrLog(m_err, psParent, {kClass, QStringLiteral("Remove"), m_errorKey, false},
               [&] { m_col.items().Remove(vntIndexKey); });
}

void CScenarios::Clear(const QString& psParent)
{
    raiseOrLog(m_err, psParent, {kClass, QStringLiteral("Clear"), m_errorKey, false}, [&] {
        IsInitialized();
        m_col.drop();
    });
}

ReturnType CScenarios::FillCollection(const QString& psXML, const QString& psParent)
{
    return raiseOrLog(
        m_err, psParent, {kClass, QStringLiteral("FillCollection"), m_errorKey, true},
        [&] {
            IsInitialized();
            TableArray rows;
            // enuScenario picks the scenario form of the parse. The rows come back through the
            // reference argument.
            objectRef(m_parser).ParseXMLCaseStudy(psXML, rows, enuScenario);
            FillProperties(rows);
            return enuSUCCESS;
        },
        enuFAILURE);
}

// Each run of consecutive rows under one caption is one scenario; its sub-scenarios take the rows
// of the run, so the rows after the first of a run are passed over here.
void CScenarios::FillProperties(const TableArray& rows)
{
    wrapErrors(m_err, kClass, QStringLiteral("FillProperties"), [&] {
        QString previousCaption;
        // The row count must fit in 16 bits, and the same bound limits the start row handed to
        // each sub-scenario fill.
        const int16_t lastRow = Vb::checkedInt16(rows.upperBound(2));
        for (int row = 1; row <= lastRow; ++row) {
            // The caption is compared in its text form, exactly. Captions A, A, B give scenario A
            // from row 1 with two sub-scenarios and scenario B from row 3 with one.
            const QString caption = Vb::textForm(rows(kScenarioCaptionColumn, row));
            if (caption == previousCaption)
                continue;
            auto scenario = std::make_shared<CScenario>();
            scenario->Initialize(m_dataAccess, m_errorKey, kProgramCallerMarker);
            // Updated only when a scenario starts, so the following rows are compared with the
            // caption of the run they may continue.
            previousCaption = caption;
            scenario->setCaption(caption);
            const auto subScenarios = scenario->SubScenarios();
            subScenarios->Initialize(m_dataAccess, m_errorKey, kProgramCallerMarker);
            // The sub-scenarios read forward from this row while column 1 still equals the
            // caption, which covers the rows this loop passes over.
            subScenarios->FillCollection(rows, caption, int16_t(row), kProgramCallerMarker);
            // Added last, so a scenario whose sub-scenario fill raised is not put into the
            // collection.
            m_col.items().Add(scenario, caption);
        }
    });
}

void CScenarios::IsInitialized()
{
    if (!m_initialized)
        raiseNotInitialized(m_err, kClass);
}
