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
class CSubScenario;

// The sub-scenarios of one scenario, keyed by caption. Exactly one of them is selected: the
// first after loading, then the one last chosen through Item. The length of the longest caption
// is kept from loading so that laying out the option buttons reads no item.
class CSubScenarios {
public:
    CSubScenarios();
    ~CSubScenarios();
    CSubScenarios(const CSubScenarios&) = delete;
    CSubScenarios& operator=(const CSubScenarios&) = delete;

    // No guard; fails once Clear has released the collection.
    int32_t Count() const;
    // By 1-based position (a number) or by caption (a text, letter case ignored); with
    // blnSetSelected the item found becomes the only selected one. Always raises.
    std::shared_ptr<CSubScenario> Item(const QVariant& vntIndexKey, bool blnSetSelected = false);
    // True when some item's Key equals pvKey exactly (letter case counts).
    bool ItemExists(const QVariant& pvKey, const QString& psParent = QString());
    // The sub-scenarios in collection order.
    std::vector<std::shared_ptr<CSubScenario>> NewEnum() const;
    // Binds the collection; nothing in it can fail.
    ReturnType Initialize(std::shared_ptr<CFileAccess> poDataAccess, const QString& psErrorKey,
                          const QString& psParent = QString());
    // Releases the collection for good; always raises.
    void Clear();
    // 1-based position of the first item whose Caption equals the text exactly; 0 for none.
    int16_t GetOrdinalPosition(const QString& psSubScenarioCaption);
    // The first selected item into poSubScenario (nullptr when none) and whether there was one.
    bool GetSelected(std::shared_ptr<CSubScenario>& poSubScenario,
                     const QString& psParent = QString());
    // The kept length of the longest caption; recounted from the items when forced.
    int32_t GetLenOfMaxCaption(bool pblnForceRecalculation, const QString& psParent = QString());

    // Engine-internal: adds one sub-scenario per row from piFirstRow on while column 1 is
    // psScenarioCaption (exactly); enuFAILURE after a logged failure.
    ReturnType FillCollection(const TableArray& pvRows, const QString& psScenarioCaption,
                              int16_t piFirstRow, const QString& psParent = QString());

private:
    void IsInitialized();

    CError m_err;
    ObjectCollection<CSubScenario> m_col;
    std::shared_ptr<CFileAccess> m_dataAccess;
    QString m_errorKey;
    int32_t m_lenOfMaxCaption = 0;
    bool m_initialized = false;
};
