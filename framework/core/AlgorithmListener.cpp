#include "framework/core/AlgorithmListener.h"

#include <algorithm>

TCAlgorithmListener::TCAlgorithmListener() = default;
TCAlgorithmListener::TCAlgorithmListener(const TCAlgorithmListener&) = default;
TCAlgorithmListener& TCAlgorithmListener::operator=(const TCAlgorithmListener&) = default;
TCAlgorithmListener::~TCAlgorithmListener() = default;

void TCAlgorithmListener::PresetLoaded() {}
void TCAlgorithmListener::PresetModified(EPluginSetup) {}
void TCAlgorithmListener::SetupTitleChanged(EPluginSetup, const char*) {}
void TCAlgorithmListener::ActiveSetupChanged(EPluginSetup) {}

void TCAlgorithmBroadcaster::AddListener(TCAlgorithmListener* listener) {
    if (std::ranges::count(m_listeners, listener) == 0) m_listeners.push_back(listener);
}

void TCAlgorithmBroadcaster::RemoveListener(TCAlgorithmListener* listener) { std::erase(m_listeners, listener); }

template <typename Event, typename... Arguments>
void TCAlgorithmBroadcaster::Broadcast(Event event, Arguments... arguments) {
    for (TCAlgorithmListener* listener : std::vector(m_listeners)) {
        if (std::ranges::count(m_listeners, listener) != 0) (listener->*event)(arguments...);
    }
}

void TCAlgorithmBroadcaster::PresetLoaded() { Broadcast(&TCAlgorithmListener::PresetLoaded); }
void TCAlgorithmBroadcaster::PresetModified(EPluginSetup setup) {
    Broadcast(&TCAlgorithmListener::PresetModified, setup);
}

void TCAlgorithmBroadcaster::SetupTitleChanged(EPluginSetup setup, const char* title) {
    Broadcast(&TCAlgorithmListener::SetupTitleChanged, setup, title);
}

void TCAlgorithmBroadcaster::ActiveSetupChanged(EPluginSetup setup) {
    Broadcast(&TCAlgorithmListener::ActiveSetupChanged, setup);
}
