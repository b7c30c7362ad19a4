#pragma once

// A rule set is a table of the steps below, run in order.

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "presets/validation/PresetRules.h"
#include "presets/validation/SelectorChecks.h"

// The arguments of CheckPresetNames.
struct Named {
    std::string_view selector;
    const char* name;
};

// Of CheckDefaultFlags.
struct DefaultFlag {
    std::string_view selector;
    bool mustBeDefault;
};

// Of CheckParamValue: for a parameter that must exist, and for one that need not.
struct Holds {
    std::string_view selector;
    uint32_t id;
    double value;
};
struct MayHold {
    std::string_view selector;
    uint32_t id;
    double value;
};

// Of CheckParamValues.
struct HoldsRows {
    std::string_view selector;
    std::span<const ParamCheck> rows;
};

// Of CheckParamsMatchFirstPreset.
struct MatchesFirst {
    std::string_view selector;
    bool onlyListed;
};

// Of CheckParamsAgainstMainPreset.
struct BelowMain {
    std::string_view selector;
    double offset;
};

// Of CheckParamValueForDefault.
struct ValueForDefault {
    std::string_view selector;
    double value;
    bool useMainPreset;
    bool whenNoDefault;
};

// A check without further arguments, or a lambda that supplies them.
using Check = bool (*)(CVeltoAudioPresetSet& database, std::string& report);
using Rule = void (*)(CVeltoAudioPresetSet& database, std::string& report);

using RuleStep =
    std::variant<Check, Rule, Named, DefaultFlag, Holds, MayHold, HoldsRows, MatchesFirst, BelowMain, ValueForDefault>;

constexpr Rule kNoDuplicates = [](auto& database, auto& report) { CheckDuplicatePresets(database, report); };

// Returns the report.
std::string RunRules(CVeltoAudioPresetSet& database, std::span<const RuleStep> steps);
