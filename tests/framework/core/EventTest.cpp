/*
 * Checks how window messages become events and which part of a window can be seen, using real
 * windows of the STATIC class. The fixture's handler copies what it receives into the fixture, so
 * a test sends a message and then reads the outcome from the members. The region test shows, clips
 * and minimises its windows through the system itself.
 */
#include <gmock/gmock.h>

#include "framework/core/Dispatcher.h"
#include "framework/core/Window.h"

namespace {

UniqueWindow MakeWindow(DWORD style, int x, int y, int width, int height, HWND parent = nullptr) {
    // A top-level window gets WS_EX_NOACTIVATE so that a test run does not take the activation
    // from another window.
    return UniqueWindow(CreateWindowExW(parent ? 0 : WS_EX_NOACTIVATE, L"STATIC", L"", style, x, y, width, height,
                                        parent, nullptr, nullptr, nullptr));
}

TEST(EventData, OnlyAssignmentCarriesTheSystemMessage) {
    const MSG message{};
    TCEventData event;
    event.buttons[kMouseButtonRight] = true;
    event.SetSystemMsg(TCEventMessage(&message));

    // Copy construction keeps the buttons but drops the message pointer; the assignment below
    // takes it over.
    TCEventData copy = event;
    EXPECT_TRUE(copy.GetMouseButtonPressed()[2]);
    EXPECT_EQ(copy.GetSystemMsg()->Get(), nullptr);
    copy = event;
    EXPECT_EQ(copy.GetSystemMsg()->Get(), &message);
}

class Dispatcher : public testing::Test {
protected:
    Dispatcher() {
        dispatcher.InstallEventHandler(this, nullptr, [](void* owner, TEEventTypes type, TCEventData& event, void*) {
            auto& self = *static_cast<Dispatcher*>(owner);
            self.type = type;
            self.event = event;
            self.outside = self.dispatcher.DoMouseClickOutsideWindow();
            return true;
        });
    }

    bool Send(UINT id, WPARAM wParam, int x = 0, int y = 0) {
        const MSG message{window.get(), id, wParam, MAKELPARAM(x, y), 0, {}};
        return dispatcher.HandleEvent(TCEventMessage(&message));
    }

    const UniqueWindow window = MakeWindow(WS_POPUP, 100, 200, 50, 50);
    TCDispatcherWIN dispatcher;
    TEEventTypes type{};
    TCEventData event;
    bool outside = false;
};

TEST_F(Dispatcher, TurnsMouseMessagesIntoEventsInClientCoordinates) {
    // wParam says that both buttons are held, yet the event names just the right one, whose
    // message it is.
    ASSERT_TRUE(Send(WM_RBUTTONDBLCLK, MK_LBUTTON | MK_RBUTTON, 5, 6));
    EXPECT_EQ(type, kEventMouseDown);
    EXPECT_EQ(event.clickCount, 2);
    EXPECT_EQ(event.buttons, (std::array<bool, 8>{false, false, true}));
    EXPECT_FALSE(outside);

    // The -5 travels as a 16-bit word in lParam and must come back with its sign.
    ASSERT_TRUE(Send(WM_LBUTTONDOWN, MK_LBUTTON, -5, 6));
    EXPECT_EQ(event.where, TCPoint<short>(-5, 6));
    EXPECT_TRUE(outside);

    // A wheel message carries screen coordinates: 110, 230 less the window's origin 100, 200 is
    // 10, 30.
    ASSERT_TRUE(Send(WM_MOUSEWHEEL, MAKEWPARAM(0, -240), 110, 230));
    EXPECT_EQ(type, kEventMouseWheel);
    EXPECT_EQ(event.wheelDelta, -240);
    EXPECT_EQ(event.where, TCPoint<short>(10, 30));
}

TEST_F(Dispatcher, LeavesOtherMessagesControlCharactersAndMaskedInputAlone) {
    EXPECT_FALSE(Send(WM_PAINT, 0));
    EXPECT_FALSE(Send(WM_CHAR, '\r'));
    ASSERT_TRUE(Send(WM_CHAR, '7'));
    EXPECT_EQ(event.character, L'7');

    dispatcher.SetInputMask(TCDispatcherAbs::kMouseInput);
    EXPECT_FALSE(Send(WM_KEYDOWN, VK_UP));
    EXPECT_TRUE(Send(WM_MOUSEMOVE, 0));
}

TEST(VisibleRegion, IsTheClientAreaWithinTheAncestorsWhileTheyAreShown) {
    const UniqueWindow top = MakeWindow(WS_POPUP, 10, 10, 100, 80);
    const UniqueWindow child = MakeWindow(WS_CHILD | WS_VISIBLE, 60, -10, 70, 50, top.get());
    const TCWindow window{child.get()};
    // Not empty at first, so that an empty answer shows that the region was replaced.
    TCRegion region({0, 0, 5, 5});
    const auto bounds = [&] {
        EXPECT_EQ(TMGetVisibleRegion(&window, region), 0);
        RECT box{};
        GetRgnBox(region.GetHandle(), &box);
        return TURect<short>(box.top, box.left, box.bottom, box.right);
    };
    EXPECT_TRUE(bounds().IsEmpty());

    ShowWindow(top.get(), SW_SHOWNOACTIVATE);
    // The child spans x 60 to 130 and y -10 to 40 in a parent of 100 by 80, which leaves x 0 to 40
    // and y 10 to 50 of its own area.
    EXPECT_EQ(bounds(), TURect<short>(10, 0, 50, 40));
    region.OffsetBy({-30, -10});
    // The region now spans x -30 to 10 and y 0 to 40, so the second rectangle, which begins at x
    // 10, merely touches it.
    EXPECT_TRUE(region.Intersects({0, 0, 1, 10}));
    EXPECT_FALSE(region.Intersects({0, 10, 40, 20}));

    ShowWindow(top.get(), SW_SHOWMINNOACTIVE);
    EXPECT_TRUE(bounds().IsEmpty());
    TMGetVisibleRegion(nullptr, region);
    EXPECT_TRUE(region.IsEmpty());
}

}  // namespace
