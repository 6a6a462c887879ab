#pragma once

#include "Twips.h"

#include <QString>
#include <cstdint>
#include <functional>

class QRadioButton;
class QScrollBar;
class QWidget;

// Controls that both test-options windows build alike.
namespace app::TestOptionControls {

// The name of element piIndex of the control array psArray ("btnStartTest" and 1: "btnStartTest1").
QString ElementName(const char* psArray, int piIndex);

// The OK ("btnStartTest<mode>") and Cancel buttons of the page of testing mode piMode. Cancel of
// the Adaptive page is element 0 of its array, the others take their mode. Each reports its
// element index when clicked.
void MakeStartButtons(QWidget& poPage, int16_t piMode, const Twips::Rect& poOkPlace,
                      const Twips::Rect& poCancelPlace, const std::function<void(int)>& poStart,
                      const std::function<void(int)>& poCancel);

struct ObjectiveChoice {
    QRadioButton* all;
    QRadioButton* some;
};

// The choice between all of the test objectives ("OptObjectives0") and the ticked ones
// ("OptObjectives1"). The two make a group of their own, apart from any other option button of
// the page; each reports its index when it is chosen.
ObjectiveChoice MakeObjectiveChoice(QWidget& poPage, const Twips::Rect& poAllPlace,
                                    const QString& psAllCaption, const Twips::Rect& poSomePlace,
                                    const QString& psSomeCaption,
                                    const std::function<void(int)>& poChosen);

// Sets up the window's vertical scroll bar for the tab strip poStrip, both children of the same
// window panel: back at 0, along the panel's right edge, stepping 600 and 400 twips, reaching as
// far as the strip's lower part lies below the panel; shown only while the strip is higher than the
// panel.
void InitScrollBar(QScrollBar& poBar, const QWidget& poStrip);

} // namespace app::TestOptionControls
