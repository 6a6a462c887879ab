#pragma once

#include "AppError.h"

namespace app {

// A program-wide object that a window needs (the user profile, the loaded test): missing, it
// fails as the classic "Object variable not set" (91) instead of crashing.
template <class T> T& requiredObject(T* object)
{
    if (!object)
        RuntimeError::raise(RuntimeError::ObjectNotSet);
    return *object;
}

} // namespace app
