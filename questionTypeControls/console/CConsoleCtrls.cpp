/*
 * Holds a tab's controls under their names and answers the questions asked about them: whether
 * there are option buttons, any buttons, or both an Apply and an OK button. The reset methods
 * change the shared control objects, so every holder of the same pointer sees the cleared flags.
 */
#include "CConsoleCtrls.h"

#include "KeyedRemove.h"

namespace Console {

const QString CConsoleCtrls::kDuplicateMessage =
    QStringLiteral("A control with the same name already exists in the console collection.");

void CConsoleCtrls::Add(const std::shared_ptr<CConsoleCtrl>& objConsoleCtrl, bool& blnFailureInd,
                        DuplicateNotice pNotice)
{
    // The name is checked before adding, so a refused control leaves the collection unchanged.
    blnFailureInd = m_ctrls.Exists(objConsoleCtrl->Name);
    if (blnFailureInd)
        TellDuplicate(kDuplicateMessage, pNotice);
    else
        m_ctrls.Add(objConsoleCtrl, objConsoleCtrl->Name);
}

void CConsoleCtrls::Remove(const QVariant& vntIndexKey)
{
    RemoveIfThere(m_ctrls, vntIndexKey);
}

bool CConsoleCtrls::ContainsOptionButtonCtrls() const
{
    for (const auto& ctrl : m_ctrls)
        if (ctrl->Is(QStringLiteral("RadioButton")))
            return true;
    return false;
}

bool CConsoleCtrls::ContainsMaxButtonCtrls() const
{
    // A button's text is its caption: the XML's text of a button goes there.
    bool apply = false;
    bool ok = false;
    // Both flags gather over all buttons. "Apply" and "OK" on two buttons give true, and "OK" with
    // "Cancel" gives false. Other kinds are skipped even when they carry those captions.
    for (const auto& ctrl : m_ctrls) {
        if (!ctrl->Is(QStringLiteral("Button")))
            continue;
        apply = apply || ctrl->Caption.compare(QStringLiteral("Apply"), Qt::CaseInsensitive) == 0;
        ok = ok || ctrl->Caption.compare(QStringLiteral("OK"), Qt::CaseInsensitive) == 0;
    }
    return apply && ok;
}

bool CConsoleCtrls::ContainsButtonCtrls() const
{
    for (const auto& ctrl : m_ctrls)
        if (ctrl->Is(QStringLiteral("Button")))
            return true;
    return false;
}

void CConsoleCtrls::ResetOptionButtonDefaults()
{
    for (const auto& ctrl : m_ctrls)
        if (ctrl->Is(QStringLiteral("RadioButton")))
            ctrl->IsSetByDefault = false;
}

void CConsoleCtrls::ResetOptionButtonAnswers()
{
    for (const auto& ctrl : m_ctrls)
        if (ctrl->Is(QStringLiteral("RadioButton")))
            ctrl->IsSetInAnswer = false;
}

} // namespace Console
