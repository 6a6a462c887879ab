#pragma once

#include "AppError.h"

#include <memory>

// Uses an object reference that may be nothing: a lookup that logged its failure hands back no
// object, and using it fails as the classic "Object variable not set" (91) instead of crashing.
template <class T> T& objectRef(const std::shared_ptr<T>& object)
{
    if (!object)
        RuntimeError::raise(RuntimeError::ObjectNotSet);
    return *object;
}
