/*
 * Holds back what the quiet part of the start finds and hands it over later. Show tags each
 * informing message with the point last set by Reach, and KeepFailure tags the error in flight the
 * same way. TellAt replays a point's messages through the message-box service and then rethrows
 * its error. Questions go straight to the real asker.
 */
#include "StartFindings.h"

namespace app {
namespace {

// The buttons of a style: 0 is the OK button alone.
constexpr int16_t kButtons = 0x0F;

} // namespace

int16_t StartFindings::Show(const QString& prompt, int16_t buttonsAndIcon, const QString& title)
{
    // Only the low four bits pick the buttons, and any nonzero value there needs an answer now.
    if ((buttonsAndIcon & kButtons) != 0)
        return m_asker.Show(prompt, buttonsAndIcon, title);
    m_messages.push_back({m_point, prompt, buttonsAndIcon, title});
    return Ok;
}

void StartFindings::KeepFailure()
{
    m_failure = std::current_exception();
    m_failurePoint = m_point;
}

void StartFindings::TellAt(int piPoint) const
{
    for (const Message& message : m_messages)
        if (message.point == piPoint)
            Service<MessageBox>::get().Show(message.prompt, message.style, message.title);
    // The error comes after the point's messages, so those messages still reach the candidate
    // first.
    if (m_failure && m_failurePoint == piPoint)
        std::rethrow_exception(m_failure);
}

} // namespace app
