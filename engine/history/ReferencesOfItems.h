#pragma once

#include "CFileAccess.h"
#include "CReference.h"
#include "KeyedList.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// The study references of many items of one type (a session's questions), read from the content
// file together instead of one item at a time. Every reference is built once, on first need, and
// shared by all the items that link to it; nothing changes a reference once built.
class ReferencesOfItems {
public:
    ReferencesOfItems(CFileAccess& access, const QStringList& psIDs, const QString& psType);

    // Adds the references of the item at that index of psIDs to list, as CReferences::Retrieve
    // adds them for that ID alone: in the same order, raising the same failure at the same point.
    void addTo(qsizetype item, KeyedList<std::shared_ptr<CReference>>& list) const;

private:
    CFileAccess::ReferencesOfEach m_read;
    // By row of m_read.rows, 1-based; empty until built.
    mutable std::vector<std::shared_ptr<CReference>> m_built;
};
