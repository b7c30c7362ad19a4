#pragma once

#include <vector>

#include "framework/core/Algorithm.h"
#include "framework/core/Undo.h"

namespace tqUndo {

// The undo step for changed parameter values, be it one drag or a whole preset. It records only savable parameters,
// of the setup that is active when it is made:
//
//     auto step = std::make_shared<TCUndoCommandPreset>(algorithm, name);  // when the gesture begins
//     ...
//     if (step->KeepChanges()) manager.InsertCommand(step, kInsertToUndoStack);  // when it ends
//
// Make none for a gesture on an action such as a mode switch: the values that it brings in are not the user's edit.
class TRESK_API TCUndoCommandPreset : public Command {
public:
    // The algorithm must outlive the command.
    TCUndoCommandPreset(cALGORITHM& algorithm, std::string name, uint32_t id = 0);
    TCUndoCommandPreset(const TCUndoCommandPreset& other);
    TCUndoCommandPreset& operator=(const TCUndoCommandPreset& other);
    ~TCUndoCommandPreset() override;

    // Forgets the parameters that still have their recorded value. False when that leaves nothing to undo.
    bool KeepChanges();

    bool IsSameType(const Command& other) const override;
    bool operator==(const Command& other) const override;
    void Execute() override;

private:
    cALGORITHM* m_algorithm;
    EPluginSetup m_setup;
    std::vector<SParamValue> m_values;
};

}  // namespace tqUndo
