/*
 * Carries out the GUI's commands and gathers parameter changes into gestures, each giving at most
 * one undo step. A gesture opens with the first ChangeParam or BeginUndoStep and closes in
 * EndGesture, which records the step and then releases the touched parameters. Commands pass
 * through RunCommand, which first ends the press and the typing that may be under way. The
 * algorithm is changed inside CallOut, so that input arriving meanwhile is not served. The state
 * of a gesture lives in m_input, which the input handling shares.
 */
#include <utility>

#include "framework/core/Numbers.h"
#include "framework/core/PresetsManager.h"
#include "framework/core/UndoCommandPreset.h"
#include "framework/gui/StandardGUI.h"

namespace {

constexpr short kSetupNameHeight = 22;
constexpr TCRGBAColor kSetupNameColor{255, 255, 255};

}  // namespace

// The undo step is opened first, while the algorithm still has its old values. Touch is sent once
// per parameter and gesture: a drag that changes parameter 5 forty times touches it once, and
// EndGesture releases it once.
BUFFER_HEADER* CStandardGUI_X::ChangeParam(uint32_t paramID, const std::function<BUFFER_HEADER*()>& change) {
    const sCONTROL_PARAM& param = m_algorithm->GetParam(paramID);
    BeginUndoStep(param.GetLabelString());
    if (param.GetFlags().Test(kParamSelectsMode)) m_input.choseMode = true;
    if (std::ranges::count(m_input.touchedParams, paramID) == 0) {
        m_input.touchedParams.push_back(paramID);
        CallOut([&] { m_algorithm->Touch(paramID); });
    }
    BUFFER_HEADER* chain = nullptr;
    CallOut([&] { chain = change(); });
    // Within Serve or during a press the gesture stays open for further changes; otherwise this
    // one change is a whole gesture.
    if (!m_input.serving && m_input.target == PressTarget::None) EndGesture();
    return chain;
}

void CStandardGUI_X::EndGesture() {
    RecordUndo();
    while (!m_input.touchedParams.empty()) {
        const uint32_t param = m_input.touchedParams.back();
        // Taken off the list before the call, because ReleaseControls releases what is still
        // listed if the GUI is torn down during it. Otherwise this parameter would be released
        // twice.
        m_input.touchedParams.pop_back();
        CallOut([&] { m_algorithm->Release(param); });
    }
}

void CStandardGUI_X::CreateUndoManager() {
    const bool wanted = m_algorithm && m_algorithm->GetUndoType() != cALGORITHM::kUndoNone;
    m_undoManager =
        std::make_shared<tqUndo::TCUndoManager>(wanted ? RoundTo<uint16_t>(m_algorithm->GetUndoLevel()) : 0);
}

tqUndo::TTUndoManagerType* CStandardGUI_X::GetUndoManagerRef() const { return m_undoManager.get(); }

// The first name of a gesture stays: a change of "Gain" followed by "Width" gives one step named
// "Gain".
void CStandardGUI_X::BeginUndoStep(const std::string& name) {
    if (!m_input.undoStep) m_input.undoStep = std::make_shared<tqUndo::TCUndoCommandPreset>(*m_algorithm, name);
}

void CStandardGUI_X::AddUndoEventForSaveableSelectedControllers() {
    const auto isSavable = [](const TCParamRegistrationData& param) { return param.GetParam().IsSavable(); };
    for (const cControl_X* control : GetSelectedControls()) {
        if (m_undoManager && std::ranges::any_of(*control->GetParamDataVec(), isSavable)) {
            m_undoManager->addEvent(control->GetNamePtr());
        }
    }
}

void CStandardGUI_X::RecordUndo() {
    // Both are taken out before the checks, so that an early return leaves nothing behind for the
    // next gesture.
    const auto step = std::exchange(m_input.undoStep, nullptr);
    const bool choseMode = std::exchange(m_input.choseMode, false);
    if (!step || !m_undoManager || !step->KeepChanges()) return;
    // A change of mode empties the history instead of adding to it, but only if the step had
    // changes to keep.
    if (choseMode) return ClearUndoHistory();
    AddUndoEventForSaveableSelectedControllers();
    m_undoManager->InsertCommand(step, tqUndo::kInsertToUndoStack);
    NotifyToolbar_update();
}

void CStandardGUI_X::ClearUndoHistory() {
    m_input.undoStep = nullptr;
    if (!m_undoManager) return;
    // Read first, since the level is set to 0 to empty the history and then put back.
    const uint16_t depth = m_undoManager->getUndoLevel();
    m_undoManager->setUndoLevel(0);
    m_undoManager->setUndoLevel(depth);
    NotifyToolbar_update();
}

void CStandardGUI_X::RunCommand(const std::function<void()>& command) {
    // While Serve refuses calls, before the GUI is finished or during a CallOut, the command is
    // dropped and not queued.
    Serve([&] {
        // The press and the typing end first, so that what they changed goes into earlier undo
        // steps and the command's own step holds only what the command did.
        CancelPress();
        EndTyping(true);
        command();
        NotifyToolbar_update();
    });
}

void CStandardGUI_X::RunUndoable(const std::string& name, const std::function<void(cALGORITHM&)>& change) {
    RunCommand([&] {
        BeginUndoStep(name);
        CallOut([&] { change(*m_algorithm); });
        RecordUndo();
    });
}

// Every preset command, saving included, runs under the same step name; RecordUndo drops the step
// when it has no changes to keep.
void CStandardGUI_X::RunPresetCommand(const std::function<void(CPresetsManager&, const CPublicAlg&)>& command) {
    RunUndoable("Load Preset", [&](cALGORITHM& algorithm) {
        CPresetsManager* manager = algorithm.GetPresetsManager();
        if (!manager) return;
        manager->SetOwnerWindow(m_window ? m_window->handle : nullptr);
        command(*manager, CPublicAlg(&algorithm));
    });
}

void CStandardGUI_X::StepHistory(void (tqUndo::TTUndoManagerType::*step)(), uint16_t count) {
    RunCommand([&] {
        // The copy keeps the manager alive while it steps, even if the GUI is rebuilt from within
        // and resets m_undoManager.
        for (const auto manager = m_undoManager; manager && count > 0; --count) CallOut([&] { ((*manager).*step)(); });
    });
}

TCPoint<short> CStandardGUI_X::ToScreen(TCPoint<short> point) const {
    POINT screen{point.h, point.v};
    if (m_window) ClientToScreen(m_window->handle, &screen);
    return TCPoint<short>(screen.x, screen.y);
}

void CStandardGUI_X::System_ExecuteAbout() {
    RunCommand([this] {
        m_showAbout = m_aboutImage.IsValid();
        if (m_showAbout) SetRefresh();
    });
}

void CStandardGUI_X::System_ExecuteCopy() {
    RunCommand([this] {
        CallOut([this] { m_algorithm->CopySetup(kSetupCurrent, OtherSetup(m_algorithm->GetActiveSetup())); });
    });
}

void CStandardGUI_X::System_ExecuteHelp() { System_ExecutePluginSpecific("Help"); }

void CStandardGUI_X::System_ExecuteLoadPreset(TCPoint<short> where) {
    RunPresetCommand([&](auto& manager, const auto& algorithm) { manager.LoadPresetMenu(algorithm, ToScreen(where)); });
}

void CStandardGUI_X::System_ExecuteSavePreset(TCPoint<short> where) {
    RunPresetCommand([&](auto& manager, const auto& algorithm) { manager.SavePresetMenu(algorithm, ToScreen(where)); });
}

void CStandardGUI_X::System_ExecuteNextPreset() {
    RunPresetCommand([](auto& manager, const auto& alg) { manager.LoadPresetFromCurrentPresetSection(alg, true); });
}

void CStandardGUI_X::System_ExecutePrevPreset() {
    RunPresetCommand([](auto& manager, const auto& alg) { manager.LoadPresetFromCurrentPresetSection(alg, false); });
}

void CStandardGUI_X::System_ExecutePluginSpecific(const std::string& command) {
    RunUndoable(command, [&](cALGORITHM& algorithm) { algorithm.ActivatePluginSpecificToolBarSelf(command); });
}

void CStandardGUI_X::System_ExecuteUndo(uint16_t count) { StepHistory(&tqUndo::TTUndoManagerType::Undo, count); }
void CStandardGUI_X::System_ExecuteRedo(uint16_t count) { StepHistory(&tqUndo::TTUndoManagerType::Redo, count); }

void CStandardGUI_X::System_ExecuteSwitch() {
    RunCommand([this] { CallOut([this] { m_algorithm->ToggleActiveSetup(kSetupCurrent); }); });
}

void CStandardGUI_X::System_ExecuteRenameSetup() {
    RunCommand([this] {
        const short width = GetDrawableRect().Width();
        TCStaticText window(*m_manager);
        // The middle third of the top edge: a view 900 wide gives a field from 300 to 600, 22
        // high.
        window.SetDrawableRect(TURect<short>::FromLeftTopWidthHeight(width / 3, 0, width / 3, kSetupNameHeight));
        window.SetJustification(ETextJustification::Center);
        window.SetTextColor(kSetupNameColor);
        // With no control given, EndTyping hands the text to SetSetupName.
        OpenTextField(nullptr, window, m_algorithm->GetSetupName(kSetupCurrent));
    });
}

void CStandardGUI_X::System_ExecuteReset() {
    RunUndoable("Reset", [](cALGORITHM& algorithm) {
        // The captured list supplies the parameter ids; only the values are replaced, and one call
        // applies them all.
        std::vector<SParamValue> values = algorithm.CaptureValues();
        for (SParamValue& value : values) value.realWorld = algorithm.GetParam(value.param).GetResetRealWorld();
        algorithm.ApplyValues(values);
    });
}

void CStandardGUI_X::PresetLoaded() { PresetModifiedReset(); }

void CStandardGUI_X::PresetModified(EPluginSetup setup) {
    if (IsSetup(setup)) m_presetModified = true;
    NotifyToolbar_update();
}

void CStandardGUI_X::SetupTitleChanged(EPluginSetup, const char*) { NotifyToolbar_update(); }

void CStandardGUI_X::ActiveSetupChanged(EPluginSetup) {
    // Text being typed is dropped, since it was meant for the setup that was active before.
    EndTyping(false);
    NotifyToolbar_update();
}

void CStandardGUI_X::PresetModifiedReset() {
    m_presetModified = false;
    if (m_undoManager) m_undoManager->SetClean();
    NotifyToolbar_update();
}

bool CStandardGUI_X::IsPresetModified() const { return m_presetModified; }
