#include "tests/support/PluginHost.h"

#include <stdexcept>
#include <utility>

#include "support/Encoding.h"
#include "tests/support/TestWindow.h"

namespace {

constexpr wchar_t kWindowClass[] = L"VeltoAudioTestHost";
constexpr UINT kMinimiseRequest = 0x32E0;
constexpr long kSampleRate = 48000;

void Require(long status, const char* step) {
    if (status != TP_OK) throw std::runtime_error(std::string(step) + " answered " + std::to_string(status));
}

template <typename Proc>
void Find(HMODULE module, const char* name, Proc& proc) {
    proc = reinterpret_cast<Proc>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    if (!proc) throw std::runtime_error(std::string(name) + " is not exported");
}

}  // namespace

PluginLibrary::PluginLibrary(const std::wstring& path) : module(LoadLibraryW(path.c_str())) {
    if (!module) throw std::runtime_error("cannot load " + ToAnsi(path));
#define FIND(name, arguments) Find(module.get(), "TP_" #name, name);
    TP_ENTRY_POINTS(FIND)
#undef FIND
}

int PluginLibrary::LeftAttachments(HMODULE key) const {
    long (*detach)(HMODULE) = nullptr;
    Find(module.get(), "_Z20RMDetachResContainerP11HINSTANCE__", detach);
    int count = 0;
    while (count < 100 && detach(key) == TP_OK) ++count;
    return count;
}

PluginHost::PluginHost(PluginHostOptions options) : tp(options.library), m_options(std::move(options)) {
    const std::string& code = m_options.layout;
    instance.component.subComponent = TP_FOURCC(code.at(0), code.at(1), code.at(2), code.at(3));
    instance.module = m_options.resources ? m_options.resources : tp.module.get();
    Require(tp.CreateInstance(&instance), "CreateInstance");
    const long status = tp.InitAlgToHardware(&instance, OnAutomation, reinterpret_cast<long>(this), kSampleRate);
    if (status != TP_OK) tp.DeleteInstance(&instance);
    Require(status, "InitAlgToHardware");
    m_automation.clear();
}

PluginHost::~PluginHost() {
    if (instance.gui) tp.DeactivateWindow(&instance);
    tp.DeleteInstance(&instance);
    m_top.reset();
}

double PluginHost::State(uint32_t parameter) {
    double state = 0;
    Require(tp.GetParamState(&instance, parameter, &state), "GetParamState");
    return state;
}

void PluginHost::SetState(uint32_t parameter, int32_t state) {
    TPBuffer* buffers = nullptr;
    Require(tp.UpdatePar(&instance, parameter, state, &buffers), "UpdatePar");
}

long PluginHost::Info(TPInfo selector, unsigned index) {
    long value = 0;
    Require(tp.GetPluginInfo(&instance, selector, index, &value), "GetPluginInfo");
    return value;
}

std::string PluginHost::Chunk() {
    char* data = nullptr;
    unsigned long size = 0;
    Require(tp.GetChunk(&instance, 0, &data, &size, false), "GetChunk");
    const std::string chunk(data, size);
    if (!HeapFree(GetProcessHeap(), 0, data)) throw std::runtime_error("the chunk is not on the process heap");
    return chunk;
}

long PluginHost::SetChunk(std::string_view chunk) { return tp.SetChunk(&instance, 0, chunk.data(), chunk.size()); }

std::vector<AutomationCall> PluginHost::TakeAutomation() { return std::exchange(m_automation, {}); }

long PluginHost::OnAutomation(long self, long opcode, void* parameter, void* state, void*) {
    reinterpret_cast<PluginHost*>(self)->m_automation.push_back(
        {opcode, *static_cast<uint32_t*>(parameter), *static_cast<double*>(state)});
    return 0;
}

void PluginHost::OpenGUI() {
    Require(tp.CreateGUI(&instance), "CreateGUI");
    Require(tp.InitGUI(&instance), "InitGUI");
    TPRect view{};
    Require(tp.GetViewRect(&instance, &view), "GetViewRect");
    if (!m_top) CreateWindows(view.right - view.left, view.bottom - view.top);
    instance.window = &m_window;
    Require(tp.SetWindow(&instance), "SetWindow");
    Require(tp.ActivateWindow(&instance), "ActivateWindow");
    ShowWindow(TopWindow(), SW_SHOWNOACTIVATE);
    Idle();
}

void PluginHost::CreateWindows(int width, int height) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = OnMessage;
    windowClass.cbWndExtra = sizeof this;
    windowClass.lpszClassName = kWindowClass;
    RegisterClassW(&windowClass);

    const auto create = [&](DWORD style, HWND parent) {
        const HWND window =
            CreateWindowExW(0, kWindowClass, L"", style, 0, 0, width, height, parent, nullptr, nullptr, nullptr);
        if (!window) throw std::runtime_error("cannot create a window");
        SetWindowLongPtrW(window, 0, reinterpret_cast<LONG_PTR>(this));
        return window;
    };
    if (m_options.ownedFrame) m_owner.reset(create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr));
    m_top.reset(create(WS_POPUP | WS_CLIPCHILDREN, OwnerWindow()));
    m_window.handle = create(WS_CHILD | WS_VISIBLE, TopWindow());
    if (!m_options.endpointId.empty()) {
        SetWindowLongPtrW(TopWindow(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(m_options.endpointId.c_str()));
    }
}

LRESULT PluginHost::OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<PluginHost*>(GetWindowLongPtrW(window, 0));
    if (self && (message == WM_CLOSE || message == kMinimiseRequest)) {
        if (window == self->TopWindow()) self->m_windowRequests.push_back(message);
        if (window == self->OwnerWindow()) self->m_ownerRequests.push_back(message);
        return 0;
    }
    if (self && window == self->Window() && message == WM_PAINT && self->instance.gui) {
        PAINTSTRUCT paint;
        BeginPaint(window, &paint);
        const auto [left, top, right, bottom] = paint.rcPaint;
        const TPRect area{int16_t(top), int16_t(left), int16_t(bottom), int16_t(right)};
        self->tp.SetRefresh(&self->instance, &area);
        EndPaint(window, &paint);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void PluginHost::Idle() {
    PumpMessages();
    tp.MetersReadFromDSP(&instance);
    Require(tp.DoIdle(&instance), "DoIdle");
}

COLORREF PluginHost::PixelAt(TPPoint point) const { return GetPixel(AcquireDC(Window()).get(), point.h, point.v); }

std::vector<uint32_t> PluginHost::Picture() const {
    RECT client{};
    GetClientRect(Window(), &client);
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = client.right;
    // Top row first.
    format.bmiHeader.biHeight = -client.bottom;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const UniqueBitmap copy(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!copy) throw std::runtime_error("cannot make a bitmap for the picture");
    const UniqueMemoryDC dc(CreateCompatibleDC(nullptr));
    {
        const ScopedSelection selection(dc.get(), copy.get());
        BitBlt(dc.get(), 0, 0, client.right, client.bottom, AcquireDC(Window()).get(), 0, 0, SRCCOPY);
    }
    GdiFlush();
    constexpr uint32_t kColourBits = 0xFFFFFF;
    std::vector<uint32_t> picture(static_cast<const uint32_t*>(bits),
                                  static_cast<const uint32_t*>(bits) + client.right * client.bottom);
    for (uint32_t& pixel : picture) pixel &= kColourBits;
    return picture;
}

std::vector<UINT> PluginHost::TakeWindowRequests() { return std::exchange(m_windowRequests, {}); }

std::vector<UINT> PluginHost::TakeOwnerRequests() { return std::exchange(m_ownerRequests, {}); }

TPEvent PluginHost::MouseEvent(TPPoint where, uint32_t modifiers) const {
    TPEvent event{};
    event.where = where;
    event.modifiers = modifiers;
    if (m_heldButton >= 0) event.buttons[m_heldButton] = 1;
    return event;
}

long PluginHost::MouseDown(TPPoint where, uint32_t modifiers, TPButton button, int clickCount) {
    m_heldButton = button;
    TPEvent event = MouseEvent(where, modifiers);
    event.clickCount = clickCount;
    return tp.DoMouseDown(&instance, &event);
}

void PluginHost::MouseMove(TPPoint where, uint32_t modifiers) {
    const TPEvent event = MouseEvent(where, modifiers);
    tp.DoMouseMove(&instance, &event);
}

long PluginHost::MouseUp(TPPoint where, uint32_t modifiers) {
    const TPEvent event = MouseEvent(where, modifiers);
    m_heldButton = -1;
    return tp.DoMouseUp(&instance, &event);
}

void PluginHost::Click(TPPoint where, uint32_t modifiers, TPButton button) {
    MouseDown(where, modifiers, button);
    MouseUp(where, modifiers);
}

void PluginHost::DoubleClick(TPPoint where) {
    Click(where);
    MouseDown(where, 0, TP_BUTTON_LEFT, 2);
    MouseUp(where);
}

void PluginHost::Drag(TPPoint from, TPPoint to, uint32_t modifiers) {
    constexpr int kMoves = 4;
    MouseDown(from, modifiers);
    for (int move = 1; move <= kMoves; ++move) {
        const auto between = [move](int start, int end) { return int16_t(start + (end - start) * move / kMoves); };
        MouseMove({between(from.h, to.h), between(from.v, to.v)}, modifiers);
    }
    MouseUp(to, modifiers);
}

void PluginHost::Wheel(TPPoint where, int notches, uint32_t modifiers) {
    TPEvent event = MouseEvent(where, modifiers);
    event.wheelDelta = notches * WHEEL_DELTA;
    tp.DoMouseWheel(&instance, &event);
}

bool PluginHost::Key(uint32_t virtualKey, uint32_t modifiers) {
    TPEvent event{};
    event.virtualKey = virtualKey;
    event.modifiers = modifiers;
    bool handled = false;
    tp.DoKeyDown(&instance, &event, &handled);
    return handled;
}

void PluginHost::Type(std::wstring_view text) {
    for (const wchar_t character : text) {
        TPEvent event{};
        event.character = character;
        bool handled = false;
        tp.DoKeyDown(&instance, &event, &handled);
    }
}
