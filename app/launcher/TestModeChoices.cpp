#include "TestModeChoices.h"

#include "engine/common/CCommon.h"
#include "engine/common/EngineTypes.h"
#include "engine/session/CCaseStudys.h"
#include "engine/session/CObjective.h"
#include "engine/session/CObjectives.h"
#include "engine/session/CTest.h"

#include "AppError.h"
#include "ObjectRef.h"
#include "VbConvert.h"
#include "WidgetListControl.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <algorithm>

namespace app::TestModeChoices {

void ShowPermittedModes(const QString& psPermittedModes, const std::shared_ptr<CTest>& poTest,
                        QTabWidget& poStrip, const QString& psAdaptiveCaption,
                        const std::function<void(const QString&)>& poRemoveTab)
{
    const int32_t caseStudies = objectRef(poTest).CaseStudys()->Count();
    const auto permits = [&](char digit) { return psPermittedModes.contains(QChar(digit)); };
    if (!permits('2'))
        poRemoveTab(QStringLiteral("C&ertification Mode"));
    if (!permits('3'))
        poRemoveTab(QStringLiteral("C&ustom Mode"));
    if (!permits('1'))
        poRemoveTab(QStringLiteral("&Study Mode"));
    // An adaptive session cannot follow a case study's scenario.
    if (!permits('4') || caseStudies >= 1)
        poRemoveTab(psAdaptiveCaption);
    if (poStrip.count() == 0)
        RuntimeError::raise(RuntimeError::InvalidProcedureCall,
                            QStringLiteral("This test offers none of the testing modes."));
    poStrip.setCurrentIndex(0);
}

QVariant TimerLength(int16_t piTestingMode, const std::shared_ptr<CTest>& poTest,
                     const QLineEdit& poTimerLength)
{
    switch (piTestingMode) {
    case tstStudy:
        return QVariant(int16_t(0));
    case tstCert:
        return QVariant(objectRef(poTest).TimerLength());
    case tstCustom: {
        const QString text = poTimerLength.text();
        if (text.isEmpty())
            return QVariant(int16_t(0));
        return QVariant(std::min<int16_t>(Vb::toInt16(text), 500));
    }
    default:
        return QVariant();
    }
}

int16_t TimerMode(int16_t piTestingMode, const QComboBox& poTimerSettings)
{
    switch (piTestingMode) {
    case tstStudy:
        return timrOff;
    case tstCert:
        return timrGraphics;
    case tstCustom:
        return int16_t(poTimerSettings.currentData().toInt());
    default:
        return 0;
    }
}

int16_t DisplayAnswerMode(int16_t piTestingMode, const QComboBox& poAnswers)
{
    switch (piTestingMode) {
    case tstStudy:
        return ansrWhenPrompted;
    case tstCert:
        return ansrWhenComplete;
    case tstCustom:
        return int16_t(poAnswers.currentData().toInt());
    default:
        return 0;
    }
}

QVariantList ObjectiveIds(int16_t piTestingMode, const std::shared_ptr<CTest>& poTest,
                          QListWidget& poObjectives, CCommon& poCommon)
{
    QVariantList ids{QVariant()};
    if (piTestingMode == tstStudy || piTestingMode == tstCert) {
        CObjectives& objectives = *objectRef(poTest).Objectives();
        for (int32_t position = 1; position <= objectives.Count(); ++position)
            ids.append(objectives.Item(position, QString())->ObjectiveID());
        return ids;
    }
    for (int row = 0; row < poObjectives.count(); ++row) {
        if (poObjectives.item(row)->checkState() != Qt::Checked)
            continue;
        poObjectives.setCurrentRow(row);
        ids.append(poCommon.FindStringIDFromListIndex(WidgetListControl(poObjectives)));
    }
    return ids;
}

} // namespace app::TestModeChoices
