#pragma once

#include "ListQuestionControl.h"

// The build-and-reorder control (kind 10): the candidate builds an answer list out of the choices
// with "<<", ">>" or by dragging, and orders it with "Up" and "Down". Answer items with an empty
// text are left out of the answer string.
//
// Values: the choice list's header, the answer list's header, the choice texts (a comma list);
// ShowAnswer's answer is the answer list's texts as a comma list.
class ThisControl : public ListQuestionControl {
public:
    explicit ThisControl(QWidget* parent = nullptr);
};
