#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <cstdint>

// The kinds of value written into the history database's statements.
enum SQLConstants : int32_t {
    sqlChar = 1,
    sqlNumber = 2,
    sqlDate = 3,
    sqlDateTime = 4,
    sqlBoolean = 5,
};

// How values travel between the engine and the history database. Every value is bound to its
// statement as a parameter, so texts keep their quotes and vertical bars as they are.
namespace SqlValue {

// The parameter that stands for a value of a kind. An Empty value and the empty text are NULL; so
// is Null in a text column. Numbers and date-times must be what they claim (or a text that reads as
// one): anything else fails with 13, and Null there with 94, before the statement runs. Date-times
// become the one fixed text form below; a Boolean is -1 or 0.
QVariant prepare(const QVariant& value, SQLConstants kind);

// The one form in which date-times are stored and looked up, to the second.
QString dateTimeText(const QDateTime& moment);

// A column as a caller receives it "as stored": NULL is Null, a whole number that fits 32 bits is
// a 32-bit integer, a stored date-time is a QDateTime; anything else comes as the database gives
// it.
QVariant stored(const QVariant& column);
QVariant storedDateTime(const QVariant& column);
// A column read "as text": NULL is the empty text.
QString text(const QVariant& column);

} // namespace SqlValue
