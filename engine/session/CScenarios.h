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

class CFileAccess;
class CScenario;
class CXMLParser;

// The scenario tabs of one case study, in document order, keyed by caption. Each run of
// consecutive sub-scenario rows under one scenario caption becomes one scenario.
class CScenarios {
public:
    CScenarios();
    ~CScenarios();
    CScenarios(const CScenarios&) = delete;
    CScenarios& operator=(const CScenarios&) = delete;

    // No guard; fails once Clear has released the collection.
    int32_t Count() const;
    // By 1-based position (a number) or by caption (a text, letter case ignored); nullptr after a
    // logged failure.
    std::shared_ptr<CScenario> Item(const QVariant& vntIndexKey,
                                    const QString& psParent = QString());
    // The scenarios in collection order.
    std::vector<std::shared_ptr<CScenario>> NewEnum() const;
    void Initialize(std::shared_ptr<CFileAccess> poDataAccess, const QString& psErrorKey,
                    std::shared_ptr<CXMLParser> poXMLParser, const QString& psParent = QString());
    // No initialised guard.
    void Remove(const QVariant& vntIndexKey, const QString& psParent = QString());
    // Releases the collection for good: every later member that uses it fails.
    void Clear(const QString& psParent = QString());

    // Engine-internal: parses the case-study XML and builds the scenarios with their
    // sub-scenarios; enuFAILURE after a logged failure.
    ReturnType FillCollection(const QString& psXML, const QString& psParent = QString());

private:
    void IsInitialized();
    void FillProperties(const TableArray& rows);

    CError m_err;
    ObjectCollection<CScenario> m_col;
    std::shared_ptr<CFileAccess> m_dataAccess;
    std::shared_ptr<CXMLParser> m_parser;
    QString m_errorKey;
    bool m_initialized = false;
};
