#include "framework/gui/PngDecoder.h"

#include <wincodec.h>

#include <climits>
#include <vector>

namespace {

// The signature, then the length and the name of the header chunk, which opens with the width and the height.
constexpr uint8_t kFileStart[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
constexpr uint32_t kMostPixels = 16 << 20;
constexpr int kRowsPerBand = 32;

uint32_t ReadBigEndian(std::span<const uint8_t> bytes) {
    return uint32_t(bytes[0]) << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
}

template <typename Interface>
bool CreateObject(const CLSID& id, ComPtr<Interface>& object) {
    return SUCCEEDED(CoCreateInstance(id, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(object.GetAddressOf())));
}

// The decoder is asked for by name: having the factory find one makes it read up on every installed codec.
ComPtr<IWICFormatConverter> OpenPremultiplied(IWICImagingFactory& factory, std::span<const uint8_t> file) {
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICFormatConverter> converter;
    const bool opened =
        SUCCEEDED(factory.CreateStream(&stream)) &&
        SUCCEEDED(stream->InitializeFromMemory(const_cast<uint8_t*>(file.data()), file.size())) &&
        CreateObject(CLSID_WICPngDecoder, decoder) &&
        SUCCEEDED(decoder->Initialize(stream.Get(), WICDecodeMetadataCacheOnDemand)) &&
        SUCCEEDED(decoder->GetFrame(0, &frame)) && SUCCEEDED(factory.CreateFormatConverter(&converter)) &&
        SUCCEEDED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone, nullptr, 0,
                                        WICBitmapPaletteTypeCustom));
    return opened ? converter : nullptr;
}

}  // namespace

std::optional<TCPoint<short>> ReadPngSize(std::span<const uint8_t> file) {
    constexpr size_t kWidthAt = sizeof kFileStart, kHeightAt = kWidthAt + 4;
    if (file.size() < kHeightAt + 4 || !std::ranges::equal(file.first(kWidthAt), kFileStart)) return std::nullopt;
    const uint32_t width = ReadBigEndian(file.subspan(kWidthAt)), height = ReadBigEndian(file.subspan(kHeightAt));
    if (std::min(width, height) == 0 || std::max(width, height) > SHRT_MAX || width * height > kMostPixels) {
        return std::nullopt;
    }
    return TCPoint<short>(width, height);
}

PngDecoder::PngDecoder() = default;
PngDecoder::~PngDecoder() = default;

std::optional<Texture> PngDecoder::Decode(std::span<const uint8_t> file) {
    const auto size = ReadPngSize(file);
    if (!size) return std::nullopt;
    if (!m_apartment) m_apartment.emplace();
    if (!m_factory && !CreateObject(CLSID_WICImagingFactory, m_factory)) return std::nullopt;
    const ComPtr<IWICFormatConverter> source = OpenPremultiplied(*m_factory.Get(), file);
    if (!source) return std::nullopt;

    const int width = size->h, height = size->v;
    const UINT stride = width * sizeof(uint32_t);
    Texture::Builder builder(width, height);
    std::vector<uint32_t> band(width * kRowsPerBand);
    for (int top = 0; top < height; top += kRowsPerBand) {
        const WICRect rect{0, top, width, std::min(kRowsPerBand, height - top)};
        if (FAILED(source->CopyPixels(&rect, stride, stride * kRowsPerBand, reinterpret_cast<BYTE*>(band.data())))) {
            return std::nullopt;
        }
        for (int row = 0; row < rect.Height; ++row) builder.AddRow(std::span(band).subspan(row * width, width));
    }
    return std::move(builder).Finish();
}
