#include "tests/support/MakePng.h"

namespace {

std::string BigEndian(uint32_t value) { return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)}; }

std::string Chunk(const std::string& type, const std::string& data) {
    uint32_t crc = ~0u;
    for (const uint8_t byte : type + data) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
    }
    return BigEndian(data.size()) + type + data + BigEndian(~crc);
}

}  // namespace

std::string MakePng(int width, int height, const std::function<TCRGBAColor(int x, int y)>& pixel) {
    std::string stream = "\x78\x01";
    uint32_t sum = 1, sumOfSums = 0;
    // One stored block for each row, which opens with its filter type, none.
    for (int y = 0; y < height; ++y) {
        std::string row(1, '\0');
        for (int x = 0; x < width; ++x) {
            const TCRGBAColor color = pixel(x, y);
            row += {char(color.red), char(color.green), char(color.blue), char(color.alpha)};
        }
        const size_t size = row.size();
        stream += std::string{char(y == height - 1), char(size), char(size >> 8), char(~size), char(~size >> 8)} + row;
        for (const uint8_t byte : row) {
            sum = (sum + byte) % 65521;
            sumOfSums = (sumOfSums + sum) % 65521;
        }
    }
    return "\x89PNG\r\n\x1A\n" + Chunk("IHDR", BigEndian(width) + BigEndian(height) + std::string{8, 6, 0, 0, 0}) +
           Chunk("IDAT", stream + BigEndian(sumOfSums << 16 | sum)) + Chunk("IEND", "");
}

std::string MakePng(int width, int height, TCRGBAColor color) {
    return MakePng(width, height, [=](int, int) { return color; });
}
