#pragma once

#include "framework/core/Export.h"
#include "framework/core/Geometry.h"

class TCRegion;

// The base of everything that the GUI shows: a rectangle in the GUI's coordinates with its redraw and visibility
// state. A new drawable is shown, waits to be drawn, and is not on screen before it has been given a visible region.
class TRESK_API CDrawable {
public:
    CDrawable();
    CDrawable(const CDrawable& other);
    CDrawable& operator=(const CDrawable& other);
    virtual ~CDrawable();

    // Marks the drawable for redraw when the rectangle overlaps its own.
    virtual void SetRefresh(const TURect<short>& rect);
    virtual void SetRefresh();
    virtual bool NeedRefresh() const;
    // Tells which part of the GUI is on screen.
    virtual void SetVisible(const TCRegion& region);
    // Shows or hides the drawable. This and the next mark it for redraw when they change something.
    virtual void SetVisible(bool visible);
    virtual void SetDrawableRect(const TURect<short>& rect);

    const TURect<short>& GetDrawableRect() const;
    void ClearRefresh();
    bool IsHidden() const;
    // Not hidden, and overlapping the visible region that it was given last.
    bool IsVisible() const;

private:
    bool m_needsRefresh = true;
    bool m_hidden = false;
    bool m_onScreen = false;
    TURect<short> m_drawableRect;
};
