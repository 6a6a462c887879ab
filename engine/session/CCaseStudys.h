#pragma once

#include "CError.h"
#include "ObjectCollection.h"
#include "TableArray.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <vector>

class CCaseStudy;
class CFileAccess;
class CXMLParser;

// The case studies of one test, in the row order of the CaseStudies section, keyed by case-study
// ID. Loading parses each case study's XML at once into its scenarios and exhibits through one
// parser shared by the whole test. Members taking psParent raise their failures when it is the
// program's caller marker and log them otherwise.
class CCaseStudys {
public:
    CCaseStudys();
    ~CCaseStudys();
    CCaseStudys(const CCaseStudys&) = delete;
    CCaseStudys& operator=(const CCaseStudys&) = delete;

    // True once Retrieve has completed.
    bool IsRetrieved() const { return m_retrieved; }
    // No guard; fails once Clear has released the collection.
    int32_t Count() const;
    // By 1-based position (a number) or by case-study ID (a text, letter case ignored); nullptr
    // after a logged failure.
    std::shared_ptr<CCaseStudy> Item(const QVariant& vntIndexKey,
                                     const QString& psParent = QString());
    // True when some case study's Key equals pvKey exactly (letter case counts).
    bool ItemExists(const QVariant& pvKey, const QString& psParent = QString());
    // The case studies in collection order.
    std::vector<std::shared_ptr<CCaseStudy>> NewEnum() const;
    void Initialize(std::shared_ptr<CFileAccess> poDataAccess, const QString& psErrorKey,
                    const QString& psParent = QString());
    // Releases the collection for good: every later member that uses it fails.
    void Clear(const QString& psParent = QString());
    // Adds the test's case studies; the collection is not emptied first, so a second call fails
    // at its first row. A blank XML leaves that case study's scenarios and exhibits empty.
    void Retrieve(int32_t plTestID, const QString& psParent = QString());
    void Remove(const QVariant& vntIndexKey, const QString& psParent = QString());

private:
    void IsInitialized();
    std::shared_ptr<CCaseStudy> caseStudyOf(const TableArray& rows, int row,
                                            const QString& psParent);

    CError m_err;
    ObjectCollection<CCaseStudy> m_col;
    std::shared_ptr<CFileAccess> m_dataAccess;
    std::shared_ptr<CXMLParser> m_parser;
    QString m_errorKey;
    bool m_initialized = false;
    bool m_retrieved = false;
};
