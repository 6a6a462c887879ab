#pragma once

#include "CConsoleCItem.h"
#include "DuplicateNotice.h"
#include "KeyedList.h"

#include <QVariant>

namespace Console {

// The entries of one list in document order, keyed by "!" and the entry's value without regard to
// letter case.
class CConsoleCItems {
public:
    static const QString kDuplicateMessage;

    // Adds the entry; a value already there is refused: blnFailureInd becomes true, the list
    // stays as it was and kDuplicateMessage is told as pNotice says.
    void Add(const CConsoleCItem& objConsoleCItem, bool& blnFailureInd,
             DuplicateNotice pNotice = DuplicateNotice::ShownByAdd);
    // Removes the entry under its key ("!" and its value) or at its 1-based position; one that is
    // not there is passed over.
    void Remove(const QVariant& vntIndexKey);
    int Count() const { return m_items.Count(); }
    const CConsoleCItem& Item(int position) const { return m_items.at(position); }

    // Clears every entry's answer flag, respectively its default flag.
    void ResetAllAnswerSelections();
    void ResetAllDefaultSelections();

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    KeyedList<CConsoleCItem> m_items;
};

} // namespace Console
