#pragma once

#include <string>

#include "entry/VeltoAudioQnO.h"
#include "support/Handles.h"

// The loaded library and its entry points. It must outlive its instances.
class CPluginLibrary : public TPEntryPoints {
public:
    // Loads the library that lies beside the program. Throws std::runtime_error with a message for the user.
    CPluginLibrary();

    HMODULE GetModule() const { return m_module.get(); }

private:
    template <typename Procedure>
    void Find(Procedure& entryPoint, const char* name) const;

    UniqueModule m_module;
};
