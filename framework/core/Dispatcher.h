#pragma once

#include "framework/core/EventData.h"

enum TEEventTypes { kEventMouseDown, kEventMouseMove, kEventMouseUp, kEventMouseWheel, kEventKeyDown, kEventKeyUp };

// Routes a window's input messages to its owner, as events.
class TRESK_API TCDispatcherAbs {
public:
    // Answers whether it handled the event.
    using Callback = bool (*)(void* owner, TEEventTypes type, TCEventData& event, void* userData);

    // Bits of the input mask.
    enum EInput : uint32_t { kMouseInput = 1, kKeyInput = 2 };

    TCDispatcherAbs();
    TCDispatcherAbs(const TCDispatcherAbs& other);
    TCDispatcherAbs& operator=(const TCDispatcherAbs& other);
    virtual ~TCDispatcherAbs();

    virtual long InstallEventHandler(void* owner, void* userData, Callback callback);
    // False when the message is no input of a wanted kind, or the callback left it alone.
    virtual bool HandleEvent(const TCEventMessage& message) = 0;
    // Whether the last event was a mouse-down outside its window, as a window that holds the capture sees one. Ask
    // while the event is being handled.
    virtual bool DoMouseClickOutsideWindow() = 0;

    void SetOwner(void* owner);
    void* GetUserData() const;
    Callback GetDispatcherCallBack() const;
    void SetInputMask(uint32_t mask);

protected:
    // Hands m_event to the callback.
    bool Dispatch(TEEventTypes type);

    TCEventData m_event;

private:
    void* m_userData = nullptr;
    Callback m_callback = nullptr;
    void* m_owner = nullptr;
    uint32_t m_inputMask = kMouseInput | kKeyInput;
};

class TRESK_API TCDispatcherWIN : public TCDispatcherAbs {
public:
    TCDispatcherWIN();
    TCDispatcherWIN(const TCDispatcherWIN& other);
    TCDispatcherWIN& operator=(const TCDispatcherWIN& other);
    ~TCDispatcherWIN() override;

    bool HandleEvent(const TCEventMessage& message) override;
    bool DoMouseClickOutsideWindow() override;
};
