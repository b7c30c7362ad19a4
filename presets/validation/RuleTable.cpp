/*
 * Runs a rule table against a database by dispatching each step, through std::visit, to the check
 * function that its type stands for. StepRunner has one overload for each alternative of RuleStep,
 * so a new step type does not compile until it gets an overload here.
 */
#include "presets/validation/RuleTable.h"

namespace {

struct StepRunner {
    void operator()(Check check) { check(database, report); }
    void operator()(Rule rule) { rule(database, report); }
    void operator()(const Named& step) { CheckPresetNames(database, report, step.selector, step.name); }
    void operator()(const DefaultFlag& step) { CheckDefaultFlags(database, report, step.selector, step.mustBeDefault); }
    void operator()(const Holds& step) { CheckParamValue(database, report, step.selector, true, step.id, step.value); }
    void operator()(const MayHold& step) {
        CheckParamValue(database, report, step.selector, false, step.id, step.value);
    }
    void operator()(const HoldsRows& step) { CheckParamValues(database, report, step.selector, step.rows); }
    void operator()(const MatchesFirst& step) {
        CheckParamsMatchFirstPreset(database, report, step.selector, step.onlyListed);
    }
    void operator()(const BelowMain& step) {
        CheckParamsAgainstMainPreset(database, report, step.selector, step.offset);
    }
    void operator()(const ValueForDefault& step) {
        CheckParamValueForDefault(database, report, step.selector, step.value, step.useMainPreset, step.whenNoDefault);
    }

    CVeltoAudioPresetSet& database;
    std::string& report;
};

}  // namespace

std::string RunRules(CVeltoAudioPresetSet& database, std::span<const RuleStep> steps) {
    std::string report;
    // The runner holds references, so the steps append to one report. The checks' bool results are
    // dropped: a finding never stops the steps after it.
    for (const RuleStep& step : steps) std::visit(StepRunner{database, report}, step);
    return report;
}
