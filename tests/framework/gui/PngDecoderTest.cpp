/*
 * Writes PNG files byte by byte, decodes them with PngDecoder and compares the pixels with the
 * system's decoder or with values worked out by hand. Picture holds a format and generates its
 * samples, Scanlines filters and packs them, and Encode compresses the result and wraps it in
 * chunks. Tests of damage skip Encode and join their own chunks with Chunk and File, which check
 * nothing, so that one detail can be wrong while the rest stays valid. Decode turns a refusal into
 * an empty optional.
 */
#include "framework/gui/PngDecoder.h"

#include <gmock/gmock.h>
#include <zlib.h>

#include <string>
#include <tuple>

#include "tests/support/MakePng.h"
#include "tests/support/SystemPng.h"

namespace {

// The values are the colour type byte of the IHDR chunk, so Header can write them as they are.
enum ColourType : uint8_t { kGrey = 0, kTrueColour = 2, kIndexed = 3, kGreyAlpha = 4, kTrueColourAlpha = 6 };

std::string BigEndian(uint32_t value) { return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)}; }

// The length counts the data alone, while the checksum covers type and data. Since the checksum is
// computed here, a chunk with a strange type or bad content still has a correct one, and a refusal
// must come from the content.
std::string Chunk(const std::string& type, const std::string& data) {
    const std::string named = type + data;
    return BigEndian(data.size()) + named +
           BigEndian(crc32(0, reinterpret_cast<const Bytef*>(named.data()), named.size()));
}

std::string Compressed(const std::string& bytes) {
    // compressBound gives the worst case, compress2 overwrites size with the length really used,
    // and the resize cuts off the unused tail, which would otherwise end up inside the chunk.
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

// The span only points into text, so the string must outlive it. A temporary passed within one
// full expression lives long enough.
std::span<const uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// The value that a PNG filter expects for a byte. Filter 4 picks the neighbour nearest to the
// estimate, with ties going to left, then above. For left 10, above 20 and aboveLeft 15 the
// estimate is 15, the distances are 5, 5 and 0, and aboveLeft wins. The sums are made in int
// because the estimate may fall outside 0 to 255.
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
    // For an indexed picture the largest sample is the last palette index, so 200 entries give 600
    // / 3 - 1 = 199. The palette must be set before samples are taken, as an empty one would wrap
    // around. For other types it is all bits set, such as 15 at depth 4.
    uint32_t Maximum() const { return colourType == kIndexed ? palette.size() / 3 - 1 : (1u << depth) - 1; }
    uint32_t Sample(int x, int y, int channel) const {
        // A fixed hash of the position, so the same picture has the same samples on each run and
        // Scanlines and WithTransparentPixel agree about them.
        const uint32_t spread = uint32_t(x * 2654435761u ^ y * 40503u ^ channel * 97u) >> 7;
        // On the diagonal channels 0 and 2 are zero and channels 1 and 3 are at the maximum.
        // Elsewhere the remainder keeps the sample within 0 to Maximum().
        return x == y ? Maximum() * (channel % 2) : spread % (Maximum() + 1);
    }

    std::string Header() const {
        return Chunk("IHDR", BigEndian(width) + BigEndian(height) +
                                 std::string{char(depth), char(colourType), 0, 0, char(interlaced)});
    }

    // The rows of each pass, each after its filter byte, with all five filters taking turns.
    std::string Scanlines() const {
        // First column, first row, step across and step down of the seven interlace passes. A
        // plain picture uses the same loop with a single pass that visits every pixel.
        static constexpr int kPasses[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                              {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
        static constexpr int kWhole[][4] = {{0, 0, 1, 1}};
        std::string out;
        // Declared outside the pass loop, so the filters go on taking turns from one pass to the
        // next, and short passes do not all start with filter 0.
        int filter = 0;
        for (const auto& [left, top, across, down] :
             interlaced ? std::span<const int[4]>(kPasses) : std::span<const int[4]>(kWhole)) {
            std::string previous;
            for (int y = top; y < height; y += down) {
                std::string row;
                uint32_t bits = 0, count = 0;
                for (int x = left; x < width; x += across) {
                    for (int channel = 0; channel < Channels(); ++channel) {
                        // Samples are packed from the high bit down. At depth 2 the samples 1, 2,
                        // 3, 0 become 01101100, or 0x6C. A sample of 16 bits leaves as two bytes,
                        // high byte first. Bits already written stay above the low count bits, and
                        // the cast to char drops them.
                        bits = bits << depth | Sample(x, y, channel);
                        for (count += depth; count >= 8; count -= 8) row += char(bits >> (count - 8));
                    }
                }
                // A row ends on a whole byte. With 13 pixels at depth 1, five bits remain and move
                // up by 3, leaving zeros below them.
                if (count > 0) row += char(bits << (8 - count));
                // A pass that starts to the right of the picture has no bytes at all, not even a
                // filter byte. In a 1 by 1 picture this ends the second pass, which starts at
                // column 4.
                if (row.empty()) break;
                // The row above the first one of each pass counts as zeros; previous therefore
                // starts empty in every pass.
                if (previous.empty()) previous.assign(row.size(), '\0');
                // Filters look back by whole pixels, but by at least one byte. A 16 bit pixel with
                // four channels gives 8, and a grey pixel of one bit gives 1 instead of 0.
                const size_t distance = std::max(1, depth * Channels() / 8);
                out += char(filter);
                for (size_t i = 0; i < row.size(); ++i) {
                    const int left = i >= distance ? uint8_t(row[i - distance]) : 0;
                    const int aboveLeft = i >= distance ? uint8_t(previous[i - distance]) : 0;
                    // The difference is kept modulo 256, and the decoder's addition wraps back in
                    // the same way. Predictions come from the unfiltered bytes, which is why
                    // previous takes row and not the filtered output.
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
        // The last piece takes the remainder, so 100 bytes split into 33, 33 and 34. The cuts
        // ignore the structure of the stream, so a decoder has to carry its state across chunks.
        const size_t third = stream.size() / 3;
        std::vector<std::string> chunks{Header(), Chunk("gAMA", BigEndian(45455))};
        // PNG wants the palette before the transparency and both before the image data. The
        // palette is written for any colour type that has one set, which
        // ASuggestedPaletteChangesNoPixel relies on.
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
    // The products wrap at 256, so entry 7 has the red level 259 - 256 = 3.
    for (int i = 0; i < entries; ++i) palette += {char(i * 37), char(255 - i * 11), char(i * i)};
    return palette;
}

// The grey level or colour of one of the pixels becomes transparent, wherever it appears.
Picture WithTransparentPixel(Picture picture) {
    for (int channel = 0; channel < picture.Channels(); ++channel) {
        const uint32_t sample = picture.Sample(1, 0, channel);
        // The tRNS chunk stores two bytes for each channel at any depth, high byte first, so an 8
        // bit sample of 0x2A is written as 00 2A. Pixel (1, 0) lies off the diagonal, where the
        // hash decides the sample.
        picture.transparency += {char(sample >> 8), char(sample)};
    }
    return picture;
}

std::optional<DecodedImage> Decode(const std::string& file) {
    // A new decoder for each file, so no result can depend on a file decoded before it.
    PngDecoder decoder;
    const std::optional<Texture> texture = decoder.Decode(Bytes(file));
    return texture ? std::optional(Unpack(*texture)) : std::nullopt;
}

TEST(PngDecoder, PremultipliesAndRoundsAsTheSystemDoes) {
    const Picture picture{3, 1, 8, kTrueColourAlpha};
    // Filter byte 0, then three RGBA pixels. Under alpha 128 the levels 200 and 100 become 100.4
    // and 50.2, rounded to 0x64 and 0x32. Alpha 0 clears the whole pixel. The length is given
    // because the text contains zero bytes.
    const std::string rows = std::string(1, '\0') + std::string("\xC8\x64\x00\x80\x01\x02\x03\xFF\x09\x09\x09\x00", 12);
    const std::string file = File({picture.Header(), Chunk("IDAT", Compressed(rows)), Chunk("IEND", "")});
    const std::optional<DecodedImage> image = Decode(file);
    ASSERT_TRUE(image);
    EXPECT_THAT(image->pixels, testing::ElementsAre(0x80643200u, 0xFF010203u, 0u));
    EXPECT_EQ(image, DecodeWithSystem(Bytes(file)));
}

TEST(PngDecoder, EveryFormatDecodesAsTheSystemDecodesIt) {
    // A width of 13 leaves a partly filled last byte at depths below 8. The small interlaced
    // pictures, 1 by 1 and 3 by 2, leave several passes without any pixels.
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
        // Both must have decoded before they are dereferenced, and without this two refusals would
        // pass for agreement.
        ASSERT_TRUE(ours && system);
        EXPECT_EQ(ours->width, picture.width);
        EXPECT_EQ(ours->height, picture.height);
        EXPECT_TRUE(*ours == *system);
    }
}

// Each colour type at each of its depths, plain and interlaced, with each transparency chunk that the type allows:
// none, the one transparent grey level or colour, and palette alphas for some entries or for all.
TEST(PngDecoder, EveryDepthWithEveryKindOfTransparencyDecodesAsTheSystemDecodesIt) {
    const struct {
        ColourType type;
        std::vector<int> depths;
    } kTypes[] = {
        {kGrey, {1, 2, 4, 8, 16}}, {kTrueColour, {8, 16}},      {kIndexed, {1, 2, 4, 8}},
        {kGreyAlpha, {8, 16}},     {kTrueColourAlpha, {8, 16}},
    };
    enum Transparency { kNone, kOneColour, kSomeEntries, kEveryEntry };
    const auto alphas = [](size_t count) {
        std::string alpha;
        // Entry 0 is fully transparent, entry 1 fully opaque and the rest vary: entry 2 gets 142.
        for (size_t i = 0; i < count; ++i) alpha += char(i == 0 ? 0 : i == 1 ? 255 : i * 71 % 256);
        return alpha;
    };
    // This makes 30 combinations of type, depth and transparency, each plain and interlaced, so 60
    // files. The types with an alpha channel keep only kNone, since PNG forbids tRNS there.
    for (const auto& [type, depths] : kTypes) {
        for (const int depth : depths) {
            std::vector<Transparency> kinds{kNone};
            if (type == kGrey || type == kTrueColour) kinds.push_back(kOneColour);
            if (type == kIndexed) kinds.insert(kinds.end(), {kSomeEntries, kEveryEntry});
            for (const Transparency kind : kinds) {
                for (const bool interlaced : {false, true}) {
                    Picture picture{11, 9, depth, type, interlaced};
                    // Depths 1, 2 and 4 get a full palette of 2, 4 or 16 entries. Depth 8 stops at
                    // 200, so that some byte values have no entry; Maximum() keeps the samples
                    // below that.
                    const int entries = std::min(1 << depth, 200);
                    if (type == kIndexed) picture.palette = Palette(entries);
                    if (kind == kOneColour) picture = WithTransparentPixel(picture);
                    // Palette entries beyond the end of the chunk are opaque. At depth 8 this
                    // gives 101 alphas for 200 entries.
                    if (kind == kSomeEntries) picture.transparency = alphas(entries / 2 + 1);
                    if (kind == kEveryEntry) picture.transparency = alphas(entries);
                    SCOPED_TRACE(testing::Message() << "depth " << depth << ", type " << int(type) << ", transparency "
                                                    << kind << (interlaced ? ", interlaced" : ""));
                    const std::string file = picture.Encode();
                    const std::optional<DecodedImage> ours = Decode(file), system = DecodeWithSystem(Bytes(file));
                    ASSERT_TRUE(ours && system);
                    EXPECT_TRUE(*ours == *system);
                }
            }
        }
    }
}

// A palette may come with any colour image, where it only suggests colours, and changes nothing.
TEST(PngDecoder, ASuggestedPaletteChangesNoPixel) {
    for (const ColourType type : {kTrueColour, kTrueColourAlpha}) {
        Picture picture{7, 5, 8, type};
        const std::optional<DecodedImage> plain = Decode(picture.Encode());
        picture.palette = Palette(5);
        const std::string file = picture.Encode();
        // Without this check two failed decodes would compare equal below.
        ASSERT_TRUE(plain);
        EXPECT_EQ(Decode(file), plain) << int(type);
        EXPECT_EQ(Decode(file), DecodeWithSystem(Bytes(file))) << int(type);
    }
}

// The transparent sample is matched in all of its sixteen bits, not in the eight that are shown.
TEST(PngDecoder, ASixteenBitTransparentSampleHidesOnlyItsExactValue) {
    // The samples 0x1234, 0x1235 and 0x1233 are all shown as 0x12, but only the first equals the
    // transparent one.
    const std::string rows("\0\x12\x34\x12\x35\x12\x33", 7);
    const std::string grey = File({Picture{3, 1, 16, kGrey}.Header(), Chunk("tRNS", "\x12\x34"),
                                   Chunk("IDAT", Compressed(rows)), Chunk("IEND", "")});
    EXPECT_EQ(Decode(grey), (DecodedImage{3, 1, {0u, 0xFF121212u, 0xFF121212u}}));
    EXPECT_EQ(Decode(grey), DecodeWithSystem(Bytes(grey)));

    // The two pixels differ only in the low byte of the last channel, 0xCC03 against 0xCC04, so
    // all three channels must match in full before a pixel is hidden.
    const std::string pixels("\0\xAA\x01\xBB\x02\xCC\x03\xAA\x01\xBB\x02\xCC\x04", 13);
    const std::string colour = File({Picture{2, 1, 16, kTrueColour}.Header(), Chunk("tRNS", "\xAA\x01\xBB\x02\xCC\x04"),
                                     Chunk("IDAT", Compressed(pixels)), Chunk("IEND", "")});
    EXPECT_EQ(Decode(colour), (DecodedImage{2, 1, {0xFFAABBCCu, 0u}}));
    EXPECT_EQ(Decode(colour), DecodeWithSystem(Bytes(colour)));
}

// Every red and blue level under every alpha, where each product rounds to the nearest level, and a half rounds up.
TEST(PngDecoder, PremultipliesEveryLevelUnderEveryAlphaAsTheSystemDoes) {
    // The column is the red level and the row is the alpha. As 7 is odd, x * 7 modulo 256 also
    // passes through every level once.
    const std::string file = MakePng(256, 256, [](int x, int y) {
        return TCRGBAColor{uint8_t(x), uint8_t(255 - x), uint8_t(x * 7), uint8_t(y)};
    });
    const std::optional<DecodedImage> ours = Decode(file), system = DecodeWithSystem(Bytes(file));
    ASSERT_TRUE(ours && system);
    EXPECT_TRUE(*ours == *system);

    // Level and alpha, and their product in levels, by hand: 1 x 127 / 255 is just below a half, 1 x 128 / 255 just
    // above.
    constexpr struct {
        uint8_t level, alpha, product;
    } kEdges[] = {{1, 127, 0},     {1, 128, 1}, {127, 1, 0}, {128, 1, 1}, {255, 1, 1}, {254, 254, 253},
                  {255, 254, 254}, {200, 0, 0}, {3, 85, 1},  {2, 64, 1},  {2, 63, 0},  {255, 128, 128}};
    for (const auto& [level, alpha, product] : kEdges) {
        // Row alpha, column level, in a picture 256 pixels wide. The pixel is ARGB, so the red
        // product sits in bits 16 to 23.
        const uint32_t pixel = ours->pixels[size_t(alpha) * 256 + level];
        EXPECT_EQ(pixel >> 24, alpha) << int(level) << " at " << int(alpha);
        EXPECT_EQ(pixel >> 16 & 0xFF, product) << int(level) << " at " << int(alpha);
    }
    // Fully opaque pixels keep their levels as they are.
    EXPECT_EQ(ours->pixels[255 * 256 + 77], 0xFF4DB21Bu);
}

// A signature and a header with no image data, which is all that ReadPngSize needs to answer.
std::string HeaderOnly(uint32_t width, uint32_t height) {
    return File({Chunk("IHDR", BigEndian(width) + BigEndian(height) + std::string{8, 0, 0, 0, 0})});
}

// At most 32767 pixels each way, and 16 Mi pixels in all.
TEST(PngDecoder, SizesUpToTheLimitsAreReadAndNoneBeyond) {
    // 4096 x 4096 is exactly 16777216 pixels, and one more row or column is too many. 32767 x 512
    // stays just below that, and 513 rows go over. 65536 x 65536 would wrap to 0 in a 32 bit
    // product, and 0x80000001 would turn negative in a signed int.
    constexpr struct {
        uint32_t width, height;
        bool read;
    } kSizes[] = {
        {32767, 1, true},    {1, 32767, true},      {32768, 1, false},      {1, 32768, false},   {4096, 4096, true},
        {4097, 4096, false}, {4096, 4097, false},   {32767, 512, true},     {32767, 513, false}, {0, 1, false},
        {1, 0, false},       {65536, 65536, false}, {0x80000001, 1, false},
    };
    for (const auto& [width, height, read] : kSizes) {
        const std::optional<TCPoint<short>> size = ReadPngSize(Bytes(HeaderOnly(width, height)));
        EXPECT_EQ(size.has_value(), read) << width << " x " << height;
        if (size) {
            // The side limit is also the largest short, so an accepted size fits the point without
            // loss.
            EXPECT_EQ(*size, (TCPoint<short>(width, height))) << width << " x " << height;
        }
    }

    // Whole images at the limits, grey of one bit so that they stay small.
    for (const auto& [width, height] : {std::pair(32767, 1), std::pair(1, 32767), std::pair(4096, 4096)}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        const std::string file = Picture{width, height, 1, kGrey}.Encode();
        const std::optional<DecodedImage> ours = Decode(file);
        ASSERT_TRUE(ours);
        EXPECT_EQ(std::pair(ours->width, ours->height), std::pair(width, height));
        // The system's picture of the largest would take 64 MB.
        if (width * height < 100000) {
            EXPECT_TRUE(*ours == DecodeWithSystem(Bytes(file)));
        }
    }
    // The first is refused for its total, the second for its width alone.
    EXPECT_FALSE(Decode(Picture{4097, 4096, 1, kGrey}.Encode()));
    EXPECT_FALSE(Decode(Picture{32768, 1, 1, kGrey}.Encode()));
}

// Only compression and filter method 0 exist, and interlace methods 0 and 1.
TEST(PngDecoder, RefusesMethodsThatDoNotExist) {
    // The rows are valid for the 4 by 3 header below, so the three method bytes are the only thing
    // that can cause a refusal.
    const std::string rows = Picture{4, 3, 8, kTrueColourAlpha}.Scanlines();
    const auto withMethods = [&](uint8_t compression, uint8_t filter, uint8_t interlace) {
        const std::string header = Chunk(
            "IHDR", BigEndian(4) + BigEndian(3) + std::string{8, 6, char(compression), char(filter), char(interlace)});
        return File({header, Chunk("IDAT", Compressed(rows)), Chunk("IEND", "")});
    };
    // Shows that the same file decodes with all methods at 0; otherwise the refusals below would
    // mean nothing.
    ASSERT_TRUE(Decode(withMethods(0, 0, 0)));
    for (const auto& [compression, filter, interlace] :
         {std::tuple(1, 0, 0), std::tuple(0, 1, 0), std::tuple(0, 0, 2), std::tuple(0, 0, 3), std::tuple(0, 0, 255),
          std::tuple(8, 0, 0)}) {
        EXPECT_FALSE(Decode(withMethods(compression, filter, interlace)))
            << compression << ", " << filter << ", " << interlace;
    }
}

TEST(PngDecoder, RefusesEveryDamagedFile) {
    const Picture picture{4, 3, 8, kTrueColourAlpha};
    const std::string header = picture.Header(), rows = picture.Scanlines(), data = Chunk("IDAT", Compressed(rows)),
                      end = Chunk("IEND", "");
    std::string wrongChecksum = data;
    // The last byte of the chunk belongs to its CRC, so the data itself stays intact.
    wrongChecksum.back() ^= 1;
    std::string wrongStreamChecksum = Compressed(rows);
    // Here the checksum at the end of the zlib stream is wrong. Chunk then computes a correct CRC
    // over it, so only the inflating step can notice.
    wrongStreamChecksum.back() ^= 1;
    std::string unknownFilter = rows;
    // The first byte of the rows is a filter type, and the highest that exists is 4.
    unknownFilter[0] = 5;
    const Picture indexed{4, 3, 8, kIndexed, false, Palette(2)};

    // Some cases depend on sizes. A row takes 1 + 4 * 4 = 17 bytes, so one case lacks a single
    // byte and another has one row too many. LOUD starts with a capital, which marks a chunk that
    // a reader must know. Image data chunks must follow each other directly. The indexed pixel (1,
    // 0) has sample 1, which a palette of one entry lacks. A palette of 7 bytes is not made of
    // whole entries, and three alphas exceed two entries.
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
    // The undamaged file must decode, also with unknown chunks whose small first letter lets a
    // reader skip them.
    ASSERT_TRUE(Decode(File({header, data, end})));
    ASSERT_TRUE(Decode(File({header, Chunk("laTe", ""), data, Chunk("tEXt", "a"), end})));
    for (size_t i = 0; i < damaged.size(); ++i) EXPECT_FALSE(Decode(File(damaged[i]))) << i;

    const std::string whole = File({header, data, end});
    // Cuts the file at every length, from nothing up to one byte short of the end of the last
    // checksum.
    for (size_t length = 0; length < whole.size(); ++length) EXPECT_FALSE(Decode(whole.substr(0, length))) << length;
}

// A chunk's type is four letters. One with anything else is damage, even where its first byte would let a reader pass
// over a chunk that it does not know; the edges of the two ranges of letters are tried.
TEST(PngDecoder, AChunkTypeOfOtherThanLettersIsDamage) {
    const Picture picture{4, 3, 8, kTrueColourAlpha};
    const std::string header = picture.Header(), data = Chunk("IDAT", Compressed(picture.Scanlines())),
                      end = Chunk("IEND", "");
    // Contains the first and last letter of both ranges, and its small first letter makes it
    // skippable, so a refusal below is due to the characters themselves.
    ASSERT_TRUE(Decode(File({header, Chunk("azAZ", "x"), data, end})));
    // The signs @ and [ stand just outside A to Z, and the backquote and { just outside a to z.
    // 0xC1 is the letter A with the high bit set. That literal is split because the C after it
    // would otherwise be read as another hex digit.
    for (const char* type : {"a@BC", "a[BC", "a`BC", "a{BC", "ab1C", "abC ", "1abc", "`abc", "{abc",
                             "ab\xC1"
                             "C"}) {
        EXPECT_FALSE(Decode(File({header, Chunk(type, "x"), data, end}))) << type;
        // The same chunk after the image data, where a reader could already have all its pixels
        // and stop looking.
        EXPECT_FALSE(Decode(File({header, data, Chunk(type, "x"), end}))) << type;
    }
    // The length is explicit, since a plain literal would end at the zero byte and give a type of
    // one character.
    EXPECT_FALSE(Decode(File({header, Chunk(std::string("a\0BC", 4), "x"), data, end})));
}

}  // namespace
