/*
 * Lays out, renders and draws a block of text, keeping the rendered picture between draws. The
 * setters store a value and call InvalidateLayout, which leaves the old picture in place; the next
 * DrawWideText releases it, cuts and renders the text anew and then draws. Whether the picture is
 * stale and whether the window wants drawing are two separate marks. The selection window lays a
 * highlight over the finished text and finds its edges by measuring, so a new selection costs no
 * rendering.
 */
#include "framework/gui/StaticText.h"

#include "framework/gui/XMLFields.h"
#include "support/Encoding.h"

namespace {

constexpr std::wstring_view kEllipsis = L"...";
// In the order of ETextJustification.
constexpr std::string_view kJustificationNames[] = {"Left", "Center", "Right"};
constexpr uint8_t kHighlightAlpha = 80;

}  // namespace

TCStaticText::TCStaticText(CGraphicManagerAbs& manager) : m_manager(&manager) {}

// m_manager is set ahead of the assignment because operator= begins by releasing through it.
TCStaticText::TCStaticText(const TCStaticText& other) : CXMLable(), CDrawable(), m_manager(other.m_manager) {
    *this = other;
}

TCStaticText& TCStaticText::operator=(const TCStaticText& other) {
    // The picture is registered with the old manager, so it must go before m_manager is replaced.
    // The other window's handle is not copied, or both windows would release the same one.
    ReleaseRenderedText();
    CDrawable::operator=(other);
    m_manager = other.m_manager;
    m_justification = other.m_justification;
    m_truncationMode = other.m_truncationMode;
    m_textColor = other.m_textColor;
    m_font = other.m_font;
    m_text = other.m_text;
    m_positionRect = other.m_positionRect;
    m_background = other.m_background;
    m_showOnHover = other.m_showOnHover;
    InvalidateLayout();
    return *this;
}

TCStaticText::~TCStaticText() { ReleaseRenderedText(); }

void TCStaticText::ReadFromXML(const tqXML::CXMLElement* element) {
    const tqXML::CXMLElement& font = element->Child("Font");
    m_font.ReadFromXML(font);
    m_textColor = ReadColor(font.Child("ForeColor"), m_textColor);
    const auto justification = std::ranges::find(kJustificationNames, FieldText(font, "Justification"));
    // An unknown name keeps the current justification. A known one becomes its index, so "Center"
    // gives 1.
    if (justification != std::end(kJustificationNames)) {
        m_justification = ETextJustification(justification - kJustificationNames);
    }

    m_positionRect = ReadRect(element->Child("PositionRect"));
    SetDrawableRect(m_positionRect);
    m_showOnHover = element->HasChild("ShowOnHover");
    m_background.ReadFromXML(&element->Child("EraseBitmap"));
    // SetDrawableRect invalidates only on a new size, but the font or colour may have changed
    // within the same size.
    InvalidateLayout();
}

tqXML::CXMLElement* TCStaticText::WriteToXML(tqXML::CXMLElement* element) {
    tqXML::CXMLElement& font = element->AddChild("Font");
    m_font.WriteToXML(font);
    font.SetAttrib("Justification", kJustificationNames[int(m_justification)]);
    WriteColor(font.AddChild("ForeColor"), m_textColor);

    // Saves the rectangle from ReadFromXML, so a later SetDrawableRect does not alter what is
    // written.
    WriteRect(element->AddChild("PositionRect"), m_positionRect);
    if (m_showOnHover) element->AddChild("ShowOnHover");
    if (m_background.IsValid()) m_background.WriteToXML(&element->AddChild("EraseBitmap"));
    return element;
}

void TCStaticText::DrawText(CGraphicManagerAbs& manager) {
    // The conversion is skipped while the picture is still good, because DrawWideText then leaves
    // the text unread.
    std::wstring text = NeedsLayout() ? Utf8OrAnsiToWide(m_text) : std::wstring();
    DrawWideText(manager, text);
}

void TCStaticText::DrawWideText(CGraphicManagerAbs& manager, std::wstring& text) {
    const TURect<short>& rect = GetDrawableRect();
    if (NeedsLayout()) {
        ReleaseRenderedText();
        // Judged on the full text, before the cut below shortens it.
        m_textCut = !m_manager->DoesTextFit(m_font, text, rect.Size());
        if (m_textCut) {
            m_manager->TruncateStringToPixelsSize(m_font, rect.Width(), m_truncationMode, text, kEllipsis,
                                                  rect.Height());
        }
        if (!text.empty())
            m_manager->RenderText(m_renderedText, text, m_font, m_textColor, m_justification, rect.Size());
        m_needsLayout = false;
    }
    m_background.DrawImage(manager, rect.TopLeft());
    manager.DrawRenderedText(m_renderedText, rect.TopLeft());
    ClearRefresh();
}

void TCStaticText::SetDrawableRect(const TURect<short>& rect) {
    // Compared before the base class stores the new rectangle. A mere move keeps the picture,
    // since DrawWideText places it at the current top left corner.
    if (rect.Size() != GetDrawableRect().Size()) InvalidateLayout();
    CDrawable::SetDrawableRect(rect);
}

void TCStaticText::SetText(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    InvalidateLayout();
}

void TCStaticText::SetJustification(ETextJustification justification) {
    m_justification = justification;
    InvalidateLayout();
}

void TCStaticText::SetTruncationMode(ETruncationTextMode mode) {
    m_truncationMode = mode;
    InvalidateLayout();
}

void TCStaticText::SetFontInfo(const TCFontInfo& font) {
    m_font = font;
    InvalidateLayout();
}

void TCStaticText::SetTextColor(TCRGBAColor color) {
    m_textColor = color;
    InvalidateLayout();
}

const std::string& TCStaticText::GetText() const { return m_text; }
ETextJustification TCStaticText::GetJustification() const { return m_justification; }
const TCFontInfo& TCStaticText::GetFontInfo() const { return m_font; }
TCRGBAColor TCStaticText::GetTextColor() const { return m_textColor; }
bool TCStaticText::IsShowOnHover() const { return m_showOnHover; }
const TURect<short>& TCStaticText::GetPositionRect() const { return m_positionRect; }
// The image is drawn afresh in each DrawWideText, so a change made through this reference needs no
// new layout.
CTQImage& TCStaticText::GetBackgroundImage() { return m_background; }
bool TCStaticText::IsTextCut() const { return m_textCut; }

void TCStaticText::InvalidateLayout() {
    m_needsLayout = true;
    SetRefresh();
}

void TCStaticText::ReleaseRenderedText() { m_manager->UnRegisterText(m_renderedText); }
// A null handle asks for a layout even when the flag is clear.
bool TCStaticText::NeedsLayout() const { return m_needsLayout || !m_renderedText; }

TCSelectionTextWin::TCSelectionTextWin(CGraphicManagerAbs& manager) : TCStaticText(manager) {}

void TCSelectionTextWin::DrawText(CGraphicManagerAbs& manager) {
    TCStaticText::DrawText(manager);
    if (!IsSelection()) return;

    TURect<short> highlight = GetDrawableRect();
    const auto [first, last] = std::minmax(m_selectionStart, m_selectionEnd);
    // The range may be given backwards. Characters 2 to 4 run from the edge after 1 character to
    // the edge after 4. Negative numbers are raised first, as they would turn into huge counts.
    highlight.left = GetCharacterEdge(manager, std::max(first, 1) - 1);
    highlight.right = GetCharacterEdge(manager, std::max(last, 0));
    TCRGBAColor color = GetTextColor();
    color.alpha = kHighlightAlpha;
    manager.FillRect(highlight, color);
}

void TCSelectionTextWin::SetSelectedText(int32_t start, int32_t end) {
    m_selectionStart = start;
    m_selectionEnd = end;
    // The highlight is not part of the rendered picture, so a redraw is enough.
    SetRefresh();
}

bool TCSelectionTextWin::IsSelection() const { return m_selectionStart != 0 && m_selectionEnd != 0; }

short TCSelectionTextWin::GetCharacterEdge(CGraphicManagerAbs& manager, size_t count) const {
    const std::wstring text = Utf8OrAnsiToWide(GetText());
    const auto width = [&](const std::wstring& part) { return manager.MeasureText(GetFontInfo(), part).h; };
    const TURect<short>& rect = GetDrawableRect();
    const int spare = std::max(rect.Width() - width(text), 0);
    // Indexed by ETextJustification. In a 100 wide rectangle a text of 40 spares 60 and starts 0,
    // 30 or 60 from the left; a text that is too wide spares 0 and starts at the left.
    const int indents[] = {0, (spare + 1) / 2, spare};
    // Blanks at the end of a line are not measured, so a stop keeps them inside.
    const int before = width(text.substr(0, count) + L'.') - width(L".");
    // A count past the end measures the whole text, and an edge beyond the rectangle is held at
    // its right side.
    return short(std::min<int>(rect.left + indents[int(GetJustification())] + before, rect.right));
}
