#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/core/BitVector.h"
#include "framework/core/DisplayFunctions.h"
#include "framework/core/Geometry.h"
#include "framework/core/ParamExtension.h"
#include "framework/core/PluginSetup.h"
#include "framework/core/Scales.h"

class cControl_X;

// kParamLabel has no scale: it is a text, a layer or a bare action.
enum EParamType { kParamLabel, kParamValue, kParamMeter, kParamGraph };

// Bit numbers in a parameter's flags.
enum EParamFlag : unsigned {
    kParamDontSaveToPreset = 2,
    // Set by the plug-in on the parameters that choose a mode; such a choice cannot be undone.
    kParamSelectsMode = 4,
    kParamNotSavable = 5,
};

constexpr long kChangeShown = 0;
constexpr long kChangePending = 3;

// What the names in the parameter list stand for.
struct SParamVocabulary {
    TTScaleFunctionsMap scales;
    TTDisplayFunctionsMap displayFunctions;
    TTParamExtensionFactoryMap extensions;
};

// One parameter. Its real-world value is the truth, and may lie between two states or outside the scale; GetState
// always follows it. Nothing here runs the algorithm's hook or tells the host. For the host's GUI thread only.
class TRESK_API sCONTROL_PARAM {
public:
    sCONTROL_PARAM();
    // From a Parameter element. A name that the vocabulary lacks leaves that function or extension unset.
    sCONTROL_PARAM(const tqXML::CXMLElement& description, const SParamVocabulary& vocabulary);
    sCONTROL_PARAM(const sCONTROL_PARAM&);
    sCONTROL_PARAM& operator=(const sCONTROL_PARAM&);
    ~sCONTROL_PARAM();

    const std::string& GetName() const;
    const std::string& GetLabelString() const;
    // Sets the change marker.
    void SetLabelString(const std::string& label);
    // Counts the calls of SetLabelString, those that set the same text too.
    uint32_t GetLabelRevision() const;
    const std::string& GetUnits() const;
    EParamType GetType() const;
    TBitVector<unsigned long> GetFlags() const;
    void SetFlag(EParamFlag flag, bool on = true);
    // Neither DontSaveToPreset nor NotSavable: presets, setups and undo deal in these parameters only.
    bool IsSavable() const;

    double GetRealWorld(EPluginSetup setup) const;
    // The position to show: the state of the real-world value, limited to the scale, and not always a whole number.
    double GetState(EPluginSetup setup) const;
    // These two store one side only and leave the change marker. A number that is not finite is ignored, here and in
    // the two below. A state is limited to the scale; it takes effect with UpdateRealWorldFromState.
    void SetRealWorld(double realWorld, EPluginSetup setup);
    void SetState(double state, EPluginSetup setup);
    // These two store both sides and set the change marker.
    void SetRealWorldAndUpdate(double realWorld, EPluginSetup setup);
    void SetStateAndUpdate(double state, EPluginSetup setup);
    // Leaves a real-world value that already maps to the stored state.
    double UpdateRealWorldFromState(EPluginSetup setup);
    double UpdateStateFromRealWorld(EPluginSetup setup);
    // The value and the disabled mode.
    void CopySetup(EPluginSetup from, EPluginSetup to);

    double GetResetRealWorld() const;
    double GetResetState() const;
    void SetResetRealWorld(double realWorld);

    bool HasScale() const;
    const sSCALE_INFO& GetScale() const;
    const std::string& GetScaleType() const;
    // The whole states are 0 to GetNumStates() - 1. Without a scale there are none.
    long GetNumStates() const;
    // The distance between two neighbouring states, in state units: 1, or 0 without a scale.
    double GetStateStep() const;
    // Neither is limited to the scale, so that a curve can run past it. Always finite; 0 without a scale.
    double StateToRealWorld(double state) const;
    double RealWorldToState(double realWorld) const;
    // The nearest value on the scale; a NaN gives the scale's start. Without a scale any finite number stays.
    double LimitState(double state) const;
    double LimitRealWorld(double realWorld) const;
    bool ValidateRealWorld(double realWorld) const;
    // A state as a part of the scale's length, 0 to 1, and back to the nearest whole state.
    double StateToFraction(double state) const;
    double FractionToState(double fraction) const;
    // Both keep the real-world values and set the change marker. The toggle's values are 0 to numStates - 1.
    void SetScaleLin(double minimum, double maximum, double step);
    void SetScaleToggle(long numStates);

    void SetDisplayFunc(TTDisplayFunc display);
    // Without a display function these two leave the text as it is.
    void UpdateValueString(EPluginSetup setup);
    void TranslateValueString(double state, std::string& text) const;
    // As UpdateValueString last rendered it.
    void GetValueString(std::string& text) const;
    // What a user typed: a number, perhaps with "k" for thousands or the unit, or the text that a state is shown as.
    // The result is the value of a whole state.
    std::optional<double> TextToRealWorld(std::string_view text) const;

    // kChangePending asks the GUI's idle work to redraw the controls and then to call OnParamAcknowledged.
    long GetChangeMarker() const;
    void SetChangeMarker(long marker = kChangePending);
    // Not 0 while the controls are disabled; they ask here. A change sets the change marker.
    long GetDisabledMode(EPluginSetup setup) const;
    void UpdateDisabledMode(bool disabled, EPluginSetup setup);
    long GetCurrentImageIndex() const;
    void SetCurrentImage(long index);

    // The controls that show or drive the parameter, in the order in which they were added. Not owned.
    const std::vector<cControl_X*>& GetControls() const;
    // A control is listed once, however often it is added.
    void AddControl(cControl_X* control);
    void RemoveControl(const cControl_X* control);
    void ClearControls();

    // Null when the parameter has none.
    TCParamExtension* GetExtension() const;
    // The DrawClass element from which the GUI builds the primitive; null unless this is a graph.
    const tqXML::CXMLElement* GetDrawClass() const;
    // Empty unless this is a graph. Both coordinates are states, of this scale and of the graph's vertical one.
    std::span<TCPoint<short>> GetGraphPoints(EPluginSetup setup);
    std::span<const TCPoint<short>> GetGraphPoints(EPluginSetup setup) const;
    // The same points as bytes.
    std::byte* GetGraph(EPluginSetup setup);
    unsigned long GetGraphSize(EPluginSetup setup) const;

private:
    struct SetupData {
        long disabledMode = 0;
        double state = 0;
        double realWorld = 0;
        std::vector<TCPoint<short>> graph;
    };

    // A copy of the record gets a copy of the extension.
    struct OwnedExtension {
        OwnedExtension() = default;
        OwnedExtension(const OwnedExtension& other) { *this = other; }
        OwnedExtension& operator=(const OwnedExtension& other);

        std::unique_ptr<TCParamExtension> object;
    };

    void SetScale(std::string_view type, const TTScaleFunctionsMap& scales, double minimum, double maximum,
                  double resolution);
    std::optional<double> ReadValue(const tqXML::CXMLElement& element) const;
    // The value of the whole state nearest to that value, limited to the scale.
    double NearestStateValue(double realWorld) const;

    std::string m_name;
    std::string m_label;
    uint32_t m_labelRevision = 0;
    std::string m_units;
    std::array<SetupData, kNumSetups> m_setups;
    double m_resetRealWorld = 0;
    TBitVector<unsigned long> m_flags;
    sSCALE_INFO m_scale;
    std::string m_scaleType;
    SScaleFunctions m_convert;
    std::string m_valueText;
    TTDisplayFunc m_display = nullptr;
    long m_changeMarker = kChangeShown;
    long m_currentImage = 0;
    std::vector<cControl_X*> m_controls;
    OwnedExtension m_extension;
    std::optional<tqXML::CXMLElement> m_drawClass;
};

// The records of a Parameter_List element, in its order; nothing when a Parent names no earlier parameter, or when
// memory runs out.
TRESK_API std::optional<std::vector<sCONTROL_PARAM>> ReadParameterList(const tqXML::CXMLElement& list,
                                                                       const SParamVocabulary& vocabulary);
// The same, and says why it failed: kErrBadData, or kErrOutOfMemory. A failure leaves the records as they were.
long ReadParameterList(const tqXML::CXMLElement& list, const SParamVocabulary& vocabulary,
                       std::vector<sCONTROL_PARAM>& params);
