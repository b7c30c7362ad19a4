#pragma once

#include <string>

#include "framework/core/EventData.h"
#include "framework/gui/StaticText.h"

// One line of text being typed over a text window. It grows sideways where the text needs more room.
class TextField {
public:
    enum class Outcome { Editing, Commit, Cancel };

    // Takes the place, font, colour and justification of the window, and starts with all of the text selected.
    TextField(CGraphicManagerAbs& manager, const TCStaticText& window, const TURect<short>& view,
              const std::string& text);

    // Enter and Tab commit, Esc cancels.
    Outcome Key(const TCEventData& event);
    void Click(const TCEventData& event);
    // Extends the selection.
    void DragTo(TCPoint<short> point);

    // UTF-8.
    std::string GetText() const;
    const TURect<short>& GetRect() const { return m_rect; }
    void Draw();

private:
    static constexpr size_t kMaxLength = 31;

    void MoveCaret(size_t position, bool extend);
    void ReplaceSelection(std::wstring_view text);
    void Layout();
    short EdgeAt(size_t position) const;
    size_t PositionAt(TCPoint<short> point) const;

    CGraphicManagerAbs* m_manager;
    TCSelectionTextWin m_window;
    TURect<short> m_home;
    TURect<short> m_view;
    ETextJustification m_justification;
    TURect<short> m_rect;
    std::wstring m_text;
    // The selection lies between these two.
    size_t m_anchor = 0;
    size_t m_caret = 0;
};
