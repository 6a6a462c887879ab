#pragma once

#include <cstdint>

// The kind of a reference product, which the study references that name the product carry as
// their media type. There are no values 3 to 10.
enum ReferenceType : int16_t {
    enuUnspecified = 0,
    // A resource of the test itself: its further-information link names a file in the test's
    // picture folder.
    enuInternal = 1,
    enuExternal = 2,
    enuCourse = 11,
    enuHalvord = 12,
    enuVandrel = 13,
    enuOskary = 14,
    eunFenlowGuides = 15,
};
