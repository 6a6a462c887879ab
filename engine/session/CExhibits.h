#pragma once

#include "CError.h"
#include "EngineTypes.h"
#include "ObjectCollection.h"
#include "TableArray.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <vector>

class CExhibit;
class CFileAccess;
class CXMLParser;

// The exhibit tabs of one case study, in document order, keyed by caption; each names one
// picture in the test's picture folder.
class CExhibits {
public:
    CExhibits();
    ~CExhibits();
    CExhibits(const CExhibits&) = delete;
    CExhibits& operator=(const CExhibits&) = delete;

    // By 1-based position (a number) or by caption (a text, letter case ignored); nullptr after a
    // logged failure.
    std::shared_ptr<CExhibit> Item(const QVariant& vntIndexKey,
                                   const QString& psParent = QString());
    // No guard; fails once Clear has released the collection.
    int32_t Count() const;
    // Releases the collection for good: every later member that uses it fails.
    void Clear(const QString& psParent = QString());
    // The exhibits in collection order.
    std::vector<std::shared_ptr<CExhibit>> NewEnum() const;
    // True when some exhibit's Key equals pvKey exactly (letter case counts).
    bool ItemExists(const QVariant& pvKey, const QString& psParent = QString());

    // Engine-internal: binds the collection to the test's data access and shared parser.
    void Initialize(std::shared_ptr<CFileAccess> poDataAccess, const QString& psErrorKey,
                    std::shared_ptr<CXMLParser> poXMLParser, const QString& psParent = QString());
    // Engine-internal: parses the case-study XML and adds one exhibit per picture; enuFAILURE
    // after a logged failure.
    ReturnType FillCollection(const QString& psXML, const QString& psParent = QString());

private:
    void IsInitialized();
    void FillProperties(const TableArray& rows);

    CError m_err;
    ObjectCollection<CExhibit> m_col;
    std::shared_ptr<CFileAccess> m_dataAccess;
    std::shared_ptr<CXMLParser> m_parser;
    QString m_errorKey;
    bool m_initialized = false;
};
