#pragma once

#include <type_traits>

#include "framework/core/Errors.h"

// Traces the exception that is being handled and gives the status that stands for it.
long StatusOfCurrentException() noexcept;

// Runs the work of an entry point, or of an exported member that answers a status, which succeeds unless it answers a
// status or throws. A host written in C, or built with another compiler, cannot catch our exceptions: one that left the
// library would end its process.
template <typename Work>
long Shielded(const Work& work) noexcept {
    try {
        if constexpr (std::is_void_v<decltype(work())>) {
            work();
            return kNoError;
        } else {
            return work();
        }
    } catch (...) {
        return StatusOfCurrentException();
    }
}

// Traces the failure of a member that cannot answer it as a status.
void TraceUnansweredFailure(long status) noexcept;

// The same for an exported member that answers a bool, a pointer, a span or a text, or nothing: a failure answers the
// empty value (false, null, nothing) and writes a trace line, out of memory included.
template <typename Work>
auto ShieldedOrEmpty(const Work& work) noexcept -> decltype(work()) {
    try {
        return work();
    } catch (...) {
        TraceUnansweredFailure(StatusOfCurrentException());
        if constexpr (!std::is_void_v<decltype(work())>) return {};
    }
}
