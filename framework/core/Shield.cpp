#include "framework/core/Shield.h"

#include <exception>
#include <new>

#include "support/Trace.h"

long StatusOfCurrentException() noexcept {
    try {
        throw;
    } catch (const std::bad_alloc&) {
        return kErrOutOfMemory;
    } catch (const std::exception& exception) {
        TRACE(kLibraryTraceLevel, "A call of the host failed: %s", exception.what());
    } catch (...) {
        TRACE(kLibraryTraceLevel, "A call of the host failed with an unknown exception");
    }
    return kErrFailed;
}

void TraceUnansweredFailure(long status) noexcept {
    TRACE(kLibraryTraceLevel, "A call of the host that answers no status failed: %s", TTErrName(status));
}
