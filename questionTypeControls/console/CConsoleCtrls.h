#pragma once

#include "CConsoleCtrl.h"
#include "DuplicateNotice.h"
#include "KeyedList.h"

#include <QVariant>
#include <memory>

namespace Console {

// The simulated controls of one tab in document order, keyed by name without regard to case.
class CConsoleCtrls {
public:
    static const QString kDuplicateMessage;

    // Adds the control; a name already there is refused: blnFailureInd becomes true, the
    // collection stays as it was and kDuplicateMessage is told as pNotice says.
    void Add(const std::shared_ptr<CConsoleCtrl>& objConsoleCtrl, bool& blnFailureInd,
             DuplicateNotice pNotice = DuplicateNotice::ShownByAdd);
    // Removes the control under its name or at its 1-based position; one that is not there is
    // passed over.
    void Remove(const QVariant& vntIndexKey);
    int Count() const { return m_ctrls.Count(); }
    const CConsoleCtrl& Item(int position) const { return *m_ctrls.at(position); }
    bool ContainsOptionButtonCtrls() const;
    // Whether one button reads "Apply" and one "OK" (whole captions, any letter case).
    bool ContainsMaxButtonCtrls() const;
    bool ContainsButtonCtrls() const;
    // Clears the default flag, respectively the answer flag, of every option button.
    void ResetOptionButtonDefaults();
    void ResetOptionButtonAnswers();

    auto begin() const { return m_ctrls.begin(); }
    auto end() const { return m_ctrls.end(); }

private:
    KeyedList<std::shared_ptr<CConsoleCtrl>> m_ctrls;
};

} // namespace Console
