/*
 * Builds the controls that both test-options windows create alike and connects them to the
 * window's callbacks. Each control is placed by a twips rectangle under an array-style name from
 * ElementName. Each click or choice becomes a callback with an element index. InitScrollBar sizes
 * the window's scroll bar from the heights of the panel and the tab strip, and shows or hides it.
 */
#include "TestOptionControls.h"

#include "engine/common/EngineTypes.h"

#include "Controls.h"

#include "VbConvert.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>

namespace app::TestOptionControls {

QString ElementName(const char* psArray, int piIndex)
{
    return QString::fromLatin1(psArray) + QString::number(piIndex);
}

void MakeStartButtons(QWidget& poPage, int16_t piMode, const Twips::Rect& poOkPlace,
                      const Twips::Rect& poCancelPlace, const std::function<void(int)>& poStart,
                      const std::function<void(int)>& poCancel)
{
    auto* ok = makeControl<QPushButton>(poPage, ElementName("btnStartTest", piMode), poOkPlace,
                                        QStringLiteral("O&K"));
    // The lambdas hold copies of the callbacks and the index, so they stay valid after this
    // function returns.
    QObject::connect(ok, &QPushButton::clicked, [poStart, piMode] { poStart(piMode); });
    // The Adaptive page's Cancel is therefore btnCancel0 and reports 0, while its OK uses the
    // Adaptive mode for both its name and its report.
    const int cancelAt = piMode == tstAdaptive ? 0 : piMode;
    auto* cancel = makeControl<QPushButton>(poPage, ElementName("btnCancel", cancelAt),
                                            poCancelPlace, QStringLiteral("&Cancel"));
    QObject::connect(cancel, &QPushButton::clicked, [poCancel, cancelAt] { poCancel(cancelAt); });
}

ObjectiveChoice MakeObjectiveChoice(QWidget& poPage, const Twips::Rect& poAllPlace,
                                    const QString& psAllCaption, const Twips::Rect& poSomePlace,
                                    const QString& psSomeCaption,
                                    const std::function<void(int)>& poChosen)
{
    const ObjectiveChoice choice{
        makeControl<QRadioButton>(poPage, QStringLiteral("OptObjectives0"), poAllPlace,
                                  psAllCaption),
        makeControl<QRadioButton>(poPage, QStringLiteral("OptObjectives1"), poSomePlace,
                                  psSomeCaption),
    };
    // The group is a child of the page, and it makes these two buttons exclusive of each other
    // only.
    auto* group = new QButtonGroup(&poPage);
    int index = 0;
    for (QRadioButton* option : {choice.all, choice.some}) {
        group->addButton(option);
        QObject::connect(option, &QRadioButton::toggled, [poChosen, index](bool on) {
            // toggled also fires for the button being turned off. Only the one turned on reports,
            // so each change gives a single call: 0 for all objectives, 1 for the ticked ones.
            if (on)
                poChosen(index);
        });
        ++index;
    }
    return choice;
}

void InitScrollBar(QScrollBar& poBar, const QWidget& poStrip)
{
    // The pages stand 400 twips below the strip's top.
    constexpr double kPageOffset = 400;
    const QWidget& panel = *poStrip.parentWidget();
    const double windowHeight = Twips::fromPixels(panel, panel.height());
    const double stripHeight = Twips::fromPixels(panel, poStrip.height());
    poBar.setValue(0);
    // The bar sits 75 twips in from the panel's right edge, at the top, and is 400 twips shorter
    // than the panel, never below zero.
    poBar.setGeometry(panel.width() - poBar.width() - Twips::toPixels(panel, 75), 0, poBar.width(),
                      std::max(0, Twips::toPixels(panel, windowHeight - 400)));
    poBar.setPageStep(600);
    poBar.setSingleStep(400);
    // Example: a strip of 6000 twips in a panel of 5000 gives a maximum of 1400, and the bar
    // shows; a strip of 4000 would give -600, so the maximum is 0 and the bar hides.
    poBar.setMaximum(std::max(0, int(Vb::roundHalfEven(stripHeight - windowHeight + kPageOffset))));
    if (stripHeight > windowHeight) {
        poBar.setValue(0);
        poBar.show();
        // Raising keeps the bar above its siblings, the strip included.
        poBar.raise();
    } else {
        poBar.hide();
    }
}

} // namespace app::TestOptionControls
