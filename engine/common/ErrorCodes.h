#pragma once

#include <cstdint>

// The engine's own error numbers: the application error base plus an offset.
inline constexpr int32_t kApplicationErrorBase = int32_t(0x80040000);

enum ErrorCodes : int32_t {
    errUnanticipated = kApplicationErrorBase + 1000,
    errNotInitialized = kApplicationErrorBase + 1001,
    errNotRetrieved = kApplicationErrorBase + 1002,
    errNoRecordsFound = kApplicationErrorBase + 1003,
    errNotAllPropertiesSet = kApplicationErrorBase + 1004,
    errNoCenterForm = kApplicationErrorBase + 1005,
    errInvalidField = kApplicationErrorBase + 1006,
    errNullField = kApplicationErrorBase + 1007,
    errAbortSpellCheck = kApplicationErrorBase + 1008,
    errDuplicateKey = kApplicationErrorBase + 1009,
    errTransactionStarted = kApplicationErrorBase + 1010,
    errDuplicateProfile = kApplicationErrorBase + 1011,
    errNoConnectToDB = kApplicationErrorBase + 1012,
    errInvalidDBVersion = kApplicationErrorBase + 1013,
    errReserved1014 = kApplicationErrorBase + 1014,
};

// The number as texts show it: an application error shows its offset from the base.
inline int32_t displayNumber(int32_t number)
{
    return number < 0 ? int32_t(uint32_t(number) - uint32_t(kApplicationErrorBase)) : number;
}
