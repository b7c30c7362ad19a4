/*
 * Draws images, lines, polygons and text into a picture held in memory and compares single pixels,
 * the box of the ink or its summed area with values worked out by hand. Other tests cover the
 * decoding of images, on demand or ahead on a worker thread, the copying of parts to a window, and
 * the bookkeeping of what needs a repaint. Clips and opacities are set by scoped objects, and
 * several tests check that the former state is back after them. Drawing adds to what is there, so
 * tests that compare several pictures call Clear between them.
 */
#include <cmath>
#include <map>
#include <numbers>

#include "framework/gui/DirtyRects.h"
#include "framework/gui/Drawable.h"
#include "framework/gui/Image.h"
#include "framework/gui/TextureStore.h"
#include "support/Trace.h"
#include "tests/support/Drawing.h"
#include "tests/support/PrivateRegistry.h"
#include "tests/support/SystemPng.h"
#include "tests/support/TestWindow.h"
#include "tests/support/TraceCapture.h"

namespace {

using Points = std::vector<TCPoint<double>>;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

TEST_F(Drawing, ImagesBlendByTheirAlphaAndTheOpacity) {
    // Truncation makes the alphas of the three pixels 0, 127 and 255.
    m_resources.Set("PNG", 1, MakePng(3, 1, [](int x, int) { return TCRGBAColor{200, 100, 0, uint8_t(x * 127.6)}; }));
    m_manager->FillRect(Box(0, 0, 3, 2), kBlue);
    CTQImage(1).DrawImage(*m_manager, {0, 0});
    {
        // The scoped opacity and the argument multiply: 0.5 times 0.4 is 0.2. The opaque pixel
        // over blue then becomes 200 * 0.2 = 40, 100 * 0.2 = 20 and 255 * 0.8 = 204.
        const ScopedOpacity dimmed(*m_manager, 0.5);
        CTQImage(1).DrawImage(*m_manager, {0, 1}, 0.4);
    }
    EXPECT_EQ(At(0, 0), kBlue);
    EXPECT_NEAR(At(1, 0).red, 100, 1);
    EXPECT_EQ(At(1, 0).blue, 128);
    EXPECT_EQ(At(2, 0), (TCRGBAColor{200, 100, 0}));
    EXPECT_EQ(At(2, 1), (TCRGBAColor{40, 20, 204}));
    EXPECT_EQ(m_manager->GetOpacity(), 1);
}

TEST_F(Drawing, RepeatedAndPartlyTransparentRowsComeOutInPlace) {
    // Equal runs at shifting columns, in more rows than are decoded at once.
    const auto pixel = [](int x, int y) {
        // A run starts at column y % 7 and is y % 5 long. Row 8 has its three opaque pixels in the
        // columns 1 to 3, and a row whose number divides by 5 has none.
        const int run = x - y % 7;
        return run >= 0 && run < y % 5 ? TCRGBAColor{uint8_t(50 + run), uint8_t(y % 2), 9} : TCRGBAColor{0, 0, 0, 0};
    };
    m_resources.Set("PNG", 1, MakePng(12, 50, pixel));
    m_manager->FillRect(Box(0, 0, kWidth, kHeight), kBlue);
    // Two columns hang over the left edge, so the picture must start with the image's third
    // column, which is why the check below begins at x = 2.
    CTQImage(1).DrawImage(*m_manager, {-2, 3});
    for (short y = 0; y < 50; ++y) {
        for (short x = 2; x < 12; ++x) ASSERT_EQ(At(x - 2, y + 3), pixel(x, y).alpha ? pixel(x, y) : kBlue);
    }
}

TEST_F(Drawing, AStripShowsOneFrameAndIsDecodedOnceWhenFirstDrawn) {
    m_resources.Set("PNG", 7, MakePng(4, 9, [](int, int y) { return y < 3 ? kRed : y < 6 ? kGreen : kBlue; }));
    CTQImage strip(7), twin(7);
    // FinishCreate learns the size but leaves the pixels alone until the first drawing.
    ASSERT_TRUE(strip.FinishCreate(*m_manager));
    EXPECT_EQ(strip.GetBoundRect(), Box(0, 0, 4, 9));
    EXPECT_FALSE(strip.IsTextureLoaded());

    const PrivateRegistry decodingNeedsNoMachineKey;
    // Frame numbers outside the strip are held at its ends: -1 shows the first frame and 3 the
    // last one.
    for (const auto& [frame, color] : {std::pair{-1, kRed}, {1, kGreen}, {2, kBlue}, {3, kBlue}}) {
        strip.DrawFrame(*m_manager, frame, 3, {10, 20});
        EXPECT_EQ(Ink(), Box(10, 20, 4, 3));
        EXPECT_EQ(At(10, 20), color);
        EXPECT_EQ(At(13, 22), color);
    }
    // Two images with the same id share one texture, and an image given another id lets go of its
    // own.
    twin.DrawImage(*m_manager, {});
    EXPECT_EQ(twin.GetImageRef(), strip.GetImageRef());
    twin.SetResID(8);
    EXPECT_FALSE(twin.IsTextureLoaded());
}

TEST_F(Drawing, MissingAndDamagedImagesDrawNothing) {
    const std::string good = MakePng(8, 8, kWhite);
    m_resources.Set("PNG", 2, "not an image, though long enough for a header");
    m_resources.Set("PNG", 3, good.substr(0, 20));
    // Bytes 16 to 23 of a PNG hold its width and height, here set to 32767 each. The count of 8 is
    // needed because the literal contains zero bytes, at which a plain C string would end.
    m_resources.Set("PNG", 4, std::string(good).replace(16, 8, "\0\0\x7F\xFF\0\0\x7F\xFF", 8));
    m_resources.Set("PNG", 5, good.substr(0, 60));
    for (const short id : {1, 2, 3, 4, 5}) {
        CTQImage image(id);
        // Only the file cut at 60 bytes has a whole, believable header. It passes here, and its
        // damage comes out when it is drawn.
        EXPECT_EQ(image.FinishCreate(*m_manager), id == 5) << id;
        image.DrawImage(*m_manager, {});
        EXPECT_TRUE(Ink().IsEmpty()) << id;
    }
}

// What is decoded ahead, on the manager's own thread and while the caller goes on, draws as it would have. An image
// that cannot be decoded is reported once, on the drawing thread when it is first drawn, as it always was.
TEST_F(Drawing, ImagesDecodedAheadDrawAsTheyWouldHaveAndAFailureIsReportedWhenDrawn) {
    // The colour depends on both coordinates and, below, each image has its own size, so swapped
    // images or misplaced rows cannot pass.
    const auto pixel = [](int x, int y) { return TCRGBAColor{uint8_t(x * 3), uint8_t(y * 5), uint8_t(x ^ y)}; };
    constexpr short kImages = 8, kDamaged = 9, kLate = 10;
    for (short id = 1; id <= kImages; ++id) m_resources.Set("PNG", id, MakePng(id * 12, kHeight - id, pixel));
    m_resources.Set("PNG", kDamaged, MakePng(8, 8, kWhite).substr(0, 60));
    m_resources.Set("PNG", kLate, MakePng(5, 5, kRed));
    TraceCapture capture;
    SetTraceLevel(kLibraryTraceLevel);

    m_manager->SetDecodingAhead(true);
    // The damaged image and image 1 are asked for twice, so that repeated requests are covered for
    // a failure and for a success.
    for (const short id : std::initializer_list<short>{kDamaged, 1, 2, 3, 4, 5, 6, 7, 8, kDamaged, 1}) {
        m_manager->DecodeAhead(id);
    }
    // Backwards, so that some are taken from the worker and others from its queue.
    for (short id = kImages; id >= 1; --id) {
        Clear();
        CTQImage(id).DrawImage(*m_manager, {});
        ASSERT_EQ(Ink(), Box(0, 0, id * 12, kHeight - id)) << id;
        for (short y = 0; y < kHeight - id; ++y) {
            for (short x = 0; x < id * 12; ++x) ASSERT_EQ(At(x, y), pixel(x, y)) << id << " at " << x << ", " << y;
        }
    }
    EXPECT_EQ(m_manager->GetTexture(3), m_manager->GetTexture(3));
    CTQImage(kDamaged).DrawImage(*m_manager, {});
    // Exactly one line since the capture began, although the damaged image was asked for twice.
    EXPECT_THAT(capture.TakeLines(), ElementsAre(HasSubstr("Image 9 could not be decoded")));
    CTQImage(kDamaged).DrawImage(*m_manager, {});
    EXPECT_THAT(capture.TakeLines(), IsEmpty());

    m_manager->SetDecodingAhead(false);
    // With decoding ahead switched off this request may do nothing, and the drawing below must
    // still decode the image itself.
    m_manager->DecodeAhead(kLate);
    Clear();
    CTQImage(kLate).DrawImage(*m_manager, {});
    EXPECT_EQ(At(4, 4), kRed);
    SetTraceLevel(-1);
}

// An image asked for ahead more than once, or again once it is decoded, is read and decoded once, and the texture that
// was handed out stays as it was.
TEST(TextureStore, AnImageAskedAheadTwiceIsReadAndDecodedOnce) {
    // The files and the read counts come before the store because its reader refers to both, and
    // the spans it hands out point into these strings. They must outlive the store and its worker.
    std::map<short, std::string> files;
    for (short id = 1; id <= 3; ++id) {
        files[id] = MakePng(40 * id, 30, [=](int x, int y) { return TCRGBAColor{uint8_t(x * id), uint8_t(y), 7}; });
    }
    std::map<short, int> reads;
    TextureStore store([&](short id) {
        ++reads[id];
        return std::span(reinterpret_cast<const uint8_t*>(files.at(id).data()), files.at(id).size());
    });
    const auto expected = [&](short id) {
        return DecodeWithSystem({reinterpret_cast<const uint8_t*>(files.at(id).data()), files.at(id).size()});
    };

    store.SetDecodingAhead(true);
    for (const short id : {1, 1, 2, 1, 3, 2}) store.DecodeAhead(id);
    // Checked straight after the requests without waiting or a lock: reading happens within
    // DecodeAhead, and what is left to the worker is the decoding.
    EXPECT_THAT(reads, ElementsAre(std::pair(1, 1), std::pair(2, 1), std::pair(3, 1)));

    // Get reads a file again only for an image that the worker had not begun.
    const Texture* first = store.Get(1);
    ASSERT_NE(first, nullptr);
    // Keeping the address of the pixels as well as the texture shows later that neither was
    // replaced or moved.
    const uint32_t* firstPixels = first->GetRow(0).pixels.data();
    const std::map<short, int> readsBefore = reads;
    store.DecodeAhead(1);
    EXPECT_EQ(reads, readsBefore);
    for (const short id : {3, 2}) {
        ASSERT_NE(store.Get(id), nullptr);
        EXPECT_EQ(Unpack(*store.Get(id)), expected(id)) << id;
    }
    EXPECT_EQ(store.Get(1), first);
    EXPECT_EQ(first->GetRow(0).pixels.data(), firstPixels);
    EXPECT_EQ(Unpack(*first), expected(1));
    store.SetDecodingAhead(false);
    EXPECT_EQ(store.Get(1), first);
    // One read for the first request, and at most one more if Get came before the worker had
    // begun.
    EXPECT_LE(reads[1], 2);
}

// A partial repaint must join the picture around it without a seam.
TEST_F(Drawing, AClipChangesNothingInsideAndLetsNothingOut) {
    m_resources.Set("PNG", 1, MakePng(90, 50, [](int x, int y) {
                        return TCRGBAColor{uint8_t(x), uint8_t(y), 99, 200};
                    }));
    const RenderedText* text = nullptr;
    m_manager->RenderText(text, L"Equaliser", TCFontInfo("Test Sans", 24), kWhite, ETextJustification::Left, {110, 40});
    // Nearly all of these shapes are translucent or have soft edges, so a pixel painted twice or
    // with a shifted edge would get another colour.
    const auto paint = [&] {
        CTQImage(1).DrawImage(*m_manager, {5, 5});
        m_manager->FrameRect(Box(35, 25, 70, 30), {255, 0, 0, 100}, 3);
        m_manager->FillPolygon(Points{{-20, 10.3}, {100.6, 22}, {50, 90}}, {0, 255, 0, 90});
        m_manager->DrawPolyline(Points{{0, 50}, {40.2, 12.7}, {44, 58}, {130, 19}}, kWhite, 3,
                                TCLinePattern(0x3F3F, 2));
        m_manager->DrawRenderedText(text, {4, 8});
    };
    paint();
    const std::vector<TCRGBAColor> whole = Picture();

    Clear();
    // This is the overlap of the two nested clips below: the outer one begins at 31, 19 and the
    // inner one ends at -9 + 77 = 68 and -9 + 45 = 36, which leaves 37 by 17.
    const TURect<short> clip = Box(31, 19, 37, 17);
    {
        const ScopedClip outer(*m_manager, Box(31, 19, 500, 500)), inner(*m_manager, Box(-9, -9, 77, 45));
        paint();
    }
    // Both scopes have ended, so the clip is the whole picture again.
    EXPECT_EQ(m_manager->GetClip(), Box(0, 0, kWidth, kHeight));
    for (short y = 0; y < kHeight; ++y) {
        for (short x = 0; x < kWidth; ++x) {
            ASSERT_EQ(At(x, y), clip.Contains(TCPoint(x, y)) ? whole[y * kWidth + x] : kBlack) << x << ", " << y;
        }
    }
}

// A curve is repainted in pieces, each clipped to a part of it that changed. The pieces together must be the curve
// drawn whole, with its dashes where they were, also where a piece begins far along the line.
TEST_F(Drawing, ACurveDrawnInPiecesIsTheCurveDrawnWhole) {
    // Short steps as on the equaliser's curve, then a steep stretch and a long slanting one.
    Points curve;
    for (double x = 2.3; x < 90; x += 1.7) curve.push_back({x, 30 + 18 * std::sin(x / 9)});
    curve.push_back({104.5, 58});
    curve.push_back({116.7, 6.3});
    // Each tiling covers the picture exactly once. A gap would lose ink, and an overlap would
    // blend the soft edge pixels twice. At thickness 2.5 the caps reach 1.25 beyond the ends, from
    // 2.3 down to 1.05 and from 116.7 up to 117.95, across the edges at 2 and 117 in the last
    // tiling.
    const std::vector<std::vector<TURect<short>>> tilings = {
        {Box(0, 0, 47, kHeight), Box(47, 0, kWidth - 47, kHeight)},
        {Box(0, 0, kWidth, 23), Box(0, 23, kWidth, kHeight - 23)},
        {Box(0, 0, 30, kHeight), Box(30, 0, 3, kHeight), Box(33, 0, 54, 31), Box(33, 31, 54, 29),
         Box(87, 0, 33, kHeight)},
        // The edges pass just beside the curve's ends, whose round caps reach over them.
        {Box(0, 0, 2, kHeight), Box(2, 0, 115, 6), Box(117, 0, 3, 6), Box(2, 6, 115, 54), Box(117, 6, 3, 54)},
    };
    for (const TCLinePattern& pattern : {TCLinePattern(), TCLinePattern(0x3F3F, 2), TCLinePattern(0x0F0F, 3)}) {
        for (const double thickness : {1.0, 2.5}) {
            SCOPED_TRACE(testing::Message() << "cells " << pattern.GetCells() << ", thickness " << thickness);
            Clear();
            m_manager->DrawPolyline(curve, kWhite, thickness, pattern);
            const std::vector<TCRGBAColor> whole = Picture();
            for (const auto& pieces : tilings) {
                Clear();
                for (const TURect<short>& piece : pieces) {
                    const ScopedClip clip(*m_manager, piece);
                    // The whole curve is passed for each piece, so the dashes are counted from its
                    // start and not from the clip's edge.
                    m_manager->DrawPolyline(curve, kWhite, thickness, pattern);
                }
                EXPECT_TRUE(Picture() == whole) << "in " << pieces.size() << " pieces";
            }
        }
    }
}

TEST_F(Drawing, ShapesCoverTheirTrueArea) {
    constexpr double kPi = std::numbers::pi;
    // A line covers length times thickness, and its two round caps add a circle of that diameter:
    // 50 long and 3 thick gives 150 + pi * 1.5 * 1.5. A line that returns over itself counts once.
    // The dashed one, 96 long and 2 thick with half its cells on, covers 96, without caps. The
    // last polygon shows just its part inside the picture, 10.5 * 10 = 105.
    const struct {
        Points points;
        double thickness;  // 0 for a polygon
        uint16_t cells;
        double area;
    } cases[] = {
        {{{10, 10.3}, {110, 10.3}}, 2, 0xFFFF, 200 + kPi},
        {{{10, 10}, {40, 50}}, 3, 0xFFFF, 150 + kPi * 2.25},
        {{{10, 5}, {11, 55}}, 2, 0xFFFF, 100 + kPi},
        {{{10, 10}, {50, 40}, {10, 10}}, 2, 0xFFFF, 100 + kPi},
        {{{10, 10}, {37, 10}, {106, 10}}, 2, 0x0F0F, 96},
        {{{10.5, 10.25}, {70, 10.25}, {30, 50.25}}, 0, 0, 59.5 * 20},
        {{{-50, -50}, {10.5, -50}, {10.5, 10}, {-50, 10}}, 0, 0, 105},
    };
    for (const auto& shape : cases) {
        Clear();
        if (shape.thickness > 0) {
            m_manager->DrawPolyline(shape.points, kWhite, shape.thickness, TCLinePattern(shape.cells));
        } else {
            m_manager->FillPolygon(shape.points, kWhite);
        }
        // The tolerance is below pi, so caps that are absent or too many on a line of thickness 2
        // are noticed.
        EXPECT_NEAR(InkArea(), shape.area, 2.5) << &shape - cases;
    }
}

TEST_F(Drawing, ALineLiesBetweenPixelsAndItsJoinsAreNoBrighter) {
    // With thickness 2 the line covers y from 9.25 to 11.25, that is 0.75, 1 and 0.25 of the rows
    // 9, 10 and 11. Times the alpha 128 this is 96, 128 and 32. Segments blended one by one would
    // show as brighter columns at the join, at x 29 and 30.
    m_manager->DrawPolyline(Points{{10, 10.25}, {30, 10.25}, {50, 10.25}}, {255, 255, 255, 128}, 2);
    for (const short x : {20, 29, 30}) {
        EXPECT_THAT((std::vector<int>{At(x, 8).red, At(x, 9).red, At(x, 10).red, At(x, 11).red, At(x, 12).red}),
                    ElementsAre(0, 96, 128, 32, 0));
    }
}

TEST_F(Drawing, AbsurdNumbersAreHarmless) {
    m_resources.Set("PNG", 1, MakePng(4, 4, kWhite));
    const double numbers[] = {NAN, INFINITY, -INFINITY, 1e300, -1e300, 1e-300, 0, 30};
    // Nothing is compared in these loops; it is enough that each call returns. The second number
    // also serves as the thickness, and the pattern has cells of length 0.
    for (const double a : numbers) {
        for (const double b : numbers) {
            const Points points{{a, b}, {b, 5}, {5, a}, {5, a}};
            m_manager->DrawPolyline(points, kWhite, b, TCLinePattern(0x5555, 0));
            m_manager->FillPolygon(points, kWhite);
        }
        CTQImage(1).DrawPart(*m_manager, {-32768, -32768, 32767, 32767}, {32767, -32768}, a);
        CTQImage(1).DrawFrame(*m_manager, 9, 100, {}, a);
    }
    Clear();
    m_manager->DrawPolyline(Points{{10, 10}, {NAN, 3}, {20, 10}}, kWhite, 2);
    // The point that is not a number does not take its neighbours along: the ink still spans both
    // ends with their caps, from 9 to 21.
    EXPECT_EQ(Ink(), Box(9, 9, 12, 2));

    // After a refused size there is no picture to draw on, so the fill leaves no ink and the line
    // from before is gone too.
    EXPECT_FALSE(m_manager->SetViewSize({-5, 10}));
    m_manager->FillRect(Box(0, 0, 9, 9), kWhite);
    EXPECT_TRUE(Ink().IsEmpty());
}

TEST_F(Drawing, PresentCopiesOnlyTheGivenPartsToTheWindow) {
    const UniqueWindow handle = MakeTestWindow({0, 0, 200, 100});
    const TCWindow window{handle.get()};
    // Lets the new window paint itself first, so that the colour read as its background is the
    // lasting one.
    PumpMessages();
    const auto onScreen = [&](int x, int y) { return GetPixel(AcquireDC(window.handle).get(), x, y); };
    const COLORREF before = onScreen(0, 0);
    const TURect<short> parts[] = {Box(10, 10, 5, 5), Box(110, 50, 99, 99), Box(500, 0, 5, 5)};
    m_manager->FillRect(Box(0, 0, kWidth, kHeight), kRed);

    m_manager->Present(parts);
    // Without a window the call has nothing to copy to, and it records no parts.
    EXPECT_FALSE(m_manager->IsInitialized());
    EXPECT_THAT(m_manager->GetLastPresented(), IsEmpty());

    m_manager->SetWindow(&window);
    m_manager->Present(parts, {20, 30});
    // The second part is cut at the picture's edge, 120 by 60, and the third lies outside and is
    // dropped.
    EXPECT_THAT(m_manager->GetLastPresented(), ElementsAre(Box(10, 10, 5, 5), Box(110, 50, 10, 10)));
    // The offset moves the picture's pixel (10, 10) to (30, 40) in the window, and its last one,
    // (119, 59), to (139, 89). The two other probes lie just right of a copied part.
    EXPECT_EQ(onScreen(30, 40), RGB(255, 0, 0));
    EXPECT_EQ(onScreen(139, 89), RGB(255, 0, 0));
    EXPECT_EQ(onScreen(35, 40), before);
    EXPECT_EQ(onScreen(140, 89), before);

    m_manager->Present({});
    EXPECT_THAT(m_manager->GetLastPresented(), IsEmpty());
}

TEST_F(Drawing, DirtyRectanglesAreJoinedOnlyWhereThatIsCheap) {
    DirtyRects dirty;
    dirty.Add({});
    EXPECT_TRUE(dirty.IsEmpty());
    // Joining the knob and its value adds just the gap of 64 by 2 pixels. The third of the squares
    // touches both others, so one Add can join what was apart before. The bars of the cross do
    // overlap, but a common box of 900 by 700 would repaint 630000 pixels instead of some 16000.
    for (const auto& rect : {Box(0, 0, 64, 64), Box(10, 10, 5, 5), Box(0, 66, 64, 18),  // a knob and its value
                             Box(200, 0, 100, 100), Box(400, 0, 100, 100), Box(300, 0, 100, 100),  // a bridged gap
                             Box(0, 500, 900, 10), Box(600, 200, 10, 700)}) {                      // a cross
        dirty.Add(rect);
    }
    EXPECT_THAT(dirty.Take(), UnorderedElementsAre(Box(0, 0, 64, 84), Box(200, 0, 300, 100), Box(0, 500, 900, 10),
                                                   Box(600, 200, 10, 700)));
    EXPECT_TRUE(dirty.IsEmpty());
}

TEST_F(Drawing, ADrawableHeedsOnlyWhatOverlapsIt) {
    CDrawable drawable;
    drawable.SetDrawableRect(Box(10, 10, 10, 10));
    // Clears what setting the box may have marked, so that the checks below see just the later
    // calls.
    drawable.ClearRefresh();
    // The drawable covers 10 to 19, so a box that begins at 20 touches it without overlapping.
    drawable.SetRefresh(Box(20, 10, 5, 5));
    drawable.SetVisible(TCRegion(Box(20, 10, 5, 5)));
    // Switching it on is not enough: the region given before must overlap the drawable as well.
    drawable.SetVisible(true);
    EXPECT_FALSE(drawable.NeedRefresh() || drawable.IsVisible());

    // A single shared pixel, (19, 19), is enough for both.
    drawable.SetRefresh(Box(19, 19, 5, 5));
    drawable.SetVisible(TCRegion(Box(19, 19, 5, 5)));
    EXPECT_TRUE(drawable.NeedRefresh() && drawable.IsVisible());
    drawable.SetVisible(false);
    EXPECT_TRUE(drawable.IsHidden() && !drawable.IsVisible());
}

}  // namespace
