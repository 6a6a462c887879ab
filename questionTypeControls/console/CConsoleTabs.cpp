#include "CConsoleTabs.h"

namespace Console {

const QString CConsoleTabs::kDuplicateMessage =
    QStringLiteral("A tab with the same name already exists in the tab collection.");

void CConsoleTabs::Add(const std::shared_ptr<CConsoleTab>& objConsoleTab, bool& blnFailureInd)
{
    blnFailureInd = m_tabs.Exists(objConsoleTab->Caption);
    if (!blnFailureInd)
        m_tabs.Add(objConsoleTab, objConsoleTab->Caption);
}

CConsoleTab* CConsoleTabs::Item(int position)
{
    if (position < 1 || position > m_tabs.Count())
        return nullptr;
    return m_tabs.at(position).get();
}

} // namespace Console
