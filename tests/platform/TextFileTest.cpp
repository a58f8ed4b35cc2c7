/*
 * Reads real files through the text reader and checks both outcomes: the exact text on success,
 * and on failure an error that holds the path and the reason. The reading tests each work in a
 * TempFolder of their own, so what they create goes away with the test. Where a second argument is
 * passed, it is the largest size accepted, in bytes. The last test turns to the engine and the
 * folder its data paths are joined to.
 */
#include "platform/files/TextFile.h"
#include "platform/TempFolder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineConfig.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <unistd.h>

using platform::readTextFile;

TEST(TextFile, ReadsWholeFile) {
    TempFolder dir;
    const std::string text(200 * 1024, 'x'); // larger than one read buffer
    const auto path = dir.write("a.txt", text + "\n");
    const auto result = readTextFile(path);
    ASSERT_TRUE(result.ok()) << result.error();
    EXPECT_EQ(*result, text + "\n");
}

TEST(TextFile, EmptyFileIsEmptyText) {
    TempFolder dir;
    const auto result = readTextFile(dir.write("empty.json", ""));
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(*result, "");
}

TEST(TextFile, FailuresNameThePathAndTheReason) {
    TempFolder dir;
    const std::string missing = (dir.path() / "nope.json").string();
    // One byte over the limit of 100 used below; exact.json sits right on it and must still be
    // read, so the limit is inclusive.
    const std::string big = dir.write("big.json", std::string(101, 'a'));
    const std::string exact = dir.write("exact.json", std::string(100, 'a'));
    const std::string loop = (dir.path() / "loop.json").string();
    // The link points to itself, so it exists but cannot be followed to a file. That must be told
    // apart from a missing file.
    std::filesystem::create_symlink(loop, loop);

    struct Case {
        std::string path;
        std::string reason;
    };
    const Case cases[] = {
        {missing, "file missing"},
        {dir.path().string(), "unreadable (it is a folder)"},
        {big, "too large"},
        {loop, "unreadable"},
    };
    for (const Case& c : cases) {
        const auto result = readTextFile(c.path, 100);
        ASSERT_FALSE(result.ok()) << c.path;
        EXPECT_NE(result.error().find(c.path), std::string::npos) << result.error();
        EXPECT_NE(result.error().find(c.reason), std::string::npos) << result.error();
    }
    EXPECT_TRUE(readTextFile(exact, 100).ok());
}

TEST(TextFile, UnreadableFileIsReported) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads files without read permission";
    TempFolder dir;
    const auto path = dir.write("locked.json", "{}");
    // The folder can still be cleaned up: deleting a file needs write permission on its folder,
    // not on the file.
    std::filesystem::permissions(path, std::filesystem::perms::none);
    const auto result = readTextFile(path);
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.error().find("unreadable"), std::string::npos) << result.error();
}

// A device without end or a FIFO without a writer would hang a plain read.
TEST(TextFile, OnlyRegularFilesAreReadAndAFifoNeverBlocks) {
    TempFolder dir;
    const std::string fifo = (dir.path() / "chart.fifo").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {std::string("/dev/zero"), fifo}) {
        const auto result = readTextFile(path, 1000);
        ASSERT_FALSE(result.ok()) << path;
        EXPECT_EQ(result.error(), path + ": unreadable (not a regular file)");
        // The check takes no size limit, yet must word the refusal exactly as the reader does.
        EXPECT_EQ(platform::checkReadableFile(path).error(), result.error());
    }
}

TEST(DataFolder, EachEngineHasItsOwnDefaultingToTheBuilds) {
    const platform::Engine built;
    const platform::Engine elsewhere("/tmp/elsewhere");
    EXPECT_EQ(built.dataFolder(), SINGOFF_DATA_DIR);
    EXPECT_EQ(elsewhere.dataFolder(), "/tmp/elsewhere");
    EXPECT_EQ(elsewhere.dataPath("Data/x-easy.json"), "/tmp/elsewhere/Data/x-easy.json");
    EXPECT_EQ(platform::EngineConfig{}.dataFolder, SINGOFF_DATA_DIR);
}
