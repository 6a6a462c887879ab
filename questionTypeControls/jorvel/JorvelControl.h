#pragma once

#include "ListQuestionControl.h"

// The reorder-list control (kind 9): one given list that the candidate orders with "Up" and
// "Down"; a click marks the clicked item, also in the disabled copy. Items with an empty text are
// left out of the answer string.
//
// Values: the list's header and its texts (a comma list). ShowAnswer shows the answer's texts, a
// comma list, in place of the question's.
class JorvelControl : public ListQuestionControl {
public:
    explicit JorvelControl(QWidget* parent = nullptr);

    void Init(const QStringList& pvValues) override;
    void ShowAnswer(const QStringList& pvValues, const QString& psAnswer) override;
};
