#pragma once

#include <string>

#include "framework/core/Export.h"

namespace tqXML {
class CXMLElement;
}

enum class ETextJustification { Left, Center, Right };

// Which part of a text that is too long gives way to the suffix.
enum class ETruncationTextMode { None, End, Middle };

class TRESK_API TCFontInfo {
public:
    TCFontInfo();
    TCFontInfo(std::string faceName, double size, bool bold = false, bool antiAliased = true);
    TCFontInfo(const TCFontInfo& other);
    TCFontInfo& operator=(const TCFontInfo& other);
    virtual ~TCFontInfo();

    bool operator==(const TCFontInfo& other) const;

    // UTF-8. The name of a font that is installed or embedded in the module.
    const std::string& GetFaceName() const;
    // The em height in pixels, from 1 to 256. Smooth text honours fractions.
    double GetSize() const;
    bool IsBold() const;
    bool IsAntiAliased() const;

    // FontName, Size, Style and FontQuality of a Font element. What the element leaves out stays as it is.
    void ReadFromXML(const tqXML::CXMLElement& font);
    void WriteToXML(tqXML::CXMLElement& font) const;

private:
    std::string m_faceName = "Open Sans";
    double m_size = 11;
    bool m_bold = false;
    bool m_antiAliased = true;
};
