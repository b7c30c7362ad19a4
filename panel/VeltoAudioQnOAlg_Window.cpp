// The host's windows: finding them, the drag band, and the requests to close and to minimise.

#include <algorithm>
#include <utility>

#include "panel/HostWindow.h"
#include "panel/MyGUI.h"
#include "panel/VeltoAudioQnOAlg.h"
#include "support/WindowTree.h"

namespace {

constexpr TCFourCC kExpandedLayouts[] = {"ORRA", "ORRH", "ORRO"};
// These keep their drag band while the host answers the collapse button.
constexpr TCFourCC kSteadyLayouts[] = {"ORRC", "ORRJ", "ORRQ", "ORRD", "ORRK", "ORRR", "ORRE", "ORRL", "ORRS"};

bool IsAmong(TCFourCC layout, std::span<const TCFourCC> layouts) { return std::ranges::count(layouts, layout) > 0; }

}  // namespace

void CVeltoAudioQnOAlg::FindWindows() {
    const TCWindow* window = GetGUI()->GetPluginWindow();
    m_guiWindow = window ? window->handle : nullptr;
    if (!m_guiWindow) return;
    const HWND parent = GetParent(m_guiWindow);
    m_parentWindow = parent ? parent : m_guiWindow;

    // A right-to-left host would have the skin mirrored.
    SetWindowLongA(m_guiWindow, GWL_EXSTYLE, GetWindowLongA(m_guiWindow, GWL_EXSTYLE) & ~WS_EX_LAYOUTRTL);
}

// A frame that the host's main window owns is the top-level window, not its owner.
HWND CVeltoAudioQnOAlg::GetTopLevelWindow() const { return TopLevelWindowOf(m_guiWindow); }

void CVeltoAudioQnOAlg::ShowCollapseState() { ShowValue(PARAM_COLLAPSE, !IsAmong(GetAlgSubType(), kExpandedLayouts)); }

// It is the host that changes the layout. The button's value only tells which one this is.
void CVeltoAudioQnOAlg::OnCollapsePressed() {
    m_visibleAtLastIdle = false;
    if (!IsAmong(GetAlgSubType(), kSteadyLayouts)) AttachDragRegions();
    ShowCollapseState();
}

// The window may have got another parent while it was hidden.
void CVeltoAudioQnOAlg::AttachDragRegions() {
    UnhookDragRegions();
    if (m_visibleAtLastIdle) HookDragRegions();
}

void CVeltoAudioQnOAlg::HookDragRegions() {
    if (!m_edition.HasFlag(kEditionDragRegions) || !m_guiWindow) return;
    const auto* gui = static_cast<const CMyGUI*>(GetGUI());
    for (CDraggableClient* region : {&m_guiDragRegion, &m_topLevelDragRegion}) {
        region->SetOwners(gui, this);
        region->SetCaptionHeight(gui->GetCaptionSize());
    }
    m_guiDragRegion.Attach(m_guiWindow);
    m_topLevelDragRegion.Attach(GetTopLevelWindow());
}

void CVeltoAudioQnOAlg::UnhookDragRegions() {
    for (CDraggableClient* region : {&m_topLevelDragRegion, &m_guiDragRegion}) {
        region->Detach();
        region->SetOwners(nullptr, nullptr);
    }
}

void CVeltoAudioQnOAlg::SetAlwaysOnTop(bool onTop) {
    SetWindowPos(GetTopLevelWindow(), onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

// Posted from the idle call, so that the host does not close the panel under the button that asked for it.
void CVeltoAudioQnOAlg::PostWindowRequest() {
    const WindowRequest request = std::exchange(m_windowRequest, WindowRequest::None);
    if (request == WindowRequest::None || !m_guiWindow) return;
    PostMessageA(GetTopLevelWindow(), request == WindowRequest::Close ? WM_CLOSE : kMinimizeRequestMessage, 0, 0);
}
