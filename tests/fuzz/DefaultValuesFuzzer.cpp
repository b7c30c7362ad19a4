/*
 * Turns the input into named values and lets the default-preset reader fetch them through a
 * callback, then exercises the presets that came of it.
 */
#include <map>

#include "tests/fuzz/Exercise.h"

// The input is a key's values, "name=bytes" each, with "||" between them; a value without "=" cannot be read.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> names;
    std::map<std::string, std::vector<uint8_t>> values;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    // The second condition lets an empty input in once, which gives a single empty name.
    while (!rest.empty() || names.empty()) {
        const std::string_view piece = rest.substr(0, rest.find("||"));
        // Nothing follows the last piece, so its length plus 2 may exceed what is left.
        rest.remove_prefix(std::min(rest.size(), piece.size() + 2));
        const size_t equals = piece.find('=');
        names.emplace_back(piece.substr(0, equals));
        // From "a=1||b" both names are listed, but only "a" gets a value; the callback answers
        // nullopt for "b".
        if (equals != piece.npos) values[names.back()].assign(piece.begin() + equals + 1, piece.end());
        if (rest.empty()) break;
    }

    CVeltoAudioPresetSet set;
    const bool read = set.ReadDefaultPresetValues(names, [&](const std::string& name) {
        const auto value = values.find(name);
        return value == values.end() ? std::nullopt : std::optional(value->second);
    });
    Require(read == set.GetLastErrorText().empty() || (!read && set.GetPresetCount() == 0),
            "a failure has an error text unless there was no default-preset value at all");
    if (set.GetPresetCount() > 0) Exercise(set, size);
    return 0;
}
