#pragma once

#include <QObject>

// The underlined letter of a shown button presses that button in the window the user works in.
// A main window's menu bar claims Alt letters for its menus, and the child windows of its
// work area share the main window with the menu bar and with each other: Qt finds such a letter
// ambiguous, and then opens the menu or only moves the focus to one of the buttons in turn. This
// settles the letter for the one shown button of the working window that underlines it.
class ButtonMnemonics : public QObject {
public:
    // Watches the application's shortcuts for as long as poOwner lives.
    explicit ButtonMnemonics(QObject& poOwner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
