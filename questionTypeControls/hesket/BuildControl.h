#pragma once

#include "ListQuestionControl.h"

// The build-list control (kind 8): the candidate builds an answer list out of the choices with
// "<<", ">>" or by dragging; the order follows from where items are added. Every answer item is
// written into the answer string, one with an empty text included.
//
// Values: the choice list's header, the answer list's header, the choice texts (a comma list);
// ShowAnswer's answer is the answer list's texts as a comma list.
class BuildControl : public ListQuestionControl {
public:
    explicit BuildControl(QWidget* parent = nullptr);
};
