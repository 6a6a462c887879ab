/*
 * Builds and throws the engine's errors. An AppError holds a number, a source, a description and
 * the outside call that failed. Its what() text is put together only when asked for. current()
 * turns whatever exception is being handled into an AppError, so handlers deal with one type. The
 * RuntimeError raise overloads throw with kApplicationTitle as source and take the description
 * from text() unless one is given.
 */
#include "AppError.h"

#include <new>

AppError::AppError(int32_t number, QString source, QString description, FailedCall failedCall)
    : number(number), source(std::move(source)), description(std::move(description)),
      failedCall(failedCall)
{
}

const char* AppError::what() const noexcept
{
    // The text is rebuilt on each call and kept in the mutable m_what, so the pointer returned
    // lasts until the next what() or the error's end. For example, source "S", number 9 and
    // "Subscript out of range" give "[S] [9] Subscript out of range".
    m_what = QStringLiteral("[%1] [%2] %3").arg(source).arg(number).arg(description).toStdString();
    return m_what.c_str();
}

AppError AppError::current()
{
    // Rethrowing the active exception lets the catch clauses below sort it by type. With no
    // exception active, a bare throw calls std::terminate.
    try {
        throw;
    } catch (const AppError& e) {
        return e;
    } catch (const std::bad_alloc&) {
        return {RuntimeError::OutOfMemory, kApplicationTitle,
                RuntimeError::text(RuntimeError::OutOfMemory)};
    } catch (const std::exception& e) {
        // Any other standard exception keeps its own message, read in the local 8-bit encoding,
        // under number 51.
        return {RuntimeError::Internal, kApplicationTitle, QString::fromLocal8Bit(e.what())};
    } catch (...) {
        return {RuntimeError::Internal, kApplicationTitle,
                RuntimeError::text(RuntimeError::Internal)};
    }
}

namespace RuntimeError {

QString text(int32_t number)
{
    switch (number) {
    case InvalidProcedureCall:
        return QStringLiteral("Invalid procedure call or argument");
    case Overflow:
        return QStringLiteral("Overflow");
    case OutOfMemory:
        return QStringLiteral("Out of memory");
    case SubscriptOutOfRange:
        return QStringLiteral("Subscript out of range");
    case ArrayFixedOrLocked:
        return QStringLiteral("This array is fixed or temporarily locked");
    case TypeMismatch:
        return QStringLiteral("Type mismatch");
    case Internal:
        return QStringLiteral("Internal error");
    case FileNotFound:
        return QStringLiteral("File not found");
    case BadFileMode:
        return QStringLiteral("Bad file mode");
    case PathFileAccess:
        return QStringLiteral("Path/File access error");
    case PathNotFound:
        return QStringLiteral("Path not found");
    case ObjectNotSet:
        return QStringLiteral("Object variable or With block variable not set");
    case InvalidUseOfNull:
        return QStringLiteral("Invalid use of Null");
    case ObjectRequired:
        return QStringLiteral("Object required");
    case NotSupported:
        return QStringLiteral("Object doesn't support this property or method");
    case DuplicateKey:
        return QStringLiteral("This key is already associated with an element of this collection");
    // A number with no case here, such as any negative application number, gets this general text.
    default:
        return QStringLiteral("Application-defined or object-defined error");
    }
}

// Each overload throws by value. A FailedCall given to it travels inside the AppError to whoever
// catches it.
void raise(int32_t number)
{
    throw AppError(number, kApplicationTitle, text(number));
}

void raise(int32_t number, const QString& description)
{
    throw AppError(number, kApplicationTitle, description);
}

void raise(int32_t number, FailedCall failed)
{
    throw AppError(number, kApplicationTitle, text(number), failed);
}

void raise(int32_t number, const QString& description, FailedCall failed)
{
    throw AppError(number, kApplicationTitle, description, failed);
}

} // namespace RuntimeError
