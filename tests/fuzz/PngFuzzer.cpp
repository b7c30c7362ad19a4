/*
 * Decodes the input with a lasting decoder and again with a fresh one, and demands the same
 * picture from both, of the header's size and with each row inside its width.
 */
#include "framework/gui/PngDecoder.h"
#include "tests/fuzz/Exercise.h"

namespace {

bool AreEqual(const Texture& one, const Texture& other) {
    if (one.Width() != other.Width() || one.Height() != other.Height()) return false;
    for (int y = 0; y < one.Height(); ++y) {
        const Texture::Row a = one.GetRow(y), b = other.GetRow(y);
        // The offset counts as well as the pixels, so the same pixels further right make a
        // different row.
        if (a.left != b.left || !std::ranges::equal(a.pixels, b.pixels)) return false;
    }
    return true;
}

}  // namespace

// One decoder serves every input, as it serves a whole skin, so that nothing that one file leaves behind may change
// the next.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static PngDecoder decoder;
    const std::optional<Texture> texture = decoder.Decode({data, size});
    if (!texture) return 0;
    const std::optional<TCPoint<short>> expected = ReadPngSize({data, size});
    Require(expected && texture->Width() == expected->h && texture->Height() == expected->v,
            "the texture has the size of the header");
    for (int y = 0; y < texture->Height(); ++y) {
        const Texture::Row row = texture->GetRow(y);
        // The sum is unsigned: a left of -4 with 6 pixels would come out as 2 and pass, hence the
        // separate test of the sign.
        Require(row.left >= 0 && row.left + row.pixels.size() <= size_t(texture->Width()), "each row lies within it");
    }
    const std::optional<Texture> again = PngDecoder().Decode({data, size});
    Require(again && AreEqual(*texture, *again), "a fresh decoder gives the same picture");
    return 0;
}
