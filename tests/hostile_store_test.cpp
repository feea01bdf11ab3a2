// Store folders that someone tampered with or filled with odd things: a
// FIFO or a link where a file goes, a huge or unreadable store, two copies
// of the game saving into one folder. No file may hang the game, be written
// through a link, be read whole when huge, or be replaced without a word.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

#include "engine/store.h"
#include "game/saved_counters.h"
#include "tests/sim_fixture.h"

namespace {

namespace fs = std::filesystem;
using testing_support::SimGame;

struct Folder {
    fs::path path = fs::temp_directory_path() / ("trivia-hostile-" + std::to_string(std::random_device{}()));
    Folder() { fs::create_directories(path / "data"); }
    ~Folder() { fs::remove_all(path); }
    fs::path data() const { return path / "data"; }
};

std::string fileContents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

bool hasLine(const nlohmann::json& console, const std::string& line)
{
    for (const auto& l : console)
        if (l == line) return true;
    return false;
}

const std::string victimText = "someone else's file\n";
const std::string keptAside = "the store \"hints\" could not be read; it was kept as \"hints.store.unreadable-1\"";

// Each case plants something in the data folder, then the game starts and
// spends a hint. The hint is always saved as a whole store, and a file
// outside the folder is never touched.
TEST(HostileStoreFolder, NothingPlantedInTheFolderHangsTricksOrSilentlyReplacesAStore)
{
    const struct {
        const char* what;
        std::function<void(const Folder&)> plant;
        bool setAside;                    // hints.store was there but unreadable
        fs::file_type asideType = fs::file_type::none;
    } cases[] = {
        {"a FIFO where the temporary file goes",
         [](const Folder& f) { ASSERT_EQ(mkfifo((f.data() / "hints.store.tmp").c_str(), 0644), 0); }, false},
        {"a link where the temporary file goes",
         [](const Folder& f) { fs::create_symlink("../victim.txt", f.data() / "hints.store.tmp"); }, false},
        {"a FIFO in place of the store",
         [](const Folder& f) { ASSERT_EQ(mkfifo((f.data() / "hints.store").c_str(), 0644), 0); }, true,
         fs::file_type::fifo},
        {"a link in place of the store (pointing at a valid store)",
         [](const Folder& f) {
             std::ofstream(f.path / "victim.txt", std::ios::trunc) << trivia::counterFormat().encode({{"hints", 7}});
             fs::create_symlink("../victim.txt", f.data() / "hints.store");
         },
         true, fs::file_type::symlink},
        {"a folder in place of the store", [](const Folder& f) { fs::create_directory(f.data() / "hints.store"); },
         true, fs::file_type::directory},
        {"a 2 GB store (sparse)",
         [](const Folder& f) {
             std::ofstream(f.data() / "hints.store") << trivia::counterFormat().encode({{"hints", 7}});
             fs::resize_file(f.data() / "hints.store", 2ULL << 30);
         },
         true, fs::file_type::regular},
        {"a store of junk", [](const Folder& f) { std::ofstream(f.data() / "hints.store") << "\x01junk"; }, true,
         fs::file_type::regular},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Folder folder;
        std::ofstream(folder.path / "victim.txt", std::ios::trunc) << victimText;
        c.plant(folder);
        const std::string victimBefore = fileContents(folder.path / "victim.txt");
        {
            trivia::sim::Options options;
            options.dataFolder = folder.data();
            SimGame game(options);
            game.run("tap start; wait 200; tap hint");
            const auto state = game.state();
            EXPECT_EQ(state["Hints"], 49);
            EXPECT_EQ(state["stores"]["hints"], 49);
            EXPECT_EQ(hasLine(state["console"], keptAside), c.setAside) << state["console"].dump();
        }
        EXPECT_EQ(fileContents(folder.path / "victim.txt"), victimBefore);
        EXPECT_EQ(fs::symlink_status(folder.data() / "hints.store").type(), fs::file_type::regular);
        if (c.setAside) {
            EXPECT_EQ(fs::symlink_status(folder.data() / "hints.store.unreadable-1").type(), c.asideType);
        }
    }
}

TEST(HostileStoreFolder, ARecordThatCanBeNeitherReadNorMovedIsNeverOverwritten)
{
    // A read-only folder: the FIFO cannot be read, nor renamed away.
    if (geteuid() == 0) GTEST_SKIP() << "root may rename in a read-only folder";
    const Folder folder;
    ASSERT_EQ(mkfifo((folder.data() / "hints.store").c_str(), 0644), 0);
    fs::permissions(folder.data(), fs::perms::owner_read | fs::perms::owner_exec);
    {
        trivia::sim::Options options;
        options.dataFolder = folder.data();
        SimGame game(options);
        EXPECT_TRUE(hasLine(game.state()["console"],
                            "the store \"hints\" could not be read nor set aside; it is left as it is and not saved"));
        EXPECT_EQ(game.state()["Hints"], 50);
    }
    fs::permissions(folder.data(), fs::perms::owner_all);
    EXPECT_EQ(fs::symlink_status(folder.data() / "hints.store").type(), fs::file_type::fifo);
}

TEST(HostileStoreFolder, AnUnreadableStoreIsSetAsideBeforeItIsSeeded)
{
    // Mode 000: the owner cannot read it (root can, and then it simply loads).
    const Folder folder;
    std::ofstream(folder.data() / "hints.store") << trivia::counterFormat().encode({{"hints", 7}});
    fs::permissions(folder.data() / "hints.store", fs::perms::none);
    trivia::sim::Options options;
    options.dataFolder = folder.data();
    SimGame game(options);
    const auto state = game.state();
    if (geteuid() == 0) {
        EXPECT_EQ(state["stores"]["hints"], 7);
        return;
    }
    EXPECT_TRUE(hasLine(state["console"], keptAside));
    EXPECT_EQ(state["stores"]["hints"], 50);
    EXPECT_TRUE(fs::exists(fs::symlink_status(folder.data() / "hints.store.unreadable-1")));
}

TEST(HostileStoreFolder, TwoCopiesSavingAtOnceNeverLeaveAStoreEmptyOrTorn)
{
    const Folder folder;
    engine::DirectoryStoreFiles first(folder.data()), second(folder.data()), reader(folder.data());
    ASSERT_TRUE(first.write("hints", trivia::counterFormat().encode({{"hints", 50}})));
    std::atomic<bool> done{false};
    std::atomic<int> brokenReads{0}, reads{0};
    std::thread watcher([&] {
        while (!done) {
            const auto contents = reader.read("hints");
            if (!contents || !trivia::counterFormat().decode(*contents)) ++brokenReads;
            ++reads;
        }
    });
    auto saves = [](engine::DirectoryStoreFiles& files, std::int64_t base) {
        for (int i = 0; i < 300; ++i) EXPECT_TRUE(files.write("hints", trivia::counterFormat().encode({{"hints", base + i}})));
    };
    std::thread a(saves, std::ref(first), 1000), b(saves, std::ref(second), 2000);
    a.join();
    b.join();
    done = true;
    watcher.join();
    EXPECT_EQ(brokenReads, 0) << "of " << reads << " reads";
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.data())) ++entries;
    EXPECT_EQ(entries, 1) << "no temporary file is left behind";
}

}  // namespace
