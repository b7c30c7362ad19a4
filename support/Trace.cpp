#include "support/Trace.h"

#include <cstdarg>
#include <cstdio>

#include "support/LoadOrder.h"
#include "support/Paths.h"
#include "support/Text.h"
#include "support/Win32.h"

std::atomic<int> TraceLevel = -1;
[[gnu::init_priority(kLoadTraceTag)]] const std::string TraceTag = "TreskFX";

void SetTraceLevel(int level) { TraceLevel = level; }

void WriteTrace(int level, const char* sourcePath, int line, const char* expression, const char* format, ...) {
    if (level > TraceLevel.load(std::memory_order_relaxed)) return;

    constexpr size_t kMaxLength = 2047;
    char message[kMaxLength + 1];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(message, sizeof message, format, arguments);
    va_end(arguments);

    const char* tag = TraceTag.c_str();
    const char* file = FileNameOf(sourcePath);
    std::string text =
        expression ? Format("{%s} %s(%d) [%d]: ASSERT(\"%s\") \"%s\"\n", tag, file, line, level, expression, message)
                   : Format("{%s} %s(%d) [%d]: trace %s\n", tag, file, line, level, message);
    if (text.size() > kMaxLength) text.resize(kMaxLength);
    OutputDebugStringA(text.c_str());
}
