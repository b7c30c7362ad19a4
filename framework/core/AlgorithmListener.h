#pragma once

#include <vector>

#include "framework/core/Export.h"
#include "framework/core/PluginSetup.h"

class TRESK_API TCAlgorithmListener {
public:
    TCAlgorithmListener();
    TCAlgorithmListener(const TCAlgorithmListener&);
    TCAlgorithmListener& operator=(const TCAlgorithmListener&);

    // A preset, a chunk or a buffer has been loaded.
    virtual void PresetLoaded();
    // The host or a control has changed a savable parameter.
    virtual void PresetModified(EPluginSetup setup);
    virtual void SetupTitleChanged(EPluginSetup setup, const char* title);
    virtual void ActiveSetupChanged(EPluginSetup setup);

protected:
    ~TCAlgorithmListener();
};

// Tells its listeners in the order in which they were added. A listener is not owned: it removes itself before it goes,
// which it may do while being told.
class TRESK_API TCAlgorithmBroadcaster {
public:
    // A listener is listed once, however often it is added.
    void AddListener(TCAlgorithmListener* listener);
    void RemoveListener(TCAlgorithmListener* listener);

    void PresetLoaded();
    void PresetModified(EPluginSetup setup);
    void SetupTitleChanged(EPluginSetup setup, const char* title);
    void ActiveSetupChanged(EPluginSetup setup);

private:
    template <typename Event, typename... Arguments>
    void Broadcast(Event event, Arguments... arguments);

    std::vector<TCAlgorithmListener*> m_listeners;
};
