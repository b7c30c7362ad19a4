// Stands in for a codec maker's program or a browser: tells the test that it ran.

#include "support/Handles.h"

int main() {
    const UniqueHandle started(OpenEventA(EVENT_MODIFY_STATE, FALSE, "VeltoLaunchedProgramStarted"));
    return SetEvent(started.get()) ? 0 : 1;
}
