#pragma once

#include "framework/gui/StandardGUI.h"

// The panel's GUI root. Its algorithm is a CVeltoAudioQnOAlg, which it attaches when it is activated.
class CMyGUI : public CStandardGUI_X {
public:
    using CStandardGUI_X::CStandardGUI_X;

    void ReadXML_PluginSpecific(const tqXML::CXMLElement* element) override;
    void ActivateWindow(TCWindow& window) override;
    long DoMouseDown(PluginInstance* instance, TCEventData* event) override;
    long DoMouseUp(PluginInstance* instance, TCEventData* event) override;

    // From now on the controls see neither press nor release of the right button.
    void SetIgnoreButton2() { m_ignoreButton2 = true; }
    // The height of the drag band in pixels; -1 when the GUI tree gives none.
    long GetCaptionSize() const { return m_captionSize; }

private:
    bool IsIgnored(const TCEventData& event) const;

    bool m_ignoreButton2 = false;
    long m_captionSize = -1;
};
