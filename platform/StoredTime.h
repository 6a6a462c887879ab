#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <optional>

// The one text form of a date-time that files and the history database keep, whatever the user's
// locale: "M/D/YYYY h:mm:ss AM/PM" with the English AM/PM, as "5/3/2004 10:15:22 AM". The locale's
// own forms may hold characters the record files' code page cannot store, and some of them do not
// read back; this one does, to the second, in every locale. Windows show dates in the locale.
namespace StoredTime {

// The stored form of a moment, its time always included (midnight is "12:00:00 AM").
QString text(const QDateTime& moment);

// The moment a text in the stored form names (blanks around it ignored), or nothing.
std::optional<QDateTime> read(QStringView text);

} // namespace StoredTime
