#include <array>
#include <span>
#include <utility>

#include "support/Handles.h"
#include "tests/bench/BareStep.h"
#include "tests/bench/Figures.h"
#include "tests/bench/Imports.h"
#include "tests/bench/Measuring.h"
#include "tests/bench/OpenPanel.h"
#include "tests/bench/QuietEffect.h"
#include "tests/support/TestWindow.h"

namespace {

constexpr int kIdleCalls = 400;
// Of the timed figures, which take a millisecond or two a round.
constexpr int kBlocks = 9, kRounds = 151;
constexpr char kFullRepaint[] = "a full repaint";

// A copy from the library's back buffer into its window, as the library asked for it.
struct WindowCopy {
    HWND window;
    int x, y, width, height;
    HDC from;
    int fromX, fromY;
    DWORD rop;
};

// Counts what the library paints during some work: into its back buffer, and from there into the window.
class PaintCounter {
public:
    struct Pixels {
        int drawn, copied;
    };

    explicit PaintCounter(OpenPanel& panel)
        : m_panel(panel), m_diversion(panel.GetModule(), "BitBlt", reinterpret_cast<void*>(OnBitBlt)) {
        RepaintAll();
        Require(!s_backBuffer.empty(), "the library's back buffer was not found");
    }

    // The skin has no pixel of this colour, so each one that loses it has been drawn.
    Pixels Count(const auto& work) {
        constexpr uint32_t kUntouched = 0xFFFF00FF;
        std::ranges::fill(s_backBuffer, kUntouched);
        int copied = 0;
        for (const WindowCopy& copy : CopiesOf(work)) copied += copy.width * copy.height;
        const Pixels pixels{std::ssize(s_backBuffer) - std::ranges::count(s_backBuffer, kUntouched), copied};
        RepaintAll();
        return pixels;
    }

    // They stay valid for as long as the panel is open.
    std::vector<WindowCopy> CopiesOf(const auto& work) {
        s_copies.clear();
        work();
        return std::move(s_copies);
    }

    void RepaintAll() {
        m_panel.InvalidateAll();
        m_panel.Paint();
    }

private:
    static BOOL WINAPI OnBitBlt(HDC to, int x, int y, int width, int height, HDC from, int fromX, int fromY,
                                DWORD rop) {
        BITMAP source{};
        GetObjectA(GetCurrentObject(from, OBJ_BITMAP), sizeof source, &source);
        s_backBuffer = std::span(static_cast<uint32_t*>(source.bmBits), source.bmWidth * source.bmHeight);
        s_copies.push_back({WindowFromDC(to), x, y, width, height, from, fromX, fromY, rop});
        return BitBlt(to, x, y, width, height, from, fromX, fromY, rop);
    }

    static inline std::span<uint32_t> s_backBuffer;
    static inline std::vector<WindowCopy> s_copies;

    OpenPanel& m_panel;
    const DivertedImport m_diversion;
};

// Makes the copies again as the library makes them, through a device context of the window's that is flushed, and
// retrieves the messages as a paint does. They show what the window shows already.
void CopyAgain(OpenPanel& panel, std::span<const WindowCopy> copies) {
    {
        const UniqueWindowDC target = AcquireDC(panel.GetWindow());
        for (const auto& [window, x, y, width, height, from, fromX, fromY, rop] : copies) {
            BitBlt(target.get(), x, y, width, height, from, fromX, fromY, rop);
        }
        GdiFlush();
    }
    PumpMessages();
}

int CountRegistryCalls(const std::function<void()>& work) {
    int total = 0;
    for (const auto& [function, count] : CountSystemCalls({"Key"}, work)) total += count;
    return total;
}

double TimeIdleCall(OpenPanel& panel) {
    const double time = MillisecondsOf([&] { panel.GetPlugin().Call(&TPEntryPoints::DoIdle); });
    PumpMessages();
    return time;
}

// Afterwards the screen must show something new, and the very thing that a full repaint gives.
void RequireRepaint(OpenPanel& panel, const auto& step) {
    const Picture before = panel.Look();
    step();
    const Picture after = panel.Look();
    Require(after != before, "a step did not change the screen");

    PaintCounter counter(panel);
    const auto [drawn, copied] = counter.Count([&] { counter.RepaintAll(); });
    const SIZE size = panel.GetPlugin().GetSize();
    Require(drawn == size.cx * size.cy && copied == drawn, "a full repaint does not cover the window once");
    Require(panel.Look() == after, "a step left a stale picture");
}

}  // namespace

Figures MeasureIdleCall() {
    OpenPanel panel(kAdvancedAt150);
    const auto idle = [&] {
        for (int call = 0; call < kIdleCalls; ++call) panel.GetPlugin().Idle();
    };
    const auto step = [&] {
        panel.StepKnob();
        panel.GetPlugin().Idle();
    };

    PaintCounter counter(panel);
    const auto countPixels = [&](const auto& work) {
        const auto [drawn, copied] = counter.Count(work);
        return std::max<double>(drawn, copied);
    };
    const double stepPixels = countPixels(step), stepCalls = CountRegistryCalls(step);
    Require(stepPixels > 0 && stepCalls > 0, "the counters do not notice a knob step");
    const double pixels = countPixels(idle), calls = CountRegistryCalls(idle);

    const std::string name = std::to_string(kIdleCalls) + " idle calls, ";
    return {{name + "painted", "one knob step", "px", pixels, stepPixels, Figure::kAmount, 0},
            {name + "registry", "one knob step", "calls", calls, stepCalls, Figure::kAmount, 0}};
}

Figures MeasureKnobRepaint() {
    OpenPanel panel(kAdvancedAt150);
    const auto step = [&] {
        panel.StepKnob();
        return TimeIdleCall(panel);
    };
    const auto full = [&] {
        panel.InvalidateAll();
        return TimeIdleCall(panel);
    };
    const Medians medians = Interleave(kBlocks, kRounds, step, full);
    RequireRepaint(panel, step);
    return {{"repaint after a knob step, 150 %", kFullRepaint, "ms", medians.work, medians.baseline, Figure::kRatio,
             0.07, medians.ratio}};
}

Figures MeasureMarkerDrag(QuietEffect& effect) {
    OpenPanel panel(kAdvancedAt150);
    const RECT marker = panel.FindControl("Band 5 Marker");
    const POINT grip{(marker.left + marker.right) / 2, (marker.top + marker.bottom) / 2};
    panel.SendMouse(WM_MOUSEMOVE, grip);
    panel.SendMouse(WM_LBUTTONDOWN, grip);

    // To and fro on a slant, so that every step changes both the frequency and the gain.
    constexpr int kStride = 4, kStepsEachWay = 20, kCycle = 2 * kStepsEachWay;
    int steps = 0;
    const auto pointOf = [&](int step) {
        const int distance = kStride * (kStepsEachWay - std::abs(step % kCycle - kStepsEachWay));
        return POINT{grip.x + distance, grip.y - distance};
    };
    const auto step = [&] {
        const POINT point = pointOf(++steps);
        return MillisecondsOf([&] {
            panel.SendMouse(WM_MOUSEMOVE, point);
            panel.Paint();
        });
    };
    const auto full = [&] {
        panel.InvalidateAll();
        return MillisecondsOf([&] { panel.Paint(); });
    };
    // A step makes two exchanges with the effect, for the frequency and for the gain. What they cost follows the
    // machine's switch between processes, so the bare calls of two knob steps stand for them.
    BareStep bare;
    const auto bareSteps = [&] {
        return MillisecondsOf([&] {
            bare();
            bare();
        });
    };

    // Beside those, a step's calls that are not the panel's: the mouse message on its way through the host, and the
    // copies of the step's changes to the window. The steps go through one cycle of points, and so of copies.
    std::array<std::vector<WindowCopy>, kCycle> copies;
    {
        PaintCounter counter(panel);
        for (int round = 0; round < kCycle; ++round) {
            copies[(steps + 1) % kCycle] = counter.CopiesOf(step);
            full();
        }
    }
    for (const std::vector<WindowCopy>& stepCopies : copies) {
        const auto isToPanel = [&](const WindowCopy& copy) { return copy.window == panel.GetWindow(); };
        Require(!stepCopies.empty() && std::ranges::all_of(stepCopies, isToPanel),
                "a step of the drag did not copy to the panel's window");
    }
    // The next step's point, which the panel would show if it heard of it.
    bool delivered = false;
    const auto bareWhole = [&] {
        const POINT point = pointOf(steps + 1);
        return MillisecondsOf([&] {
            delivered = panel.SendMouseMoveIgnored(point);
            bare();
            bare();
            CopyAgain(panel, copies[steps % kCycle]);
        });
    };
    step();
    const Picture shown = panel.Look();
    bareWhole();
    Require(delivered, "the bare mouse message did not get through the host's window");
    // Whatever the panel heard of would show after a paint.
    panel.Paint();
    Require(panel.Look() == shown, "the bare calls of a drag step changed the screen");

    effect.TakeMessageCount();
    const auto sampled = SampleInTurns(kBlocks, kRounds, step, bareSteps, bareWhole, full);
    Require(effect.TakeMessageCount() == 6 * (kBlocks * kRounds + 1), "not every step of the drag reached the effect");
    RequireRepaint(panel, step);
    panel.SendMouse(WM_LBUTTONUP, grip);
    // Leaves a value of the knob's scale in the store.
    panel.StepKnob();

    // What is left of a step without its bare calls is the panel's own, and is held against a full repaint.
    const auto leftBeside = [&](size_t bareWork) {
        const auto own = [=](const auto& medians) { return medians[0] - medians[bareWork]; };
        return std::pair(sampled.MedianOf(own),
                         sampled.MedianOf([&](const auto& medians) { return own(medians) / medians[3]; }));
    };
    const auto [own, ownRatio] = leftBeside(2);
    const auto [beyondKnobSteps, beyondKnobStepsRatio] = leftBeside(1);
    return {{"marker drag step, to the screen, 150 %", "the same calls, bare", "ms", sampled.Median(0),
             sampled.Median(2), Figure::kNone, 0},
            {"  less the same calls, bare", kFullRepaint, "ms", own, sampled.Median(3), Figure::kRatio, 0.2, ownRatio},
            {"  less the two bare knob steps", kFullRepaint, "ms", beyondKnobSteps, sampled.Median(3), Figure::kNone, 0,
             beyondKnobStepsRatio}};
}
