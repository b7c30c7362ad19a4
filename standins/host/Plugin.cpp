/*
 * Opens one plug-in instance and drives it through the library's entry points. The constructor
 * goes on to the next step only if the last one answered TP_OK, and throws otherwise; Activate
 * attaches a window later. The record is shared with the plug-in, and the layout and the window
 * reach it there, not as arguments.
 */
#include "standins/host/Plugin.h"

#include <stdexcept>

#include "support/Text.h"

namespace {

// The plug-in processes no audio, so any rate would do.
constexpr long kSampleRate = 48000;

}  // namespace

CPlugin::CPlugin(const CPluginLibrary& library, const std::string& layout, GestureListener listener)
    : m_library(library), m_listener(std::move(listener)), m_instance(&m_record, library.DeleteInstance) {
    // Packs the letters with the first one highest: ORRA grows from 0x4F through 0x4F52 and
    // 0x4F5252 to 0x4F525241.
    for (const uint8_t letter : layout) m_record.component.subComponent = m_record.component.subComponent << 8 | letter;
    m_record.module = library.GetModule();

    const auto check = [&](const char* step, long status) {
        if (status == TP_OK) return;
        throw std::runtime_error(Format("the plug-in cannot open %s: %s answers %ld", layout.c_str(), step, status));
    };
    check("TP_CreateInstance", Call(&TPEntryPoints::CreateInstance));
    check("TP_InitAlgToHardware",
          Call(&TPEntryPoints::InitAlgToHardware, OnExecution, reinterpret_cast<long>(this), kSampleRate));
    check("TP_CreateGUI", Call(&TPEntryPoints::CreateGUI));
    check("TP_InitGUI", Call(&TPEntryPoints::InitGUI));
    TPRect view;
    check("TP_GetViewRect", Call(&TPEntryPoints::GetViewRect, &view));
    // TP_OK from every step is not enough: a view without width also counts as a failure.
    if (view.right <= view.left) throw std::runtime_error("the plug-in has no layout " + layout);
}

CPlugin::~CPlugin() {
    // Runs before m_instance deletes the instance, and only if Activate has set a window.
    if (m_record.window) Call(&TPEntryPoints::DeactivateWindow);
}

SIZE CPlugin::GetSize() const {
    const TPRect& view = m_record.viewRect;
    return {view.right - view.left, view.bottom - view.top};
}

void CPlugin::Activate(HWND window) {
    m_window.handle = window;
    m_record.window = &m_window;
    // Both calls pass only the instance, so the window must be in the record by now.
    Call(&TPEntryPoints::SetWindow);
    Call(&TPEntryPoints::ActivateWindow);
}

void CPlugin::Idle() {
    Call(&TPEntryPoints::MetersReadFromDSP);
    Call(&TPEntryPoints::DoIdle);
}

void CPlugin::SetParameter(uint32_t parameter, int32_t state) {
    TPBuffer* buffers = nullptr;
    Call(&TPEntryPoints::UpdatePar, parameter, state, &buffers);
}

long CPlugin::OnExecution(long self, long opcode, void* parameter, void*, void*) {
    const GestureListener& listener = reinterpret_cast<CPlugin*>(self)->m_listener;
    // The parameter is read as an id for this opcode alone. Calling an empty std::function would
    // throw.
    if (opcode == TP_PARAMETER_RELEASED && listener) listener(*static_cast<const uint32_t*>(parameter));
    return 0;
}
