// The launch benchmark: the real start-up on the SDL backend up to the
// title's first presented frame.
//
//   trivia-launch-bench                 prints first-frame-ms N and exits
//   trivia-launch-bench --idle S        then stays S seconds on the title and
//                                       prints idle-cpu-percent X
//   trivia-launch-bench --idle S --question N
//                                       idles on question screen N instead
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "app/desktop_game.h"

namespace {

int usage()
{
    std::fprintf(stderr, "usage: trivia-launch-bench [--idle SECONDS [--question N]]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    double idleSeconds = 0;
    int question = 0;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--idle") == 0 && hasValue) {
            idleSeconds = std::atof(argv[++i]);
            if (idleSeconds <= 0) return usage();
        } else if (std::strcmp(argv[i], "--question") == 0 && hasValue) {
            question = std::atoi(argv[++i]);
            if (question < 1 || question > 50) return usage();
        } else {
            return usage();
        }
    }
    if (question != 0 && idleSeconds <= 0) return usage();

    std::unique_ptr<trivia::Game> game;
    const engine::sdl::GameHooks hooks = trivia::desktopHooks(game);

    engine::sdl::RunOptions options;
    options.exitAfterFirstFrame = idleSeconds <= 0;
    options.idleSeconds = idleSeconds;
    if (question != 0)
        options.afterStartUp = [question](engine::Engine& engine) {
            engine.screens.open("ques" + std::to_string(question));
        };
    options.report = [idleSeconds](double firstFrameMs, double idleCpuPercent) {
        std::printf("first-frame-ms %.1f\n", firstFrameMs);
        if (idleSeconds > 0) std::printf("idle-cpu-percent %.2f\n", idleCpuPercent);
        std::fflush(stdout);
    };
    return engine::sdl::runGame(hooks, options);
}
