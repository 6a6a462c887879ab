/*
 * Raises errInvalidField for a header cell that failed to convert, naming its column, the property
 * it feeds, the cell's text and the description of the caught error.
 */
#include "TestHeaderRow.h"

#include "ErrorCodes.h"

void TestHeaderRow::fail(int column, const char* property) const
{
    const AppError caught = AppError::current();
    m_err.RaiseApplicationErr(
        QStringLiteral("CTest"), QStringLiteral("FillProperties"), errInvalidField,
        QStringLiteral("Column %1 (%2) of the test header holds \"%3\", which cannot be read: %4")
            .arg(column)
            .arg(QString::fromLatin1(property), m_rows(column, 1).toString(), caught.description));
}
