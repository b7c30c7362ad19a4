#include "framework/gui/PngDecoder.h"

#include <gmock/gmock.h>
#include <zlib.h>

#include <string>

#include "tests/support/SystemPng.h"

namespace {

enum ColourType : uint8_t { kGrey = 0, kTrueColour = 2, kIndexed = 3, kGreyAlpha = 4, kTrueColourAlpha = 6 };

std::string BigEndian(uint32_t value) { return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)}; }

std::string Chunk(const std::string& type, const std::string& data) {
    const std::string named = type + data;
    return BigEndian(data.size()) + named +
           BigEndian(crc32(0, reinterpret_cast<const Bytef*>(named.data()), named.size()));
}

std::string Compressed(const std::string& bytes) {
    uLongf size = compressBound(bytes.size());
    std::string stream(size, '\0');
    compress2(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
              bytes.size(), 9);
    stream.resize(size);
    return stream;
}

std::string File(const std::vector<std::string>& chunks) {
    std::string file = "\x89PNG\r\n\x1A\n";
    for (const std::string& chunk : chunks) file += chunk;
    return file;
}

std::span<const uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

int Predict(int filter, int left, int above, int aboveLeft) {
    const int estimate = left + above - aboveLeft;
    const int toLeft = std::abs(estimate - left), toAbove = std::abs(estimate - above),
              toAboveLeft = std::abs(estimate - aboveLeft);
    switch (filter) {
        case 1: return left;
        case 2: return above;
        case 3: return (left + above) / 2;
        case 4: return toLeft <= toAbove && toLeft <= toAboveLeft ? left : toAbove <= toAboveLeft ? above : aboveLeft;
        default: return 0;
    }
}

// A picture in one of the formats of the file, with samples that reach both ends of each channel's range.
struct Picture {
    int width, height, depth;
    ColourType colourType;
    bool interlaced = false;
    std::string palette = {}, transparency = {};

    int Channels() const {
        return colourType == kTrueColour ? 3 : colourType == kGreyAlpha ? 2 : colourType == 6 ? 4 : 1;
    }
    uint32_t Maximum() const { return colourType == kIndexed ? palette.size() / 3 - 1 : (1u << depth) - 1; }
    uint32_t Sample(int x, int y, int channel) const {
        const uint32_t spread = uint32_t(x * 2654435761u ^ y * 40503u ^ channel * 97u) >> 7;
        return x == y ? Maximum() * (channel % 2) : spread % (Maximum() + 1);
    }

    std::string Header() const {
        return Chunk("IHDR", BigEndian(width) + BigEndian(height) +
                                 std::string{char(depth), char(colourType), 0, 0, char(interlaced)});
    }

    // The rows of each pass, each after its filter byte, with all five filters taking turns.
    std::string Scanlines() const {
        static constexpr int kPasses[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                              {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
        static constexpr int kWhole[][4] = {{0, 0, 1, 1}};
        std::string out;
        int filter = 0;
        for (const auto& [left, top, across, down] :
             interlaced ? std::span<const int[4]>(kPasses) : std::span<const int[4]>(kWhole)) {
            std::string previous;
            for (int y = top; y < height; y += down) {
                std::string row;
                uint32_t bits = 0, count = 0;
                for (int x = left; x < width; x += across) {
                    for (int channel = 0; channel < Channels(); ++channel) {
                        bits = bits << depth | Sample(x, y, channel);
                        for (count += depth; count >= 8; count -= 8) row += char(bits >> (count - 8));
                    }
                }
                if (count > 0) row += char(bits << (8 - count));
                if (row.empty()) break;
                if (previous.empty()) previous.assign(row.size(), '\0');
                const size_t distance = std::max(1, depth * Channels() / 8);
                out += char(filter);
                for (size_t i = 0; i < row.size(); ++i) {
                    const int left = i >= distance ? uint8_t(row[i - distance]) : 0;
                    const int aboveLeft = i >= distance ? uint8_t(previous[i - distance]) : 0;
                    out += char(uint8_t(row[i]) - Predict(filter, left, uint8_t(previous[i]), aboveLeft));
                }
                previous = row;
                filter = (filter + 1) % 5;
            }
        }
        return out;
    }

    // The compressed data in three chunks, and an ancillary chunk that a reader passes over.
    std::string Encode() const {
        const std::string stream = Compressed(Scanlines());
        const size_t third = stream.size() / 3;
        std::vector<std::string> chunks{Header(), Chunk("gAMA", BigEndian(45455))};
        if (!palette.empty()) chunks.push_back(Chunk("PLTE", palette));
        if (!transparency.empty()) chunks.push_back(Chunk("tRNS", transparency));
        for (const std::string& piece :
             {stream.substr(0, third), stream.substr(third, third), stream.substr(2 * third)}) {
            chunks.push_back(Chunk("IDAT", piece));
        }
        chunks.push_back(Chunk("IEND", ""));
        return File(chunks);
    }
};

std::string Palette(int entries) {
    std::string palette;
    for (int i = 0; i < entries; ++i) palette += {char(i * 37), char(255 - i * 11), char(i * i)};
    return palette;
}

// The grey level or colour of one of the pixels becomes transparent, wherever it appears.
Picture WithTransparentPixel(Picture picture) {
    for (int channel = 0; channel < picture.Channels(); ++channel) {
        const uint32_t sample = picture.Sample(1, 0, channel);
        picture.transparency += {char(sample >> 8), char(sample)};
    }
    return picture;
}

std::optional<DecodedImage> Decode(const std::string& file) {
    PngDecoder decoder;
    const std::optional<Texture> texture = decoder.Decode(Bytes(file));
    return texture ? std::optional(Unpack(*texture)) : std::nullopt;
}

TEST(PngDecoder, PremultipliesAndRoundsAsTheSystemDoes) {
    const Picture picture{3, 1, 8, kTrueColourAlpha};
    const std::string rows = std::string(1, '\0') + std::string("\xC8\x64\x00\x80\x01\x02\x03\xFF\x09\x09\x09\x00", 12);
    const std::string file = File({picture.Header(), Chunk("IDAT", Compressed(rows)), Chunk("IEND", "")});
    const std::optional<DecodedImage> image = Decode(file);
    ASSERT_TRUE(image);
    EXPECT_THAT(image->pixels, testing::ElementsAre(0x80643200u, 0xFF010203u, 0u));
    EXPECT_EQ(image, DecodeWithSystem(Bytes(file)));
}

TEST(PngDecoder, EveryFormatDecodesAsTheSystemDecodesIt) {
    const Picture pictures[] = {
        {13, 11, 1, kGrey},
        {13, 11, 2, kGrey},
        {13, 11, 4, kGrey},
        {13, 11, 8, kGrey},
        {13, 11, 16, kGrey},
        WithTransparentPixel({5, 4, 8, kGrey}),
        WithTransparentPixel({5, 4, 16, kGrey}),
        {13, 11, 8, kTrueColour},
        {13, 11, 16, kTrueColour},
        WithTransparentPixel({5, 4, 8, kTrueColour}),
        WithTransparentPixel({5, 4, 16, kTrueColour}),
        {13, 11, 1, kIndexed, false, Palette(2)},
        {13, 11, 2, kIndexed, false, Palette(3)},
        {13, 11, 4, kIndexed, false, Palette(16)},
        {13, 11, 8, kIndexed, false, Palette(200), "\x00\x40\x80\xC0\xFF\x01"},
        {13, 11, 8, kGreyAlpha},
        {13, 11, 16, kGreyAlpha},
        {13, 11, 8, kTrueColourAlpha},
        {13, 11, 16, kTrueColourAlpha},
        {1, 1, 8, kTrueColourAlpha, true},
        {3, 2, 2, kGrey, true},
        {13, 11, 4, kIndexed, true, Palette(9)},
        {37, 21, 8, kTrueColourAlpha, true},
        {10, 9, 16, kTrueColour, true},
    };
    for (const Picture& picture : pictures) {
        SCOPED_TRACE(testing::Message() << picture.width << "x" << picture.height << ", depth " << picture.depth
                                        << ", type " << int(picture.colourType)
                                        << (picture.interlaced ? ", interlaced" : ""));
        const std::string file = picture.Encode();
        const std::optional<DecodedImage> ours = Decode(file), system = DecodeWithSystem(Bytes(file));
        ASSERT_TRUE(ours && system);
        EXPECT_EQ(ours->width, picture.width);
        EXPECT_EQ(ours->height, picture.height);
        EXPECT_TRUE(*ours == *system);
    }
}

TEST(PngDecoder, RefusesEveryDamagedFile) {
    const Picture picture{4, 3, 8, kTrueColourAlpha};
    const std::string header = picture.Header(), rows = picture.Scanlines(), data = Chunk("IDAT", Compressed(rows)),
                      end = Chunk("IEND", "");
    std::string wrongChecksum = data;
    wrongChecksum.back() ^= 1;
    std::string wrongStreamChecksum = Compressed(rows);
    wrongStreamChecksum.back() ^= 1;
    std::string unknownFilter = rows;
    unknownFilter[0] = 5;
    const Picture indexed{4, 3, 8, kIndexed, false, Palette(2)};

    const std::vector<std::vector<std::string>> damaged = {
        {header, wrongChecksum, end},
        {header, data},
        {header, end},
        {header, Chunk("IDAT", Compressed(rows.substr(0, rows.size() - 1))), end},
        {header, Chunk("IDAT", Compressed(rows + rows.substr(0, 17))), end},
        {header, Chunk("IDAT", wrongStreamChecksum), end},
        {header, Chunk("IDAT", Compressed(unknownFilter)), end},
        {header, Chunk("IDAT", "\x78\x9C\xFF\xFF\xFF"), end},
        {header, Chunk("LOUD", ""), data, end},
        {header, header, data, end},
        {header, data, Chunk("tEXt", "a"), data, end},
        {header, data, Chunk("PLTE", Palette(2)), end},
        {header, Chunk("tRNS", "\0\0"), data, end},
        {indexed.Header(), Chunk("IDAT", Compressed(indexed.Scanlines())), end},
        {indexed.Header(), Chunk("PLTE", Palette(1)), Chunk("IDAT", Compressed(indexed.Scanlines())), end},
        {indexed.Header(), Chunk("PLTE", Palette(2) + "x"), Chunk("IDAT", Compressed(indexed.Scanlines())), end},
        {indexed.Header(), Chunk("PLTE", Palette(2)), Chunk("tRNS", "abc"),
         Chunk("IDAT", Compressed(indexed.Scanlines())), end},
    };
    ASSERT_TRUE(Decode(File({header, data, end})));
    ASSERT_TRUE(Decode(File({header, Chunk("laTe", ""), data, Chunk("tEXt", "a"), end})));
    for (size_t i = 0; i < damaged.size(); ++i) EXPECT_FALSE(Decode(File(damaged[i]))) << i;

    const std::string whole = File({header, data, end});
    for (size_t length = 0; length < whole.size(); ++length) EXPECT_FALSE(Decode(whole.substr(0, length))) << length;
}

}  // namespace
