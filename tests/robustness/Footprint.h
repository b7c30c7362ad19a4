#pragma once

// What the process holds, counted by walking and probing: the system's own counters answer 0 under Wine.

#include <functional>
#include <string>
#include <vector>

#include "support/Win32.h"

// The system fills its caches in the first runs of a cycle, whereas a leak shows in every one. So this runs the cycle
// until the process holds not a byte or a handle more afterwards than before, and then answers nothing. After a few
// runs it gives up and tells the growth in the last one, such as "windows +1, heap bytes +24".
std::string GrowthInEveryRun(const std::function<void()>& cycle, long excusedHeapBytes = 0);

// What is still tied to a host's top-level window and its child: timers, subclasses and further windows. These would go
// with the host's windows, and so never show as growth.
std::vector<std::string> RemnantsOn(HWND top, HWND child);

// Those of the effect's named objects that somebody keeps open.
std::vector<std::string> OpenNamedObjects();
