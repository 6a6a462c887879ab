#pragma once

// A window as the form-centring members move it, in twips (15 per pixel at 96 dots per inch),
// together with the size of the screen it is on.
class FormControl {
public:
    virtual ~FormControl() = default;
    virtual bool isForm() const = 0;
    virtual double Width() const = 0;
    virtual double Height() const = 0;
    virtual void Move(double left, double top) = 0;
    virtual double ScreenWidth() const = 0;
    virtual double ScreenHeight() const = 0;
};
