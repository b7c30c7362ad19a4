#pragma once

// The envelope of the settings that a host stores: four 32-bit words (the kind, the plug-in's type, the length of the
// body and its checksum) and then the body. Numbers are little-endian; a text is its length and its bytes.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/FourCC.h"

class CStateBlockWriter {
public:
    void PutWord(uint32_t value);
    void PutDouble(double value);
    void PutText(std::string_view text);

    std::string Finish(TCFourCC kind, TCFourCC pluginType) const;
    // What Finish gives for a body of that many bytes.
    static constexpr size_t FinishedSize(size_t bodySize) { return 4 * sizeof(uint32_t) + bodySize; }

private:
    std::string m_body;
};

// Once anything has gone wrong, every read gives zero and Succeeded stays false, so it is asked only at the end.
class CStateBlockReader {
public:
    // Bytes behind the block are ignored. The bytes must outlive the reader.
    CStateBlockReader(std::string_view bytes, TCFourCC kind, TCFourCC pluginType);

    uint32_t TakeWord();
    // Fails on a number that is not finite.
    double TakeDouble();
    std::string TakeText();
    void Require(bool condition);

    // The envelope was right and the body has been read to its end.
    bool Succeeded() const;

private:
    std::string_view Take(size_t length);

    std::string_view m_rest;
    bool m_failed = false;
};
