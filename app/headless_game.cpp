#include "app/headless_game.h"

#include "app/config.h"
#include "app/startup.h"

namespace trivia {

namespace {
std::unique_ptr<engine::FontMetrics> orEstimate(std::unique_ptr<engine::FontMetrics> metrics)
{
    return metrics ? std::move(metrics) : std::make_unique<engine::headless::EstimateFontMetrics>();
}
}  // namespace

HeadlessGame::HeadlessGame(HeadlessSetup setup)
    : system(setup.screen, setup.platform, setup.platformVersion), metrics(orEstimate(std::move(setup.metrics))),
      files(setup.files ? *setup.files : memoryFiles), saves(files),
      engine(engine::Services{audio, saves, ads, system, console, *metrics},
             setup.area.value_or(contentAreaFor(setup.screen.width, setup.screen.height)), setup.seed)
{
    audio.setClock(&engine.clock);
    game = startUp(engine);
}

HeadlessGame::~HeadlessGame() { game.reset(); }

}  // namespace trivia
