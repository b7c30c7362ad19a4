// Every picture of the skin, decoded by the library and by the system.

#include <gmock/gmock.h>

#include "framework/gui/PngDecoder.h"
#include "support/Win32.h"
#include "tests/support/SystemPng.h"

namespace {

BOOL CALLBACK AddId(HMODULE, LPCSTR, LPSTR name, LONG_PTR ids) {
    // A resource is named by a number or by a string, and only numbers are collected. Returning
    // TRUE keeps the enumeration going.
    if (IS_INTRESOURCE(name)) reinterpret_cast<std::vector<WORD>*>(ids)->push_back(LOWORD(name));
    return TRUE;
}

std::vector<WORD> ImageIds() {
    std::vector<WORD> ids;
    EnumResourceNamesA(nullptr, kImageResourceType, AddId, reinterpret_cast<LONG_PTR>(&ids));
    return ids;
}

std::span<const uint8_t> ImageFile(WORD id) {
    const HRSRC found = FindResourceA(nullptr, MAKEINTRESOURCEA(id), kImageResourceType);
    // The span points into the loaded module, so nothing is copied or has to be freed.
    return {static_cast<const uint8_t*>(LockResource(LoadResource(nullptr, found))), SizeofResource(nullptr, found)};
}

TEST(SkinImages, DecodeAsTheSystemDecodesThem) {
    const std::vector<WORD> ids = ImageIds();
    // Without this, an enumeration that finds nothing would let the loop below pass.
    ASSERT_GT(ids.size(), 700u);
    // One decoder serves all images, so state left over from one would show in the next.
    PngDecoder decoder;
    for (const WORD id : ids) {
        SCOPED_TRACE(id);
        const std::optional<Texture> ours = decoder.Decode(ImageFile(id));
        const std::optional<DecodedImage> system = DecodeWithSystem(ImageFile(id));
        ASSERT_TRUE(ours && system);
        ASSERT_TRUE(Unpack(*ours) == *system);
    }
}

}  // namespace
