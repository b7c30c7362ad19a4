#pragma once

// Diagnostic lines to the debugger output. Callable on any thread.

#include <atomic>
#include <string>

// The library's own lines, on its failures and on the buffers that a host hands it. The product's lines use 3 for the
// codec's speaker sizes, 4 for the calls of the effect's API and the window messages and 7 for the API's results: a
// level below this one shows what those promise and nothing more.
inline constexpr int kLibraryTraceLevel = 8;

// A line is written when its level is at most this. It starts at -1, which lets nothing through.
extern std::atomic<int> TraceLevel;
// Printed in braces at the start of every line.
extern const std::string TraceTag;

void SetTraceLevel(int level);

// expression is null for a plain line, or the text of a condition that failed. Lines are cut at 2047 characters.
[[gnu::format(gnu_printf, 5, 6)]] void WriteTrace(int level, const char* sourcePath, int line, const char* expression,
                                                  const char* format, ...);

// Passes the bare file name, so that no build path ends up in the library.
#define TRACE(level, ...) WriteTrace(level, __FILE_NAME__, __LINE__, nullptr, __VA_ARGS__)
