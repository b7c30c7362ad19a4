#include "framework/core/UndoCommandPreset.h"

#include <utility>

namespace tqUndo {

TCUndoCommandPreset::TCUndoCommandPreset(cALGORITHM& algorithm, std::string name, uint32_t id)
    : Command(std::move(name), id),
      m_algorithm(&algorithm),
      m_setup(algorithm.GetActiveSetup()),
      m_values(algorithm.CaptureValues(m_setup)) {}
TCUndoCommandPreset::TCUndoCommandPreset(const TCUndoCommandPreset&) = default;
TCUndoCommandPreset& TCUndoCommandPreset::operator=(const TCUndoCommandPreset&) = default;
TCUndoCommandPreset::~TCUndoCommandPreset() = default;

bool TCUndoCommandPreset::KeepChanges() {
    std::erase_if(m_values, [this](const SParamValue& value) {
        return value.realWorld == m_algorithm->GetParam(value.param).GetRealWorld(m_setup);
    });
    return !m_values.empty();
}

bool TCUndoCommandPreset::IsSameType(const Command& other) const {
    return dynamic_cast<const TCUndoCommandPreset*>(&other) != nullptr;
}

bool TCUndoCommandPreset::operator==(const Command& other) const {
    const auto* step = dynamic_cast<const TCUndoCommandPreset*>(&other);
    return step && step->m_algorithm == m_algorithm && step->m_setup == m_setup && step->m_values == m_values;
}

void TCUndoCommandPreset::Execute() {
    const std::vector<SParamValue> recorded = m_values;
    for (SParamValue& value : m_values) value.realWorld = m_algorithm->GetParam(value.param).GetRealWorld(m_setup);
    m_algorithm->ApplyValues(recorded, m_setup);
}

}  // namespace tqUndo
