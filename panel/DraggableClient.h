#pragma once

#include "support/CustomHitTest.h"

class cControl_X;
class CMyGUI;
class CVeltoAudioQnOAlg;

// Lets the user move the borderless panel by the band at its top, wherever no control lies. It takes one on the GUI's
// window, which lets a press in the band through, and one on the top-level window, which calls it a caption. A caption
// height of 0 makes the whole panel the band.
class CDraggableClient : public CCustomHitTest {
public:
    // Not owned. Either both are null or neither.
    void SetOwners(const CMyGUI* gui, const CVeltoAudioQnOAlg* algorithm);
    LRESULT HitTest(int x, int y, LRESULT defaultCode) override;

private:
    bool IsOnControl(int x, int y) const;

    const CMyGUI* m_gui = nullptr;
    const CVeltoAudioQnOAlg* m_algorithm = nullptr;
};

// One of the two controls that grey the panel out.
bool IsOverlayControl(const cControl_X& control);
