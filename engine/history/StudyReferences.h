#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>

class CFileAccess;

namespace StudyReferences {

// The study references of one question (psType "QUESTION") or objective ("OBJECTIVE") as the
// test object hands them out: Empty when the item has none, else the FullReferencesArray (count
// in (0, 0), columns 1 to 10). The test's reference products are read first, since each
// reference row takes its product's fields from them; an empty psPublisher means every
// publisher. Every failure is raised.
QVariant fullReferencesArray(const std::shared_ptr<CFileAccess>& dataAccess, int32_t testID,
                             const QVariant& pvID, const QString& psType,
                             const QString& psPublisher, const QString& errorKey);

} // namespace StudyReferences
