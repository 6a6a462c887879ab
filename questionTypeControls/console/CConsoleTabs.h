#pragma once

#include "CConsoleTab.h"
#include "KeyedList.h"

#include <memory>

namespace Console {

// The tabs of the dialog in display order, keyed by caption without regard to case.
class CConsoleTabs {
public:
    static const QString kDuplicateMessage;

    // Tabs in one row of the tab strip; 0 when the XML gave none.
    int32_t TabsPerRow = 0;

    // Adds the tab; a caption already there is refused: blnFailureInd becomes true and the
    // collection stays as it was.
    void Add(const std::shared_ptr<CConsoleTab>& objConsoleTab, bool& blnFailureInd);
    int Count() const { return m_tabs.Count(); }
    // The tab at the 1-based position, or nullptr when there is none.
    CConsoleTab* Item(int position);
    const CConsoleTab& at(int position) const { return *m_tabs.at(position); }

    auto begin() const { return m_tabs.begin(); }
    auto end() const { return m_tabs.end(); }

private:
    KeyedList<std::shared_ptr<CConsoleTab>> m_tabs;
};

} // namespace Console
