#pragma once

#include "CError.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

// The caller marker: the text the test-taking program passes as the trailing psParent argument of
// the engine's collection members. With it a member raises its failures to the caller; with any
// other text it logs them and returns its default result.
inline const QString kProgramCallerMarker = QStringLiteral("KvTavrel");

inline bool isProgramCaller(const QString& psParent)
{
    return psParent == kProgramCallerMarker;
}

// Where a trap stands: the class and member named in the error source, the key text written into a
// log entry, and whether a logged failure counts as severe.
struct TrapSite {
    QString className;
    QString procedure;
    QString key;
    bool severe = false;
    // What follows key in a log entry, built only when an entry is written: members that a session
    // calls at every question must not build that text on every call.
    std::function<QString()> keyDetail = {};

    QString loggedKey() const { return keyDetail ? key + keyDetail() : key; }
};

// Runs body; on failure raises it wrapped when psParent is the program's marker, otherwise writes
// an error report and returns fallback.
template <class Body, class R = std::invoke_result_t<Body>>
R raiseOrLog(CError& err, const QString& psParent, const TrapSite& site, Body&& body,
             std::conditional_t<std::is_void_v<R>, std::nullptr_t, R> fallback = {})
{
    try {
        return body();
    } catch (...) {
        if (isProgramCaller(psParent))
            err.RaiseError(site.className, site.procedure);
        err.LogErrorMessage(site.className, site.procedure, site.loggedKey(), site.severe);
        if constexpr (std::is_void_v<R>)
            return;
        else
            return fallback;
    }
}

// Runs body; any failure is wrapped with the class and member (members without a caller marker).
template <class Body>
auto wrapErrors(CError& err, const QString& className, const QString& procedure, Body&& body)
    -> std::invoke_result_t<Body>
{
    try {
        return body();
    } catch (...) {
        err.RaiseError(className, procedure);
    }
}

// wrapErrors, except that a failure of the kind Passed leaves as it is, for the program to tell.
template <class Passed, class Body>
auto wrapErrorsPassing(CError& err, const QString& className, const QString& procedure, Body&& body)
    -> std::invoke_result_t<Body>
{
    try {
        return body();
    } catch (const Passed&) {
        throw;
    } catch (...) {
        err.RaiseError(className, procedure);
    }
}

// A refusal that a member found inside its trap: raised as it is when psParent is the program's
// marker, otherwise written as an error report.
template <class Refusal>
void raiseOrLogRefusal(CError& err, const QString& psParent, const TrapSite& site,
                       const Refusal& refusal)
{
    if (isProgramCaller(psParent))
        throw refusal;
    err.LogErrorMessage(refusal, site.className, site.procedure, site.loggedKey(), site.severe);
}

// Runs body; an application error passes unchanged, any other is wrapped.
template <class Body>
auto passApplicationErrors(CError& err, const QString& className, const QString& procedure,
                           Body&& body) -> std::invoke_result_t<Body>
{
    try {
        return body();
    } catch (...) {
        const AppError caught = AppError::current();
        if (err.IsApplicationError(caught))
            err.ReRaiseErr(caught);
        err.RaiseError(caught, className, procedure);
    }
}

// The guard of a class that needs initialisation: raises "Object not initialized." wrapped with the
// procedure "IsInitialized", for the calling member's own trap to handle.
[[noreturn]] inline void raiseNotInitialized(CError& err, const QString& className)
{
    err.RaiseError(AppError(0, QString(), QStringLiteral("Object not initialized.")), className,
                   QStringLiteral("IsInitialized"));
}

// The guard of a collection that must have been filled: raises "Object not retrieved." wrapped
// with the procedure "IsRetrieved", for the calling member's own trap to handle.
[[noreturn]] inline void raiseNotRetrieved(CError& err, const QString& className)
{
    err.RaiseError(AppError(0, QString(), QStringLiteral("Object not retrieved.")), className,
                   QStringLiteral("IsRetrieved"));
}

// Runs body; on failure runs cleanUp and raises the same error again, for the caller's own trap.
// The clean-up comes first, as a guard is written before the code it guards.
template <class CleanUp, class Body>
auto onFailure(CleanUp&& cleanUp, Body&& body) -> std::invoke_result_t<Body>
{
    try {
        return body();
    } catch (...) {
        cleanUp();
        throw;
    }
}

// How the failure that ends an event handler is shown.
struct HandlerFailure {
    // Application errors too show the error report, as a few commands and dialogs want.
    bool showAllAsErrors = false;
    // The icon of an application error's own message; the exclamation (48) where the candidate
    // can put the input right.
    int16_t applicationIcon = 1;
    // What the window puts right before the message shows, the error in flight already read.
    std::function<void()> cleanUp = {};
};

// The end of an event handler's error chain, with the error in flight: an application error shows
// its own message, any other the error report of psClass.psHandler. Call only inside a catch block.
inline void showHandlerError(CError& err, const QString& psClass, const QString& psHandler,
                             const HandlerFailure& failure = {})
{
    const AppError caught = AppError::current();
    if (failure.cleanUp)
        failure.cleanUp();
    if (!failure.showAllAsErrors && err.IsApplicationError(caught))
        err.DisplayApplicationMessage(caught.number, failure.applicationIcon, 0,
                                      caught.description);
    else
        err.DisplayErrMessage(caught, psClass, psHandler, 64);
}

// Runs an event handler: whatever fails in body ends here, in the message box, as failure says.
template <class Body>
void runHandler(CError& err, const QString& psClass, const QString& psHandler,
                const HandlerFailure& failure, Body&& body)
{
    try {
        body();
    } catch (...) {
        showHandlerError(err, psClass, psHandler, failure);
    }
}

// Runs an event handler whose failure shows as most do.
template <class Body>
void runHandler(CError& err, const QString& psClass, const QString& psHandler, Body&& body)
{
    runHandler(err, psClass, psHandler, HandlerFailure{}, std::forward<Body>(body));
}
