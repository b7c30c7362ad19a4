#include "framework/core/Algorithm.h"

#include <algorithm>
#include <new>
#include <utility>

#include "framework/core/Shield.h"
#include "support/Trace.h"

using tqXML::CXMLElement;

namespace {

// The framework's own descriptions and the plug-in's lists have the first number, what refines them the second.
constexpr short kBaseResourceId = 1000;
constexpr short kPluginResourceId = 1001;

// The root of a description; nothing when it is missing or malformed. Running out of memory throws, so that it is not
// taken for a description that is not there.
std::optional<CXMLElement> ReadDescription(const TTResContainerType& resources, std::string_view type, short id) {
    CXMLElement root;
    const long parsed = resources.ReadXML(type, id, root);
    if (parsed == kErrOutOfMemory) throw std::bad_alloc();
    if (parsed) return std::nullopt;
    return root;
}

}  // namespace

cALGORITHM::cALGORITHM(const TreskComponentInfo& component, TTResContainerType* resources)
    : m_subType(component.subType), m_resources(resources) {}

cALGORITHM::~cALGORITHM() = default;

long cALGORITHM::FinishCreate() {
    if (!m_resources) return kErrNoResContainer;
    return Shielded([this] {
        if (const long error = ReadParameters()) {
            TRACE(kLibraryTraceLevel, "The parameter list cannot be read: %s", TTErrName(error));
            return error;
        }
        if (const auto algorithms = ReadDescription(*m_resources, "XALG", kPluginResourceId)) {
            ReadFromXML(&algorithms->Child("cALGORITHM"));
        }
        if (const auto info = ReadDescription(*m_resources, "XINF", kBaseResourceId)) m_info.ReadFromXML(&*info);
        for (const short id : {kBaseResourceId, kPluginResourceId}) {
            if (const auto definitions = ReadDescription(*m_resources, "XCLI", id)) {
                m_processCode.ReadFromXML(&*definitions);
            }
        }
        SelectProcessCode();

        FinishCreateSelf();
        const long result = InitData();
        for (sCONTROL_PARAM& param : m_params) {
            param.CopySetup(kSetupA, kSetupB);
            param.UpdateValueString(m_activeSetup);
        }
        return result;
    });
}

long cALGORITHM::ReadParameters() {
    if (m_resources->GetResource("XPRM", kBaseResourceId).empty()) return kErrResourceNotFound;
    const std::optional<CXMLElement> list = ReadDescription(*m_resources, "XPRM", kBaseResourceId);
    if (!list) return kErrBadXML;

    SParamVocabulary vocabulary{StandardScaleFunctions(), StandardDisplayFunctions(), StandardParamExtensions()};
    PrepareMouseDeltaFunctionsMapSelf(m_mouseDeltaFunctions);
    PrepareScaleFunctionsMapSelf(vocabulary.scales);
    PrepareDrawClassFactoryMapSelf(m_drawClassFactories);
    PrepareDisplayFunctionsMapSelf(vocabulary.displayFunctions);
    PrepareParamExtensionFactoryMapSelf(vocabulary.extensions);
    std::vector<sCONTROL_PARAM> params;
    if (const long error = ReadParameterList(*list, vocabulary, params)) return error;

    m_params = std::move(params);
    m_openGestures.assign(m_params.size(), 0);
    m_meters = TCMeterManager(this);
    for (uint32_t param = 0; param < m_params.size(); ++param) {
        auto* meter = dynamic_cast<TCParamExtensionMeter*>(m_params[param].GetExtension());
        if (meter) m_meters.AddMeter(param, *meter);
    }
    return kNoError;
}

long cALGORITHM::InitData() { return InitDataSelf(); }

long cALGORITHM::InitProcessCode() {
    InitProcessCodeSelf();
    return kNoError;
}

void cALGORITHM::Dispose() {
    if (!std::exchange(m_disposed, true)) DisposeSelf();
}

void cALGORITHM::ReadFromXML(const CXMLElement* element) {
    m_type = element->ChildFourCC("AlgType");
    m_algName = element->ChildText("AlgName");
    m_pluginName = element->ChildText("PluginName");
    m_undoLevel = std::max(element->ChildLong("UndoLevel"), 0L);
}

CXMLElement* cALGORITHM::WriteToXML(CXMLElement* element) {
    element->AddChild("AlgType", "'" + m_type.ToString() + "'");
    element->AddChild("AlgName", m_algName);
    element->AddChild("PluginName", m_pluginName);
    element->AddChild("UndoLevel", std::to_string(m_undoLevel));
    return element;
}

CStandardGUI_X* cALGORITHM::GetGUI() const { return m_gui; }
void cALGORITHM::SetGUI(CStandardGUI_X* gui) { m_gui = gui; }

void cALGORITHM::ReleaseGUI(CStandardGUI_X* gui) {
    if (!gui || gui != m_gui) return;
    DestroyDefaultGUISelf(gui);
    m_gui = nullptr;
    for (uint32_t param = 0; param < m_params.size(); ++param) {
        m_params[param].ClearControls();
        if (std::exchange(m_openGestures[param], 0) > 0) ReportToHost(kExecReleaseParam, param);
    }
}

const TTDrawClassFactoryMap& cALGORITHM::GetDrawClassFactories() const { return m_drawClassFactories; }
const TTMouseDeltaFunctionsMap& cALGORITHM::GetMouseDeltaFunctions() const { return m_mouseDeltaFunctions; }
TCAlgorithmBroadcaster* cALGORITHM::Broadcaster() { return &m_broadcaster; }
CPresetsManager* cALGORITHM::GetPresetsManager() { return m_presetsManager.get(); }
void cALGORITHM::SetPresetsManager(std::shared_ptr<CPresetsManager> manager) { m_presetsManager = std::move(manager); }

void cALGORITHM::LockAlg() { m_algorithmLock.obtain(); }
void cALGORITHM::UnLockAlg() { m_algorithmLock.release(); }
bool cALGORITHM::TryLockAlg() { return m_algorithmLock.tryobtain(); }
tqThread::ThreadMutexInited* cALGORITHM::GetProcessSemaphoreIDPtr() { return &m_processLock; }

TCFourCC cALGORITHM::GetAlgType() const { return m_type; }
TCFourCC cALGORITHM::GetAlgSubType() const { return m_subType; }
const std::string& cALGORITHM::GetAlgName() const { return m_algName; }
const std::string& cALGORITHM::GetPluginName() const { return m_pluginName; }
unsigned cALGORITHM::GetUndoLevel() const { return m_undoLevel; }
void cALGORITHM::SetUndoLevel(unsigned level) { m_undoLevel = level; }
cALGORITHM::EUndoTypes cALGORITHM::GetUndoType() const { return m_undoType; }
void cALGORITHM::SetUndoType(EUndoTypes type) { m_undoType = type; }
short cALGORITHM::GetPresetResourceNumber() const { return kBaseResourceId; }
CTreskInfo* cALGORITHM::GetTreskInfo() { return &m_info; }
TTResContainerType* cALGORITHM::GetPluginResContainerRef() const { return m_resources; }
TCMeterManager& cALGORITHM::GetMeterManager() { return m_meters; }
CProcessCodeManager& cALGORITHM::GetProcessCodeManager() { return m_processCode; }

void cALGORITHM::SetListenerFlag(EListenerFlag flag, bool on) { m_listenerFlags.Set(flag, on); }
bool cALGORITHM::IsTempoListener() const { return m_listenerFlags.Test(kTempoListener); }
bool cALGORITHM::IsMidiListener() const { return m_listenerFlags.Test(kMidiListener); }
bool cALGORITHM::IsMidiBroadcaster() const { return m_listenerFlags.Test(kMidiBroadcaster); }
bool cALGORITHM::IsTrackInfoListener() const { return m_listenerFlags.Test(kTrackInfoListener); }
bool cALGORITHM::IsBeatInfoListener() const { return m_listenerFlags.Test(kBeatInfoListener); }
bool cALGORITHM::IsUsesFunctionFromProcess() const { return m_listenerFlags.Test(kUsesFunctionFromProcess); }
bool cALGORITHM::IsUsesVecLibSetup() const { return m_listenerFlags.Test(kUsesVecLibSetup); }
bool cALGORITHM::CanProcessVarIO() const { return m_listenerFlags.Test(kProcessesVarIO); }
