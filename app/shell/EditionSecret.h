#pragma once

#include <QString>
#include <utility>

namespace app {

// A password or key the edition is built with. It has no text form and cannot be streamed, so it
// cannot reach a log, a message box or a connection string by accident: the one place that hands
// it on asks for it by name with reveal().
class EditionSecret {
public:
    EditionSecret() = default;
    explicit EditionSecret(QString value) : m_value(std::move(value)) {}
    const QString& reveal() const { return m_value; }

private:
    QString m_value;
};

} // namespace app
