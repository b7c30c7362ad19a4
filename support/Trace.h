#pragma once

// Diagnostic lines to the debugger output. Callable on any thread.

#include <atomic>
#include <string>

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
