// The menus' view of the player's songs: a scan taken between frames, its
// notices handed out once (not again on the next scan), and a song prepared
// on a worker with its progress and its result delivered once.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "platform/AudioFixtures.h"
#include "platform/TempFolder.h"
#include "state/OwnSong.h"
#include "state/OwnSongLibrary.h"

namespace {

namespace fs = std::filesystem;

void writeLibraryTone(const fs::path& path) {
    fs::create_directories(path.parent_path());
    ASSERT_TRUE(audio_fixtures::writeAudio(path.string(), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1,
                                           audio_fixtures::sine(22050, 1, 0.5, 440.0)));
}

// Frames of a menu: calls `step` until it holds, sleeping between (a generous cap that fails loudly).
bool libraryFrames(const std::function<bool()>& step) {
    for (int frame = 0; frame < 6000; ++frame) {
        if (step())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

} // namespace

TEST(OwnSongLibrary, AScanIsTakenBetweenFramesAndItsNoticesAreShownOnce) {
    TempFolder temp;
    const fs::path songs = temp.path() / "songs";
    writeLibraryTone(songs / "one.wav");
    temp.write("songs/junk.mp3", "no music here");
    OwnSongLibrary library(songs, {});
    EXPECT_EQ(library.folder(), songs);
    EXPECT_FALSE(library.scanned());
    library.rescan();
    bool changed = false;
    ASSERT_TRUE(libraryFrames([&] { return (changed = library.poll()) || library.scanned(); }));
    EXPECT_TRUE(changed);
    ASSERT_EQ(library.songs().size(), 1u);
    ASSERT_NE(library.find("one.wav"), nullptr);
    EXPECT_EQ(library.find("two.wav"), nullptr);
    const std::vector<std::string> notices = library.takeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("junk.mp3"), std::string::npos);
    EXPECT_TRUE(library.takeNotices().empty());

    // The same folder again: nothing changed, nothing new to say. A new song: the list changes.
    library.rescan();
    changed = false;
    ASSERT_TRUE(libraryFrames([&] {
        changed = library.poll() || changed;
        return !library.scanning();
    }));
    EXPECT_FALSE(changed);
    EXPECT_TRUE(library.takeNotices().empty());
    writeLibraryTone(songs / "two.wav");
    library.rescan();
    ASSERT_TRUE(libraryFrames([&] { return library.poll(); }));
    EXPECT_EQ(library.songs().size(), 2u);

    // "Regenerate charts" marks every song once: its next preparation only.
    EXPECT_FALSE(library.takeRegenerate("one.wav"));
    library.regenerateAll();
    EXPECT_TRUE(library.takeRegenerate("one.wav"));
    EXPECT_FALSE(library.takeRegenerate("one.wav"));
    EXPECT_TRUE(library.takeRegenerate("two.wav"));
}

TEST(OwnSongLibrary, APreparationReportsItsProgressAndDeliversItsResultOnce) {
    std::vector<float> heard;
    bool regenerated = false;
    OwnSongLibrary library(
        "unused",
        [&](const FolderSong& song, bool regenerate,
            const OwnSongLibrary::Progress& progress) -> platform::Result<std::shared_ptr<const OwnSong>> {
            regenerated = regenerate;
            progress(0.5f);
            if (song.key == "bad")
                return platform::Error{song.audio + ": no notes to chart"};
            auto ready = std::make_shared<OwnSong>();
            ready->title = song.description.title;
            return std::shared_ptr<const OwnSong>(ready);
        });
    FolderSong good;
    good.key = "good";
    good.description.title = "Good Song";
    library.prepare(good, true);
    EXPECT_TRUE(library.preparing());
    EXPECT_EQ(library.preparingKey(), "good");
    std::optional<platform::Result<std::shared_ptr<const OwnSong>>> done;
    ASSERT_TRUE(libraryFrames([&] { return (done = library.takePrepared()).has_value(); }));
    ASSERT_TRUE(*done);
    EXPECT_EQ((**done)->title, "Good Song");
    EXPECT_TRUE(regenerated);
    EXPECT_FLOAT_EQ(library.progress(), 1.0f);
    EXPECT_FALSE(library.preparing());
    EXPECT_FALSE(library.takePrepared()) << "delivered once";

    FolderSong bad;
    bad.key = "bad";
    bad.audio = "/music/bad.mp3";
    library.prepare(bad, false);
    ASSERT_TRUE(libraryFrames([&] { return (done = library.takePrepared()).has_value(); }));
    ASSERT_FALSE(*done);
    EXPECT_EQ(done->error(), "/music/bad.mp3: no notes to chart");
}
