#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "framework/gui/Canvas.h"

namespace {

// The canvas's pixels are premultiplied, blue in the low byte and alpha in the high one.
using Channels = std::array<uint32_t, 4>;

Channels Split(uint32_t pixel) { return {pixel & 0xFF, pixel >> 8 & 0xFF, pixel >> 16 & 0xFF, pixel >> 24}; }
uint32_t Join(const Channels& channels) {
    return channels[0] | channels[1] << 8 | channels[2] << 16 | channels[3] << 24;
}

// x * y / 255 to the nearest whole number; no product of two bytes lies halfway.
uint32_t Times(uint32_t x, uint32_t y) { return (2 * x * y + 255) / 510; }

uint32_t Scaled(uint32_t pixel, uint32_t factor) {
    Channels channels = Split(pixel);
    for (uint32_t& channel : channels) channel = Times(channel, factor);
    return Join(channels);
}

// A source over a target: the source, and the target where the source lets it show.
uint32_t Over(uint32_t source, uint32_t target) {
    const uint32_t alpha = source >> 24;
    if (alpha == 0) return target;
    Channels channels = Split(source);
    const Channels below = Split(target);
    for (size_t i = 0; i < channels.size(); ++i) channels[i] += Times(below[i], 255 - alpha);
    return Join(channels);
}

// Every target channel meets every source alpha, in rows whose lengths leave every remainder by four.
constexpr int kWidth = 256 + 7, kHeight = 256 + 1;

uint32_t TargetAt(int x, int y) {
    const uint32_t t = x & 0xFF;
    return Join({t, 255 - t, (t * 37 + uint32_t(y)) & 0xFF, (t * 11) & 0xFF});
}

// In each column every alpha, and the neighbours' differ; the last row is transparent but not black, which nothing a
// decoder makes is.
uint32_t SourceAt(int x, int y) {
    if (y == 256) return x % 3 == 0 ? 0 : Join({uint32_t(x) & 0xFF, 7, 1, 0});
    const uint32_t alpha = (y + x * 5) & 0xFF, room = alpha + 1;
    return Join({uint32_t(x) % room, uint32_t(x * 7 + 3) % room, uint32_t(x * 13 + y) % room, alpha});
}

struct Target {
    std::vector<uint32_t> pixels;
    Canvas canvas;

    Target() : pixels(kWidth * kHeight), canvas(pixels.data(), kWidth, kHeight) {
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) pixels[y * kWidth + x] = TargetAt(x, y);
        }
    }
};

Texture MakeTexture() {
    Texture::Builder builder(kWidth, kHeight);
    std::vector<uint32_t> row(kWidth);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) row[x] = SourceAt(x, y);
        builder.AddRow(row);
    }
    return std::move(builder).Finish();
}

TEST(Canvas, AnImageBlendsIntoEveryPixelAsTheRoundedSum) {
    const Texture texture = MakeTexture();
    // Whole rows, the same shifted so that they start in the middle of a group of four, and dimmed.
    struct Case {
        int left, x;
        double opacity;
        uint32_t alpha;
    };
    for (const auto& [left, x, opacity, alpha] :
         {Case{0, 0, 1, 255}, Case{1, 2, 1, 255}, Case{0, 0, 0.6, 153}, Case{2, 0, 0.4, 102}}) {
        SCOPED_TRACE(testing::Message() << "from column " << left << " at " << x << ", opacity " << opacity);
        Target target;
        target.canvas.Draw(texture, {left, 0, kWidth, kHeight}, x, 0, opacity);
        int wrong = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int column = 0; column < kWidth; ++column) {
                const int from = column - x + left;
                const uint32_t expected = from >= left && from < kWidth
                                              ? Over(Scaled(SourceAt(from, y), alpha), TargetAt(column, y))
                                              : TargetAt(column, y);
                if (target.pixels[y * kWidth + column] != expected && ++wrong <= 5) {
                    ADD_FAILURE() << std::hex << "at " << std::dec << column << ", " << y << std::hex << ": "
                                  << target.pixels[y * kWidth + column] << " where " << expected << " belongs";
                }
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(Canvas, AMaskPaintsEveryCoverageAsTheRoundedSum) {
    // Short runs of ink between gaps of every length, over every target channel.
    CoverageMask mask({0, 0, kWidth, 256});
    const auto coverageAt = [](int x, int y) {
        const int gap = y % 11;
        return uint8_t(x % (gap + 4) < gap ? 0 : (x * 3 + y * 5) & 0xFF);
    };
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < kWidth; ++x) mask.Row(y)[x] = coverageAt(x, y);
    }
    for (int x = 0; x < 256; ++x) mask.Row(x)[x] = 255;

    struct Case {
        TCRGBAColor color;
        double opacity;
        uint32_t premultiplied;
    };
    // Premultiplied by hand: 180 * 0.8 = 144, and each channel times 144 / 255.
    for (const auto& [color, opacity, premultiplied] :
         {Case{{200, 100, 50, 180}, 0.8, Join({28, 56, 113, 144})}, Case{{9, 250, 255}, 1, 0xFF09FAFF}}) {
        SCOPED_TRACE(testing::Message() << "opacity " << opacity);
        for (const int shift : {0, 1, 3}) {
            Target target;
            target.canvas.Draw(mask, shift, 1, color, opacity);
            int wrong = 0;
            for (int y = 0; y < kHeight; ++y) {
                for (int x = 0; x < kWidth; ++x) {
                    const int maskX = x - shift, maskY = y - 1;
                    const bool inMask = maskX >= 0 && maskY >= 0 && maskY < 256;
                    const uint32_t coverage = inMask ? mask.Row(maskY)[maskX] : 0;
                    const uint32_t expected = Over(Scaled(premultiplied, coverage), TargetAt(x, y));
                    if (target.pixels[y * kWidth + x] != expected && ++wrong <= 5) {
                        ADD_FAILURE() << "shift " << shift << " at " << x << ", " << y << std::hex << ": "
                                      << target.pixels[y * kWidth + x] << " where " << expected << " belongs";
                    }
                }
            }
            EXPECT_EQ(wrong, 0);
        }
    }
}

}  // namespace
