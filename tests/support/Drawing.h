#pragma once

#include <gmock/gmock.h>

#include "framework/gui/GraphicManager.h"
#include "tests/support/MakePng.h"
#include "tests/support/MemoryResources.h"

inline void PrintTo(const TCRGBAColor& color, std::ostream* out) {
    *out << "rgb(" << +color.red << ", " << +color.green << ", " << +color.blue << ")";
}

inline void PrintTo(const TURect<short>& rect, std::ostream* out) {
    *out << "x " << rect.left << ".." << rect.right << ", y " << rect.top << ".." << rect.bottom;
}

// A graphic manager with a black back buffer and no window.
class Drawing : public testing::Test {
protected:
    static constexpr short kWidth = 120, kHeight = 60;
    static constexpr TCRGBAColor kBlack{}, kWhite{255, 255, 255}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

    static TURect<short> Box(short left, short top, short width, short height) {
        return TURect<short>::FromLeftTopWidthHeight(left, top, width, height);
    }

    Drawing() { Clear(); }

    void Clear() { m_manager->SetViewSize({kWidth, kHeight}); }
    TCRGBAColor At(short x, short y) const { return m_manager->GetPixel({x, y}); }

    std::vector<TCRGBAColor> Picture() const {
        std::vector<TCRGBAColor> pixels;
        for (short y = 0; y < kHeight; ++y) {
            for (short x = 0; x < kWidth; ++x) pixels.push_back(At(x, y));
        }
        return pixels;
    }

    // Around all that is not black.
    TURect<short> Ink() const {
        TURect<short> ink;
        for (short y = 0; y < kHeight; ++y) {
            for (short x = 0; x < kWidth; ++x) {
                if (At(x, y) != kBlack) ink = ink.Union(Box(x, y, 1, 1));
            }
        }
        return ink;
    }

    // How many fully white pixels the picture is worth.
    double InkArea() const {
        double area = 0;
        for (const TCRGBAColor& pixel : Picture()) area += pixel.green / 255.0;
        return area;
    }

    MemoryResources m_resources;
    std::unique_ptr<CGraphicManagerAbs> m_manager = CreateGraphicManager(&m_resources);
};
