#include <cmath>

#include "framework/core/Algorithm.h"
#include "framework/core/Shield.h"

EPluginSetup cALGORITHM::GetActiveSetup() const { return m_activeSetup; }

EPluginSetup cALGORITHM::Resolve(EPluginSetup setup) const { return IsSetup(setup) ? setup : m_activeSetup; }

std::vector<SParamValue> cALGORITHM::CaptureValues(EPluginSetup setup) const {
    std::vector<SParamValue> values;
    for (uint32_t param = 0; param < m_params.size(); ++param) {
        if (m_params[param].IsSavable()) values.push_back({param, m_params[param].GetRealWorld(Resolve(setup))});
    }
    return values;
}

void cALGORITHM::ApplyValues(std::span<const SParamValue> values, EPluginSetup setup) {
    setup = Resolve(setup);
    for (const auto& [param, realWorld] : values) {
        if (param >= m_params.size() || !std::isfinite(realWorld)) continue;
        sCONTROL_PARAM& record = m_params[param];
        if (!record.IsSavable() || record.GetRealWorld(setup) == realWorld) continue;
        if (setup != m_activeSetup) {
            record.SetRealWorldAndUpdate(realWorld, setup);
            continue;
        }
        Touch(param);
        record.SetRealWorldAndUpdate(realWorld, setup);
        OnParamChanged(param);
        record.UpdateValueString(setup);
        NotifyParamValue(param);
        Release(param);
    }
}

bool cALGORITHM::ChangeActiveSetup(EPluginSetup setup) {
    if (!IsSetup(setup) || setup == m_activeSetup) return false;
    ShieldedOrEmpty([&] { Activate(setup, CaptureValues(setup)); });
    return m_activeSetup == setup;
}

EPluginSetup cALGORITHM::ToggleActiveSetup(EPluginSetup setup) {
    ChangeActiveSetup(setup == kSetupCurrent ? OtherSetup(m_activeSetup) : setup);
    return m_activeSetup;
}

void cALGORITHM::Activate(EPluginSetup setup, std::span<const SParamValue> values) {
    if (setup == m_activeSetup) return ApplyValues(values);

    // The new setup starts from what is in force, so that exactly the differences reach the hook, one at a time.
    for (sCONTROL_PARAM& param : m_params) {
        param.CopySetup(m_activeSetup, setup);
        param.SetChangeMarker();
    }
    m_activeSetup = setup;
    ApplyValues(values);
    RecalcAllCoefs();
    Broadcaster()->ActiveSetupChanged(setup);
}

void cALGORITHM::CopySetup(EPluginSetup from, EPluginSetup to) {
    from = Resolve(from);
    to = Resolve(to);
    if (from == to) return;
    ShieldedOrEmpty([&] {
        ApplyValues(CaptureValues(from), to);
        CopySetupSelf(from, to);
        SetSetupName(m_setupNames[from], to);
    });
}

const std::string& cALGORITHM::GetSetupName(EPluginSetup setup) const { return m_setupNames[Resolve(setup)]; }

void cALGORITHM::SetSetupName(const std::string& name, EPluginSetup setup) {
    setup = Resolve(setup);
    ShieldedOrEmpty([&] {
        m_setupNames[setup] = name;
        Broadcaster()->SetupTitleChanged(setup, m_setupNames[setup].c_str());
    });
}
