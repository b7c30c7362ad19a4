/*
 * Passes the commands of a system bar on to a list of listeners. Each broadcast walks the list
 * synchronously and calls the matching listener method with unchanged arguments, so an exception
 * from one listener keeps the command from those after it. The list holds plain pointers and
 * offers no removal, so a listener has to stay alive for as long as commands are broadcast.
 */
#include "framework/gui/SystemBar.h"

// The empty bodies let a listener override just the commands it handles.
void TCSystemBarListener::System_ExecuteAbout() {}
void TCSystemBarListener::System_ExecuteCopy() {}
void TCSystemBarListener::System_ExecuteHelp() {}
void TCSystemBarListener::System_ExecuteLoadPreset(TCPoint<short>) {}
void TCSystemBarListener::System_ExecuteSavePreset(TCPoint<short>) {}
void TCSystemBarListener::System_ExecuteNextPreset() {}
void TCSystemBarListener::System_ExecutePrevPreset() {}
void TCSystemBarListener::System_ExecutePluginSpecific(const std::string&) {}
void TCSystemBarListener::System_ExecuteUndo(uint16_t) {}
void TCSystemBarListener::System_ExecuteRedo(uint16_t) {}
void TCSystemBarListener::System_ExecuteSwitch() {}
void TCSystemBarListener::System_ExecuteRenameSetup() {}
void TCSystemBarListener::System_ExecuteReset() {}

// The pointer must not be null, as the broadcasts call through it unchecked. A listener inserted
// twice gets each command twice. One inserted from within a broadcast is still reached by that
// same broadcast, because appending to a std::list leaves the running iteration valid.
void TCSystemBarBroadcaster::insert(TCSystemBarListener* listener) { AppendToList(m_listeners, listener); }

void TCSystemBarBroadcaster::Broadcast_ExecuteAbout() {
    for (TCSystemBarListener* listener : m_listeners) listener->System_ExecuteAbout();
}

void TCSystemBarBroadcaster::Broadcast_ExecuteCopy() {
    for (TCSystemBarListener* listener : m_listeners) listener->System_ExecuteCopy();
}

void TCSystemBarBroadcaster::Broadcast_ExecuteHelp() {
    for (TCSystemBarListener* listener : m_listeners) listener->System_ExecuteHelp();
}

// The point goes by value, so a listener that changes its copy does not affect the next one.
void TCSystemBarBroadcaster::Broadcast_ExecuteLoadPreset(TCPoint<short> where) {
    for (TCSystemBarListener* listener : m_listeners) listener->System_ExecuteLoadPreset(where);
}

void TCSystemBarBroadcaster::Broadcast_ExecuteSavePreset(TCPoint<short> where) {
    for (TCSystemBarListener* listener : m_listeners) listener->System_ExecuteSavePreset(where);
}

void TCSystemBarBroadcaster::Broadcast_ExecuteNextPreset() {
    for (TCSystemBarListener* listener : m_listeners) listener->System_ExecuteNextPreset();
}

void TCSystemBarBroadcaster::Broadcast_ExecutePrevPreset() {
    for (TCSystemBarListener* listener : m_listeners) listener->System_ExecutePrevPreset();
}

// All listeners see the caller's own string, which must therefore live until the last of them
// returns.
void TCSystemBarBroadcaster::Broadcast_ExecutePluginSpecific(const std::string& command) {
    for (TCSystemBarListener* listener : m_listeners) listener->System_ExecutePluginSpecific(command);
}

// The count is not checked here; a 0 is passed on as well.
void TCSystemBarBroadcaster::Broadcast_ExecuteUndo(uint16_t count) {
    for (TCSystemBarListener* listener : m_listeners) listener->System_ExecuteUndo(count);
}

void TCSystemBarBroadcaster::Broadcast_ExecuteRedo(uint16_t count) {
    for (TCSystemBarListener* listener : m_listeners) listener->System_ExecuteRedo(count);
}

void TCSystemBarBroadcaster::Broadcast_ExecuteSwitch() {
    for (TCSystemBarListener* listener : m_listeners) listener->System_ExecuteSwitch();
}

void TCSystemBarBroadcaster::Broadcast_ExecuteRenameSetup() {
    for (TCSystemBarListener* listener : m_listeners) listener->System_ExecuteRenameSetup();
}

void TCSystemBarBroadcaster::Broadcast_ExecuteReset() {
    for (TCSystemBarListener* listener : m_listeners) listener->System_ExecuteReset();
}
