/*
 * Loads a test content file into a CTest and serves the test's basic properties. Initialize must
 * succeed first: it creates the file access and binds the test record, and most other members
 * check that through IsInitialized. The private retrieve method serves Retrieve, RetrieveTestOnly
 * and RetrieveTestArr. It opens the file, may refuse an incomplete one, reads the header into the
 * properties or into a summary list, may load objectives and case studies, and then closes the
 * file on every path. Failures go through raiseOrLog under a TrapSite built from m_errorKey.
 * Refusals are kept in an optional during the guarded block and reported afterwards through
 * refuse, so they reach the caller as one sentence rather than as a wrapped engine failure.
 */
#include "CTest.h"

#include "CAdaptiveTest.h"
#include "CCaseStudys.h"
#include "CFileAccess.h"
#include "CObjectives.h"
#include "CQuestions.h"
#include "CRecommendations.h"
#include "CReferenceProducts.h"
#include "CTestRecord.h"
#include "Common.h"
#include "ErrorCodes.h"
#include "LearningPlanBuilder.h"
#include "ObjectRef.h"
#include "StudyReferences.h"
#include "TestHeaderRow.h"
#include "TextFormFault.h"
#include "Trap.h"
#include "VbConvert.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

// The class name given to every error site and refusal source built here.
const QString kClass = QStringLiteral("CTest");
// The header row has at least this many columns; a shorter one is no header.
constexpr int kHeaderColumns = 20;
// The columns newer files add; a header that stops short of them takes the defaults that the
// store gives the old 20-column headers.
constexpr int kPermittedModesColumn = 22;
constexpr int kEmailCommentsToColumn = 23;
// Taken as PermittedModes when the header stops before column 22.
const QString kDefaultPermittedModes = QStringLiteral("1,2,3");
// The last index of the RetrieveTestArr summary, so that list holds 27 entries, 0 to 26.
constexpr int kTestSummaryLast = 26;
// Minutes of the timer per free question.
constexpr double kMinutesPerFreeQuestion = 1.5;

// Narrows a header value to float. A finite value beyond the float range raises Overflow: 1e39
// raises, while 2.5 becomes 2.5f. Infinities and NaN are not finite, so they pass through to the
// cast unchanged.
float singlePrecision(const QVariant& value)
{
    const double number = Vb::toDouble(value);
    if (std::isfinite(number) && std::fabs(number) > std::numeric_limits<float>::max())
        RuntimeError::raise(RuntimeError::Overflow);
    return float(number);
}

// Why a test file cannot be sat, in one sentence, or empty text for a file that can be.
QString contentRefusal(CFileAccess& access)
{
    // The form fault is checked first and the incomplete content second, so only the first fault
    // found is reported.
    const QString file = QStringLiteral("The test file ") + access.FileName();
    if (const QString form = TextFormFault(access.FileName()); !form.isEmpty())
        return file + QStringLiteral(" cannot be opened: ") + form + u'.';
    if (const QString missing = access.IncompleteContent(); !missing.isEmpty())
        return file + QStringLiteral(" is incomplete: ") + missing + u'.';
    return QString();
}

} // namespace

// The collections and the test record are created here, so their accessors return objects before
// any load. m_dataAccess stays null until Initialize, and m_adaptiveTest is not created here.
CTest::CTest()
    : m_testRecord(std::make_shared<CTestRecord>()), m_objectives(std::make_shared<CObjectives>()),
      m_questions(std::make_shared<CQuestions>()), m_caseStudys(std::make_shared<CCaseStudys>()),
      m_referenceProducts(std::make_shared<CReferenceProducts>()),
      m_recommendations(std::make_shared<CRecommendations>())
{
}

CTest::~CTest() = default;

void CTest::setGraphicsInline(const QString& value)
{
    m_graphicsInline = Vb::toBool(value);
}

QString CTest::GraphicsInline() const
{
    return Vb::boolText(m_graphicsInline);
}

QString CTest::TestFileName(const QString& psParent)
{
    // The site is not severe, so a failure logged here costs only the file name, which comes back
    // as empty text.
    return raiseOrLog(m_err, psParent, site(QStringLiteral("TestFileName"), false), [&] {
        IsInitialized();
        return objectRef(m_dataAccess).FileName();
    });
}

QString CTest::About() const
{
    return QStringLiteral("%1 assessment engine: test sessions, scoring and history")
        .arg(kApplicationTitle);
}

ReturnType CTest::Initialize(const QString& psConnectStr, const QString& psErrorKey,
                             const QVariant& pvDSNType, const QString& psParent)
{
    // The site is built from psErrorKey directly rather than through site(), because m_errorKey is
    // only set once this call succeeds.
    return raiseOrLog(
        m_err, psParent, {kClass, QStringLiteral("Initialize"), psErrorKey, true},
        [&] {
            // Any failure clears m_initialized, even on an object that an earlier call had
            // initialized. Its access object may already have been replaced by then.
            try {
                // Each call creates a new access object, and the old one is released once nothing
                // else shares it.
                m_dataAccess = std::make_shared<CFileAccess>();
                m_dataAccess->Initialize(psConnectStr, enuOpen);
                m_testRecord->Initialize(psConnectStr, pvDSNType, enuTestHistory);
                m_dsnType = Vb::toInt32(pvDSNType);
                m_errorKey = psErrorKey;
                m_initialized = true;
                return enuSUCCESS;
            } catch (...) {
                m_initialized = false;
                throw;
            }
        },
        enuFAILURE);
}

QString CTest::GetGraphicsLocation(const QString& psParent)
{
    // The location is stored back with its end slash, so GraphicsLocation also ends in one after
    // this call. For example, "pics" becomes "pics/".
    return raiseOrLog(m_err, psParent, site(QStringLiteral("GetGraphicsLocation"), false), [&] {
        IsInitialized();
        if (m_graphicsLocation.isEmpty())
            return QString();
        QString location = m_graphicsLocation;
        Common::AddEndSlash(location);
        m_graphicsLocation = location;
        return location;
    });
}

ReturnType CTest::GetReferences(const QVariant& pvID, const QString& psType,
                                QVariant& pvReferenceArray, const QString& psPublisher,
                                const QString& psParent)
{
    return raiseOrLog(
        m_err, psParent, site(QStringLiteral("GetReferences"), false),
        [&] {
            IsInitialized();
            // The references are looked up under the loaded test's m_id together with the given
            // question or objective ID.
            pvReferenceArray = StudyReferences::fullReferencesArray(
                m_dataAccess, m_id, pvID, psType, psPublisher, m_errorKey);
            return enuSUCCESS;
        },
        enuFAILURE);
}

ReturnType CTest::Retrieve(const QVariant& plTestID, const QVariant& pbFreeTest,
                           const QString& psParent)
{
    // The full load: the content check, the header into the properties, then objectives and case
    // studies.
    return retrieve(QStringLiteral("Retrieve"), plTestID, pbFreeTest, psParent, true, nullptr);
}

void CTest::RetrieveReferenceProducts(const QString& psParent)
{
    const QString procedure = QStringLiteral("RetrieveReferenceProducts");
    // The refusal is kept out of the guarded block so that raiseOrLog treats the call as finished;
    // it is reported after that block.
    std::optional<AppError> refusal;
    raiseOrLog(m_err, psParent, site(procedure, true), [&] {
        m_referenceProducts->Initialize(m_dataAccess);
        // Only a failure for which the products name an unreadable number becomes a refusal. Any
        // other failure is rethrown and handled as an engine failure.
        try {
            m_referenceProducts->Retrieve(m_id);
        } catch (...) {
            const QString unreadable = m_referenceProducts->UnreadableNumber();
            if (unreadable.isEmpty())
                throw;
            refusal =
                AppError(errInvalidField, kClass + u'.' + procedure,
                         QStringLiteral("The test file ") + objectRef(m_dataAccess).FileName() +
                             QStringLiteral(" cannot be opened: ") + unreadable + u'.');
        }
    });
    if (refusal)
        refuse(*refusal, psParent, procedure);
}

void CTest::RetrieveRecomendations(const QVariant& pvResellerID)
{
    wrapErrors(m_err, kClass, QStringLiteral("RetrieveRecomendations"), [&] {
        m_recommendations->Initialize(m_dataAccess);
        m_recommendations->Retrieve(m_id, pvResellerID);
    });
}

ReturnType CTest::RetrieveTestOnly(const QVariant& plTestID, const QVariant& pbFreeTest,
                                   const QString& psParent)
{
    // Without the content check, a damaged header with 21 to 23 columns is read here with the
    // store's defaults.
    return retrieve(QStringLiteral("RetrieveTestOnly"), plTestID, pbFreeTest, psParent, false,
                    nullptr);
}

ReturnType CTest::RetrieveTestArr(const QVariant& plTestID, const QVariant& pbFreeTest,
                                  QVariantList& pvTestArr, const QString& psParent)
{
    // Reads only the header row, into the summary list. The properties and the collections keep
    // whatever an earlier load left.
    return retrieve(QStringLiteral("RetrieveTestArr"), plTestID, pbFreeTest, psParent, false,
                    &pvTestArr);
}

ReturnType CTest::GetLearningPlan(QVariant& pvLearningPlanArray, const QString& psParent)
{
    return raiseOrLog(
        m_err, psParent, site(QStringLiteral("GetLearningPlan"), true),
        [&] {
            IsInitialized();
            // A failure of the objective scores is logged there; the plan then has no rows.
            TableArray scoreByObjective;
            GetScoreByObjective(scoreByObjective);
            // The plan is built from the per-objective scores and the session's question set.
            pvLearningPlanArray = LearningPlanBuilder(LearningPlanLinks::fromUserSettings())
                                      .Build(scoreByObjective, objectRef(m_questions).NewEnum());
            return enuSUCCESS;
        },
        enuFAILURE);
}

void CTest::IsInitialized()
{
    if (!m_initialized)
        raiseNotInitialized(m_err, kClass);
}

void CTest::IsRetrieved()
{
    if (!m_retrieved)
        m_err.RaiseError(AppError(0, QString(), QStringLiteral("Object not retrieved.")), kClass,
                         QStringLiteral("IsRetrieved"));
}

void CTest::FillProperties(const TableArray& header, const QVariant& pbFreeTest)
{
    wrapErrors(m_err, kClass, QStringLiteral("FillProperties"), [&] {
        // The upper bound of the first dimension is the header's column count. A header with fewer
        // than 20 columns returns at once, and every property keeps its earlier value.
        const int columns = header.upperBound(1);
        if (columns < kHeaderColumns)
            return;
        const TestHeaderRow row(m_err, header);
        m_id = row.value(2, "ID", Vb::toInt32);
        m_name = row.value(3, "Name", Vb::textForm);
        m_randomizeQuestions = row.value(4, "RandomizeQuestions", Vb::toBool);
        m_version = row.value(6, "Version", singlePrecision);
        m_versionUpdate = row.value(7, "VersionUpdate", Vb::textForm);
        m_description = row.value(8, "Description", Vb::textForm);
        m_vendorTest = row.value(9, "VendorTest", Vb::textForm);
        m_graphicsLocation = row.value(11, "GraphicsLocation", Vb::textForm);
        m_betaTest = row.value(14, "BetaTest", Vb::toBool);
        m_freeTest = Vb::toBool(pbFreeTest);
        // For a free test, the header's timer length and default question count are ignored. With
        // 10 free questions the timer is 10 × 1.5 = 15 minutes.
        if (m_freeTest) {
            m_defaultQuestions = objectRef(m_dataAccess).GetNumberofFreeQuestions(m_id);
            m_timerLength = Vb::toInt16(m_defaultQuestions * kMinutesPerFreeQuestion);
        } else {
            m_timerLength = row.value(15, "TimerLength", Vb::toInt16);
            m_defaultQuestions = row.value(16, "DefaultQuestions", Vb::toInt16);
        }
        m_passingScore = row.value(17, "PassingScore", Vb::toInt16);
        // The older 20-column header stops before these; it reads as the store's defaults. One of
        // 21 to 23 columns is damaged: a load for a session refuses it, and only the header read
        // alone (RetrieveTestOnly) takes the defaults for it.
        m_permittedModes = columns >= kPermittedModesColumn
                               ? row.value(kPermittedModesColumn, "PermittedModes", Vb::textForm)
                               : kDefaultPermittedModes;
        m_emailCommentsTo = columns >= kEmailCommentsToColumn
                                ? row.value(kEmailCommentsToColumn, "EmailCommentsTo", Vb::textForm)
                                : QString();
        // The question total is the next free QUESTIONS key less one, so a next key of 41 gives 40
        // questions.
        m_totalQuestions = Vb::checkedInt16(
            int32_t(objectRef(m_dataAccess).GetNextAvailableKey(QStringLiteral("QUESTIONS"))) - 1);
        m_xmlContentTypes = objectRef(m_dataAccess).GetTestXMLContentTypes(m_id);
    });
}

void CTest::FillTestArr(const TableArray& header, QVariantList& pvTestArr)
{
    wrapErrors(m_err, kClass, QStringLiteral("FillTestArr"), [&] {
        // A short header leaves pvTestArr exactly as the caller passed it.
        if (header.upperBound(1) < kHeaderColumns)
            return;
        // Every entry except 2, 3 and 9 stays an empty QVariant. Each copied value comes from row
        // 1 of the header at the same column number.
        QVariantList summary(kTestSummaryLast + 1);
        for (const int column : {2, 3, 9})
            summary[column] = header(column, 1);
        pvTestArr = std::move(summary);
    });
}

TrapSite CTest::site(const QString& procedure, bool severe) const
{
    // Uses the error key that Initialize stored, so a call made before Initialize carries an empty
    // key.
    return {kClass, procedure, m_errorKey, severe};
}

ReturnType CTest::retrieve(const QString& procedure, const QVariant& plTestID,
                           const QVariant& pbFreeTest, const QString& psParent,
                           bool withCollections, QVariantList* testArr)
{
    std::optional<AppError> refusal;
    const ReturnType result = raiseOrLog(
        m_err, psParent, site(procedure, true),
        [&] {
            IsInitialized();
            try {
                CFileAccess& access = objectRef(m_dataAccess);
                // Every exit closes this connection: the refusal path just below, the normal path
                // after loading, and closeAfterFailure for any exception.
                access.OpenDBConnection(QStringLiteral("READ"));
                // A file saved in a form the format does not read, cut short or damaged is told
                // as such before anything reads what it lacks, its header included. The check keeps
                // the sections it reads, for the properties and the collections after it.
                if (withCollections) {
                    const QString refused = contentRefusal(access);
                    if (!refused.isEmpty()) {
                        refusal = AppError(errInvalidField, kClass + u'.' + procedure, refused);
                        access.CloseDBConnection();
                        // A refused file leaves m_retrieved as it was. The lambda's failure value
                        // becomes the result, and the refusal is reported once raiseOrLog has
                        // returned.
                        return enuFAILURE;
                    }
                }
                // The test list wants the header alone, not the whole of a large file.
                const TableArray header = testArr ? access.RetrieveTestHeader(Vb::toInt32(plTestID))
                                                  : access.RetrieveTest(Vb::toInt32(plTestID));
                if (testArr)
                    FillTestArr(header, *testArr);
                else
                    FillProperties(header, pbFreeTest);
                if (withCollections) {
                    m_objectives->Initialize(m_dataAccess, m_errorKey, kProgramCallerMarker);
                    // Objectives take the test ID as given, while case studies take it converted
                    // to a 32-bit integer.
                    m_objectives->Retrieve(plTestID, kProgramCallerMarker);
                    m_caseStudys->Initialize(m_dataAccess, m_errorKey, kProgramCallerMarker);
                    m_caseStudys->Retrieve(Vb::toInt32(plTestID), kProgramCallerMarker);
                }
                access.CloseDBConnection();
            } catch (...) {
                closeAfterFailure();
                throw;
            }
            // Set only once the connection has closed without error.
            m_retrieved = true;
            return enuSUCCESS;
        },
        enuFAILURE);
    // The refusal is reported here, outside the guarded block, so raiseOrLog never wraps it.
    if (refusal)
        refuse(*refusal, psParent, procedure);
    return result;
}

void CTest::refuse(const AppError& refusal, const QString& psParent, const QString& procedure)
{
    raiseOrLogRefusal(m_err, psParent, site(procedure, true), refusal);
}

void CTest::closeAfterFailure() noexcept
{
    // Does nothing when no access object exists. Any close failure is swallowed so that the
    // original exception is the one rethrown.
    try {
        if (m_dataAccess)
            m_dataAccess->CloseDBConnection();
    } catch (...) {
        // The failure that brought us here is the one to report.
    }
}
