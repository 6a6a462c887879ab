#include "CConsoleCtrls.h"

namespace Console {

const QString CConsoleCtrls::kDuplicateMessage =
    QStringLiteral("A control with the same name already exists in the console collection.");

void CConsoleCtrls::Add(const std::shared_ptr<CConsoleCtrl>& objConsoleCtrl, bool& blnFailureInd)
{
    blnFailureInd = m_ctrls.Exists(objConsoleCtrl->Name);
    if (!blnFailureInd)
        m_ctrls.Add(objConsoleCtrl, objConsoleCtrl->Name);
}

bool CConsoleCtrls::ContainsOptionButtonCtrls() const
{
    for (const auto& ctrl : m_ctrls)
        if (ctrl->Is(QStringLiteral("RadioButton")))
            return true;
    return false;
}

} // namespace Console
