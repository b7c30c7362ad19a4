#pragma once

#include <cstdint>
#include <list>
#include <stdexcept>
#include <string>
#include <utility>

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

// Appends at the end. A list that is as long as it can be stays as it is, with a length error.
template <typename List, typename T>
void AppendToList(List& list, T&& item) {
    if (list.size() >= list.max_size()) throw std::length_error("list<T> too long");
    list.push_back(std::forward<T>(item));
}

// Hands each command to its listeners, the first inserted first. It does not own them.
class TRESK_API TCSystemBarBroadcaster {
public:
    // Throws std::length_error when the list cannot grow.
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
