#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "framework/core/Export.h"
#include "framework/core/Geometry.h"

// The commands of a bar above the plug-in's controls. Each does nothing by default. `where` is the place for the menu,
// in the client coordinates of the plug-in's window.
class TRESK_API TCSystemBarListener {
public:
    virtual void System_ExecuteAbout();
    virtual void System_ExecuteCopy();
    virtual void System_ExecuteHelp();
    virtual void System_ExecuteLoadPreset(TCPoint<short> where);
    virtual void System_ExecuteSavePreset(TCPoint<short> where);
    virtual void System_ExecuteNextPreset();
    virtual void System_ExecutePrevPreset();
    virtual void System_ExecutePluginSpecific(const std::string& command);
    virtual void System_ExecuteUndo(uint16_t count);
    virtual void System_ExecuteRedo(uint16_t count);
    virtual void System_ExecuteSwitch();
    virtual void System_ExecuteRenameSetup();
    virtual void System_ExecuteReset();

protected:
    ~TCSystemBarListener() = default;
};

// Hands each command to its listeners, the first inserted first. It does not own them.
class TRESK_API TCSystemBarBroadcaster {
public:
    void insert(TCSystemBarListener* listener);

    virtual void Broadcast_ExecuteAbout();
    virtual void Broadcast_ExecuteCopy();
    virtual void Broadcast_ExecuteHelp();
    virtual void Broadcast_ExecuteLoadPreset(TCPoint<short> where);
    virtual void Broadcast_ExecuteSavePreset(TCPoint<short> where);
    virtual void Broadcast_ExecuteNextPreset();
    virtual void Broadcast_ExecutePrevPreset();
    virtual void Broadcast_ExecutePluginSpecific(const std::string& command);
    virtual void Broadcast_ExecuteUndo(uint16_t count);
    virtual void Broadcast_ExecuteRedo(uint16_t count);
    virtual void Broadcast_ExecuteSwitch();
    virtual void Broadcast_ExecuteRenameSetup();
    virtual void Broadcast_ExecuteReset();

private:
    std::list<TCSystemBarListener*> m_listeners;
};
