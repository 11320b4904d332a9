/*
 * Checks the textures a VideoPlayer fills with its pictures. Without a target the player makes one
 * texture of the video's size and rewrites it in place; with a target, the decoder scales its
 * pictures to that texture's size. After running frames, the tests compare the texture's bytes
 * with currentFrame().
 */
#include <gtest/gtest.h>

#include <cstring>

#include "VideoTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/Harness.h"
#include "engine/video/VideoPlayer.h"

using namespace engine;
using engine::videotest::fixture;

namespace {

bool sameBytes(const Texture2D& texture, const VideoFrame& frame) {
    // The sizes are compared first, so memcmp runs only when both sides cover the same number of
    // pixels.
    return frame.width == texture.width() && frame.height == texture.height() &&
           std::memcmp(texture.data(), frame.rgba.data(), frame.rgba.size()) == 0;
}

class VideoTexture : public ::testing::Test {
  protected:
    engine::testing::Harness h;
};

TEST_F(VideoTexture, PlayerMakesATextureOfTheVideosSizeAndKeepsItOnTheCurrentPicture) {
    auto& player = GameObject::Create("screen").AddComponent<VideoPlayer>();
    player.OpenVideo(VideoPathKind::AbsolutePath, fixture("clip.mp4"));
    // The video's size is not known before the first frame, so there is no texture yet.
    EXPECT_FALSE(player.texture());
    h.step();
    auto texture = player.texture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 640);
    EXPECT_EQ(texture->height(), 360);
    EXPECT_TRUE(sameBytes(*texture, *player.currentFrame()));
    uint64_t version = texture->version();
    h.runFor(0.5f);
    EXPECT_GT(texture->version(), version) << "backends see the change";
    EXPECT_TRUE(sameBytes(*texture, *player.currentFrame()));
    EXPECT_EQ(player.texture(), texture) << "one texture for the whole video";

    // A sprite made from it draws the video.
    auto& shown = GameObject::Create("picture").AddComponent<SpriteRenderer>();
    shown.sprite = Sprite::Create(texture, Rect{0, 0, 640, 360});
    // The sprite shares the texture instead of copying it, so later pictures show without touching
    // the sprite.
    EXPECT_EQ(shown.sprite->texture(), texture);
}

TEST_F(VideoTexture, TargetTextureGetsPicturesAtItsOwnSize) {
    auto target = std::make_shared<Texture2D>(160, 90);
    auto& player = GameObject::Create("screen").AddComponent<VideoPlayer>();
    player.targetTexture(target);
    player.OpenVideo(VideoPathKind::AbsolutePath, fixture("clip.mp4"));
    h.runFor(0.3f);
    EXPECT_EQ(player.texture(), target);
    ASSERT_TRUE(player.currentFrame());
    EXPECT_EQ(player.currentFrame()->width, 160) << "the decoder scales to the target";
    EXPECT_TRUE(sameBytes(*target, *player.currentFrame()));
    // Byte 3 is the first pixel's alpha.
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(target->data())[3], 255);

    // Changing the target mid-play: the new texture is filled at once and then kept current.
    auto bigger = std::make_shared<Texture2D>(320, 180);
    player.targetTexture(bigger);
    // Read before another frame runs, so the fill must happen inside targetTexture(). Only the
    // alpha is checked, because the picture at hand was decoded for the 160 wide target and cannot
    // match byte for byte.
    EXPECT_NE(reinterpret_cast<const uint8_t*>(bigger->data())[3], 0);
    h.runFor(0.5f);
    EXPECT_TRUE(sameBytes(*bigger, *player.currentFrame()));
}

}  // namespace
