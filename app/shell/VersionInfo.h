#pragma once

#include <QString>

// The program's own name and version, shown where no private label names the application.
namespace app::VersionInfo {

inline const QString ProductName = QStringLiteral("KV Practice Tests");
inline const QString Version = QStringLiteral("7.9.0.0");

} // namespace app::VersionInfo
