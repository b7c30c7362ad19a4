#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/Algorithm.h"
#include "framework/core/Undo.h"
#include "framework/core/Window.h"
#include "framework/gui/Control.h"
#include "framework/gui/DirtyRects.h"
#include "framework/gui/GuiFlags.h"
#include "framework/gui/SystemBar.h"
#include "framework/gui/TextField.h"

class CPublicAlg;
namespace tqUndo {
class TCUndoCommandPreset;
}

// A button above the controls that runs a command, such as one of the system bar's, when it is clicked.
struct X_CToolbarButton {
    TURect<short> rect;
    CTQImage image;
    std::function<void()> command;
    // Without one the button is always enabled.
    std::function<bool()> isEnabled;
};

// The root of a plug-in's GUI. It builds the controls of the algorithm's layout from the GUI tree (see GUI_TREE.md),
// passes the host's input to them, and paints what changed at idle time. Everything runs on the host's GUI thread.
//
// The host owns the window and the mouse capture. Its points and rectangles are in the window's client coordinates; the
// controls' count from the origin. Input that arrives while a hook or a menu runs the message loop is dropped. The GUI
// survives being disposed and deleted from there, since CallOut then unwinds to the host's call, but the algorithm must
// outlive that call: a presets manager's menu goes on with it afterwards. The host's header asks hosts to wait for the
// call to return instead. A copy shares the controls and the managers, but no press or typing.
class TRESK_API CStandardGUI_X : public TCAlgorithmListener,
                                 public TCSystemBarListener,
                                 public CSelectableHome,
                                 public CXMLable,
                                 public CDrawable {
public:
    explicit CStandardGUI_X(TTResContainerType* resources);
    CStandardGUI_X(const CStandardGUI_X& other);
    CStandardGUI_X& operator=(const CStandardGUI_X& other);
    // Disposes what is left, so the algorithm must still exist unless Dispose has run.
    ~CStandardGUI_X() override;

    void PresetLoaded() override;
    void PresetModified(EPluginSetup setup) override;
    void SetupTitleChanged(EPluginSetup setup, const char* title) override;
    void ActiveSetupChanged(EPluginSetup setup) override;

    // Reads the GUI tree resource, in place of any controls from before. A failure leaves the GUI empty, and
    // FinishCreate reports it again.
    long InitDefaultGUI(cALGORITHM* algorithm);
    virtual void SetPluginWindow(TCWindow* window);
    virtual long FinishCreate();
    // Afterwards neither the algorithm nor a parameter points at the GUI or its controls. May be called again.
    virtual void Dispose();
    // The PluginSpecificData element, with the children of the algorithm's layout only.
    virtual void ReadXML_PluginSpecific(const tqXML::CXMLElement* element);
    // For a class that the framework does not know. The GUI takes the control over; by default it asks the algorithm.
    virtual cControl_X* CreateSpecificControls(const std::string& className);

    // The host's controllers are the controls, by index. Values are states of the control's lead parameter. An index
    // past the end answers kErrOutOfRange; setting a control that is not Automatable answers kErrNotSupported.
    virtual long GetControlAutomationInfo(uint32_t index, sControlAutomationInfo& info) const;
    // Writes at most `length` characters and a terminator. It and TranslateController answer a lack of memory with
    // kErrOutOfMemory and leave the text as it was.
    virtual long GetControlNameOfLength(uint32_t index, long length, char* name) const;
    virtual long SetControllerValue(uint32_t index, double value);
    virtual long SetAutomationRefCons(uint32_t index, long refCon1, long refCon2);
    // Frames the control in green, or in red while the host records it.
    virtual long SetControlHighlightInfo(uint32_t index, bool highlighted, bool recording);
    virtual long TranslateController(uint32_t index, double value, std::string& text) const;
    // The topmost control that takes the pointer at a point of the GUI, or null.
    virtual cControl_X* InsideWhichControl(TCPoint<short> point, const TCEventData* event) const;
    virtual uint32_t GetNumControllers() const;

    // The record must outlive the GUI or be replaced; the native window need not.
    virtual void ActivateWindow(TCWindow& window);
    // Ends a drag, closes a menu and commits typed text.
    virtual void DeactivateWindow();
    virtual void SetWindow(TCWindow& window);
    // The GUI's place in the window, and a new top left corner for it.
    virtual void InitHatch(const TURect<short>& rect);
    virtual void MoveHatch(const TCPoint<short>& topLeft);
    // Acknowledges every parameter that carries the change marker, then repaints what differs, if anything.
    virtual void DoIdle();

    // The steps of the five input operations below. Their events are in the GUI's coordinates.
    virtual void ModifyControlsOnMouseDown(TCEventData* event);
    virtual void ModifyControlsOnMouseDrag(TCEventData* event);
    virtual void ModifyControlsOnMouseHover(TCEventData* event);
    virtual void ModifyControlsOnMouseUp(TCEventData* event);
    virtual void ModifyControlsOnKey(TCEventData* event, bool& handled);
    virtual void ModifyControlsOnMouseWheel(TCEventData* event);
    // True when the event was a toolbar button's.
    virtual bool ModifyToolBarControlsOnMouseDown(TCEventData* event);
    virtual bool ModifyToolBarControlsOnMouseUp(TCEventData* event);
    // Keys that no control took: Tab, Esc, and Ctrl-Z and Ctrl-Y to undo and redo.
    virtual void ModifyControlsOnKeySelf(TCEventData* event, bool& handled);

    // A failure inside, such as a lack of memory, answers its status; the press stays as far as it came, and the
    // release or the next press ends it.
    virtual long DoMouseDown(PluginInstance* instance, TCEventData* event);
    virtual long DoMouseMove(PluginInstance* instance, TCEventData* event);
    virtual long DoMouseUp(PluginInstance* instance, TCEventData* event);
    virtual long DoMouseWheel(PluginInstance* instance, TCEventData* event);
    virtual long DoKey(PluginInstance* instance, TCEventData* event, bool* handled);

    virtual void CreateUndoManager();
    // Names the selected controls with a savable parameter as the events of the next undo step.
    virtual void AddUndoEventForSaveableSelectedControllers();
    // Closes the undo step that is open, and keeps it if it changed anything. If it chose a mode that brought in other
    // values, the history is forgotten instead, since its steps would write the old mode's values into the new one.
    virtual void RecordUndo();
    // The present values count as unmodified.
    virtual void PresetModifiedReset();
    virtual X_CToolbarButton* ToolbarButtonUnderMouse(TCPoint<short> point) const;
    // Have one toolbar button repainted, or all.
    virtual void NotifyToolbar_updateIndex(size_t index);
    virtual void NotifyToolbar_update();
    virtual uint32_t GetNumSelectedControllers() const;
    virtual void BuildSelectableList();
    // The rectangle that a drag on the background pulls open; the update selects the controls that it touches.
    virtual void DrawSelectRect(CGraphicManagerAbs& manager);
    virtual void EraseSelectRect();
    virtual void UpdateSelectRect(TCEventData* event);

    // Shows the tree's "About" picture until the next click.
    void System_ExecuteAbout() override;
    // Copies the active setup to the other one.
    void System_ExecuteCopy() override;
    // Reaches the algorithm as its own command "Help".
    void System_ExecuteHelp() override;
    void System_ExecuteLoadPreset(TCPoint<short> where) override;
    void System_ExecuteSavePreset(TCPoint<short> where) override;
    void System_ExecuteNextPreset() override;
    void System_ExecutePrevPreset() override;
    void System_ExecutePluginSpecific(const std::string& command) override;
    void System_ExecuteUndo(uint16_t count) override;
    void System_ExecuteRedo(uint16_t count) override;
    void System_ExecuteSwitch() override;
    // Lets the user type the active setup's name at the top of the view.
    void System_ExecuteRenameSetup() override;
    // Gives every savable parameter its reset value.
    void System_ExecuteReset() override;

    // A GUITree element. Reading needs the algorithm; FinishCreate follows it and reports its errors.
    void ReadFromXML(const tqXML::CXMLElement* element) override;
    tqXML::CXMLElement* WriteToXML(tqXML::CXMLElement* element) override;

    // Puts that part of the window back on screen at once, as the host's WM_PAINT needs.
    void SetRefresh(const TURect<short>& rect) override;
    // Has everything repainted at the next idle call.
    void SetRefresh() override;
    void SetVisible(const TCRegion& region) override;
    using CDrawable::SetVisible;

    cALGORITHM* GetAlg() const;
    void SetAlg(cALGORITHM* algorithm);
    void GetViewRect(TURect<short>* rect) const;
    TCPoint<short> GetOrigin() const;
    // In the order of the tree. Null for an index past the end or a name that no control has.
    cControl_X* GetController(uint32_t index) const;
    cControl_X* FindControl(std::string_view name) const;
    tq::GuiFlags_type& GetGuiFlags();
    // Null before FinishCreate.
    tqUndo::TTUndoManagerType* GetUndoManagerRef() const;
    // For when the parameters have come to stand for other settings than those that the steps recorded.
    void ClearUndoHistory();
    bool IsPresetModified() const;
    CTQImage* GetAboutImage();
    // Whether a drag on the background selects; the tree's NoSelectRect flag forbids it too.
    void SetDragSelect(bool dragSelect);
    void SetEmbededGraphicManager(bool embedded);
    TTResContainerType* GetPluginResourceRef() const;
    void AddToolbarButton(X_CToolbarButton button);
    X_CToolbarButton* GetPressedToolbarButton() const;
    void ResetPressedToolbarButtonMember();
    // Never null.
    CGraphicManagerAbs* GetGM() const;
    // Not owned; null brings the GUI's own back. Call it before the tree is read.
    void SetGM(CGraphicManagerAbs* manager);
    TCWindow* GetPluginWindow() const;

    // For the controls, from here on. Has a rectangle of the GUI repainted at the next idle call.
    void Invalidate(const TURect<short>& rect);
    void DrawBase(CGraphicManagerAbs& manager, const TURect<short>& rect) const;
    // Runs a change of that parameter by the user as a part of the present gesture, which is one automation gesture and
    // one undo step, and lasts until the button is released or the event is over.
    BUFFER_HEADER* ChangeParam(uint32_t paramID, const std::function<BUFFER_HEADER*()>& change);
    // Runs a call of the host or a timer, after which the GUI may no longer exist. Does nothing during a CallOut.
    void Serve(const std::function<void()>& call);
    // The release that ends a press which is called off.
    static TCEventData ReleaseOutside();
    // Runs code that may run the message loop. Should the GUI be disposed meanwhile, this does not return, but unwinds
    // to the host's call.
    void CallOut(const std::function<void()>& call);
    // Opens a text field over the window, whose text goes to the control when the user commits a change.
    void BeginTyping(cControl_X& control, const TCStaticText& window, const std::string& text);

protected:
    void SetModeSelf() override;
    void BuildSelectableListSelf(ETabDirection direction, std::vector<CSelectable*>& list) override;

private:
    // The left button is down on one of these.
    enum class PressTarget { None, Control, TextField, Background };

    struct Typing {
        TextField field;
        std::string original;
        // Null while a setup is being named.
        cControl_X* control = nullptr;
    };

    // Thrown by CallOut.
    struct Disposed {};

    long RunInput(TCEventData* event, const std::function<void(TCEventData&)>& handler);
    void RunCommand(const std::function<void()>& command);
    void RunUndoable(const std::string& name, const std::function<void(cALGORITHM&)>& change);
    void RunPresetCommand(const std::function<void(CPresetsManager&, const CPublicAlg&)>& command);
    void StepHistory(void (tqUndo::TTUndoManagerType::*step)(), uint16_t count);
    void BeginUndoStep(const std::string& name);
    TCPoint<short> ToScreen(TCPoint<short> point) const;

    long Build(const std::function<void()>& step);
    void ReadTree(const tqXML::CXMLElement& tree);
    void ReadControl(const tqXML::CXMLElement& element);
    void FinishControls();
    void ReleaseControls();

    void ServeChangedParams();
    void PaintAndPresent(const TURect<short>& uncovered);
    void Paint(const TURect<short>& rect);

    std::vector<cControl_X*> GetSelectedControls() const;
    void SelectOnly(cControl_X* control);
    void SetHovered(cControl_X* control, TCEventData* event);
    void PressControl(cControl_X& control, TCEventData* event);
    void DragControls(TCEventData* event, double deltaH, double deltaV);
    void EndPress(TCEventData* event);
    void CancelPress();
    void EndGesture();
    void OpenTextField(cControl_X* control, const TCStaticText& window, const std::string& text);
    void TypeKey(TCEventData* event, bool& handled);
    void EditTyping(const std::function<void(TextField&)>& edit);
    void EndTyping(bool commit);

    TTResContainerType* m_resources;
    cALGORITHM* m_algorithm = nullptr;
    TCWindow* m_window = nullptr;
    // Before everything that holds texts, which it must outlive.
    std::shared_ptr<CGraphicManagerAbs> m_ownManager;
    CGraphicManagerAbs* m_manager;

    long m_buildResult = kNoError;
    bool m_finished = false;
    tq::GuiFlags_type m_flags;
    TURect<short> m_viewRect;
    TCPoint<short> m_origin;
    CTQImage m_baseImage;
    CTQImage m_aboutImage;
    std::vector<std::shared_ptr<cControl_X>> m_controls;
    // By ETabDirection.
    std::array<std::vector<std::string>, 2> m_tabNames;
    std::vector<std::shared_ptr<X_CToolbarButton>> m_toolbar;
    bool m_dragSelect = true;

    DirtyRects m_dirty;
    // Nothing until the host has told.
    std::optional<TCRegion> m_visibleRegion;
    // The window may lack any part of the back buffer.
    bool m_windowStale = false;
    // Images are decoded ahead until the first picture is painted.
    bool m_firstPicturePending = false;
    bool m_showAbout = false;

    // Everything about the input in progress.
    struct Interaction {
        // Expires with the controls, so that a call in progress can tell.
        std::weak_ptr<void> Lifetime() { return token ? token : token = std::make_shared<char>(); }

        // Made when first asked for, so that releasing the controls needs no memory.
        std::shared_ptr<void> token;
        bool serving = false;
        bool calledOut = false;
        // The press ended during a CallOut.
        bool missedRelease = false;

        PressTarget target = PressTarget::None;
        cControl_X* pressed = nullptr;
        cControl_X* hovered = nullptr;
        X_CToolbarButton* pressedButton = nullptr;
        TCPoint<short> pressPoint;
        TCPoint<short> lastPoint;
        uint32_t modifiers = 0;
        TURect<double> valueRect;
        TURect<short> selectRect;
        std::optional<Typing> typing;

        std::vector<uint32_t> touchedParams;
        std::shared_ptr<tqUndo::TCUndoCommandPreset> undoStep;
        bool choseMode = false;
    };
    Interaction m_input;

    std::shared_ptr<tqUndo::TTUndoManagerType> m_undoManager;
    bool m_presetModified = false;
};
