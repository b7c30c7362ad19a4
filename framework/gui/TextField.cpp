/*
 * Edits a short text in place with keys and mouse. The state is m_text with an anchor and a caret,
 * both between 0 and its length; equal values mean a bare caret. Key, Click and DragTo change that
 * state and then call Layout, which hands rectangle, text and selection to the inner window. Draw
 * and the mouse lookup rely on that window, so each change has to be followed by Layout.
 */
#include "framework/gui/TextField.h"

#include <algorithm>

#include "support/Encoding.h"

namespace {

constexpr short kMargin = 3;

// Nearly black behind light text, white behind dark.
TCRGBAColor GroundFor(TCRGBAColor text) {
    // Green counts double. A grey of 100 sums to 400, above 320, and gets the dark ground; a grey
    // of 60 sums to 240 and gets white.
    const bool light = text.red + 2 * text.green + text.blue > 2 * 160;
    return light ? TCRGBAColor{10, 12, 15} : TCRGBAColor{255, 255, 255};
}

}  // namespace

TextField::TextField(CGraphicManagerAbs& manager, const TCStaticText& window, const TURect<short>& view,
                     const std::string& text)
    : m_manager(&manager),
      m_window(manager),
      m_home(window.GetDrawableRect()),
      m_view(view),
      m_justification(window.GetJustification()),
      m_text(Utf8ToWide(text).substr(0, kMaxLength)),
      m_caret(m_text.size()) {
    m_window.SetFontInfo(window.GetFontInfo());
    m_window.SetTextColor(window.GetTextColor());
    // Caret and highlight are placed by measuring the whole text, so it must not be abridged. The
    // justification stays at the default Left, because Layout positions the line itself.
    m_window.SetTruncationMode(ETruncationTextMode::None);
    Layout();
}

TextField::Outcome TextField::Key(const TCEventData& event) {
    const bool extend = event.HasModifier(kModifierShift);
    // Without Shift an arrow key drops the selection at its near side instead of moving by one:
    // with anchor 2 and caret 5, Left goes to 2 and Right to 5.
    const bool collapse = m_anchor != m_caret && !extend;
    const size_t before = m_caret > 0 ? m_caret - 1 : 0;
    const size_t after = std::min(m_caret + 1, m_text.size());

    switch (event.virtualKey) {
        case VK_RETURN:
        case VK_TAB: return Outcome::Commit;
        case VK_ESCAPE: return Outcome::Cancel;
        case VK_LEFT: MoveCaret(collapse ? std::min(m_anchor, m_caret) : before, extend); break;
        case VK_RIGHT: MoveCaret(collapse ? std::max(m_anchor, m_caret) : after, extend); break;
        case VK_HOME: MoveCaret(0, extend); break;
        case VK_END: MoveCaret(m_text.size(), extend); break;
        case VK_BACK:
        case VK_DELETE:
            // With nothing selected, the caret moves over one unit so that the range to delete
            // spans it. At either end of the text the range stays empty.
            if (m_anchor == m_caret) m_caret = event.virtualKey == VK_BACK ? before : after;
            ReplaceSelection({});
            break;
        default:
            if (event.virtualKey == 'A' && event.modifiers == kModifierPrimary) {
                m_anchor = 0;
                m_caret = m_text.size();
            } else if (TypedCharacter(event.character)) {
                ReplaceSelection({&event.character, 1});
            }
    }
    Layout();
    return Outcome::Editing;
}

void TextField::Click(const TCEventData& event) {
    if (event.clickCount >= 2) {
        m_anchor = 0;
        m_caret = m_text.size();
    } else {
        MoveCaret(PositionAt(event.where), event.HasModifier(kModifierShift));
    }
    Layout();
}

void TextField::DragTo(TCPoint<short> point) {
    MoveCaret(PositionAt(point), true);
    Layout();
}

std::string TextField::GetText() const { return WideToUtf8(m_text); }

void TextField::Draw() {
    const TCRGBAColor ink = m_window.GetTextColor();
    // The clip holds until the method returns, so it also covers the caret.
    const ScopedClip clip(*m_manager, m_rect);
    m_manager->FillRect(m_rect, GroundFor(ink));
    m_manager->FrameRect(m_rect, {ink.red, ink.green, ink.blue, 140});
    m_window.DrawText(*m_manager);
    if (m_anchor != m_caret) return;

    const short left = EdgeAt(m_caret);
    m_manager->FillRect(TURect<short>(m_rect.top + kMargin, left, m_rect.bottom - kMargin, left + 1), ink);
}

void TextField::MoveCaret(size_t position, bool extend) {
    m_caret = position;
    if (!extend) m_anchor = position;
}

void TextField::ReplaceSelection(std::wstring_view text) {
    const auto [first, last] = std::minmax({m_anchor, m_caret});
    // A replacement that would exceed 31 units is refused whole and the selection stays. Typing
    // into a full text works only over a selection.
    if (m_text.size() - (last - first) + text.size() > kMaxLength) return;
    m_text.replace(first, last - first, text);
    MoveCaret(first + text.size(), false);
}

void TextField::Layout() {
    const int width = std::min<int>(m_manager->MeasureText(m_window.GetFontInfo(), m_text).h, m_view.Width());
    // For centred text wider than its home the difference is negative, so the field grows to both
    // sides: home 100 to 140 with width 60 starts at 90.
    int left = m_home.left + (m_home.Width() - width) / 2;
    if (m_justification == ETextJustification::Left) left = m_home.left + kMargin;
    if (m_justification == ETextJustification::Right) left = m_home.right - kMargin - width;
    // The left limit is applied last and wins when the text is too wide for the view.
    left = std::max(std::min(left, m_view.right - kMargin - width), m_view.left + kMargin);

    const TURect<short> line(m_home.top, left, m_home.bottom, left + width + kMargin);
    m_rect = m_home.Union(TURect<short>(line.top, line.left - kMargin, line.bottom, line.right));
    m_window.SetDrawableRect(line);
    m_window.SetText(GetText());
    const auto [first, last] = std::minmax({m_anchor, m_caret});
    // Positions lie between characters, the window counts characters from 1: anchor 2 and caret 5
    // select characters 3 to 5.
    m_window.SetSelectedText(first == last ? 0 : first + 1, last);
}

short TextField::EdgeAt(size_t position) const { return m_window.GetCharacterEdge(*m_manager, position); }

size_t TextField::PositionAt(TCPoint<short> point) const {
    // Passes a character once the point is beyond its middle. With edges 10 and 20, 15 stays
    // before it and 16 goes after.
    size_t position = 0;
    while (position < m_text.size() && 2 * point.h > EdgeAt(position) + EdgeAt(position + 1)) ++position;
    return position;
}
