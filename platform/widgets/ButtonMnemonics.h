#pragma once

#include <QObject>

// The underlined letter of a shown button, tab or field label acts on it in the window the user
// works in. A main window's menu bar claims Alt letters for its menus (hidden ones too), and the
// child windows of its work area share the main window with the menu bar and with each other: Qt
// finds such a letter ambiguous, and then opens the menu, puts the menu bar in its keyboard mode
// (where the next letter is lost), or only moves the focus to one of the owners in turn. This
// settles the letter for the one shown owner in the working window that underlines it. A letter
// that only a hidden or disabled menu claims, or that nothing claims, does nothing (a text box
// does not take it for a letter typed), and typing goes on where it was. While the menu bar holds
// the keys in its keyboard mode (Escape closed one of its menus), Qt hands the working window no
// letter: one that no shown menu claims gives the keys back and acts there.
class ButtonMnemonics : public QObject {
public:
    // Watches the application's shortcuts for as long as poOwner lives.
    explicit ButtonMnemonics(QObject& poOwner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
