#pragma once

#include "CConsoleTabs.h"

#include <QString>
#include <QStringList>
#include <functional>

// Writes the console's answer XML: the tab strips, one picture element per tab and one element per
// simulated control, each with the state its live control shows at the time of writing. The XML
// has the question XML's vocabulary, so the console reads an answer back as it reads a question.
class ConsoleAnswerWriter {
public:
    // What the live control of one simulated control shows.
    struct LiveState {
        // The typed text of a text box.
        QString text;
        // A check box ticked, an option button chosen.
        bool set = false;
        // The entries of a list, in the live control's order, and its current text.
        QStringList entries;
        QString currentText;
    };
    using LiveReader = std::function<LiveState(const Console::CConsoleCtrl&)>;

    static QString Write(const Console::CConsoleTabs& tabs, const LiveReader& live);
    // What a simulated control without a live one shows: its state as the XML gave it.
    static LiveState DefaultState(const Console::CConsoleCtrl& ctrl);
};
