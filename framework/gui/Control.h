#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/Algorithm.h"
#include "framework/core/EventData.h"
#include "framework/gui/Drawable.h"
#include "framework/gui/GraphicManager.h"
#include "framework/gui/MouseHover.h"
#include "framework/gui/ParamRegistration.h"
#include "framework/gui/Selectable.h"
#include "framework/gui/Sprite.h"
#include "framework/gui/ValueDrag.h"

class CStandardGUI_X;

enum EControlFlag : uint64_t {
    kControlAutomatable = 0x001,
    kControlDisplayCursor = 0x002,
    kControlReceiveTextEntry = 0x004,
    kControlIgnoreMouseOnTextWin = 0x008,
    kControlChild = 0x010,
    kControlEraseWithBackground = 0x020,
    kControlHideWhenDisabled = 0x040,
    kControlMarkerSwitchOnClick = 0x080,
    kControlNoMultipleSelection = 0x100,
    kControlParamsBeforeSelection = 0x200,
    kControlSliderCopyFromBackground = 0x400,
    kControlTextTempTouch = 0x800,
};

enum class EMouseDirection { None, Vertical, Horizontal, Omni, Toggle };

// What a host needs to automate a control's lead parameter. Values are states, which start at 0.
struct sControlAutomationInfo {
    uint32_t paramID = 0;
    double lastState = 0;
    double state = 0;
    double resetState = 0;
};

// The base of all controls, and by itself the "TextKnob". GUI_TREE.md says what it draws and how it answers input; a
// class adds its own picture and behaviour through the hooks that end in Self.
//
// A control paints nothing by itself: Update compares what it shows with what it should show and reports the rectangles
// that differ to the GUI, which calls Draw at idle time. Points and rectangles are in the GUI's coordinates. Operations
// that return a buffer chain return that of their last parameter change, or null.
class TRESK_API cControl_X : public CSelectable, public CDrawable, public TCMouseHover {
public:
    // Without an owner a control can be asked and sent events, but not read from XML.
    explicit cControl_X(CStandardGUI_X* owner);
    cControl_X(const cControl_X& other);
    cControl_X& operator=(const cControl_X& other);
    ~cControl_X() override;

    // A cCONTROLLER element. This and FinishCreate, with their hooks, throw GuiTreeError.
    void ReadFromXML(const tqXML::CXMLElement* element, cALGORITHM* algorithm);
    tqXML::CXMLElement* WriteToXML(tqXML::CXMLElement* element, cALGORITHM* algorithm);
    // Finds the sizes of the images and joins its parameters' lists of controls. The dependents are known by then.
    virtual void FinishCreate(CGraphicManagerAbs& manager);
    virtual void FinishCreateSelf(CGraphicManagerAbs& manager);
    // The element of these two is the control's Class element.
    virtual tqXML::CXMLElement* WriteToXMLSelf(tqXML::CXMLElement* element, cALGORITHM* algorithm);
    virtual void ReadFromXMLSelf(const tqXML::CXMLElement* element, cALGORITHM* algorithm);
    // Leaves its parameters and its GUI for good.
    void Detach();

    // Move gives the control rectangle's new top left corner; the windows go along.
    virtual void Move(TCPoint<short> topLeft);
    virtual void Resize(TCPoint<short> size);
    // Around everything that the control has drawn or takes the pointer in.
    virtual TURect<short> GetBounds() const;
    // Is told, at each press, the rectangle whose width and height a drag takes to cross the whole scale.
    virtual void GetValueRectSelf(TURect<short> rect);

    // paramIndex is a position in GetParamDataVec.
    virtual std::string GetValueWinText(size_t paramIndex) const;
    virtual bool CanEnterText() const;
    // The parameter whose value window is under the point, or for null the first with one; -1 when there is none.
    virtual long WhichParamIndexCanEnterText(const TCPoint<short>* point) const;

    // The host's view of the lead parameter, in states. The first answers kErrNotSupported unless it is Automatable.
    virtual long GetControlAutomationInfo(sControlAutomationInfo& info) const;
    virtual BUFFER_HEADER* SetControllerValueSelf(double state);
    virtual void TranslateController(double state, std::string& text) const;
    // The control's name, or else its longest short name, that fits; cut when none does.
    std::string GetNameOfLength(size_t length) const;
    void SetAutomationRefCons(long refCon1, long refCon2);
    long GetAutomationRefCon1() const;
    long GetAutomationRefCon2() const;
    // A frame by which the host marks the controls it automates; nothing takes it away.
    void SetHighlight(std::optional<TCRGBAColor> color);

    // False for a control that is hidden or has Direction none. The event may be null.
    bool IsPointInside(TCPoint<short> point, const TCEventData* event) const;
    virtual bool IsPointInsideSelf(TCPoint<short> point, const TCEventData* event) const;
    // Whether a selection rectangle takes it in.
    virtual bool DoYouIntersectSelf(const TURect<short>& rect, const TCEventData* event) const;

    // Sets the control's own disabled mode, 0 for enabled. Its parameters can disable it besides.
    virtual void UpdateDisabledMode(uint32_t mode);
    virtual void SetDisabled();
    virtual void ClearDisabled();
    bool IsDisabled() const;
    // Neither hidden, nor disabled with hide_when_disabled.
    bool IsShown() const;
    // Shown, enabled and with a Direction.
    bool TakesInput() const;

    // Brings the picture up to date; the second form because that parameter changed.
    void Update();
    void Update(uint32_t paramID);
    void Draw(CGraphicManagerAbs& manager);
    // The anchor of the selection bitmaps and of the keyboard cue.
    virtual TURect<short> GetSelectionBitmapRect() const;
    // The keyboard cue of a control that has no bitmap for it.
    virtual void DrawDefaultSelectionLevel(CGraphicManagerAbs& manager);
    virtual void DrawSelectionBitmap(CGraphicManagerAbs& manager);
    // The class's own picture. It must lie in the control rectangle or in what was passed to Show or Invalidate.
    virtual void DrawSelf(CGraphicManagerAbs& manager);
    // Runs in every Update, with the parameter that changed or else the lead one. A class works out here what DrawSelf
    // is to draw, and calls Show or Invalidate when that differs from before.
    virtual void UpdatePointerSelf(unsigned long paramID);
    virtual void ChangeCursor(TCEventData* event, bool hovering, bool& cursorChanged);
    // A press of the right button.
    virtual BUFFER_HEADER* DoControlPopupMenuSelf(TCEventData* event);

    // MouseDown fills valueRect, whose width and height are the distances that cross the whole scale, and the GUI
    // passes it on to the drags. A press that is not handled is over at once. Deltas are pixels to the right and
    // downwards, or for the wheel notches away from the user. A press that is called off ends in a MouseUp far outside.
    virtual BUFFER_HEADER* MouseOver(TCEventData* event, bool inside, bool& changed);
    virtual BUFFER_HEADER* MouseDown(TCEventData* event, TURect<double>* valueRect, bool& handled);
    virtual BUFFER_HEADER* MouseDrag(TCEventData* event, double deltaH, double deltaV, TURect<double>* valueRect);
    virtual BUFFER_HEADER* MouseUp(TCEventData* event);
    virtual BUFFER_HEADER* MouseWheel(TCEventData* event, double deltaH, double deltaV, TURect<double>* valueRect);
    virtual BUFFER_HEADER* EnterText(const std::string& text, ETranslateTextRetType& result);
    virtual BUFFER_HEADER* Key(TCEventData* event, bool& handled);
    // By default these do what the register types say.
    virtual BUFFER_HEADER* MouseDownSelf(TCEventData* event, TURect<double>* valueRect, bool& handled);
    virtual BUFFER_HEADER* MouseDragSelf(TCEventData* event, double deltaH, double deltaV, TURect<double>* valueRect);
    virtual BUFFER_HEADER* MouseUpSelf(TCEventData* event);
    virtual BUFFER_HEADER* KeySelf(TCEventData* event, bool& handled);
    virtual BUFFER_HEADER* MouseWheelSelf(TCEventData* event, double deltaH, double deltaV, TURect<double>* valueRect);
    virtual BUFFER_HEADER* MouseOverSelf(TCEventData* event, bool inside, bool& changed);
    virtual BUFFER_HEADER* EnterTextSelf(const std::string& text, ETranslateTextRetType& result);

    void SetRefresh(const TURect<short>& rect) override;
    void SetRefresh() override;
    using CDrawable::SetVisible;
    void SetVisible(bool visible) override;
    // The control rectangle alone. An Update must follow.
    void SetDrawableRect(const TURect<short>& rect) override;

    CStandardGUI_X* GetOwnerGUI() const;
    const std::string& GetNamePtr() const;
    const std::string& GetControlClass() const;
    bool HasFlag(EControlFlag flag) const;
    bool IsChild() const;
    EMouseDirection GetDirection() const;
    std::vector<TCParamRegistrationData>* GetParamDataVec();
    const std::vector<TCParamRegistrationData>* GetParamDataVec() const;
    uint32_t GetLeadParamIndex() const;
    // The first parameter with one of these ERegisterType bits under the modifier, or null.
    const TCParamRegistrationData* FindParam(uint32_t types, ERegisterModifier modifier = kRegisterPlain) const;
    // BackGroundPictRect and ThumbMovementArea of the Class element; the control rectangle where it has none.
    TURect<short> GetGeneralRect1() const;
    TURect<short> GetGeneralRect2() const;

    const std::vector<std::string>& GetDependentNames() const;
    const std::vector<cControl_X*>& GetDependents() const;
    void ClearDependentsList();
    void AddDependentPtr(cControl_X* control);
    // The GUI leaves the drawing of such a control to the one that it depends on.
    bool IsDrawnByParent() const;
    void SetDrawnByParent();
    // The GUI's text field has closed.
    void EndTyping();

protected:
    void SetSelectionSelf() override;
    // Draws the controls that are left to this one, above all of its own picture.
    virtual void DrawChildrenSelf(CGraphicManagerAbs& manager);

    // Needs a parameter, which every control that was read from XML has.
    const TCParamRegistrationData& GetLeadParam() const;
    // Has the rectangle repainted, and counts it to the bounds.
    void Invalidate(const TURect<short>& rect);
    // Replaces a sprite, and has both places repainted if that is a change.
    void Show(Sprite& shown, const Sprite& next);
    // The same for a rectangle that the class fills itself.
    void ShowArea(TURect<short>& shown, const TURect<short>& next, bool contentChanged);
    // Held down with the pointer inside, or in a drag.
    bool IsPushed() const;
    // The present press has moved a value.
    bool WasDragged() const;
    // The rest of the present press neither drags nor clicks.
    void SpendPress();
    bool IsPressSpent() const;

    // The one way from the user to a parameter: limits the state, runs the plug-in's hook, and makes the change part of
    // the GUI's present gesture and undo step.
    BUFFER_HEADER* SetParamState(const TCParamRegistrationData& param, double state);
    // Moves by whole states; does nothing at the scale's end.
    BUFFER_HEADER* StepParam(const TCParamRegistrationData& param, double states);
    // Does what a click does to the parameters with one of these types.
    BUFFER_HEADER* Click(uint32_t types, ERegisterModifier modifier);
    // The same for a release that ends a click: inside the control, and neither a drag nor spent.
    BUFFER_HEADER* ClickOnRelease(const TCEventData& event, uint32_t types);
    // Resets the "OptionReset" parameters.
    BUFFER_HEADER* ResetParams();
    // The modifier whose uses apply: one that is down and that the control binds something to.
    ERegisterModifier GetModifier(const TCEventData& event) const;

    // What a class chooses in its constructor.
    struct Traits {
        // A drag keeps the picture under the pointer.
        bool followsPointer = false;
        bool resetsOnDoubleClick = false;
        // The class draws the "Value" bitmap itself.
        bool usesValueBitmap = false;
    };
    Traits m_traits;
    CTQImage m_backgroundBitmap;
    CTQImage m_valueBitmap;

private:
    enum SelectionBitmap { kIdleBitmap, kSelectedBitmap, kActiveBitmap, kDisabledBitmap, kCueBitmap, kNumBitmaps };

    // What is on screen besides the class's own picture.
    struct Picture {
        bool hidden = true;
        bool disabled = false;
        Sprite background, selection, value, cue;
        // Empty while there is no default cue.
        TURect<short> cueFrame;
        // By parameter index: its image, and where its label, units and value show, which is nowhere while they do not.
        std::vector<Sprite> states;
        std::vector<std::array<TURect<short>, 3>> texts;
    };

    struct Press {
        ERegisterModifier modifier = kRegisterPlain;
        bool dragged = false;
        bool spent = false;
    };

    void ReadBitmapList(const tqXML::CXMLElement& list);
    void WriteBitmapList(tqXML::CXMLElement& list) const;

    bool HasKeyboardCue() const;
    bool IsLit() const;
    void UpdateSelection();
    void UpdateTexts(size_t paramIndex);
    void DrawPictures(CGraphicManagerAbs& manager);
    void DrawTexts(CGraphicManagerAbs& manager);

    bool DragsAlong(EMouseDirection axis) const;
    bool BeginTyping(long paramIndex);
    const TCParamRegistrationData* FindSteppedParam(const TCEventData& event, bool vertical) const;
    BUFFER_HEADER* ChangeParam(const TCParamRegistrationData& param, const std::function<BUFFER_HEADER*()>& change);

    CStandardGUI_X* m_owner;
    std::string m_name;
    std::string m_className;
    std::vector<std::string> m_shortNames;
    uint64_t m_flags = 0;
    EMouseDirection m_direction = EMouseDirection::Omni;
    TURect<short> m_generalRect1;
    TURect<short> m_generalRect2;
    std::array<CTQImage, kNumBitmaps> m_selectionBitmaps;
    std::vector<TCParamRegistrationData> m_params;
    uint32_t m_leadParamIndex = 0;
    std::vector<std::string> m_dependentNames;
    std::vector<cControl_X*> m_dependents;
    bool m_drawnByParent = false;

    long m_automationRefCon1 = 0;
    long m_automationRefCon2 = 0;
    std::optional<TCRGBAColor> m_highlight;
    uint32_t m_disabledMode = 0;

    Picture m_picture;
    TURect<short> m_bounds;

    std::optional<Press> m_press;
    // By parameter index, from the first movement to the release.
    std::vector<std::optional<ValueDrag>> m_drags;
    // The part of a notch that has not made a step yet.
    double m_wheelRest = 0;
    long m_typedParamIndex = -1;
};
