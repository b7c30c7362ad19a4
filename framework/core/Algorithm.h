#pragma once

#include <array>
#include <list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/core/AlgorithmListener.h"
#include "framework/core/ControlParam.h"
#include "framework/core/Errors.h"
#include "framework/core/HostRecords.h"
#include "framework/core/MeterManager.h"
#include "framework/core/ProcessCodeManager.h"
#include "framework/core/ResourceContainer.h"
#include "framework/core/ThreadMutex.h"
#include "framework/core/TreskInfo.h"

class cControl_X;
class CPresetInfo;
class CPresetsManager;
class CStandardGUI_X;
class TCDynamicFactoryPreset;
class TCGraphData;
namespace tqMIDI {
class TreskMidiEvent;
}

enum ETranslateTextRetType { kTranslateTextRefused = 0, kTranslateTextAccepted = 1 };
enum EQueryPresetFilter { kQueryShowPreset, kQueryLoadPreset, kQuerySavePreset };
enum EReplyFromPresetFilter { kPresetFilterAllow = 0, kPresetFilterRefuse };

using TTMouseDeltaFunctionsMap = TTNameMap<double (*)(double)>;
// The caller of a factory owns what it returns.
using TTDrawClassFactoryMap = TTNameMap<TCGraphData* (*)()>;

struct SParamValue {
    uint32_t param = 0;
    double realWorld = 0;

    bool operator==(const SParamValue&) const = default;
};

// The model side of a plug-in instance: its parameters in two setups, its meters and its descriptions. Everything but
// the locks is for the host's GUI thread. A parameter number out of range changes nothing, except in GetParam.
class TRESK_API cALGORITHM : public CXMLable, public TCMeterManager::Listener {
public:
    enum EUndoTypes { kUndoNone, kUndoParameters };

    // Bit numbers.
    enum EListenerFlag : unsigned {
        kTempoListener = 1,
        kMidiListener,
        kMidiBroadcaster,
        kTrackInfoListener,
        kBeatInfoListener,
        kUsesFunctionFromProcess,
        kUsesVecLibSetup,
        kProcessesVarIO,
    };

    static constexpr long kDefaultSampleRate = 48000;

    // The container outlives the algorithm. With a null one the algorithm has no parameters.
    cALGORITHM(const TreskComponentInfo& component, TTResContainerType* resources);
    cALGORITHM(const cALGORITHM&) = delete;
    cALGORITHM& operator=(const cALGORITHM&) = delete;
    ~cALGORITHM() override;

    // The virtual operations. Unless a comment says otherwise, one whose name ends in Self does nothing and answers 0.

    // The cALGORITHM element of the algorithm description.
    void ReadFromXML(const tqXML::CXMLElement* element) override;
    tqXML::CXMLElement* WriteToXML(tqXML::CXMLElement* element) override;
    virtual TCAlgorithmBroadcaster* Broadcaster();
    // Typed text. A refusal leaves the out value alone. The first goes through the second.
    virtual ETranslateTextRetType TranslateTextToState(uint32_t param, const std::string& text, double& state);
    virtual ETranslateTextRetType TranslateTextToRealWorld(uint32_t param, const std::string& text, double& realWorld);
    // Switches to that setup, or for kSetupCurrent to the other one. Returns the setup that is active afterwards.
    virtual EPluginSetup ToggleActiveSetup(EPluginSetup setup);
    virtual void SetBypassSelf();
    virtual void SetBypassCoefsSelf();
    virtual long MidiProcessInputSelf(tqMIDI::TreskMidiEvent& event, bool& handled);
    virtual long TransportChangeSelf(bool playing, bool recording, long start, long end);
    virtual void CopySetupSelf(long from, long to);
    virtual void FinishCreateSelf();
    virtual long ChangeSampleRateSelf();
    virtual long InitDataSelf();
    virtual void InitProcessCodeSelf();
    virtual void ActivatePluginSpecificToolBarSelf(const std::string& command);
    virtual long ReceiveMessageSelf(char* data, TCFourCC type);
    virtual void ChangeStreamOutInSizeSelf(long* size);
    virtual void PreScanSelf(char* context, long numSamples, long position, char* inLeft, char* inRight, char* outLeft,
                             char* outRight);
    virtual void SetTimeCodeDataSelf(const TreskTimeCode& timeCode);
    virtual void SetTrimModeRatioSelf(double ratio);
    virtual void SetTempoSelf();
    // Runs after the value has been stored in the active setup. The number is always in range.
    virtual long OnParamChanged(uint32_t param);
    // Also runs after a change of setup or of sample rate.
    virtual long RecalcAllCoefs();
    // Makes its buffers with NewBuffer. The base has none.
    virtual BUFFER_HEADER* BuildInitialBuffers();
    // The GUI has shown the change. The base clears the change marker.
    virtual long OnParamAcknowledged(uint32_t param);
    virtual long QueryStatusSelf(long query);
    virtual BUFFER_HEADER* DragParamSelf(uint32_t param, double state);
    // The text that the state is shown as; the plain value for a parameter without a display function.
    virtual std::string& TranslateParam(uint32_t param, double state, std::string& text);
    virtual long GetParamNumStates(uint32_t param);
    // FinishCreate offers each map, already holding the framework's own entries, before it reads the parameter list.
    virtual long PrepareMouseDeltaFunctionsMapSelf(TTMouseDeltaFunctionsMap& functions);
    virtual long PrepareScaleFunctionsMapSelf(TTScaleFunctionsMap& functions);
    virtual long PrepareDrawClassFactoryMapSelf(TTDrawClassFactoryMap& factories);
    virtual long PrepareDisplayFunctionsMapSelf(TTDisplayFunctionsMap& functions);
    virtual long PrepareParamExtensionFactoryMapSelf(TTParamExtensionFactoryMap& factories);
    virtual void DisposeSelf();
    // May change GetProcessCodeManager().ProcCodeDescs(). Runs once, in FinishCreate.
    virtual void AdjustProcCodeDescs();
    // The base names the processor of the native process code; false when there is none.
    virtual bool GetDefaultProcessorForComponentSelf(SProcessorSpec& processor);
    // A meter's level, or its peak when that flag is not 0: as a state of its parameter, and as a linear level.
    // The fallback is the answer for an index out of range.
    virtual long ReadVU(long meterIndex, short peak, long fallback);
    virtual double ReadVU(long meterIndex, short peak, double fallback);
    virtual void ReadMeterSelf(uint32_t meterIndex, TCParamExtensionMeter* meter, double& level);
    // Traces the external buffers.
    virtual void DumpAllExternals();
    // Null when the plug-in offers no presets. The base answers what SetPresetsManager was given.
    virtual CPresetsManager* GetPresetsManager();
    virtual EReplyFromPresetFilter QueryPresetFilter(EQueryPresetFilter query, const char* name, CPresetInfo* preset,
                                                     long index);
    virtual EReplyFromPresetFilter QueryPresetFilterSelf(EQueryPresetFilter query, const char* name,
                                                         CPresetInfo* preset, long index);
    // The base has none and answers kErrFailed.
    virtual long GetPluginDynamicFactoryPresetsDirectories(std::vector<TCDynamicFactoryPreset>& directories);
    virtual long LoadFromPresetSelf(const tqXML::CXMLElement* element, EPluginSetup setup);
    virtual long LoadFromPresetSelf(CPresetInfo* preset, EPluginSetup setup);
    virtual long SaveToPresetSelf(tqXML::CXMLElement* element, EPluginSetup setup);
    virtual long SaveToPresetSelf(CPresetInfo* preset, EPluginSetup setup);
    // There is one chunk: both setups with their names, which one is active, and the DontSaveToPreset parameters, which
    // come back without their hook. One that is damaged or foreign gives kErrBadData and changes nothing, and so does
    // a lack of memory, with kErrOutOfMemory; only a hook that throws while the values go in can leave some of them.
    virtual unsigned long GetNumChunks();
    virtual long SetChunk(unsigned index, const char* data, unsigned long size);
    // The base makes the same chunk for a preset as for a whole project.
    virtual long GetChunk(unsigned index, std::string& chunk, bool forPreset);
    virtual long GetIndexedChunkID(unsigned long index, TCFourCC& id);
    virtual long GetChunkSize(unsigned index, bool forPreset, unsigned long& size);
    virtual void GetMidiPortName(std::string& name);
    // The base shows the meters that changed outside ReadFromDSP.
    virtual void DoIdle(short reason);
    // The caller owns the GUI. The base has none.
    virtual CStandardGUI_X* CreateGUI(TTResContainerType* resources);
    virtual long DefaultGUIFinishCreateSelf(CStandardGUI_X* gui);
    virtual long SetProcessActiveSelf(long active);
    virtual long InitDefaultGUISelf(CStandardGUI_X* gui);
    // The GUI is still whole, but about to go: drop every pointer to it, its controls and its window.
    virtual long DestroyDefaultGUISelf(CStandardGUI_X* gui);
    // The caller owns the control. Null for a class that the plug-in does not know either.
    virtual cControl_X* CreateSpecificControls(CStandardGUI_X* owner, const std::string& className);
    // The states lie at the base address and the coefficients behind them. Any of the pointers may be null.
    virtual long Locate(LocateInfo* location, long* statesAddress, long* coefsAddress);
    virtual long GetSessionChunk(std::string& chunk, bool forPreset);
    virtual long SetSessionChunk(char* data);
    virtual long DisplayMessageSelf(const std::string& message);
    virtual void ReceiveStringSelf(std::string text);

    // Gives the meter's parameter the level in decibels, without running its hook.
    void UpdateMeterDisplay(uint32_t index, TCParamExtensionMeter* meter) override;

    // Life cycle.

    // Reads the descriptions, runs InitDataSelf, and starts setup B as a copy of A. Without a readable parameter list
    // it answers an error code and runs no hook; the algorithm can then only be disposed, as after kErrOutOfMemory.
    long FinishCreate();
    long InitData();
    long InitProcessCode();
    // Runs DisposeSelf, once.
    void Dispose();

    // The GUI, which the instance owns; null while there is none.
    CStandardGUI_X* GetGUI() const;
    void SetGUI(CStandardGUI_X* gui);
    // A GUI calls this first when it is disposed. If it is the algorithm's GUI, this runs DestroyDefaultGUISelf, ends
    // the open gestures, empties every parameter's list of controls and forgets the GUI.
    void ReleaseGUI(CStandardGUI_X* gui);
    // What the plug-in added in the two hooks; the GUI knows its own classes and functions.
    const TTDrawClassFactoryMap& GetDrawClassFactories() const;
    const TTMouseDeltaFunctionsMap& GetMouseDeltaFunctions() const;

    // Parameters. The records stay where they are from FinishCreate on.

    unsigned long GetNumParams() const;
    std::vector<sCONTROL_PARAM>* GetParamVector();
    // The number must be in range.
    sCONTROL_PARAM& GetParam(uint32_t param);
    const sCONTROL_PARAM& GetParam(uint32_t param) const;
    std::optional<uint32_t> FindParam(std::string_view name) const;
    // In the active setup; 0 for a number out of range.
    double GetParamState(uint32_t param) const;
    double GetParamRealWorld(uint32_t param) const;

    // These three store a value in the active setup and run OnParamChanged: also when the value is the same, or the
    // parameter is disabled or has no scale. The first two limit it to the scale and ignore a NaN. They do not tell the
    // host. Their chain is empty, since coefficients are collected with UpdateDSPCoefs.
    BUFFER_HEADER* UpdateParamState(uint32_t param, double state);
    BUFFER_HEADER* UpdateParamRealWorld(uint32_t param, double realWorld);
    BUFFER_HEADER* ResetParam(uint32_t param);
    // One step of a control's gesture: UpdateParamState, NotifyParamValue and DragParamSelf.
    BUFFER_HEADER* DragParam(uint32_t param, double state);

    // An automation gesture, reported through the execution callback. Gestures on one parameter nest: the host hears of
    // the outermost only. None of the three runs OnParamChanged.
    void Touch(uint32_t param);
    void NotifyParamValue(uint32_t param);
    void Release(uint32_t param);

    // The savable parameters' values, in parameter order.
    std::vector<SParamValue> CaptureValues(EPluginSetup setup = kSetupCurrent) const;
    // The one way to load many values. Passes over those that are not savable, not finite or already there; stores the
    // others exactly, so limit what comes from outside with LimitRealWorld. In the active setup each one's hook runs,
    // as one gesture, before the next is looked at, because a hook may re-read every parameter.
    void ApplyValues(std::span<const SParamValue> values, EPluginSetup setup = kSetupCurrent);

    // Setups. Only savable parameters differ between them: the others, and the disabled modes, follow a switch.

    EPluginSetup GetActiveSetup() const;
    // These three end a failure, such as a lack of memory, with a trace line instead of an exception. The first is
    // false when that setup is active already or is neither A nor B, or when the switch failed before it began.
    bool ChangeActiveSetup(EPluginSetup setup);
    void CopySetup(EPluginSetup from, EPluginSetup to);
    const std::string& GetSetupName(EPluginSetup setup) const;
    void SetSetupName(const std::string& name, EPluginSetup setup);
    // One setup's values. The type "setA" or "setB" names the setup; any other means the active one. The buffer takes
    // GetSetupBufferSize bytes, which is less than a chunk; on loading it may be longer. Refusal as for SetChunk; a
    // save that fails leaves the buffer as it was.
    long SaveSetupToBuffer(char* buffer, TCFourCC type);
    long LoadSetupFromBuffer(const long* buffer, TCFourCC type, long size);
    long GetSetupBufferSize() const;

    // Processing. The algorithm owns every buffer; a chain is valid until the next InitAlg or UpdateDSPCoefs.

    // The flag asks for RecalcAllCoefs first. The second gives the coefficient buffers only.
    BUFFER_HEADER* InitAlg(bool recalculate);
    BUFFER_HEADER* UpdateDSPCoefs(bool recalculate);
    // For BuildInitialBuffers. The words start as 0; a negative count gives none.
    BUFFER_HEADER* NewBuffer(long kind, long numWords, long address, long memorySpace, long processor, long flags);
    // Either may be null.
    static BUFFER_HEADER* ChainBufs(BUFFER_HEADER* head, BUFFER_HEADER* tail);
    // Of size 0 for an index out of range.
    CProcCodeDesc::SExternBuffDesc GetExternalBuffer(unsigned long index);
    // Fills GetCoefsSize bytes.
    long GetDSPCoefs(char* buffer);
    // Fills GetStatesSize bytes and returns that number.
    long GetInitialStates(void* buffer) const;
    long GetCoefsNum() const;
    long GetStatesNum() const;
    long GetCoefsSize() const;
    long GetStatesSize() const;

    long GetSampleRate() const;
    // Both refuse a rate that is not positive. The second also runs ChangeSampleRateSelf and RecalcAllCoefs.
    long SetSampleRate(long rate);
    long ChangeSampleRate(long rate);
    long SetExecCallBack(TTExecCallBack callback, long refCon);
    TTExecCallBack GetExecCallBack() const;
    long GetlExecRefCon() const;
    long SetProcessActive(long active);
    bool IsProcessActive() const;
    BUFFER_HEADER* SetBypass(short bypass);
    bool IsBypassed() const;
    void PreScanData(char* context, long numSamples, long position, char* inLeft, char* inRight, char* outLeft,
                     char* outRight);
    long TransportChange(bool playing, bool recording, long start, long end);
    long MidiProcessInput(tqMIDI::TreskMidiEvent* event);
    long ReceiveMessage(char* data, TCFourCC type);
    // The code resource for a network shell: its size, 0 when the plug-in carries none, and a copy of it.
    long GetGDProcessSize(ProcessorType processor, EOSType os);
    long RetrieveGDProcessCode(ProcessorType processor, EOSType os, char* buffer);
    // The direction is an EPortDirection. A port's status starts as 1, for connected.
    long GetIOPortStatus(long direction, unsigned long port, long* status) const;
    long SetIOPortStatus(long direction, unsigned long port, long status);

    void LockAlg();
    void UnLockAlg();
    bool TryLockAlg();
    tqThread::ThreadMutexInited* GetProcessSemaphoreIDPtr();

    // Descriptions.

    TCFourCC GetAlgType() const;
    TCFourCC GetAlgSubType() const;
    const std::string& GetAlgName() const;
    const std::string& GetPluginName() const;
    bool IsNative() const;
    unsigned GetUndoLevel() const;
    void SetUndoLevel(unsigned level);
    EUndoTypes GetUndoType() const;
    void SetUndoType(EUndoTypes type);
    short GetPresetResourceNumber() const;
    CTreskInfo* GetTreskInfo();
    TTResContainerType* GetPluginResContainerRef() const;
    TCMeterManager& GetMeterManager();
    CProcessCodeManager& GetProcessCodeManager();

    bool IsTempoListener() const;
    bool IsMidiListener() const;
    bool IsMidiBroadcaster() const;
    bool IsTrackInfoListener() const;
    bool IsBeatInfoListener() const;
    bool IsUsesFunctionFromProcess() const;
    bool IsUsesVecLibSetup() const;
    bool CanProcessVarIO() const;

protected:
    void SetListenerFlag(EListenerFlag flag, bool on);
    // Fills the slot that the base's GetPresetsManager reads. Shared only so that the type may be incomplete here.
    void SetPresetsManager(std::shared_ptr<CPresetsManager> manager);

private:
    struct OwnedBuffer {
        BUFFER_HEADER header;
        std::vector<float> words;
    };

    long ReadParameters();
    void SelectProcessCode();
    BUFFER_HEADER* ParamStored(uint32_t param);
    void ReportToHost(EExecOpcode opcode, uint32_t param);
    EPluginSetup Resolve(EPluginSetup setup) const;
    void Activate(EPluginSetup setup, std::span<const SParamValue> values);
    std::span<const uint8_t> FindShellCode(ProcessorType processor, EOSType os);
    bool HasPort(long direction, unsigned long port) const;

    TCFourCC m_subType;
    TTResContainerType* m_resources;
    TCFourCC m_type;
    std::string m_algName;
    std::string m_pluginName;
    TBitVector<unsigned long> m_listenerFlags;
    unsigned m_undoLevel = 0;
    EUndoTypes m_undoType = kUndoParameters;
    CTreskInfo m_info;
    bool m_disposed = false;

    std::vector<sCONTROL_PARAM> m_params;
    std::vector<unsigned> m_openGestures;
    EPluginSetup m_activeSetup = kSetupA;
    std::array<std::string, kNumSetups> m_setupNames;
    TCMeterManager m_meters{this};
    TCAlgorithmBroadcaster m_broadcaster;
    TTExecCallBack m_execCallBack = nullptr;
    long m_execRefCon = 0;

    CProcessCodeManager m_processCode;
    EProcessorFamily m_processor = kProcessorUnknown;
    long m_numStates = 0;
    long m_numCoefs = 0;
    std::array<std::vector<long>, 2> m_portStatus;
    std::list<OwnedBuffer> m_buffers;
    long m_sampleRate = kDefaultSampleRate;
    bool m_processActive = false;
    bool m_bypassed = false;
    tqThread::ThreadMutexInited m_algorithmLock;
    tqThread::ThreadMutexInited m_processLock;

    CStandardGUI_X* m_gui = nullptr;
    TTDrawClassFactoryMap m_drawClassFactories;
    TTMouseDeltaFunctionsMap m_mouseDeltaFunctions;
    std::shared_ptr<CPresetsManager> m_presetsManager;
};
