/*
 * Keeps the dialog's tabs keyed by caption and in display order. Renames and moves rewrite that
 * order through moveInFront, which gets its positions from positionOf. Both helpers work on
 * 1-based positions, and 0 means there is no such tab.
 */
#include "CConsoleTabs.h"

#include "KeyedRemove.h"
#include "MessageBox.h"

#include <vector>

namespace Console {

const QString CConsoleTabs::kDuplicateMessage =
    QStringLiteral("A tab with the same name already exists in the tab collection.");
const QString CConsoleTabs::kSameCaptionMessage =
    QStringLiteral("A tab with the same caption already exists.");

void CConsoleTabs::Add(const std::shared_ptr<CConsoleTab>& objConsoleTab, bool& blnFailureInd,
                       DuplicateNotice pNotice)
{
    blnFailureInd = m_tabs.Exists(objConsoleTab->Caption);
    if (blnFailureInd)
        TellDuplicate(kDuplicateMessage, pNotice);
    else
        m_tabs.Add(objConsoleTab, objConsoleTab->Caption);
}

void CConsoleTabs::Remove(const QVariant& vntIndexKey)
{
    RemoveIfThere(m_tabs, vntIndexKey);
}

void CConsoleTabs::UpdateCaption(const QString& strOldTabCaption, const QString& strNewTabCaption,
                                 bool& blnFailureInd)
{
    const int old = positionOf(strOldTabCaption);
    // An unknown old caption fails without a message; the box is shown only when the new caption
    // is already taken.
    blnFailureInd = old == 0 || m_tabs.Exists(strNewTabCaption);
    if (old != 0 && blnFailureInd)
        Service<MessageBox>::get().Show(kSameCaptionMessage, 0, QString());
    if (blnFailureInd)
        return;
    // Renaming re-keys the tab in three steps: it adds the tab again at the end, moves it in front
    // of the old entry and removes that entry. Renaming B to X in A, B, C goes A, B, C, X, then A,
    // X, B, C, then A, X, C.
    const std::shared_ptr<CConsoleTab> tab = m_tabs.at(old);
    m_tabs.Add(tab, strNewTabCaption);
    moveInFront(m_tabs.Count(), old);
    m_tabs.Remove(old + 1);
    tab->Caption = strNewTabCaption;
}

void CConsoleTabs::moveLeft(const QString& strTabCaption, const QString& strLeftTabCaption)
{
    const int from = positionOf(strTabCaption);
    const int to = positionOf(strLeftTabCaption);
    if (from != 0 && to != 0 && from != to)
        moveInFront(from, to);
}

void CConsoleTabs::moveRight(const QString& strTabCaption, const QString& strRightTabCaption)
{
    const int from = positionOf(strTabCaption);
    const int to = positionOf(strRightTabCaption);
    // to + 1 puts the tab just behind the other: moving A right of B in A, B, C builds the order
    // 2, 1, 3, giving B, A, C.
    if (from != 0 && to != 0 && from != to)
        moveInFront(from, to + 1);
}

bool CConsoleTabs::TabAlreadyExists(const QString& strCaption) const
{
    return m_tabs.Exists(strCaption);
}

int CConsoleTabs::positionOf(const QString& caption)
{
    const std::shared_ptr<CConsoleTab>* tab = m_tabs.find(caption);
    if (!tab)
        return 0;
    // The key lookup gives the tab; its position is then found by comparing pointers along the
    // list.
    for (int position = 1; position <= m_tabs.Count(); ++position)
        if (m_tabs.at(position) == *tab)
            return position;
    return 0;
}

void CConsoleTabs::moveInFront(int from, int to)
{
    // to may be one past the last position: the end.
    std::vector<int> order;
    order.reserve(size_t(m_tabs.Count()));
    // Running to Count + 1 lets to name the end. order holds the old positions in their new
    // sequence and skips from where it was.
    for (int position = 1; position <= m_tabs.Count() + 1; ++position) {
        if (position == to)
            order.push_back(from);
        if (position != from && position <= m_tabs.Count())
            order.push_back(position);
    }
    m_tabs.permute(order);
}

CConsoleTab* CConsoleTabs::Item(int position)
{
    if (position < 1 || position > m_tabs.Count())
        return nullptr;
    return m_tabs.at(position).get();
}

} // namespace Console
