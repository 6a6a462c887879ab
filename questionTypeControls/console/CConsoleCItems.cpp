/*
 * Keeps a console list's entries in a keyed list, refuses a second entry with the same value and
 * clears the selection flags in place.
 */
#include "CConsoleCItems.h"

#include "KeyedRemove.h"

namespace Console {

const QString CConsoleCItems::kDuplicateMessage =
    QStringLiteral("A item with the same name already exists in the console collection.");

void CConsoleCItems::Add(const CConsoleCItem& objConsoleCItem, bool& blnFailureInd,
                         DuplicateNotice pNotice)
{
    // The key is "!" and the value, the same form Remove takes by key: an entry "Red" is stored
    // under "!Red".
    const QString key = QStringLiteral("!") + objConsoleCItem.Value;
    blnFailureInd = m_items.Exists(key);
    if (blnFailureInd)
        TellDuplicate(kDuplicateMessage, pNotice);
    else
        m_items.Add(objConsoleCItem, key);
}

void CConsoleCItems::Remove(const QVariant& vntIndexKey)
{
    RemoveIfThere(m_items, vntIndexKey);
}

void CConsoleCItems::ResetAllAnswerSelections()
{
    // Iterating by reference changes the stored entries themselves.
    for (CConsoleCItem& item : m_items)
        item.IsSelectedInAnswer = false;
}

void CConsoleCItems::ResetAllDefaultSelections()
{
    for (CConsoleCItem& item : m_items)
        item.IsSelectedByDefault = false;
}

} // namespace Console
