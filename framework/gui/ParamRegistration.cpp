/*
 * Reads one parameter's binding from XML, finishes its images, answers for its state and windows,
 * and writes the binding back. The keyword tables serve both directions, so names are read and
 * written alike. ReadFromXML has to run before FinishCreate, which visits only the images and
 * windows that are already there. Whatever asks for the parameter goes through the algorithm
 * pointer, which a default-constructed object lacks. Copies hold the same text windows, so a text
 * set through one shows in the others, while uses, rectangle and replacement mark belong to each
 * copy.
 */
#include "framework/gui/ParamRegistration.h"

#include "framework/core/Numbers.h"
#include "framework/gui/GuiTree.h"

using tqXML::CXMLElement;

namespace {

constexpr Keyword<ERegisterType> kRegisterTypes[] = {
    {"None", kRegisterNone},
    {"MouseVertical", kRegisterMouseVertical},
    {"MouseHorizontal", kRegisterMouseHorizontal},
    {"MouseDown", kRegisterMouseDown},
    {"MouseUp", kRegisterMouseUp},
    {"OnOff", kRegisterOnOff},
    {"PopUp", kRegisterPopUp},
    {"OptionReset", kRegisterOptionReset},
    {"CanDisable", kRegisterCanDisable},
};

constexpr Keyword<ERegisterModifier> kModifiers[] = {
    {"", kRegisterPlain}, {"Primary", kRegisterPrimary}, {"Alt", kRegisterAlt}};

// Positions in GetTextWins.
constexpr Keyword<size_t> kTextWins[] = {{"Label", 0}, {"Units", 1}, {"Value", 2}};

constexpr Keyword<bool> kSequenceIsPushed[] = {{"", false}, {"Pushed", true}};

// Writes nothing for an empty sequence. The unpushed one gets no Type, which matches the empty
// name in kSequenceIsPushed.
void WriteSequence(CXMLElement& window, const CTQImageContainer& images, bool pushed) {
    if (images.GetImageVecSize() == 0) return;
    CXMLElement& sequence = window.AddChild("ImageSequence");
    if (pushed) sequence.SetAttrib("Type", KeywordOf(kSequenceIsPushed, pushed));
    for (const CTQImage& image : *images.GetImageVec()) sequence.AddChild("Image", std::to_string(image.GetResID()));
}

}  // namespace

// kRegisterNone has no bits, so asking for it gives false even when nothing is registered.
bool TCRegisterInfo::Has(uint32_t types, ERegisterModifier modifier) const { return (uses[modifier] & types) != 0; }

bool TCRegisterInfo::Has(uint32_t types) const {
    return std::ranges::any_of(uses, [=](uint32_t use) { return (use & types) != 0; });
}

TCParamRegistrationData::TCParamRegistrationData() = default;

TCParamRegistrationData::TCParamRegistrationData(cALGORITHM* algorithm, uint32_t paramID)
    : m_algorithm(algorithm), m_paramID(paramID) {}

void TCParamRegistrationData::ReadFromXML(const CXMLElement& element, CGraphicManagerAbs& manager) {
    m_registerInfo.updateGraphics = element.AttribBool("UpdateGraphics", true);
    for (const CXMLElement* use : element.Children("RegisterType")) {
        // Uses add up: MouseDown (0x04) and MouseUp (0x08) without a modifier leave 0x0C in the
        // plain slot.
        m_registerInfo.uses[ParseKeyword(kModifiers, use->AttribText("Modifiers"))] |=
            ParseKeyword(kRegisterTypes, use->GetTrimmedText());
    }

    for (const CXMLElement* window : element.Children("BitmapWin")) {
        if (window->HasChild("PositionRect")) m_imageRect = ReadTreeRect(*window, "PositionRect");
        for (const CXMLElement* sequence : window->Children("ImageSequence")) {
            const bool pushed = ParseKeyword(kSequenceIsPushed, sequence->AttribText("Type"));
            std::vector<CTQImage>& images = *(pushed ? m_pushedImages : m_images).GetImageVec();
            // Images are appended, so their order in the tree is the order in which GetStateImage
            // spreads them over the scale.
            for (const CXMLElement* image : sequence->Children("Image")) images.push_back(ReadTreeImage(*image));
        }
    }

    // Has to keep the order of kTextWins, since the parsed type is the index into it.
    const std::array windows{&m_labelWin, &m_unitsWin, &m_valueWin};
    for (const CXMLElement* description : element.Children("TextWin")) {
        // A reference to the member itself, so a second TextWin of the same type replaces the
        // first.
        std::shared_ptr<TCStaticText>& window = *windows[ParseKeyword(kTextWins, description->AttribText("Type"))];
        window = std::make_shared<TCStaticText>(manager);
        window->ReadFromXML(description);
        window->SetDrawableRect(ReadTreeRect(*description, "PositionRect"));
    }
}

void TCParamRegistrationData::FinishCreate(const CGraphicManagerAbs& manager) {
    for (CTQImageContainer* sequence : {&m_images, &m_pushedImages}) {
        for (CTQImage& image : *sequence->GetImageVec()) FinishTreeImage(image, manager);
    }
    for (TCStaticText* window : GetTextWins()) {
        if (window) FinishTreeImage(window->GetBackgroundImage(), manager);
    }
}

void TCParamRegistrationData::WriteToXML(CXMLElement& element) const {
    element.SetAttrib("Name", GetParam().GetName());
    element.SetAttrib("UpdateGraphics", m_registerInfo.updateGraphics ? "true" : "false");
    for (const auto& [modifierName, modifier] : kModifiers) {
        for (const auto& [typeName, type] : kRegisterTypes) {
            if (!m_registerInfo.Has(type, modifier)) continue;
            CXMLElement& use = element.AddChild("RegisterType", typeName);
            if (modifier != kRegisterPlain) use.SetAttrib("Modifiers", modifierName);
        }
    }
    // The loop above skips None, whose bits never test as set, so a parameter without uses gets
    // its one RegisterType here.
    if (!element.HasChild("RegisterType")) element.AddChild("RegisterType", KeywordOf(kRegisterTypes, kRegisterNone));

    if (m_images.GetImageVecSize() + m_pushedImages.GetImageVecSize() > 0) {
        CXMLElement& window = element.AddChild("BitmapWin").SetAttrib("Type", "AlgBitmap");
        WriteSequence(window, m_images, false);
        WriteSequence(window, m_pushedImages, true);
        WriteTreeRect(window, "PositionRect", m_imageRect);
    }
    for (const auto& [type, index] : kTextWins) {
        TCStaticText* window = GetTextWins()[index];
        if (window) window->WriteToXML(&element.AddChild("TextWin").SetAttrib("Type", type));
    }
}

cALGORITHM* TCParamRegistrationData::GetAlg() const { return m_algorithm; }
uint32_t TCParamRegistrationData::GetParamID() const { return m_paramID; }
sCONTROL_PARAM& TCParamRegistrationData::GetParam() const { return m_algorithm->GetParam(m_paramID); }
TCRegisterInfo& TCParamRegistrationData::GetRegisterInfo() { return m_registerInfo; }
const TCRegisterInfo& TCParamRegistrationData::GetRegisterInfo() const { return m_registerInfo; }
bool TCParamRegistrationData::IsRegisteredToUpdateController() const { return m_registerInfo.updateGraphics; }
double TCParamRegistrationData::GetFixedState() const { return m_fixedState; }
void TCParamRegistrationData::SetFixedState(double state) { m_fixedState = state; }

double TCParamRegistrationData::GetState() const { return m_algorithm->GetParamState(m_paramID); }
// States count from 0: five states end at 4, and a count of 0 would give -1 without the lower
// bound.
double TCParamRegistrationData::GetLastState() const { return std::max(GetParam().GetNumStates() - 1, 0L); }
double TCParamRegistrationData::GetFraction() const { return GetParam().StateToFraction(GetState()); }

bool TCParamRegistrationData::IsParamDisabled() const {
    return GetParam().GetDisabledMode(m_algorithm->GetActiveSetup()) != 0;
}

// Goes by the rectangle alone, so it can be true while GetStateImage has no image to give.
bool TCParamRegistrationData::HasImageWin() const { return !m_imageRect.IsEmpty(); }
TURect<short> TCParamRegistrationData::GetImageRect() const { return m_imageRect; }
void TCParamRegistrationData::SetImageRect(TURect<short> rect) { m_imageRect = rect; }

CTQImage TCParamRegistrationData::GetStateImage(bool pushed) const {
    // Without pushed images, a pushed control shows its normal sequence.
    const auto& images = *(pushed && m_pushedImages.GetImageVecSize() > 0 ? m_pushedImages : m_images).GetImageVec();
    // With five images, a fraction of 0.5 gives 0.5 * 4 = index 2, and 1 gives the last. The empty
    // test comes first because size() - 1 would wrap around.
    return images.empty() ? CTQImage() : images[RoundTo<uint32_t>(GetFraction() * (images.size() - 1))];
}

TCStaticText* TCParamRegistrationData::GetLabelWin() const { return m_labelWin.get(); }
TCStaticText* TCParamRegistrationData::GetUnitsWin() const { return m_unitsWin.get(); }
TCStaticText* TCParamRegistrationData::GetValueWin() const { return m_valueWin.get(); }

std::array<TCStaticText*, 3> TCParamRegistrationData::GetTextWins() const {
    return {GetLabelWin(), GetUnitsWin(), GetValueWin()};
}

void TCParamRegistrationData::SetLabelWin(std::unique_ptr<TCStaticText> window) {
    m_labelWin = std::move(window);
    // Notes the label revision of this moment, so that UpdateLabels leaves the window alone until
    // the revision changes. Copies made earlier keep the old window.
    m_replacedLabel = m_algorithm ? GetParam().GetLabelRevision() : 0;
}

void TCParamRegistrationData::UpdateLabels() {
    const sCONTROL_PARAM& param = GetParam();
    if (m_unitsWin) m_unitsWin->SetText(param.GetUnits());
    // Without a replacement the mark is empty and equals no revision, so the text is set on each
    // call.
    if (!m_labelWin || m_replacedLabel == param.GetLabelRevision()) return;
    // Tests whether there is a mark, not its number, so revision 0 counts too. Copying as a
    // TCStaticText drops whatever a derived window adds, which leaves a plain one; other copies of
    // this object keep the replacement.
    if (m_replacedLabel) m_labelWin = std::make_shared<TCStaticText>(*m_labelWin);
    m_replacedLabel.reset();
    m_labelWin->SetText(param.GetLabelString());
}
