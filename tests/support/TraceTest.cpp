#include "support/Trace.h"

#include <gmock/gmock.h>

#include "tests/support/TraceCapture.h"

namespace {

using testing::ElementsAre;

class Trace : public testing::Test {
protected:
    ~Trace() override { SetTraceLevel(-1); }
    TraceCapture capture;
};

TEST_F(Trace, WritesOnlyLinesUpToTheLevel) {
    WriteTrace(0, "a.cpp", 1, nullptr, "closed at the start");
    SetTraceLevel(4);
    WriteTrace(4, "a.cpp", 2, nullptr, "value %d", 7);
    WriteTrace(5, "a.cpp", 3, nullptr, "too detailed");
    EXPECT_THAT(capture.TakeLines(), ElementsAre("{TreskFX} a.cpp(2) [4]: trace value 7\n"));
}

TEST_F(Trace, DropsFoldersAndQuotesAssertions) {
    SetTraceLevel(7);
    WriteTrace(3, "C:\\src\\sub/b.cpp", 10, "n > 0", "n is %s", "zero");
    EXPECT_THAT(capture.TakeLines(), ElementsAre("{TreskFX} sub/b.cpp(10) [3]: ASSERT(\"n > 0\") \"n is zero\"\n"));
}

TEST_F(Trace, CutsALongLine) {
    SetTraceLevel(7);
    WriteTrace(3, "c", 1, nullptr, "%s", std::string(5000, 'x').c_str());
    const std::string start = "{TreskFX} c(1) [3]: trace ";
    EXPECT_THAT(capture.TakeLines(), ElementsAre(start + std::string(2047 - start.size(), 'x')));
}

}  // namespace
