/*
 * Tests the media types without real media: image bytes are built by helpers, and the video is a
 * text file whose length is set by hand. Image sizes are read from the header and decide whether a
 * texture loads, while the video player is moved on by Engine::Tick and reports through notices
 * that the test gathers in one list, so their order is checked as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/FileUtil.h"
#include "engine/Log.h"
#include "engine/RawImage.h"
#include "engine/RenderTexture.h"
#include "engine/Texture2D.h"
#include "engine/VideoPlayer.h"
#include "support/ImageBytes.h"
#include "support/TempDataFolder.h"

using engine::Texture2D;
using testsupport::JpegBytes;
using testsupport::PngBytes;

namespace {
// A view without a copy: the string has to outlive the span.
std::span<const uint8_t> Bytes(const std::string& s) { return {reinterpret_cast<const uint8_t*>(s.data()), s.size()}; }
}  // namespace

TEST(Media, ImageSizeComesFromThePngOrJpegHeader) {
    std::string png = PngBytes(320, 50);
    // In a PNG the width fills bytes 16 to 19 and the height 20 to 23, so 20 bytes stop right
    // before the height.
    std::string truncatedPng = png.substr(0, 20);
    std::string wrongChunk = png;
    // Byte 12 is the first letter of the IHDR chunk type.
    wrongChunk[12] = 'X';
    struct Row {
        const char* name;
        std::string bytes;
        std::optional<Texture2D::Size> size;
    } rows[] = {
        {"png", png, Texture2D::Size{320, 50}},
        {"jpeg baseline", JpegBytes(1080, 1920), Texture2D::Size{1080, 1920}},
        {"jpeg progressive", JpegBytes(64, 48, 0xC2), Texture2D::Size{64, 48}},
        {"jpeg huffman table is no frame", JpegBytes(64, 48, 0xC4), std::nullopt},
        {"png cut short", truncatedPng, std::nullopt},
        {"png without IHDR first", wrongChunk, std::nullopt},
        {"zero width", PngBytes(0, 10), std::nullopt},
        {"absurd size", PngBytes(70000, 10), std::nullopt},
        {"text", "not a picture at all", std::nullopt},
        {"empty", "", std::nullopt},
        {"jpeg start only", std::string("\xFF\xD8", 2), std::nullopt},
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Texture2D::ReadImageSize(Bytes(row.bytes)), row.size);
        // Starting at 2 by 2 shows that a failed LoadImage keeps the old size.
        Texture2D texture(2, 2);
        EXPECT_EQ(texture.LoadImage(row.bytes), row.size.has_value());
        EXPECT_EQ(texture.Width(), row.size ? row.size->width : 2);
        EXPECT_EQ(texture.Height(), row.size ? row.size->height : 2);
    }
}

TEST(Media, TextureFromFileIsNamedAfterItAndSizedByItsHeader) {
    TempDataFolder dir;
    engine::FileUtil::WriteAllText(dir.File("adinhouse/icon.png"), PngBytes(128, 96));
    engine::FileUtil::WriteAllText(dir.File("adinhouse/broken.png"), "garbage");
    auto icon = Texture2D::FromFile(dir.File("adinhouse/icon.png"));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->Name(), "icon.png");
    EXPECT_EQ(icon->Width(), 128);
    EXPECT_EQ(icon->Height(), 96);
    engine::Log::Clear();
    // An unreadable image still gives a texture, 2 by 2, and a log line; the missing file below
    // gives null.
    auto broken = Texture2D::FromFile(dir.File("adinhouse/broken.png"));
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->Width(), 2);
    EXPECT_EQ(engine::Log::Count("broken.png is neither a PNG nor a JPEG"), 1u);
    EXPECT_FALSE(Texture2D::FromFile(dir.File("adinhouse/missing.png")));
}

TEST(Media, VideoPlayerRunsOnRealTimeAndRaisesItsNotices) {
    TempDataFolder dir;
    engine::Engine eng;
    engine::FileUtil::WriteAllText(dir.File("clip.mp4"), "video bytes");
    auto* player = eng.CreateObject("Video")->AddComponent<engine::VideoPlayer>();
    std::vector<std::string> notices;
    player->Started().Add([&](engine::VideoPlayer&) { notices.push_back("started"); });
    player->Paused().Add([&](engine::VideoPlayer&) { notices.push_back("paused"); });
    player->LoopPointReached().Add([&](engine::VideoPlayer&) { notices.push_back("end"); });
    player->ErrorReceived().Add([&](engine::VideoPlayer&, const std::string& why) { notices.push_back("error " + why); });

    // Play without a usable video raises an error notice, first for the unset url and then for the
    // missing file, and does not start.
    player->Play();  // nothing set yet
    player->SetUrl(dir.File("missing.mp4"));
    player->Play();
    EXPECT_FALSE(player->IsPlaying());

    auto target = std::make_shared<engine::RenderTexture>(1920, 1080);
    player->SetTargetTexture(target);
    player->SetUrl(dir.File("clip.mp4"));
    player->SetLength(3);
    eng.SetTimeScale(0);  // a paused game: the video still plays
    player->Play();
    eng.Tick(1);
    eng.Tick(1);
    EXPECT_DOUBLE_EQ(player->Time(), 2);
    player->Pause();
    eng.Tick(1);
    EXPECT_DOUBLE_EQ(player->Time(), 2);
    player->Play();
    // 2 + 1.5 passes the length of 3, so playback ends, raises the end notice and stops. The
    // second that passed after Pause did not count.
    eng.Tick(1.5);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(notices, (std::vector<std::string>{"error no video set", "error video file not found", "started", "paused",
                                                 "started", "end"}));
    EXPECT_EQ(player->TargetTexture()->Width(), 1920);
    EXPECT_TRUE(target->IsCreated());
    target->Release();
    EXPECT_FALSE(target->IsCreated());

    // Looping: each lap raises the end notice and playback goes on.
    notices.clear();
    player->SetLooping(true);
    player->Play();
    // Play after the end starts again from 0: two ticks of 2 make 4, one lap of 3 with 1 left
    // over, hence a single end notice and a time of 1.
    eng.Tick(2);
    eng.Tick(2);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_DOUBLE_EQ(player->Time(), 1);
    EXPECT_EQ(notices, (std::vector<std::string>{"started", "end"}));
}

TEST(Media, RawImageShowsTheTextureItIsGiven) {
    engine::Engine eng;
    auto* picture = eng.CreateObject("Picture")->AddComponent<engine::RawImage>();
    // No texture until one is set.
    EXPECT_FALSE(picture->GetTexture());
    auto texture = std::make_shared<Texture2D>(2, 2);
    texture->SetName("banner.jpg");
    picture->SetTexture(texture);
    EXPECT_EQ(picture->GetTexture()->Name(), "banner.jpg");
}
