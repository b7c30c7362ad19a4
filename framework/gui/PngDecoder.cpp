#include "framework/gui/PngDecoder.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <utility>

namespace {

constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// The signature, then the length and the name of the header chunk, which opens with the width and the height.
constexpr uint8_t kFileStart[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
constexpr size_t kHeaderLength = 13;
constexpr uint32_t kMostPixels = 16 << 20;

uint32_t ReadBigEndian(std::span<const uint8_t> bytes) {
    return uint32_t(bytes[0]) << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
}

constexpr uint32_t ChunkType(const char (&name)[5]) {
    return uint32_t(uint8_t(name[0])) << 24 | uint8_t(name[1]) << 16 | uint8_t(name[2]) << 8 | uint8_t(name[3]);
}

constexpr uint32_t kPaletteChunk = ChunkType("PLTE"), kTransparencyChunk = ChunkType("tRNS"),
                   kDataChunk = ChunkType("IDAT"), kEndChunk = ChunkType("IEND");

// A chunk's type is four ASCII letters, in either case.
bool IsChunkType(std::span<const uint8_t> type) {
    return std::ranges::all_of(type, [](uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

// A reader may pass over a chunk that it does not know only where the name begins with a small letter.
bool MayBePassedOver(uint32_t type) { return type & 0x20000000; }

enum ColourType : uint8_t { kGrey = 0, kTrueColour = 2, kIndexed = 3, kGreyAlpha = 4, kTrueColourAlpha = 6 };

struct Format {
    uint32_t width = 0, height = 0;
    int depth = 0;
    ColourType colourType = kGrey;
    bool interlaced = false;

    int Channels() const {
        switch (colourType) {
            case kTrueColour: return 3;
            case kGreyAlpha: return 2;
            case kTrueColourAlpha: return 4;
            default: return 1;
        }
    }
    int BitsPerPixel() const { return depth * Channels(); }
    size_t RowBytes(uint32_t columns) const { return (size_t(columns) * BitsPerPixel() + 7) / 8; }
    // The filters take each byte together with the same byte of the pixel to the left, or the byte to the left.
    size_t FilterDistance() const { return std::max(1, BitsPerPixel() / 8); }
};

bool AllowsDepth(ColourType type, int depth) {
    switch (type) {
        case kGrey: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        case kIndexed: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
        case kTrueColour:
        case kGreyAlpha:
        case kTrueColourAlpha: return depth == 8 || depth == 16;
    }
    return false;
}

std::optional<Format> ReadFormat(std::span<const uint8_t> file) {
    const std::optional<TCPoint<short>> size = ReadPngSize(file);
    if (!size || file.size() < sizeof kFileStart + kHeaderLength) return std::nullopt;
    const std::span<const uint8_t> header = file.subspan(sizeof kFileStart, kHeaderLength);
    Format format{uint32_t(size->h), uint32_t(size->v), header[8], ColourType(header[9]), header[12] == 1};
    const bool known =
        AllowsDepth(format.colourType, format.depth) && header[10] == 0 && header[11] == 0 && header[12] <= 1;
    return known ? std::optional(format) : std::nullopt;
}

struct Chunk {
    uint32_t type;
    std::span<const uint8_t> data;
};

// Walks the chunks after the signature. Ends with a chunk that is cut short, whose checksum fails, or whose type is no
// chunk type.
class ChunkReader {
public:
    explicit ChunkReader(std::span<const uint8_t> file) : m_rest(file.subspan(sizeof kSignature)) {}

    std::optional<Chunk> Next() {
        constexpr size_t kFraming = 12;
        if (m_rest.size() < kFraming) return std::nullopt;
        const uint32_t length = ReadBigEndian(m_rest);
        if (length > m_rest.size() - kFraming) return std::nullopt;
        const std::span<const uint8_t> named = m_rest.subspan(4, 4 + length);
        const uint32_t crc = crc32(crc32(0, nullptr, 0), named.data(), named.size());
        if (crc != ReadBigEndian(m_rest.subspan(8 + length)) || !IsChunkType(named.first(4))) return std::nullopt;
        m_rest = m_rest.subspan(kFraming + length);
        return Chunk{ReadBigEndian(named), named.subspan(4)};
    }

private:
    std::span<const uint8_t> m_rest;
};

// All that a file says besides its pixels, and where those are.
struct Contents {
    Format format;
    // Red, green, blue and alpha of each entry.
    std::vector<std::array<uint8_t, 4>> palette;
    // The samples of the one grey level or colour that is transparent, as they stand in the rows.
    std::optional<std::array<uint16_t, 3>> transparent;
    std::vector<std::span<const uint8_t>> data;
};

bool ReadPalette(Contents& contents, std::span<const uint8_t> data) {
    const size_t entries = data.size() / 3;
    const bool fits = contents.format.colourType == kIndexed
                          ? entries <= 1u << contents.format.depth
                          : contents.format.colourType == kTrueColour || contents.format.colourType == kTrueColourAlpha;
    if (!contents.palette.empty() || data.size() % 3 != 0 || entries == 0 || entries > 256 || !fits) return false;
    for (size_t i = 0; i < entries; ++i) {
        contents.palette.push_back({data[3 * i], data[3 * i + 1], data[3 * i + 2], 255});
    }
    return true;
}

bool ReadTransparency(Contents& contents, std::span<const uint8_t> data) {
    const auto sample = [&](size_t i) { return uint16_t(data[2 * i] << 8 | data[2 * i + 1]); };
    switch (contents.format.colourType) {
        case kGrey:
            if (data.size() != 2) return false;
            contents.transparent = {sample(0), 0, 0};
            return true;
        case kTrueColour:
            if (data.size() != 6) return false;
            contents.transparent = {sample(0), sample(1), sample(2)};
            return true;
        case kIndexed:
            if (contents.palette.empty() || data.size() > contents.palette.size()) return false;
            for (size_t i = 0; i < data.size(); ++i) contents.palette[i][3] = data[i];
            return true;
        default: return false;
    }
}

// The chunks in the order that the format asks for: the header, the palette and the transparency before the data,
// the data without a break, the end last.
std::optional<Contents> ReadContents(std::span<const uint8_t> file) {
    const std::optional<Format> format = ReadFormat(file);
    if (!format) return std::nullopt;
    ChunkReader reader(file);
    // Of the header, only its checksum is left to check.
    if (!reader.Next()) return std::nullopt;
    Contents contents;
    contents.format = *format;

    bool dataEnded = false, transparencyRead = false;
    for (std::optional<Chunk> chunk; (chunk = reader.Next());) {
        const bool beforeData = contents.data.empty();
        bool valid = false;
        if (chunk->type == kEndChunk) {
            if (beforeData || (format->colourType == kIndexed && contents.palette.empty())) return std::nullopt;
            return contents;
        } else if (chunk->type == kDataChunk) {
            valid = !dataEnded;
            contents.data.push_back(chunk->data);
        } else if (chunk->type == kPaletteChunk) {
            valid = beforeData && !transparencyRead && ReadPalette(contents, chunk->data);
        } else if (chunk->type == kTransparencyChunk) {
            valid = beforeData && !std::exchange(transparencyRead, true) && ReadTransparency(contents, chunk->data);
        } else {
            valid = MayBePassedOver(chunk->type);
        }
        if (!valid) return std::nullopt;
        dataEnded = dataEnded || (!beforeData && chunk->type != kDataChunk);
    }
    return std::nullopt;
}

// Premultiplied, with the rounding of the system's own decoder.
uint32_t Pixel(uint32_t red, uint32_t green, uint32_t blue, uint32_t alpha) {
    const auto times = [alpha](uint32_t value) { return (value * alpha + 127) / 255; };
    if (alpha == 255) return 0xFF000000 | red << 16 | green << 8 | blue;
    return alpha << 24 | times(red) << 16 | times(green) << 8 | times(blue);
}

// Turns one row of samples into pixels. False for a palette index that has no entry.
bool ConvertRow(const Contents& contents, std::span<const uint8_t> row, std::span<uint32_t> pixels) {
    const Format& format = contents.format;
    const int depth = format.depth, channels = format.Channels();
    const uint32_t maximum = (1u << depth) - 1;
    // Sample i of the row, counted over all channels.
    const auto sample = [&](size_t i) -> uint32_t {
        if (depth == 16) return uint32_t(row[2 * i]) << 8 | row[2 * i + 1];
        if (depth == 8) return row[i];
        const size_t bit = i * depth;
        return row[bit / 8] >> (8 - depth - bit % 8) & maximum;
    };
    if (depth == 8 && format.colourType == kTrueColourAlpha) {
        for (size_t x = 0; x < pixels.size(); ++x) {
            const uint8_t* rgba = &row[4 * x];
            pixels[x] = Pixel(rgba[0], rgba[1], rgba[2], rgba[3]);
        }
        return true;
    }
    if (depth == 8 && format.colourType == kTrueColour && !contents.transparent) {
        for (size_t x = 0; x < pixels.size(); ++x) pixels[x] = Pixel(row[3 * x], row[3 * x + 1], row[3 * x + 2], 255);
        return true;
    }
    // To eight bits: the high byte of sixteen, and the lower depths spread over the whole range.
    const auto narrow = [&](uint32_t value) { return depth == 16 ? value >> 8 : value * 255 / maximum; };
    for (size_t x = 0; x < pixels.size(); ++x) {
        const size_t first = x * channels;
        switch (format.colourType) {
            case kGrey: {
                const uint32_t grey = sample(first), level = narrow(grey);
                const bool hidden = contents.transparent && grey == (*contents.transparent)[0];
                pixels[x] = hidden ? 0 : Pixel(level, level, level, 255);
                break;
            }
            case kTrueColour: {
                const std::array<uint16_t, 3> rgb{uint16_t(sample(first)), uint16_t(sample(first + 1)),
                                                  uint16_t(sample(first + 2))};
                const bool hidden = contents.transparent == rgb;
                pixels[x] = hidden ? 0 : Pixel(narrow(rgb[0]), narrow(rgb[1]), narrow(rgb[2]), 255);
                break;
            }
            case kIndexed: {
                const uint32_t index = sample(first);
                if (index >= contents.palette.size()) return false;
                const auto& [red, green, blue, alpha] = contents.palette[index];
                pixels[x] = Pixel(red, green, blue, alpha);
                break;
            }
            case kGreyAlpha: {
                const uint32_t level = narrow(sample(first));
                pixels[x] = Pixel(level, level, level, narrow(sample(first + 1)));
                break;
            }
            case kTrueColourAlpha:
                pixels[x] = Pixel(narrow(sample(first)), narrow(sample(first + 1)), narrow(sample(first + 2)),
                                  narrow(sample(first + 3)));
                break;
        }
    }
    return true;
}

uint8_t Paeth(int left, int above, int aboveLeft) {
    const int estimate = left + above - aboveLeft;
    const int toLeft = std::abs(estimate - left), toAbove = std::abs(estimate - above),
              toAboveLeft = std::abs(estimate - aboveLeft);
    if (toLeft <= toAbove && toLeft <= toAboveLeft) return left;
    return toAbove <= toAboveLeft ? above : aboveLeft;
}

// Undoes the filter that the row's first byte names, in place. The row before is already unfiltered, and all zero
// at the start of an image or a pass. False for a filter that does not exist.
bool Unfilter(std::span<uint8_t> row, std::span<const uint8_t> previous, size_t distance) {
    uint8_t* const bytes = row.data() + 1;
    const uint8_t* const above = previous.data() + 1;
    const size_t count = row.size() - 1, start = std::min(distance, count);
    switch (row[0]) {
        case 0: return true;
        case 1:
            for (size_t i = start; i < count; ++i) bytes[i] += bytes[i - distance];
            return true;
        case 2:
            for (size_t i = 0; i < count; ++i) bytes[i] += above[i];
            return true;
        case 3:
            for (size_t i = 0; i < start; ++i) bytes[i] += above[i] / 2;
            for (size_t i = start; i < count; ++i) bytes[i] += (bytes[i - distance] + above[i]) / 2;
            return true;
        case 4:
            // With nothing to the left, the predictor is the byte above.
            for (size_t i = 0; i < start; ++i) bytes[i] += above[i];
            for (size_t i = start; i < count; ++i)
                bytes[i] += Paeth(bytes[i - distance], above[i], above[i - distance]);
            return true;
    }
    return false;
}

// Where each of the seven passes of an interlaced image puts its pixels: the first column and row, and the steps.
struct Pass {
    uint32_t left, top, across, down;

    uint32_t Count(uint32_t size, uint32_t start, uint32_t step) const {
        return size > start ? (size - start + step - 1) / step : 0;
    }
    uint32_t Columns(const Format& format) const { return Count(format.width, left, across); }
    uint32_t Rows(const Format& format) const { return Count(format.height, top, down); }
};

constexpr Pass kWholeImage{0, 0, 1, 1};
constexpr Pass kInterlacePasses[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                     {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};

}  // namespace

// The compressed data of one image, spread over its data chunks.
class PngDecoder::Inflater {
public:
    Inflater() : m_usable(inflateInit(&m_stream) == Z_OK) {}
    ~Inflater() {
        if (m_usable) inflateEnd(&m_stream);
    }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    bool Start(std::span<const std::span<const uint8_t>> pieces) {
        m_pieces = pieces;
        m_stream.avail_in = 0;
        m_ended = m_failed = false;
        return m_usable && inflateReset(&m_stream) == Z_OK;
    }

    // Fills the buffer. False when the data ends before, or is damaged.
    bool Read(std::span<uint8_t> buffer) {
        m_stream.next_out = buffer.data();
        m_stream.avail_out = buffer.size();
        while (m_stream.avail_out > 0 && !m_ended && !m_failed) Step();
        return m_stream.avail_out == 0;
    }

    // True when the data ends here, with its checksum.
    bool IsAtEnd() {
        uint8_t beyond = 0;
        return !Read({&beyond, 1}) && m_ended && !m_failed;
    }

private:
    void Step() {
        if (m_stream.avail_in == 0) {
            if (m_pieces.empty()) {
                m_failed = true;
                return;
            }
            m_stream.next_in = m_pieces.front().data();
            m_stream.avail_in = m_pieces.front().size();
            m_pieces = m_pieces.subspan(1);
            return;
        }
        const int result = inflate(&m_stream, Z_NO_FLUSH);
        m_ended = result == Z_STREAM_END;
        m_failed = result != Z_OK && !m_ended;
    }

    z_stream m_stream{};
    const bool m_usable;
    std::span<const std::span<const uint8_t>> m_pieces;
    bool m_ended = false, m_failed = false;
};

std::optional<TCPoint<short>> ReadPngSize(std::span<const uint8_t> file) {
    constexpr size_t kWidthAt = sizeof kFileStart, kHeightAt = kWidthAt + 4;
    if (file.size() < kHeightAt + 4 || !std::ranges::equal(file.first(kWidthAt), kFileStart)) return std::nullopt;
    const uint32_t width = ReadBigEndian(file.subspan(kWidthAt)), height = ReadBigEndian(file.subspan(kHeightAt));
    if (std::min(width, height) == 0 || std::max(width, height) > SHRT_MAX || width * height > kMostPixels) {
        return std::nullopt;
    }
    return TCPoint<short>(width, height);
}

PngDecoder::PngDecoder() : m_inflater(std::make_unique<Inflater>()) {}
PngDecoder::~PngDecoder() = default;

std::optional<Texture> PngDecoder::Decode(std::span<const uint8_t> file) {
    const std::optional<Contents> contents = ReadContents(file);
    if (!contents || !m_inflater->Start(contents->data)) return std::nullopt;
    const Format& format = contents->format;
    const std::span<const Pass> passes = format.interlaced ? std::span(kInterlacePasses) : std::span(&kWholeImage, 1);
    // An interlaced image is put together whole; any other goes to the texture row by row.
    std::vector<uint32_t> image(format.interlaced ? size_t(format.width) * format.height : 0);
    Texture::Builder builder(format.width, format.height);

    for (const Pass& pass : passes) {
        const uint32_t columns = pass.Columns(format), rows = pass.Rows(format);
        if (columns == 0 || rows == 0) continue;
        const size_t rowBytes = format.RowBytes(columns) + 1;
        m_previous.assign(rowBytes, 0);
        m_pixels.resize(columns);
        for (uint32_t row = 0; row < rows; ++row) {
            m_filtered.resize(rowBytes);
            if (!m_inflater->Read(m_filtered) || !Unfilter(m_filtered, m_previous, format.FilterDistance())) {
                return std::nullopt;
            }
            std::swap(m_filtered, m_previous);
            if (!ConvertRow(*contents, std::span(m_previous).subspan(1), m_pixels)) return std::nullopt;
            if (!format.interlaced) {
                builder.AddRow(m_pixels);
                continue;
            }
            uint32_t* target = &image[size_t(pass.top + row * pass.down) * format.width + pass.left];
            for (uint32_t column = 0; column < columns; ++column) target[column * pass.across] = m_pixels[column];
        }
    }
    if (!m_inflater->IsAtEnd()) return std::nullopt;
    for (uint32_t row = 0; format.interlaced && row < format.height; ++row) {
        builder.AddRow(std::span(image).subspan(size_t(row) * format.width, format.width));
    }
    return std::move(builder).Finish();
}
