/*
 * Runs the driver as a separate process and judges it by its exit status, its two output streams
 * and the folders it leaves. Most tests use runDriver, which feeds a whole script from a file and
 * waits for the end. The signal test forks by itself, because it needs the driver alive and
 * waiting on an open pipe. A finished script gives status 0, a bad line or option 2.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>

#include <nlohmann/json.hpp>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// `status` is the exit code, or -1 if the shell running the driver did not exit normally.
struct Result {
    int status;
    std::string out, err;
};

// Runs the driver binary with a script on standard input.
Result runDriver(const std::string& script, const std::string& arguments = "")
{
    std::random_device device;
    const std::string base = "/tmp/trivia-driver-test-" + std::to_string(device());
    // The temporary stream closes at the end of this statement, so the script is complete before
    // the shell opens it.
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
    // The comment and the blank line print nothing, so the first line of output belongs to the
    // first `state`, at time 0.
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
        {"open nosuchscreen\n", "line 1: no screen is named \"nosuchscreen\"", 0},
        {"state\nset level 999999999999\n", "line 2: level out of range", 1},
        {"set Hints -2147483649\n", "line 1: Hints out of range", 0},
        {"tap-at inf 5\n", "line 1: x out of range", 0},
        {"press-at 5 -1e300\n", "line 1: y out of range", 0},
        {"tap-at nan 5\n", "line 1: bad x", 0},
        {"open ques1 99999999999999999999\n", "line 1: fade out of range", 0},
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
    // The scripts here are empty, so status 2 can only come from the options.
    EXPECT_EQ(runDriver("", "--screen 0x5").status, 2);
    EXPECT_EQ(runDriver("", "--screen 99999999999x5").status, 2);
    EXPECT_EQ(runDriver("", "--seed -1").status, 2);
    // The shell turns '' into an empty argument, so the option is present but its value is empty.
    const auto noFolder = runDriver("state\n", "--data ''");
    EXPECT_EQ(noFolder.status, 2);
    EXPECT_NE(noFolder.err.find("--data needs a folder"), std::string::npos) << noFolder.err;
    EXPECT_EQ(runDriver("", "--bogus").status, 2);
}

TEST(Driver, MessagesCutLongWordsAndHideControlCharacters)
{
    // The word is four bytes of escape sequence plus ten million letters, hence the 10000004 in
    // the message. The escape character must come out as "?".
    const auto result = runDriver("tap \x1b[2J" + std::string(10'000'000, 'x') + "\n");
    EXPECT_EQ(result.status, 2);
    EXPECT_LT(result.err.size(), 200u) << result.err.substr(0, 200);
    EXPECT_NE(result.err.find("\"?[2Jxxx"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("... (10000004 bytes)\""), std::string::npos) << result.err;
}

// Ended by a signal while waiting for its next line, the driver removes its
// temporary data folder (under TMPDIR) and exits with 128 + the signal.
TEST(Driver, SigtermAndSigintRemoveTheTemporaryDataFolder)
{
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        const fs::path tmp = fs::temp_directory_path() / ("trivia-driver-tmp-" + std::to_string(std::random_device{}()));
        fs::create_directories(tmp);
        // The driver reads from `input[0]` and writes to `output[1]`; the test keeps the opposite
        // ends.
        int input[2], output[2];
        ASSERT_EQ(pipe(input), 0);
        ASSERT_EQ(pipe(output), 0);
        const pid_t pid = fork();
        if (pid == 0) {
            dup2(input[0], 0);
            dup2(output[1], 1);
            // If the child kept this write end, its own standard input could never reach its end.
            close(input[1]);
            close(output[0]);
            // Set after the fork, so the test process keeps its own TMPDIR.
            setenv("TMPDIR", tmp.c_str(), 1);
            execl(TRIVIA_SIM_PATH, TRIVIA_SIM_PATH, static_cast<char*>(nullptr));
            _exit(127);
        }
        // With the test's copy of the write end closed, a driver that dies early makes the read
        // below return 0 and fail, not hang.
        close(input[0]);
        close(output[1]);
        // `input[1]` stays open until the driver has ended. Closing it sooner would end the
        // script, and the driver could exit without the signal.
        ASSERT_EQ(write(input[1], "state\n", 6), 6);
        char c = 0;  // the first byte of the state line: start-up is over and the folder exists
        ASSERT_EQ(read(output[0], &c, 1), 1);
        EXPECT_FALSE(fs::is_empty(tmp));
        kill(pid, signal);
        int status = 0;
        waitpid(pid, &status, 0);
        close(input[1]);
        close(output[0]);
        // The driver has to exit by itself, not be killed by the signal: 143 for SIGTERM (15), 130
        // for SIGINT (2).
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + signal) << status;
        EXPECT_TRUE(fs::is_empty(tmp));
        fs::remove_all(tmp);
    }
}

}  // namespace
