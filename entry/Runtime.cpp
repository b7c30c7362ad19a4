// The compiler's runtime is linked in, and is written as if it lasted as long as the process. This keeps it from
// costing the host something each time the library is loaded.

#include <pthread.h>

#include "support/Win32.h"

namespace __gnu_cxx {
void __freeres() noexcept;
}

namespace {

// The memory that is set aside for throwing exceptions when no other is left.
[[gnu::destructor]] void FreeEmergencyPool() { __gnu_cxx::__freeres(); }

}  // namespace

// The linker sends the runtime's calls of pthread_once here. The original takes two handles and a thread-local slot
// that it never gives back, and ends the process when no slot is left.
extern "C" int __wrap_pthread_once(pthread_once_t* once, void (*initialise)()) {
    static_assert(sizeof *once == sizeof(INIT_ONCE) && PTHREAD_ONCE_INIT == 0);
    auto* const state = reinterpret_cast<INIT_ONCE*>(once);
    BOOL pending = FALSE;
    InitOnceBeginInitialize(state, 0, &pending, nullptr);
    if (pending) {
        initialise();
        InitOnceComplete(state, 0, nullptr);
    }
    return 0;
}
