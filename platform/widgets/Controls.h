#pragma once

#include "CheckedOption.h"
#include "Twips.h"

#include <QRadioButton>
#include <QString>
#include <QWidget>
#include <type_traits>
#include <utility>

// Makes one control of a window built in code: a child of parent, named as the design names the
// control (so tests and readers find it by that name), placed at its design rectangle in twips.
// An option button is one the keyboard comes into its group on while it is the one chosen.
template <class W, class... Args>
W* makeControl(QWidget& parent, const QString& name, const Twips::Rect& place, Args&&... args)
{
    W* control = new W(std::forward<Args>(args)..., &parent);
    control->setObjectName(name);
    control->setGeometry(Twips::toPixels(parent, place));
    if constexpr (std::is_base_of_v<QRadioButton, W>)
        tabToCheckedOption(*control);
    return control;
}
