/*
 * Loads one test's question-to-case-study links into a keyed list, keyed by question ID and
 * holding the case-study ID. Initialize must come first: it binds the data access, and Retrieve
 * and Item check the initialised flag before touching the list. Item then answers by key or by
 * position.
 */
#include "CCaseStudyQuestionLinks.h"

#include "CFileAccess.h"
#include "ObjectRef.h"
#include "Trap.h"
#include "VbConvert.h"

namespace {
const QString kClass = QStringLiteral("CCaseStudyQuestionLinks");
constexpr int kQuestionIDColumn = 2;
constexpr int kCaseStudyIDColumn = 3;
} // namespace

CCaseStudyQuestionLinks::CCaseStudyQuestionLinks() = default;

CCaseStudyQuestionLinks::~CCaseStudyQuestionLinks() = default;

QVariant CCaseStudyQuestionLinks::Count() const
{
    return QVariant(int32_t(m_links.Count()));
}

std::vector<QString> CCaseStudyQuestionLinks::NewEnum() const
{
    std::vector<QString> caseStudyIDs;
    for (const QString& caseStudyID : m_links)
        caseStudyIDs.push_back(caseStudyID);
    return caseStudyIDs;
}

ReturnType CCaseStudyQuestionLinks::Initialize(std::shared_ptr<CFileAccess> poDataAccess,
                                               const QString& psErrorKey, const QString& psParent)
{
    return raiseOrLog(
        m_err, psParent, {kClass, QStringLiteral("Initialize"), psErrorKey, true},
        [&] {
            // Without a data access the links could never be read: better to fail here than
            // to report success and fail at Retrieve.
            objectRef(poDataAccess);
            // The fields change only after objectRef has passed, so a missing data access leaves
            // the flag false.
            m_dataAccess = std::move(poDataAccess);
            m_errorKey = psErrorKey;
            m_initialized = true;
            return enuSUCCESS;
        },
        enuFAILURE);
}

QString CCaseStudyQuestionLinks::Item(const QVariant& vntIndexKey)
{
    wrapErrors(m_err, kClass, QStringLiteral("Item"), [&] { IsInitialized(); });
    // A text looks the question ID up in the list; any other type is taken as a position.
    if (vntIndexKey.typeId() == QMetaType::QString) {
        const QString* caseStudyID = m_links.find(vntIndexKey.toString());
        return caseStudyID ? *caseStudyID : QString();
    }
    bool numeric = false;
    // Positions round half to even before the range check, so 2.5 selects row 2 and 3.5 selects
    // row 4; 0, values past Count and non-numeric variants give empty text.
    const double position = Vb::roundHalfEven(vntIndexKey.toDouble(&numeric));
    // Written so that a NaN is out of range too instead of reaching the cast.
    if (!numeric || !(position >= 1 && position <= m_links.Count()))
        return {};
    return m_links.at(int(position));
}

ReturnType CCaseStudyQuestionLinks::Retrieve(int32_t plTestID, const QString& psParent)
{
    return raiseOrLog(
        m_err, psParent, {kClass, QStringLiteral("Retrieve"), m_errorKey, true},
        [&] {
            IsInitialized();
            const TableArray rows = objectRef(m_dataAccess).RetrieveCaseStudyQuestionLink(plTestID);
            const int16_t lastRow = Vb::checkedInt16(rows.upperBound(2));
            // Rows are indexed column first and row second, from 1; the stored value is the
            // case-study ID from column 3, and its key is the question ID from column 2.
            for (int row = 1; row <= lastRow; ++row)
                m_links.Add(rows(kCaseStudyIDColumn, row).toString(),
                            rows(kQuestionIDColumn, row).toString());
            return enuSUCCESS;
        },
        enuFAILURE);
}

// Raises through m_err, so callers run it first inside raiseOrLog or wrapErrors, which handle the
// failure.
void CCaseStudyQuestionLinks::IsInitialized()
{
    if (!m_initialized)
        raiseNotInitialized(m_err, kClass);
}
