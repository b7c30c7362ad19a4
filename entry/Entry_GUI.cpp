// There is no GUI root yet.

#include "entry/Instance.h"

long TP_CreateGUI(PluginInstance*) { return kErrNotSupported; }
long TP_InitGUI(PluginInstance*) { return kErrNotSupported; }
long TP_SetWindow(PluginInstance*) { return kErrNotSupported; }
long TP_ActivateWindow(PluginInstance*) { return kErrNotSupported; }
long TP_DeactivateWindow(PluginInstance*) { return kErrNotSupported; }
long TP_GetViewRect(PluginInstance*, TPRect*) { return kErrNotSupported; }
long TP_SetRefresh(PluginInstance*, const TPRect*) { return kErrNotSupported; }
long TP_InitHatch(PluginInstance*, const TPRect*) { return kErrNotSupported; }
long TP_MoveHatch(PluginInstance*, const TPPoint*) { return kErrNotSupported; }
long TP_DoIdle(PluginInstance*) { return kErrNotSupported; }
long TP_DoMouseDown(PluginInstance*, const TPEvent*) { return kErrNotSupported; }
long TP_DoMouseMove(PluginInstance*, const TPEvent*) { return kErrNotSupported; }
long TP_DoMouseUp(PluginInstance*, const TPEvent*) { return kErrNotSupported; }
long TP_DoMouseWheel(PluginInstance*, const TPEvent*) { return kErrNotSupported; }
long TP_DoKeyDown(PluginInstance*, const TPEvent*, bool*) { return kErrNotSupported; }
long TP_DoKeyUp(PluginInstance*, const TPEvent*, bool*) { return kNoError; }
long TP_SetAutomationRefCons(PluginInstance*, uint32_t, long, long) { return kErrNotSupported; }
long TP_SetControlHighlightInfo(PluginInstance*, uint32_t, int32_t, int32_t) { return kErrNotSupported; }
long TP_SetControllerValue(PluginInstance*, uint32_t, double) { return kErrNotSupported; }
long TP_TranslateController(PluginInstance*, uint32_t, double, char*, long) { return kErrNotSupported; }
long TP_GetControlNameOfLength(PluginInstance*, uint32_t, long, char**) { return kErrNotSupported; }
