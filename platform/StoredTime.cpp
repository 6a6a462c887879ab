/*
 * Formats and parses the stored date-time form through the C locale, so the user's locale never
 * changes its digits or AM/PM words.
 */
#include "StoredTime.h"

#include <QLocale>

namespace StoredTime {
namespace {
const QString kForm = QStringLiteral("M/d/yyyy h:mm:ss AP");
} // namespace

QString text(const QDateTime& moment)
{
    return QLocale::c().toString(moment, kForm);
}

std::optional<QDateTime> read(QStringView text)
{
    const QDateTime moment = QLocale::c().toDateTime(text.trimmed().toString(), kForm);
    // A text not in this exact form gives an invalid moment, and so nothing.
    if (!moment.isValid())
        return std::nullopt;
    return moment;
}

} // namespace StoredTime
