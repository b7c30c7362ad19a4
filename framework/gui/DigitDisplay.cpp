/*
 * Shows the text of a value as a row of equally many image cells. Reading the XML fixes the number
 * of digits and loads the strip. GetValueWinText then fits the text to that number, and
 * UpdatePointerSelf turns each character into a frame of the strip, which DrawSelf paints.
 */
#include "framework/gui/DigitDisplay.h"

#include "framework/gui/Cells.h"
#include "framework/gui/GuiTree.h"

using tqXML::CXMLElement;

namespace {

// By frame. Any other character stays blank.
constexpr std::string_view kGlyphs = "0123456789-.";
constexpr long kMostDigits = 32;

}  // namespace

CDigitDisplay_X::CDigitDisplay_X(CStandardGUI_X* owner) : cControl_X(owner) {}

void CDigitDisplay_X::ReadFromXMLSelf(const CXMLElement* element, cALGORITHM*) {
    m_strip = ReadTreeImage(*element, "BitmapSequence");
    const long count = element->ChildLong("Digits");
    // Checked before the resize, where a negative count would turn into a huge unsigned size.
    if (count < 1 || count > kMostDigits) throw GuiTreeError{kErrBadXML, "no usable number of Digits"};
    m_digits.resize(count);
}

CXMLElement* CDigitDisplay_X::WriteToXMLSelf(CXMLElement* element, cALGORITHM*) {
    element->AddChild("Digits", std::to_string(m_digits.size()));
    m_strip.WriteToXML(&element->AddChild("BitmapSequence"));
    return element;
}

void CDigitDisplay_X::FinishCreateSelf(CGraphicManagerAbs& manager) { FinishTreeImage(m_strip, manager); }

std::string CDigitDisplay_X::GetValueWinText(size_t paramIndex) const {
    const std::string text = cControl_X::GetValueWinText(paramIndex);
    if (paramIndex != GetLeadParamIndex()) return text;
    const size_t count = m_digits.size();
    // With three digits, "42" becomes " 42" and "1234" becomes "---", so that a value is never
    // shown with part of it cut off.
    return text.size() > count ? std::string(count, '-') : std::string(count - text.size(), ' ') + text;
}

bool CDigitDisplay_X::CanEnterText() const { return false; }

void CDigitDisplay_X::UpdatePointerSelf(unsigned long) {
    const std::string text = GetValueWinText(GetLeadParamIndex());
    for (size_t index = 0; index < m_digits.size(); ++index) {
        // The index stays within the text because GetValueWinText makes the lead parameter's text
        // exactly as long as m_digits. A blank is not found, and npos lies beyond the last frame,
        // so its cell gets an empty Sprite.
        const size_t frame = kGlyphs.find(text[index]);
        const TURect<short> cell = CellRect(GetDrawableRect(), index, m_digits.size());
        Show(m_digits[index], frame < kGlyphs.size() ? Sprite(m_strip, cell, frame, kGlyphs.size()) : Sprite());
    }
}

void CDigitDisplay_X::DrawSelf(CGraphicManagerAbs& manager) {
    for (const Sprite& digit : m_digits) digit.Draw(manager);
}
