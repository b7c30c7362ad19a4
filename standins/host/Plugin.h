#pragma once

#include <functional>
#include <string>

#include "standins/host/PluginLibrary.h"

// One instance of the plug-in with its GUI built, for as long as this lives.
class CPlugin {
public:
    // Hears of the end of each gesture on a parameter, from inside the call that caused it.
    using GestureListener = std::function<void(uint32_t parameter)>;

    // The layout is a four-character code. Throws std::runtime_error with a message for the user.
    CPlugin(const CPluginLibrary& library, const std::string& layout, GestureListener listener = {});
    ~CPlugin();
    CPlugin(const CPlugin&) = delete;
    CPlugin& operator=(const CPlugin&) = delete;

    const PluginInstance& GetInstance() const { return m_record; }
    SIZE GetSize() const;
    // Has the plug-in draw into the window, which must outlive this.
    void Activate(HWND window);

    // Calls an entry point on the instance: Call(&TPEntryPoints::DoIdle).
    template <typename Procedure, typename... Arguments>
    long Call(Procedure TPEntryPoints::*entryPoint, Arguments... arguments) {
        ++m_openCalls;
        const long status = (m_library.*entryPoint)(m_instance.get(), arguments...);
        --m_openCalls;
        return status;
    }
    // True in a message loop that the plug-in runs, as for a menu. It must not be destroyed from there.
    bool IsBusy() const { return m_openCalls > 0; }

    // Reads the meters and lets the plug-in paint.
    void Idle();
    void SetParameter(uint32_t parameter, int32_t state);

private:
    static long __cdecl OnExecution(long self, long opcode, void* parameter, void* state, void* extra);

    const CPluginLibrary& m_library;
    const GestureListener m_listener;
    int m_openCalls = 0;
    TPWindow m_window{};
    PluginInstance m_record{};
    // Points at the record. It deletes the instance even when the constructor throws.
    const std::unique_ptr<PluginInstance, TP_DeleteInstanceProc> m_instance;
};
