#pragma once

#include "CConsoleTab.h"
#include "DuplicateNotice.h"
#include "KeyedList.h"

#include <QVariant>
#include <memory>

namespace Console {

// The tabs of the dialog in display order, keyed by caption without regard to case.
class CConsoleTabs {
public:
    static const QString kDuplicateMessage;
    static const QString kSameCaptionMessage;

    // Tabs in one row of the tab strip; 0 when the XML gave none.
    int32_t TabsPerRow = 0;

    // Adds the tab; a caption already there is refused: blnFailureInd becomes true, the
    // collection stays as it was and kDuplicateMessage is told as pNotice says.
    void Add(const std::shared_ptr<CConsoleTab>& objConsoleTab, bool& blnFailureInd,
             DuplicateNotice pNotice = DuplicateNotice::ShownByAdd);
    // Removes the tab under its caption or at its 1-based position; one that is not there is
    // passed over.
    void Remove(const QVariant& vntIndexKey);
    // Gives the tab strOldTabCaption the caption strNewTabCaption in the same place. A caption
    // another tab has (any letter case) is refused with kSameCaptionMessage, and a tab that is not
    // there has nothing to rename: blnFailureInd then becomes true and nothing changes.
    void UpdateCaption(const QString& strOldTabCaption, const QString& strNewTabCaption,
                       bool& blnFailureInd);
    // Moves a tab in front of, respectively behind, another one; nothing moves when either is not
    // there or both are the same.
    void moveLeft(const QString& strTabCaption, const QString& strLeftTabCaption);
    void moveRight(const QString& strTabCaption, const QString& strRightTabCaption);
    bool TabAlreadyExists(const QString& strCaption) const;
    int Count() const { return m_tabs.Count(); }
    // The tab at the 1-based position, or nullptr when there is none.
    CConsoleTab* Item(int position);
    const CConsoleTab& at(int position) const { return *m_tabs.at(position); }

    auto begin() const { return m_tabs.begin(); }
    auto end() const { return m_tabs.end(); }

private:
    // The 1-based position of the tab under a caption, 0 when there is none.
    int positionOf(const QString& caption);
    // Puts the tab at position from just in front of the one at position to.
    void moveInFront(int from, int to);

    KeyedList<std::shared_ptr<CConsoleTab>> m_tabs;
};

} // namespace Console
