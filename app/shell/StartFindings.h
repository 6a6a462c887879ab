#pragma once

#include "MessageBox.h"

#include <QString>
#include <cstdint>
#include <exception>
#include <vector>

namespace app {

// What the quiet part of the program's start found for the candidate: the messages it had for
// them and the error that ended it. The main window and the launcher are made ready while the
// splash window stands, and nothing of that may reach the candidate before the splash is gone. The
// shown part of the start then tells each finding at the point where the candidate would have met
// it had the start run in one go: the points are numbered in the order the shown part reaches them.
class StartFindings : public MessageBox {
public:
    // poAsker asks the questions: work that waits for an answer cannot be held back.
    explicit StartFindings(MessageBox& poAsker) : m_asker(poAsker) {}

    // What is found from now on is told before the shown part's point piPoint.
    void Reach(int piPoint) { m_point = piPoint; }
    // Keeps a message that only informs, answered OK as its box answers; asks a question at once.
    int16_t Show(const QString& prompt, int16_t buttonsAndIcon, const QString& title) override;
    // Keeps the error in flight, which ends the quiet part. Call only inside a catch block.
    void KeepFailure();
    // At the shown part's point piPoint: shows the messages kept for it in the order they came,
    // through the message-box service, then raises the error kept for it.
    void TellAt(int piPoint) const;

private:
    struct Message {
        int point;
        QString prompt;
        int16_t style;
        QString title;
    };

    MessageBox& m_asker;
    int m_point = 0;
    std::vector<Message> m_messages;
    std::exception_ptr m_failure;
    int m_failurePoint = 0;
};

} // namespace app
