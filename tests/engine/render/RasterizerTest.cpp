/*
 * Checks the pixels the software rasterizer writes for sprites and quads: which texels they take,
 * which pixels they cover and how they blend. Drawing has two stages: a draw context records
 * commands in a list, and the rasterizer then carries the list out on a texture. A shared helper
 * does both over black and returns the picture, while one test fills its own list so that it can
 * send the same quad down two paths. Positions and sizes are chosen so that the expected pixels
 * can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/Affine2D.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Material.h"
#include "engine/render/SoftwareRasterizer.h"

using namespace engine;
using namespace engine::render;
using rendertest::near;

namespace {

constexpr int kW = 64, kH = 48;

// Draws through a context over a black target and returns the picture.
template <typename Fn>
std::shared_ptr<Texture2D> drawn(Fn&& fn) {
    // The target does not exist until fn has run, so the context can only record. The clear is
    // recorded before fn's commands because the list is drawn in order; after them it would wipe
    // them out.
    DrawList list{kW, kH, {}};
    DrawContext ctx(list, nullptr, Affine2D::identity(), {0, 0, kW, kH});
    ctx.clear({0, 0, kW, kH}, Color::black());
    fn(ctx);
    auto target = std::make_shared<Texture2D>(kW, kH);
    SoftwareRasterizer::draw(list, *target);
    return target;
}

// One row of texels, one for each colour from left to right.
std::shared_ptr<Texture2D> strip(std::initializer_list<Color> colours) {
    auto t = std::make_shared<Texture2D>(static_cast<int>(colours.size()), 1);
    int x = 0;
    for (Color c : colours) {
        t->SetPixel(x++, 0, c);
    }
    return t;
}

TEST(Rasterizer, SpriteOfARegionNeverSamplesTheTexelsAroundIt) {
    auto texture = strip({{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}});
    // The region holds texels 1 and 2, both green, between a red and a blue one. Scaled by 20 from
    // x = 4 it covers pixels 4 to 43, so a filter that reached past the region would tint the
    // outer pixels tested below.
    auto sprite = Sprite::Create(texture, {1, 0, 2, 1}, {0, 0}, 1);
    // A turn of 0.01 degrees moves no edge by as much as a hundredth of a pixel, but the quad is
    // no longer upright, so the same pixels are checked on the path for turned quads as well.
    for (float turn : {0.0f, 0.01f}) {
        auto frame = drawn([&](DrawContext& ctx) {
            ctx.drawSprite(*sprite, Affine2D::trs({4, 4}, turn, {20, 20}), Color::white());
        });
        for (int x : {4, 5, 24, 42, 43}) {
            EXPECT_TRUE(near(frame->GetPixel(x, 10), {0, 1, 0, 1}))
                << "x " << x << " turn " << turn;
        }
        EXPECT_TRUE(near(frame->GetPixel(45, 10), Color::black()));
    }
}

TEST(Rasterizer, FlippingMirrorsTheSpriteAboutItsPivot) {
    auto sprite = Sprite::Create(strip({{1, 0, 0, 1}, {0, 0, 1, 1}}), {0, 0, 2, 1}, {0, 0}, 1);
    // Without filtering each texel is a flat block 10 pixels wide, so the pixels below show one
    // pure colour.
    sprite->texture()->filterMode = FilterMode::Point;
    auto frame = drawn([&](DrawContext& ctx) {
        ctx.drawSprite(*sprite, Affine2D::trs({30, 0}, 0, {10, 10}), Color::white(), nullptr, true);
    });
    // The pivot is the lower-left corner: mirrored, the sprite reaches left of x = 30.
    EXPECT_TRUE(near(frame->GetPixel(12, 5), {0, 0, 1, 1}));
    // Unmirrored, red would cover 30 to 40 and blue 40 to 50. Mirrored about x = 30, red covers 20
    // to 30, next to the pivot, and blue 10 to 20.
    EXPECT_TRUE(near(frame->GetPixel(27, 5), {1, 0, 0, 1}));
    EXPECT_TRUE(near(frame->GetPixel(32, 5), Color::black()));
    frame = drawn([&](DrawContext& ctx) {
        ctx.drawSprite(*sprite, Affine2D::trs({30, 0}, 0, {10, 10}), Color::white(), nullptr, false,
                       true);
    });
    // Mirrored about y = 0 the sprite reaches from 0 down to -10, below the first row.
    EXPECT_TRUE(near(frame->GetPixel(32, 5), Color::black()))
        << "flipped downwards, off the target";
}

TEST(Rasterizer, AxisAlignedAndTurnedPathsAgreeInside) {
    auto texture = std::make_shared<Texture2D>(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            texture->SetPixel(x, y, {x / 7.0f, y / 7.0f, 0.5f, 1});
        }
    }
    auto sprite = Sprite::Create(texture, {0, 0, 8, 8}, {0, 0}, 1);
    auto straight = drawn([&](DrawContext& ctx) {
        ctx.drawSprite(*sprite, Affine2D::trs({3.3f, 2.7f}, 0, {5, 5}), {1, 1, 1, 0.8f});
    });
    auto turned = drawn([&](DrawContext& ctx) {
        ctx.drawSprite(*sprite, Affine2D::trs({3.3f, 2.7f}, 0.001f, {5, 5}), {1, 1, 1, 0.8f});
    });
    // The sprite covers about 3.3 to 43.3 across and 2.7 to 42.7 up. Samples from 6 to 39 keep
    // clear of its edges, where the two paths need not agree about a pixel.
    for (int y = 6; y < 40; y += 3) {
        for (int x = 6; x < 40; x += 3) {
            ASSERT_TRUE(near(straight->GetPixel(x, y), turned->GetPixel(x, y), 2.5f / 255))
                << x << "," << y;
        }
    }
}

// The quick path of turned and scaled quads (two pixels a step inside, clamped samples at the
// ends) against the general one, which a gradient of one colour takes: every pixel agrees.
TEST(Rasterizer, TurnedAndScaledQuadsMatchTheGeneralPath) {
    // Opaque, translucent and fully clear texels, so blending and skipping both happen.
    auto texture = std::make_shared<Texture2D>(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Texel (0, 0) is clear; (1, 0) gives 3 % 4 = 3 and is opaque; (2, 0) gives 6 % 4 = 2
            // and an alpha of 2/3.
            float alpha = (x + y) % 5 == 0 ? 0.0f : ((x * 3 + y) % 4) / 3.0f;
            texture->SetPixel(x, y, {x / 15.0f, y / 15.0f, ((x ^ y) & 7) / 7.0f, alpha});
        }
    }
    auto background = std::make_shared<Texture2D>(kW, kH);
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            background->SetPixel(x, y, {x / float(kW), 0.3f, y / float(kH), 1});
        }
    }
    struct Case {
        float degrees, scale;
        Color tint;
    };
    const Case cases[] = {{30, 2.3f, {1, 1, 1, 1}},
                          {45, 0.7f, {1, 1, 1, 1}},
                          {137, 1.9f, {1, 0.5f, 0.25f, 0.7f}},
                          {271, 3.1f, {1, 1, 1, 0.5f}},
                          {-12, 1.3f, {0.2f, 1, 1, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        DrawList list{kW, kH, {}};
        DrawContext ctx(list, nullptr, Affine2D::identity(), {0, 0, kW, kH});
        float side = 16 * c.scale;
        // The right-hand factor is applied first: it moves the unit square's middle to the origin,
        // so that the quad is scaled and turned about its centre and then placed in the middle of
        // the target. Without it the quad would turn about a corner.
        Affine2D map = Affine2D::trs({kW / 2.0f, kH / 2.0f}, c.degrees, {side, side}) *
                       Affine2D{1, 0, 0, 1, -0.5f, -0.5f};
        ctx.drawQuad(ScreenQuad::fromMap(map), texture, {0, 0, 1, 1}, c.tint);
        // The copy below changes command 0 only, so the quad must not have become several
        // commands.
        ASSERT_EQ(list.commands.size(), 1u);
        DrawList general = list;
        general.commands[0].gradient = true;
        // Both ends of the gradient must have the same colour; otherwise the pictures would differ
        // because of the tint and not because of the path.
        general.commands[0].color2 = general.commands[0].color;

        Texture2D quick(kW, kH), reference(kW, kH);
        std::copy(background->data(), background->data() + kW * kH, quick.data());
        std::copy(background->data(), background->data() + kW * kH, reference.data());
        SoftwareRasterizer::draw(list, quick);
        SoftwareRasterizer::draw(general, reference);
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                ASSERT_TRUE(near(quick.GetPixel(x, y), reference.GetPixel(x, y), 2.5f / 255))
                    << x << "," << y;
            }
        }
    }
}

TEST(Rasterizer, QuadsAreCutToTheTargetAndTheClip) {
    auto frame = drawn([&](DrawContext& ctx) {
        ctx.fillRect({-100, -100, 400, 400}, {0, 1, 0, 1});
        // The clip starts at 10 and is 20 wide and high, so pixels 10 to 29 are in and 30 is out.
        // Both fills reach far past the target on each side.
        ctx.pushClip({10, 10, 20, 20});
        ctx.fillRect({-100, -100, 400, 400}, {1, 0, 0, 1});
        ctx.popClip();
    });
    EXPECT_TRUE(near(frame->GetPixel(0, 0), {0, 1, 0, 1}));
    EXPECT_TRUE(near(frame->GetPixel(kW - 1, kH - 1), {0, 1, 0, 1}));
    EXPECT_TRUE(near(frame->GetPixel(10, 10), {1, 0, 0, 1}));
    EXPECT_TRUE(near(frame->GetPixel(29, 29), {1, 0, 0, 1}));
    EXPECT_TRUE(near(frame->GetPixel(30, 29), {0, 1, 0, 1}));
    EXPECT_TRUE(near(frame->GetPixel(9, 15), {0, 1, 0, 1}));
}

TEST(Rasterizer, TranslucentQuadsSharingAnEdgeCoverItOnce) {
    auto white = std::make_shared<Texture2D>(1, 1);
    white->Fill(Color::white());
    auto sprite = Sprite::Create(white, {0, 0, 1, 1}, {0, 0}, 1);
    for (float turn : {0.0f, 30.0f}) {
        auto frame = drawn([&](DrawContext& ctx) {
            Affine2D base = Affine2D::translation({20, 10}) * Affine2D::rotation(turn);
            // Upright, the shared edge lies at x = 20 + 10.5 = 30.5, exactly on the centres of
            // pixel column 30. This is the hardest case: a loose rule for edges would draw that
            // column twice or not at all.
            ctx.drawSprite(*sprite, base * Affine2D::scaling({10.5f, 20}), {1, 1, 1, 0.5f});
            ctx.drawSprite(*sprite,
                           base * Affine2D::translation({10.5f, 0}) * Affine2D::scaling({10, 20}),
                           {1, 1, 1, 0.5f});
        });
        int doubled = 0, covered = 0;
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                float r = frame->GetPixel(x, y).r;
                covered += r > 0.1f;
                // White at half alpha over black gives 0.5 once and 0.5 + 0.5 x 0.5 = 0.75 twice,
                // so 0.6 tells the two apart.
                doubled += r > 0.6f;
            }
        }
        EXPECT_EQ(doubled, 0) << "turn " << turn;
        // The two quads together measure 20.5 x 20 = 410 pixels. The tolerance is for edges that
        // cut through pixels, while a gap along the seam would lower the count.
        EXPECT_NEAR(covered, 410, 12) << "turn " << turn;
        EXPECT_TRUE(near(frame->GetPixel(25, 15), {0.5f, 0.5f, 0.5f, 1}, 1.0f / 255));
    }
}

}  // namespace

namespace {

TEST(Rasterizer, OneTexelPictureFillsLikeItsColourWithTheMaterial) {
    engine::testing::Harness h;
    auto texel = std::make_shared<Texture2D>(1, 1);
    texel->SetPixel(0, 0, {1, 0, 0, 1});
    auto sprite = Sprite::Create(texel, {0, 0, 1, 1}, {0, 0}, 1);
    Material grey(Shader::Find("Sprites/Grayscale"));
    auto frame = drawn([&](DrawContext& ctx) {
        ctx.drawSprite(*sprite, Affine2D::trs({0, 0}, 0, {32, 48}), {1, 1, 1, 0.5f});
        ctx.drawSprite(*sprite, Affine2D::trs({32, 0}, 0, {32, 48}), Color::white(), &grey);
    });
    EXPECT_TRUE(near(frame->GetPixel(5, 5), {0.5f, 0, 0, 1}, 1.0f / 255));
    // Pure red becomes a grey of 0.3, red's share in the brightness, in all three channels.
    EXPECT_TRUE(near(frame->GetPixel(60, 40), {0.3f, 0.3f, 0.3f, 1}, 0.01f));
}

}  // namespace

namespace {

// Counts the pixels with more than half red, which is enough to find white on black. It compares
// how much is covered, not where.
int litPixels(const Texture2D& frame) {
    int lit = 0;
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            lit += frame.GetPixel(x, y).r > 0.5f ? 1 : 0;
        }
    }
    return lit;
}

}  // namespace

// A quarter turn leaves float rounding in the turned axes (cos 90 is not quite 0): the sprite
// must still be drawn whole, as a turned-over piece of a board is.
TEST(Rasterizer, QuarterTurnsDrawTheWholeSprite) {
    auto texture = std::make_shared<Texture2D>(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            texture->SetPixel(x, y, Color::white());
        }
    }
    auto sprite = Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 1);
    // A large square: the rounding then makes steps of far more than a million pixels.
    float size = 5;
    auto square = [&](float degrees) {
        return drawn([&](DrawContext& ctx) {
            ctx.drawSprite(*sprite, Affine2D::trs({32, 24}, degrees, {size, size}), Color::white());
        });
    };
    for (float side : {5.0f, 200.0f}) {
        // The lambda holds size by reference, so this must be set before square is called for the
        // new side.
        size = side;
        const int unturned = litPixels(*square(0));
        // Side 5 makes 4 x 5 = 20 pixels each way, so 400; its edges fall on whole pixels (22 to
        // 42, 14 to 34), half a pixel from the nearest centres, so tiny rounding cannot change the
        // count. Side 200 makes 800 pixels each way and fills the target.
        ASSERT_EQ(unturned, side < 10 ? 400 : kW * kH);
        // -90 and 450 are the same turns as 270 and 90, given from outside the range of 0 to 360.
        for (float degrees : {90.0f, 180.0f, 270.0f, -90.0f, 450.0f}) {
            EXPECT_EQ(litPixels(*square(degrees)), unturned)
                << degrees << " degrees, side " << side;
        }
    }
}
