/*
 * Attaches the activated GUI to its algorithm, takes the drag band's height from the GUI tree, and
 * swallows right-button events once told to.
 */
#include "panel/MyGUI.h"

#include "panel/VeltoAudioQnOAlg.h"

void CMyGUI::ReadXML_PluginSpecific(const tqXML::CXMLElement* element) {
    for (const tqXML::CXMLElement* band : element->Children("DragClient"))
        band->GetAttrib("CaptionSize", m_captionSize);
}

void CMyGUI::ActivateWindow(TCWindow& window) {
    CStandardGUI_X::ActivateWindow(window);
    // The base class activates the window first. Without an algorithm there is nothing to attach
    // to.
    if (auto* panel = static_cast<CVeltoAudioQnOAlg*>(GetAlg())) panel->AttachGUI();
}

long CMyGUI::DoMouseDown(PluginInstance* instance, TCEventData* event) {
    return IsIgnored(*event) ? kNoError : CStandardGUI_X::DoMouseDown(instance, event);
}

long CMyGUI::DoMouseUp(PluginInstance* instance, TCEventData* event) {
    return IsIgnored(*event) ? kNoError : CStandardGUI_X::DoMouseUp(instance, event);
}

bool CMyGUI::IsIgnored(const TCEventData& event) const {
    return m_ignoreButton2 && event.GetMouseButtonPressed()[kMouseButtonRight];
}
