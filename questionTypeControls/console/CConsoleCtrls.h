#pragma once

#include "CConsoleCtrl.h"
#include "KeyedList.h"

#include <memory>

namespace Console {

// The simulated controls of one tab in document order, keyed by name without regard to case.
class CConsoleCtrls {
public:
    static const QString kDuplicateMessage;

    // Adds the control; a name already there is refused: blnFailureInd becomes true and the
    // collection stays as it was.
    void Add(const std::shared_ptr<CConsoleCtrl>& objConsoleCtrl, bool& blnFailureInd);
    int Count() const { return m_ctrls.Count(); }
    const CConsoleCtrl& Item(int position) const { return *m_ctrls.at(position); }
    bool ContainsOptionButtonCtrls() const;

    auto begin() const { return m_ctrls.begin(); }
    auto end() const { return m_ctrls.end(); }

private:
    KeyedList<std::shared_ptr<CConsoleCtrl>> m_ctrls;
};

} // namespace Console
