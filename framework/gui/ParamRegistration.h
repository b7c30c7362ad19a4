#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "framework/core/Algorithm.h"
#include "framework/gui/Image.h"
#include "framework/gui/StaticText.h"

// The ways in which a control uses a parameter, as bits.
enum ERegisterType : uint32_t {
    kRegisterNone = 0,
    kRegisterMouseVertical = 0x01,
    kRegisterMouseHorizontal = 0x02,
    kRegisterMouseDown = 0x04,
    kRegisterMouseUp = 0x08,
    kRegisterOnOff = 0x10,
    kRegisterPopUp = 0x20,
    kRegisterOptionReset = 0x40,
    kRegisterCanDisable = 0x80,
};

// The modifier key that a use is bound to.
enum ERegisterModifier { kRegisterPlain, kRegisterPrimary, kRegisterAlt };

struct TRESK_API TCRegisterInfo {
    // Whether any of these types is registered: under that modifier, or under any.
    bool Has(uint32_t types, ERegisterModifier modifier) const;
    bool Has(uint32_t types) const;

    // ERegisterType bits by ERegisterModifier.
    std::array<uint32_t, 3> uses{};
    bool updateGraphics = true;
};

// Binds one parameter to a control, with the windows that show it. Copies share the text windows, which go with the
// last of them.
class TRESK_API TCParamRegistrationData {
public:
    TCParamRegistrationData();
    TCParamRegistrationData(cALGORITHM* algorithm, uint32_t paramID);

    // A Param element; both throw GuiTreeError.
    void ReadFromXML(const tqXML::CXMLElement& element, CGraphicManagerAbs& manager);
    void FinishCreate(const CGraphicManagerAbs& manager);
    void WriteToXML(tqXML::CXMLElement& element) const;

    cALGORITHM* GetAlg() const;
    uint32_t GetParamID() const;
    sCONTROL_PARAM& GetParam() const;
    TCRegisterInfo& GetRegisterInfo();
    const TCRegisterInfo& GetRegisterInfo() const;
    bool IsRegisteredToUpdateController() const;
    // The state that a "MouseDown" or "MouseUp" use sets; negative, as at first, leaves that to the scale.
    double GetFixedState() const;
    void SetFixedState(double state);

    // The state of the active setup's real-world value, from 0 to GetLastState.
    double GetState() const;
    // 0 for a parameter without a scale.
    double GetLastState() const;
    // GetState as a part of the scale, from 0 to 1.
    double GetFraction() const;
    bool IsParamDisabled() const;

    bool HasImageWin() const;
    TURect<short> GetImageRect() const;
    void SetImageRect(TURect<short> rect);
    // The image of the sequence that stands for the value; not valid without a sequence.
    CTQImage GetStateImage(bool pushed) const;

    // Each is null where the tree gives none.
    TCStaticText* GetLabelWin() const;
    TCStaticText* GetUnitsWin() const;
    TCStaticText* GetValueWin() const;
    // The three in that order.
    std::array<TCStaticText*, 3> GetTextWins() const;
    // Destroys the old window. The new one shows its own text until the parameter is given another label, which puts a
    // plain window back. It is painted at the next idle call that finds the parameter's change marker.
    void SetLabelWin(std::unique_ptr<TCStaticText> window);
    // Brings the parameter's label and unit into their windows.
    void UpdateLabels();

private:
    cALGORITHM* m_algorithm = nullptr;
    uint32_t m_paramID = 0;
    double m_fixedState = -1;
    TURect<short> m_imageRect;
    TCRegisterInfo m_registerInfo;
    std::shared_ptr<TCStaticText> m_labelWin;
    std::shared_ptr<TCStaticText> m_unitsWin;
    std::shared_ptr<TCStaticText> m_valueWin;
    // Set while the label window is a replacement: the revision of the parameter's label that it stands in for.
    std::optional<uint32_t> m_replacedLabel;
    CTQImageContainer m_images;
    CTQImageContainer m_pushedImages;
};
