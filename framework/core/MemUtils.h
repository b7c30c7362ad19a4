#pragma once

#include <cstddef>
#include <memory>

#include "framework/core/Export.h"

class TRESK_API TCMemUtils {
public:
    // A block on the process heap for the host, which frees it with HeapFree. Null when there is no memory.
    static char* NewTTPtr(size_t size);

    TCMemUtils() = default;
    TCMemUtils(const TCMemUtils&) = default;
    // There is nothing to copy.
    TCMemUtils& operator=(const TCMemUtils& other);
};

// For the raw owning pointers that the framework's factories and copy operations hand over. Null is skipped.
template <typename T>
void DeleteOwnedObject(T* object) {
    std::default_delete<T>()(object);
}
