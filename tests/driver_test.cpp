#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>

#include <nlohmann/json.hpp>
#include <sys/wait.h>

namespace {

struct Result {
    int status;
    std::string out, err;
};

// Runs the driver binary with a script on standard input.
Result runDriver(const std::string& script, const std::string& arguments = "")
{
    std::random_device device;
    const std::string base = "/tmp/trivia-driver-test-" + std::to_string(device());
    std::ofstream(base + ".in") << script;
    const std::string command = std::string(TRIVIA_SIM_PATH) + " " + arguments + " < " + base + ".in > " + base +
                                ".out 2> " + base + ".err";
    const int raw = std::system(command.c_str());
    auto slurp = [](const std::string& file) {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    Result result{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(base + ".out"), slurp(base + ".err")};
    for (const char* ext : {".in", ".out", ".err"}) std::remove((base + ext).c_str());
    return result;
}

TEST(Driver, RunsAScriptAndPrintsStateAsOneJsonLine)
{
    const auto result = runDriver("# a comment\n\nstate\nwait 250\nstate\n");
    ASSERT_EQ(result.status, 0) << result.err;
    std::istringstream lines(result.out);
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_EQ(nlohmann::json::parse(first)["t"], 0);
    EXPECT_EQ(nlohmann::json::parse(second)["t"], 250);
    EXPECT_EQ(nlohmann::json::parse(second)["screen"], "start");
}

TEST(Driver, ABadLineStopsWithStatusTwoNamingTheLine)
{
    const struct {
        const char* script;
        const char* message;
        long linesPrinted;
    } cases[] = {
        {"state\nfly away\nstate\n", "line 2", 1},
        {"wait soon\n", "line 1", 0},
        {"\n\ntap nothing-by-this-name\n", "line 3", 0},
        {"set level\n", "line 1", 0},
        {"set colour 3\n", "line 1", 0},
        {"press-at 1\n", "line 1", 0},
        {"wait -5\n", "line 1", 0},
    };
    for (const auto& c : cases) {
        const auto result = runDriver(c.script);
        EXPECT_EQ(result.status, 2) << c.script;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << c.script << " -> " << result.err;
        EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), c.linesPrinted) << c.script;
    }
}

TEST(Driver, OptionsSetScreenPlatformSeedAndDataFolder)
{
    const std::string folder = "/tmp/trivia-driver-data-" + std::to_string(std::random_device{}());
    auto result = runDriver("state\n", "--screen 768x1024 --platform iPhone\\ OS --platform-version 7.0 --data " + folder);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(nlohmann::json::parse(result.out)["immersive"], 0);
    // The stores stay in the given folder, so a second run loads instead of seeding.
    result = runDriver("state\n", "--data " + folder);
    EXPECT_EQ(nlohmann::json::parse(result.out)["saves"], nlohmann::json::array());
    std::system(("rm -rf " + folder).c_str());
    EXPECT_EQ(runDriver("", "--screen 0x5").status, 2);
    EXPECT_EQ(runDriver("", "--bogus").status, 2);
}

}  // namespace
