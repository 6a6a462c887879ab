#pragma once

#include "Twips.h"

#include <QString>
#include <QWidget>
#include <utility>

// Makes one control of a window built in code: a child of parent, named as the design names the
// control (so tests and readers find it by that name), placed at its design rectangle in twips.
template <class W, class... Args>
W* makeControl(QWidget& parent, const QString& name, const Twips::Rect& place, Args&&... args)
{
    W* control = new W(std::forward<Args>(args)..., &parent);
    control->setObjectName(name);
    control->setGeometry(Twips::toPixels(parent, place));
    return control;
}
