/*
 * Describes a font by face name, size, weight and smoothing, and carries it to and from XML
 * attributes. The constructor with a size and ReadFromXML both pass it through LimitSize, so the
 * stored size stays in range.
 */
#include "framework/gui/FontInfo.h"

#include "framework/gui/XMLFields.h"

namespace {

constexpr double kSmallestSize = 1, kLargestSize = 256;
constexpr std::string_view kBold = "Bold", kNonAntiAliased = "NonAntiAliased";

// The comparison is written so that NaN fails it and becomes 1, as 0 and negative sizes do; 300
// becomes 256.
double LimitSize(double size) { return size > kSmallestSize ? std::min(size, kLargestSize) : kSmallestSize; }

}  // namespace

TCFontInfo::TCFontInfo() = default;

TCFontInfo::TCFontInfo(std::string faceName, double size, bool bold, bool antiAliased)
    : m_faceName(std::move(faceName)), m_size(LimitSize(size)), m_bold(bold), m_antiAliased(antiAliased) {}

TCFontInfo::TCFontInfo(const TCFontInfo&) = default;
TCFontInfo& TCFontInfo::operator=(const TCFontInfo&) = default;
TCFontInfo::~TCFontInfo() = default;
bool TCFontInfo::operator==(const TCFontInfo&) const = default;

const std::string& TCFontInfo::GetFaceName() const { return m_faceName; }
double TCFontInfo::GetSize() const { return m_size; }
bool TCFontInfo::IsBold() const { return m_bold; }
bool TCFontInfo::IsAntiAliased() const { return m_antiAliased; }

void TCFontInfo::ReadFromXML(const tqXML::CXMLElement& font) {
    if (const auto name = FieldText(font, "FontName"); !name.empty()) m_faceName = name;
    m_size = LimitSize(FieldNumber(font, "Size").value_or(m_size));
    // A style that is present but is not "Bold" clears the flag, while an absent one keeps it.
    if (const auto style = FieldText(font, "Style"); !style.empty()) m_bold = style == kBold;
    if (const auto quality = FieldText(font, "FontQuality"); !quality.empty())
        m_antiAliased = quality != kNonAntiAliased;
}

void TCFontInfo::WriteToXML(tqXML::CXMLElement& font) const {
    font.SetAttrib("FontName", m_faceName);
    // Written only for text without smoothing, since a new TCFontInfo starts with smoothing on and
    // keeps it when the attribute is absent.
    if (!m_antiAliased) font.SetAttrib("FontQuality", kNonAntiAliased);
    WriteField(font, "Size", m_size);
    font.SetAttrib("SizeType", "Logical");
    font.SetAttrib("Style", m_bold ? kBold : "Normal");
}
