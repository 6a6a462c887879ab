#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>

class CCommon;
class CTest;
class QComboBox;
class QLineEdit;
class QListWidget;
class QTabWidget;

// What both test-options windows share: the modes a test offers, and the session settings
// that a testing mode and the Custom page decide (Study and Certification fix them, Custom takes
// them from the page).
namespace app::TestModeChoices {

// Removes, through poRemoveTab, the page of each mode that the permitted-modes text leaves out
// (and the adaptive page, psAdaptiveCaption, for a test with case studies), then shows the
// first page left; a test that offers none fails.
void ShowPermittedModes(const QString& psPermittedModes, const std::shared_ptr<CTest>& poTest,
                        QTabWidget& poStrip, const QString& psAdaptiveCaption,
                        const std::function<void(const QString&)>& poRemoveTab);

// None for Study, the test's own for Certification, the Custom page's box for Custom (blank is
// none, more than 500 minutes is 500), and no value at all for Adaptive.
QVariant TimerLength(int16_t piTestingMode, const std::shared_ptr<CTest>& poTest,
                     const QLineEdit& poTimerLength);
int16_t TimerMode(int16_t piTestingMode, const QComboBox& poTimerSettings);
int16_t DisplayAnswerMode(int16_t piTestingMode, const QComboBox& poAnswers);
// The objective IDs after an empty first entry: every objective of the test for Study and
// Certification, otherwise the ticked rows of the Custom page's list (each made the current row
// in turn, as the ID lookup reads the current row).
QVariantList ObjectiveIds(int16_t piTestingMode, const std::shared_ptr<CTest>& poTest,
                          QListWidget& poObjectives, CCommon& poCommon);

} // namespace app::TestModeChoices
