#include "support/Trace.h"

#include <cstdarg>

#include "support/LoadOrder.h"
#include "support/Paths.h"
#include "support/Text.h"
#include "support/Win32.h"

std::atomic<int> TraceLevel = -1;
[[gnu::init_priority(kLoadTraceTag)]] const std::string TraceTag = "TreskFX";

void SetTraceLevel(int level) { TraceLevel = level; }

void WriteTrace(int level, const char* sourcePath, int line, const char* expression, const char* format, ...) {
    if (level > TraceLevel.load(std::memory_order_relaxed)) return;

    // No heap: handlers that must not throw call this.
    char message[2048], text[2048];
    va_list arguments;
    va_start(arguments, format);
    FormatListInto(message, format, arguments);
    va_end(arguments);

    const char* tag = TraceTag.c_str();
    const char* file = FileNameOf(sourcePath);
    const size_t length =
        expression
            ? FormatInto(text, "{%s} %s(%d) [%d]: ASSERT(\"%s\") \"%s\"\n", tag, file, line, level, expression, message)
            : FormatInto(text, "{%s} %s(%d) [%d]: trace %s\n", tag, file, line, level, message);
    if (length > 0) OutputDebugStringA(text);
}
