#pragma once

#include <cstdint>
#include <string>

#include "framework/core/XMLable.h"
#include "framework/gui/Drawable.h"
#include "framework/gui/GraphicManager.h"
#include "framework/gui/Image.h"

// A text window for labels, units and values. It renders its text once and again only after a change; every change
// marks it for redraw. Its owner decides when it is drawn, and dims it with a ScopedOpacity.
class TRESK_API TCStaticText : public CXMLable, public CDrawable {
public:
    // The manager must outlive the window.
    explicit TCStaticText(CGraphicManagerAbs& manager);
    // A copy takes the text and all settings, and renders a picture of its own.
    TCStaticText(const TCStaticText& other);
    TCStaticText& operator=(const TCStaticText& other);
    ~TCStaticText() override;

    // A TextWin element: Font, PositionRect (which also becomes the drawable rectangle), ShowOnHover and EraseBitmap.
    void ReadFromXML(const tqXML::CXMLElement* element) override;
    tqXML::CXMLElement* WriteToXML(tqXML::CXMLElement* element) override;
    // Draws the background image and the text, cut with "..." where it does not fit, and clears the redraw mark.
    virtual void DrawText(CGraphicManagerAbs& manager);
    void SetDrawableRect(const TURect<short>& rect) override;

    // UTF-8, or else the thread's ANSI code page. Setting the same text again changes nothing.
    void SetText(const std::string& text);
    const std::string& GetText() const;
    void SetJustification(ETextJustification justification);
    ETextJustification GetJustification() const;
    void SetTruncationMode(ETruncationTextMode mode);
    void SetFontInfo(const TCFontInfo& font);
    const TCFontInfo& GetFontInfo() const;
    void SetTextColor(TCRGBAColor color);
    TCRGBAColor GetTextColor() const;
    bool IsShowOnHover() const;
    // The rectangle as the GUI tree gave it.
    const TURect<short>& GetPositionRect() const;
    CTQImage& GetBackgroundImage();
    // True when the text that was drawn last did not fit and is not shown whole.
    bool IsTextCut() const;

protected:
    // All of DrawText for a class that keeps a wide text. A new layout shortens that text in place.
    void DrawWideText(CGraphicManagerAbs& manager, std::wstring& text);
    // Has the text laid out and drawn again.
    void InvalidateLayout();
    void ReleaseRenderedText();

private:
    bool NeedsLayout() const;

    CGraphicManagerAbs* m_manager;
    ETextJustification m_justification = ETextJustification::Left;
    ETruncationTextMode m_truncationMode = ETruncationTextMode::End;
    TCRGBAColor m_textColor;
    TCFontInfo m_font;
    std::string m_text;
    const RenderedText* m_renderedText = nullptr;
    bool m_needsLayout = true;
    TURect<short> m_positionRect;
    CTQImage m_background;
    bool m_showOnHover = false;
    bool m_textCut = false;
};

// A one-line text window that highlights a range of its characters.
class TRESK_API TCSelectionTextWin : public TCStaticText {
public:
    explicit TCSelectionTextWin(CGraphicManagerAbs& manager);

    void DrawText(CGraphicManagerAbs& manager) override;

    // The first and the last selected character, counted from 1. A 0 for either selects nothing.
    void SetSelectedText(int32_t start, int32_t end);
    bool IsSelection() const;
    // Where the first `count` characters end, in the GUI's coordinates: the place of a caret.
    short GetCharacterEdge(CGraphicManagerAbs& manager, size_t count) const;

private:
    int32_t m_selectionStart = 0;
    int32_t m_selectionEnd = 0;
};
