#include "presets/PresetText.h"
#include "presets/TextScanner.h"
#include "support/Text.h"

namespace {

constexpr char kParameterSetName[] = "Parameter - Presets";
constexpr std::string_view kBinaryData = "\"=hex:";
// Of a key's path, and of what follows "DefaultPreset" in a value's name.
constexpr size_t kLongestName = 1023;

class RegScriptReader {
public:
    explicit RegScriptReader(PresetSetList& sets) : m_sets(sets) {}

    // The line must be trimmed.
    void ReadLine(std::string_view line) {
        if (line.empty() || line.starts_with(';')) return;
        if (!line.starts_with('[') && !line.starts_with('"') && !line.starts_with('@')) return ReadOtherLine(line);

        FinishBlob();
        TextScanner scanner(line);
        if (scanner.Accept("[")) {
            scanner.SkipBlanks();
            m_keyPath = scanner.Until(']', kLongestName);
        } else if (scanner.Accept("\"Param")) {
            ReadParameter(scanner);
        } else if (scanner.Accept("\"") && scanner.Accept(kDefaultPresetValueName)) {
            BeginBlob(scanner);
        }
    }

    void Finish() {
        FinishBlob();
        if (m_parameters->GetPresetCount() == 0) return;
        m_parameters->SortAllParameters();
        m_sets.push_back(std::move(m_parameters));
    }

private:
    struct PendingBlob {
        std::string setName;
        std::vector<uint8_t> bytes;
        // The last data line ended in a backslash.
        bool continues = false;
    };

    void ReadParameter(TextScanner& scanner) {
        const std::optional<int64_t> id = scanner.Decimal();
        if (!id || !scanner.Accept(kBinaryData)) return;
        const std::optional<double> value = scanner.HexDouble();
        if (!value) return;
        m_parameters->FindOrAddPresetByName(m_keyPath.empty() ? kParameterSetName : m_keyPath, true)
            ->SetParameter(static_cast<uint32_t>(*id), *value);
    }

    void BeginBlob(TextScanner& scanner) {
        std::string valueName(kDefaultPresetValueName);
        valueName += scanner.Until('"').substr(0, kLongestName);
        if (!scanner.Accept(kBinaryData)) return;
        m_blob = PendingBlob{DefaultPresetSetName(m_keyPath, valueName), {}};
        ReadHexData(scanner.Rest());
    }

    // Only a trailing backslash carries a value on to the next line. Anything else after its last line, such as the
    // header of a second export joined to the first or a note, ends the value and leaves its bytes whole.
    void ReadOtherLine(std::string_view line) {
        if (m_blob && m_blob->continues) return ReadHexData(line);
        FinishBlob();
    }

    // One bad token drops the whole value, and with it the lines that go on with it.
    void ReadHexData(std::string_view data) {
        if (!m_blob) return;
        for (const std::string_view token : SplitTokens(data, ", \t\\")) {
            if (std::ranges::any_of(token, [](char digit) { return HexDigitValue(digit) < 0; })) return m_blob.reset();
            m_blob->bytes.push_back(static_cast<uint8_t>(*TextScanner(token.substr(0, 2)).Hex()));
        }
        m_blob->continues = data.ends_with('\\');
    }

    void FinishBlob() {
        if (!m_blob) return;
        if (auto set = ParseBlobToSet(m_blob->setName, m_blob->bytes)) m_sets.push_back(std::move(set));
        m_blob.reset();
    }

    PresetSetList& m_sets;
    std::string_view m_keyPath;
    std::optional<PendingBlob> m_blob;
    std::unique_ptr<CVeltoAudioPresetSet> m_parameters = std::make_unique<CVeltoAudioPresetSet>(kParameterSetName);
};

}  // namespace

bool CVeltoAudioPresetSet::ReadRegText(std::string_view text, PresetSetList& sets) {
    const size_t countBefore = sets.size();
    RegScriptReader reader(sets);
    for (const std::string_view line : SplitTokens(UpToZero(text), "\n")) reader.ReadLine(Trim(line));
    reader.Finish();
    return sets.size() > countBefore;
}
