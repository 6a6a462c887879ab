#pragma once

#include <QObject>

// The underlined letter of a shown button, tab or field label acts on it in the window the user
// works in. A main window's menu bar claims Alt letters for its menus (hidden ones too), and the
// child windows of its work area share the main window with the menu bar and with each other: Qt
// finds such a letter ambiguous, and then opens the menu, puts the menu bar in its keyboard mode
// (where the next letter is lost), or only moves the focus to one of the owners in turn. This
// settles the letter for the one shown owner in the working window that underlines it. A letter
// that only a hidden or disabled menu claims, or any Alt chord that nothing claims, does nothing
// (a text box does not take it for a character typed), and typing goes on where it was. Escape
// that closes a menu of the bar gives the keys back where they were before the menu opened,
// instead of leaving the bar holding them in its keyboard mode. While the bar holds them there
// (Alt alone put it there), Qt hands the working window no letter: one that no shown menu claims
// gives the keys back and acts there.
class ButtonMnemonics : public QObject {
public:
    // Watches the application's shortcuts for as long as poOwner lives.
    explicit ButtonMnemonics(QObject& poOwner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Set while a menu takes the Escape that closes it.
    bool m_closingMenu = false;
};
