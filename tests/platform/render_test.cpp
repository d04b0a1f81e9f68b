/*
 * Draws small scenes with known pictures and compares single pixels, draw calls and texture memory
 * with values worked out by hand. The `Render` fixture paints a `Bitmap`, saves it as a file in
 * the device's documents and puts an `Image` of it on the stage; `at()` and `graphics.capture()`
 * then read the screen back. One point is one pixel there, so places in the code are places in the
 * capture. The `Png` tests need no device: they write files with libpng and hand them to
 * `decode_png`.
 */
#include <png.h>

#include "platform/display/figures.hpp"
#include "platform/render/codec.hpp"
#include "platform/render/textures.hpp"
#include "platform/text/text.hpp"
#include "support/device.hpp"

namespace zarvelo {

// Lets GoogleTest print a pixel in a failure message. It is found through the namespace of
// `Pixel`, so it must stay outside the unnamed one. The plus signs turn the bytes into numbers,
// which would otherwise print as characters.
void PrintTo(Pixel pixel, std::ostream* out) {
    *out << +pixel.r << ' ' << +pixel.g << ' ' << +pixel.b << ' ' << +pixel.a;
}

namespace {

constexpr Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};
constexpr Pixel lit{255, 255, 255, 255}, dark{0, 0, 0, 255}, clear{};

// Leaves three steps for rounding in the drawing and does not look at alpha.
MATCHER_P3(IsRgb, r, g, b, "") {
    return std::abs(arg.r - r) <= 3 && std::abs(arg.g - g) <= 3 && std::abs(arg.b - b) <= 3;
}

Bitmap drawn(int width, int height, const std::function<Pixel(int, int)>& pixel) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) bitmap.at(x, y) = pixel(x, y);
    }
    return bitmap;
}

/// A point is a pixel here, and pictures are made by the tests.
struct Render : testing::Test {
    TestDevice device{{.panel = {320, 480}}};
    Graphics& graphics = device.platform.graphics;
    Group& stage = device.content();

    std::shared_ptr<const ImageFile> file(const char* name, const Bitmap& bitmap) {
        EXPECT_TRUE(graphics.save(bitmap, name));
        return device.platform.images.find(name, Directory::documents);
    }
    Image& image(const Bitmap& bitmap, Bounds place) {
        // The number of nodes serves as a name, so each added node leads to a new one. After a
        // removal a name can come up again, and its file is then overwritten.
        const std::string name = std::to_string(stage.descendants()) + ".png";
        file(name.c_str(), bitmap);
        Image& image = stage.add<Image>(name, place.size(), Directory::documents);
        // A node's position is its centre, while `place` is given by its edges.
        image.set_position(place.centre());
        return image;
    }
    Rect& rect(Group& parent, Bounds place, Color color) {
        Rect& rect = parent.add<Rect>(place.size(), color);
        rect.set_position(place.centre());
        return rect;
    }
    Rect& backdrop(Color color) { return rect(stage, {0, 0, 320, 480}, color); }
    // Captures the whole screen for a single pixel, so tests that read many keep one capture
    // instead.
    Pixel at(int x, int y) { return graphics.capture().at(x, y); }
};

TEST_F(Render, BlendsNormallyAddsAndMultiplies) {
    backdrop({0.4, 0.4, 0.4});
    Rect& top = backdrop({1, 0.5, 0});
    top.alpha = 0.5;
    // The backdrop is 102 in each channel. Red: 0.5 * 1 + 0.5 * 0.4 = 0.7, which is 178.
    EXPECT_THAT(at(5, 5), IsRgb(178, 115, 51));
    top.blend = Blend::add;
    // Adding keeps the whole backdrop: red is 0.4 + 0.5 * 1 = 0.9, which is 229.
    EXPECT_THAT(at(5, 5), IsRgb(229, 166, 102));
    top.blend = Blend::multiply;
    // Multiplying goes halfway from 1 to the colour because of the alpha: green is 0.4 * 0.75 =
    // 0.3, which is 76.
    EXPECT_THAT(at(5, 5), IsRgb(102, 76, 51));
    EXPECT_EQ(at(5, 5).a, 255);
}

TEST_F(Render, APictureIsUprightAndTintedAndHasNoDarkFringe) {
    const Bitmap corner = drawn(20, 20, [](int x, int y) { return x < 5 && y < 5 ? lit : clear; });
    // Drawn at ten times its size, the opaque corner reaches to (50, 50). Upside down it would
    // show at (40, 160) instead.
    image(corner, {0, 0, 200, 200}).color = green;
    EXPECT_THAT(at(40, 40), IsRgb(0, 255, 0));
    EXPECT_THAT(at(40, 160), IsRgb(0, 0, 0));

    backdrop(green).to_back();
    const Bitmap screen = graphics.capture();
    // These pixels cross the soft edge at x = 50. Green on green must stay green; if the colour of
    // the clear pixels leaked in, a dark line would show here.
    for (int x = 40; x < 60; ++x) EXPECT_THAT(screen.at(x, 20), IsRgb(0, 255, 0));
}

TEST_F(Render, APictureLooksTheSameWhereItsOpaqueMiddleIsNotBlended) {
    // Opaque within a soft ring, with a hole.
    const Bitmap ring = drawn(128, 128, [](int x, int y) {
        const double from_centre = std::hypot(x - 60.5, y - 66.5);
        // Full between radius 10 and 43.75, with a steep fall to zero at 44 and a gentle one to
        // the hole at 9. At 9.5 it is about half.
        const auto alpha = static_cast<std::uint8_t>(std::clamp(4 * (44 - from_centre), 0.0, 1.0) *
                                                     std::clamp(from_centre - 9, 0.0, 1.0) * 255);
        // The colour is already multiplied by alpha, so no channel exceeds it.
        return Pixel{alpha, static_cast<std::uint8_t>(alpha / 2), 0, alpha};
    });
    backdrop(blue);
    Image& picture = image(ring, {0, 0, 128, 128});
    for (const double scale : {1.0, 1.37, 0.7, 0.3}) {
        // Sets the rotation back too, which the last round left at a trace above zero. The odd
        // position puts the picture's edges between pixels.
        picture.set({.x = 100.25, .y = 100.5, .rotation = 0, .scale = scale});
        const Bitmap upright = graphics.capture();
        // Turned by next to nothing, it is drawn as one blended quad.
        picture.rotation = 1e-7;
        const Bitmap turned = graphics.capture();
        int worst = 0;
        for (std::size_t i = 0; i < upright.pixels.size(); ++i) {
            const Pixel a = upright.pixels[i], b = turned.pixels[i];
            worst =
                std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
        EXPECT_LE(worst, 2) << "at a scale of " << scale;
    }
}

TEST_F(Render, MasksNestAndFollowTheirOffsetAndScale) {
    Group& outer = placed(stage.add<Group>(), {.x = 100, .y = 100});
    // The mask is centred on its node, so it covers 50 to 150 on the screen and lets through the
    // half above y = 100.
    outer.mask = {
        file("half.png", drawn(100, 100, [](int, int y) { return y < 50 ? lit : dark; }))};
    Rect& inner = rect(outer, {-100, -100, 100, 100}, red);
    // Ten pixels scaled by 4 and 20 give 40 by 200. Shifted by 40, the mask covers x from 120 to
    // 160, so the two masks overlap from 120 to 150. Its grey lets half of the red through.
    inner.mask = {file("grey.png", Bitmap(10, 10, {128, 128, 128, 255})), 40, 0, 4, 20};
    rect(stage, {0, 300, 10, 310}, blue);

    EXPECT_THAT(at(130, 70), IsRgb(128, 0, 0));
    EXPECT_THAT(at(130, 130), IsRgb(0, 0, 0)) << "where the outer mask is dark";
    EXPECT_THAT(at(155, 70), IsRgb(0, 0, 0)) << "beyond the outer mask";
    EXPECT_THAT(at(110, 70), IsRgb(0, 0, 0)) << "beyond the inner mask";
    EXPECT_THAT(at(5, 305), IsRgb(0, 0, 255)) << "after both";
}

TEST_F(Render, AContainerClipsAlsoWhenTurnedAndHidesNothingAroundIt) {
    backdrop(blue);
    Group& container = placed(stage.add<Group>(), {.x = 100, .y = 100});
    container.clip = Size{100, 100};
    rect(container, {-999, -999, 999, 999}, red);
    // The clip covers 50 to 150 both ways, so 145 is inside and 160 is not.
    EXPECT_THAT(at(145, 145), IsRgb(255, 0, 0));
    EXPECT_THAT(at(160, 100), IsRgb(0, 0, 255));
    container.rotation = 45;
    // Turned by 45 degrees, the square's corners lie 70.7 from its centre along the axes. That
    // takes in (160, 100) and leaves out (145, 145), so both answers swap.
    EXPECT_THAT(at(145, 145), IsRgb(0, 0, 255));
    EXPECT_THAT(at(160, 100), IsRgb(255, 0, 0));
}

TEST_F(Render, ShapesHaveTheirAreaAndSoftEdges) {
    const auto check = [&](Node& shape, double area) {
        // A fraction of a pixel, so that edges do not fall on pixel borders.
        shape.set_position({160.3, 240.2});
        double ink = 0;
        int soft = 0;
        for (const Pixel pixel : graphics.capture().pixels) {
            // The shapes are white on black, so the red values add up to the covered area in
            // pixels.
            ink += pixel.r / 255.0;
            soft += pixel.r > 20 && pixel.r < 235;
        }
        EXPECT_NEAR(ink, area, area / 100);
        EXPECT_GT(soft, 40);
        // The next check counts the whole screen and must find its own shape alone.
        shape.remove();
    };
    // Pi * 20 * 20, doubled by the scale.
    check(placed(stage.add<Circle>(20), {.scale_x = 2}), 2513);
    check(placed(stage.add<Rect>(Size{60, 40}), {.rotation = 30}), 2400);
    Rect& rounded = stage.add<Rect>(Size{60, 40});
    rounded.corner_radius = 15;
    // The four corners lose (4 - pi) * 15 * 15 = 193 of the 2400.
    check(rounded, 2207);
    Line& line = stage.add<Line>(std::vector<Point>{{0, 0}, {120, 160}});
    line.thickness = 4;
    // The points are 200 apart, which gives 800 at a thickness of 4; the round ends add a circle
    // of radius 2, about 12.6.
    check(line, 812);
}

TEST_F(Render, APictureRepeatsBendsBlursAndShrinksSmoothly) {
    Image& picture =
        image(drawn(30, 30, [](int x, int) { return x < 15 ? lit : dark; }), {0, 0, 300, 300});
    picture.tile = Size{60, 60};
    // Five tiles fit across, each white for its first 30 points. 255 is 15 into its tile, and 45
    // is past the middle of the first.
    EXPECT_THAT(at(255, 200), IsRgb(255, 255, 255));
    EXPECT_THAT(at(45, 200), IsRgb(0, 0, 0));

    picture.tile.reset();
    // Pulls that corner down to (0, 450). At x = 20 the slanted lower edge is at 440, so (20, 400)
    // is now within the picture.
    picture.corners.bottom_left = {0, 150};
    EXPECT_THAT(at(20, 400), IsRgb(255, 255, 255));

    picture.corners = {};
    picture.blur = 120;
    // The edge between white and black is at x = 150, 30 points away. A normal distribution has 84
    // percent on the near side of that, and 0.84 * 255 is about 215.
    EXPECT_NEAR(at(120, 100).r, 215, 8) << "one standard deviation from the edge";
    picture.remove();

    // Nine columns fall on one pixel. Reading just one of them would give pure black or white
    // instead of grey.
    image(drawn(90, 90, [](int x, int) { return x % 2 ? lit : dark; }), {0, 0, 10, 10});
    EXPECT_NEAR(at(4, 4).r, 128, 10);
}

TEST_F(Render, OfABackgroundOnlyWhatShowsIsKeptUntilMoreComesIntoView) {
    // Each pixel tells where it lies.
    const Bitmap map = drawn(640, 960, [](int x, int y) {
        // Red and green hold the low bytes of x and y, and blue the rest: (300, 600) becomes 44,
        // 88 and 16 + 128 = 144.
        return Pixel{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                     static_cast<std::uint8_t>((x >> 8) * 16 + (y >> 8) * 64), 255};
    });
    const auto expect_shown = [&](Point left_top, bool mirrored, const char* what) {
        const Bitmap screen = graphics.capture();
        for (const auto& [x, y] : {std::pair{0, 0}, {319, 0}, {0, 479}, {319, 479}, {161, 233}}) {
            const int across = x - static_cast<int>(left_top.x);
            // A scale of -1 flips the picture about its centre, so it covers the same place with
            // its columns counted from the right.
            const Pixel p =
                map.at(mirrored ? 639 - across : across, y - static_cast<int>(left_top.y));
            EXPECT_THAT(screen.at(x, y), IsRgb(p.r, p.g, p.b)) << what << " at " << x << ' ' << y;
        }
    };
    for (const bool mirrored : {false, true}) {
        Image& background = image(map, {-160, -240, 480, 720});
        background.scale_x = mirrored ? -1 : 1;
        expect_shown({-160, -240}, mirrored, "centred");
        // The screen shows a quarter of the map, so less than a third may be held.
        EXPECT_LT(graphics.texture_bytes(), map.pixels.size() * sizeof(Pixel) / 3);

        // The centre was (160, 240), so the picture moves by (100, 50) and parts that were hidden
        // come into view. From then on the whole map is held.
        background.set_position({260, 290});
        expect_shown({-60, -190}, mirrored, "moved");
        EXPECT_EQ(graphics.texture_bytes(), map.pixels.size() * sizeof(Pixel));
        background.remove();
        device.frame();
    }
}

TEST_F(Render, ACrossFadeBlendsTheOldSceneAsOnePicture) {
    struct Still : Figure {
        Still(Group& parent, DrawList list)
            : Figure(parent, Screen::content), frame(std::make_shared<DrawList>(list)) {}
        // Hands over the stored list as one shape, to be drawn whole before the node's alpha
        // applies.
        std::optional<draw::Leaf::Shape> shape() const override { return draw::Still{frame}; }
        std::shared_ptr<const DrawList> frame;
    };
    backdrop(green);
    rect(stage, {0, 0, 100, 100}, red);
    DrawList old;
    // Taken before the blue backdrop is added, so the list holds the green and red scene alone.
    device.platform.stage.draw(old);
    backdrop(blue);
    Node& still = placed(stage.add<Still>(old), {.x = 160, .y = 240, .alpha = 0.5});
    // Half red and half blue, without green. Had each old leaf been blended by itself, the green
    // behind the red square would shine through.
    EXPECT_THAT(at(50, 50), IsRgb(128, 0, 128));
    EXPECT_THAT(at(50, 430), IsRgb(0, 128, 128));

    still.remove();
    device.frame();
    graphics.draw();
    // Rectangles need no texture, so what was held for the still must have been given back.
    EXPECT_EQ(graphics.texture_bytes(), 0u);
}

TEST(RenderedText, FillsItsBoundsWithSharpEdgesOnEveryScreen) {
    for (const Panel panel : {Panel{640, 1136}, Panel{1536, 2048}}) {
        TestDevice device({.panel = panel});
        const Text& text = device.content().add<Text>("HIH", TextStyle{system_font_bold, 40});
        const Bitmap shot = device.platform.graphics.capture(text);
        Bounds ink;
        int soft = 0;
        for (int x = 0; x < shot.width; ++x) {
            // Slightly above the middle, so that the row crosses the upright stems but misses the
            // bars of the two H.
            const int value = shot.at(x, shot.height * 2 / 5).r;
            // Measured as a share of the width, so that both panels can be held to the same
            // limits.
            if (value > 128) ink.include(Point{1.0 * x / shot.width, 0});
            soft += value > 20 && value < 235;
        }
        EXPECT_NEAR(ink.left, 0.05, 0.02);
        EXPECT_NEAR(ink.right, 0.95, 0.02);
        EXPECT_LE(soft, 10) << "a pixel for each side of five stems";
    }
}

TEST_F(Render, LikeLeavesShareADrawCallAndUnseenOnesCostNone) {
    image(Bitmap(2, 2, lit), {0, 0, 50, 50});
    image(Bitmap(2, 2, lit), {0, 0, 320, 480});
    // Lies to the right of the 320 wide screen and must not cost a call.
    image(Bitmap(2, 2, lit), {400, 0, 450, 50});
    backdrop(black).alpha = 0.01;
    // Twenty leaves with alternating blends have to fit into the two calls, so a change between
    // these blends must not start a new one.
    for (int i = 0; i < 20; ++i) stage.add<Circle>(5).blend = i % 2 ? Blend::add : Blend::normal;
    graphics.draw();
    EXPECT_EQ(graphics.draw_calls(), 2u);
}

TEST_F(Render, WhatAnOpaqueLeafHidesCostsNothingAndLeavesNoSeam) {
    image(drawn(2, 2, [](int x, int) { return x ? lit : dark; }), {0, 0, 320, 480});
    const Bitmap uncovered = graphics.capture();
    // The edge is at half a pixel. Row 199 must still show the picture and row 200 be fully red,
    // with no line of background between them.
    Rect& cover = rect(stage, {-10, 200.5, 330, 600}, red);
    const Bitmap covered = graphics.capture();
    for (int y = 0; y < 480; ++y) {
        for (const int x : {0, 100, 319}) {
            const Pixel expected = y < 200 ? uncovered.at(x, y) : Pixel{255, 0, 0, 255};
            EXPECT_THAT(covered.at(x, y), IsRgb(expected.r, expected.g, expected.b))
                << x << ' ' << y;
        }
    }

    cover.remove();
    rect(stage, {100, 100, 150, 150}, blue);
    stage.add<Circle>(10).set_position({125, 125});
    // Covers both the blue square and the circle, so these two drop out of the count.
    rect(stage, {90, 90, 160, 160}, red);
    graphics.draw();
    EXPECT_EQ(graphics.draw_calls(), 2u) << "the picture and the last square";
}

TEST_F(Render, TexturesStayWithinTheirBudgetAndComeBackWhenNeeded) {
    // At four bytes a pixel this is 16 MiB.
    file("large.png", Bitmap(2048, 2048, lit));
    std::vector<Image*> pictures;
    for (int i = 0; i < 5; ++i) {
        pictures.push_back(&stage.add<Image>("large.png", Size{20, 4000}, Directory::documents));
        graphics.draw();
        // Hidden again before the next one is drawn, so its texture is not needed at that moment
        // and can make room.
        pictures.back()->visible = false;
        EXPECT_LE(graphics.texture_bytes(), Textures::budget);
    }
    // The texture may have been given up by now and must then be loaded anew.
    pictures.front()->visible = true;
    EXPECT_THAT(at(2, 2), IsRgb(255, 255, 255));
}

TEST_F(Render, APictureTakesOverTheTextureThatMadeRoomForIt) {
    // Each takes most of the budget.
    Image& corner =
        image(drawn(2048, 2048, [](int x, int y) { return x < 99 && y < 99 ? lit : clear; }),
              {0, 0, 320, 480});
    // The white corner takes up about 15 by 23 points of the screen, so this place is clear.
    EXPECT_THAT(at(300, 400), IsRgb(0, 0, 0));
    corner.visible = false;
    Image& whole = image(Bitmap(2048, 2048, lit), {0, 0, 320, 480});
    // If the texture kept its former contents, this place would still be clear.
    EXPECT_THAT(at(300, 400), IsRgb(255, 255, 255));
    whole.visible = false;
    corner.visible = true;
    EXPECT_THAT(at(300, 400), IsRgb(0, 0, 0));
    EXPECT_THAT(at(5, 5), IsRgb(255, 255, 255));
}

TEST_F(Render, ADamagedPictureIsLoggedOnceAndLeftOut) {
    device.expects_missing_assets = true;
    // Sixty bytes take in the signature and the header, which end at 33, so the size can still be
    // read and the damage shows up in the pixels.
    device.platform.files.write("cut.png", encode(Bitmap(50, 50, lit), ".png")->substr(0, 60));
    stage.add<Image>("cut.png", std::nullopt, Directory::documents);
    EXPECT_THAT(at(2, 2), IsRgb(0, 0, 0));
    // Draws once more after the capture in `at()`; a second attempt would add a second line to the
    // log.
    graphics.draw();
    EXPECT_THAT(device.log_lines(), testing::ElementsAre(testing::HasSubstr("cut.png")));
}

TEST_F(Render, CapturesOneNodeAndSavesBySuffix) {
    backdrop(blue);
    const Rect& node = rect(placed(stage.add<Group>(), {.scale = 2}), {-20, 0, 20, 10}, red);
    const Bitmap capture = graphics.capture(node);
    // The parent's scale counts, so 40 by 10 becomes 80 by 20. The capture is whole although half
    // of the node lies left of the screen, and the backdrop is not in it.
    EXPECT_EQ(capture.pixels, Bitmap(80, 20, {255, 0, 0, 255}).pixels);

    ASSERT_TRUE(graphics.save(capture, "a.png") && graphics.save(capture, "a.jpg"));
    EXPECT_EQ(decode_png(*device.platform.files.read("a.png"))->pixels, capture.pixels);
    // JPEG changes the pixels, so only the two bytes that begin such a file are compared.
    EXPECT_THAT(*device.platform.files.read("a.jpg"), testing::StartsWith("\xff\xd8"));
    EXPECT_FALSE(device.shot("/nowhere/a.png"));
}

/// A PNG file of two pixels in a row, with `bytes` in the given `format` of libpng.
std::string png_file(png_uint_32 format, const std::vector<std::uint8_t>& bytes,
                     const std::vector<std::uint8_t>& colour_map = {}) {
    png_image image{.version = PNG_IMAGE_VERSION, .width = 2, .height = 1, .format = format};
    // Counted in colours, not bytes: eight bytes of RGBA make two entries.
    image.colormap_entries = colour_map.size() / PNG_IMAGE_SAMPLE_CHANNELS(format);
    png_alloc_size_t size = 0;
    // This call only works out the size; the one below writes into a buffer of that size. A stride
    // of 0 lets libpng derive it from the width.
    png_image_write_get_memory_size(image, size, 0, bytes.data(), 0, colour_map.data());
    std::string file(size, '\0');
    EXPECT_TRUE(png_image_write_to_memory(&image, file.data(), &size, 0, bytes.data(), 0,
                                          colour_map.data()));
    return file;
}

TEST(Png, EveryKindOfPixelComesOutAsPremultipliedRgba) {
    const std::vector<Pixel> opaque{{255, 128, 0, 255}, {0, 0, 255, 255}},
        grey{{200, 200, 200, 255}, {50, 50, 50, 255}},
        // 102 is two fifths of 255.
        translucent{{102, 51, 0, 102}, {0, 0, 0, 0}}, translucent_grey{{80, 80, 80, 102}, {}};
    const struct {
        png_uint_32 format;
        std::vector<std::uint8_t> bytes, colour_map;
        std::vector<Pixel> pixels;
    } cases[] = {
        {PNG_FORMAT_RGB, {255, 128, 0, 0, 0, 255}, {}, opaque},
        {PNG_FORMAT_RGBA, {255, 128, 0, 102, 9, 9, 9, 0}, {}, translucent},
        {PNG_FORMAT_GRAY, {200, 50}, {}, grey},
        {PNG_FORMAT_GA, {200, 102, 50, 0}, {}, translucent_grey},
        {PNG_FORMAT_RGBA_COLORMAP, {0, 1}, {255, 128, 0, 102, 9, 9, 9, 0}, translucent},
        {PNG_FORMAT_RGB_COLORMAP, {1, 0}, {0, 0, 255, 255, 128, 0}, opaque},
    };
    for (const auto& [format, bytes, colour_map, pixels] : cases) {
        const auto bitmap = decode_png(png_file(format, bytes, colour_map));
        ASSERT_TRUE(bitmap) << format;
        EXPECT_EQ(bitmap->pixels, pixels) << format;
    }
}

TEST(Png, ADamagedFileIsNoPicture) {
    const std::string file = png_file(PNG_FORMAT_RGB, {255, 128, 0, 0, 0, 255});
    std::string flipped = file;
    // The file ends with an empty chunk of 12 bytes and, before that, 4 bytes of checksum. This
    // bit therefore lies in the last four bytes of the compressed data, which are their own
    // checksum.
    flipped[flipped.size() - 20] ^= 1;
    for (const std::string& damaged :
         {file.substr(0, file.size() - 16), flipped, std::string(file, 0, 30)}) {
        EXPECT_FALSE(decode_png(damaged));
    }
}

TEST_F(Render, TwoGamesDrawInOneProcess) {
    image(Bitmap(2, 2, lit), {0, 0, 50, 50});
    graphics.draw();
    {
        TestDevice other;
        other.content().add<Text>("other");
        other.platform.graphics.draw();
        // Reads the first game's screen after the second has drawn, and the line after the block
        // does so once the second is gone. Neither may disturb the first.
        EXPECT_THAT(at(5, 5), IsRgb(255, 255, 255));
    }
    EXPECT_THAT(at(5, 5), IsRgb(255, 255, 255));
}

}  // namespace
}  // namespace zarvelo
