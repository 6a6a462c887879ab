#pragma once

#include <QString>
#include <QStringList>

namespace app {

// The test content files of a Tests folder: the names of its files that end in ".zuv" in any
// letter case, in name order (letter case ignored, then as written), so that every desktop lists
// the same tests in the same order.
QStringList TestContentFiles(const QString& psFolder);

} // namespace app
