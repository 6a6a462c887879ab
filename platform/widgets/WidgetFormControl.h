#pragma once

#include "FormControl.h"

class QWidget;

// A widget seen as a form to centre; a child widget is no form.
class WidgetFormControl : public FormControl {
public:
    explicit WidgetFormControl(QWidget& widget) : m_widget(widget) {}

    bool isForm() const override;
    double Width() const override;
    double Height() const override;
    void Move(double left, double top) override;
    double ScreenWidth() const override;
    double ScreenHeight() const override;

private:
    QWidget& m_widget;
};
