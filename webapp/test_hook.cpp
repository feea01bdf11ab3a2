// What the page's test hook (window.trivia, test_hook.js) reads: the state
// report the headless driver prints for "state", the drawn objects with
// their centres in content units, and where the content lies in the
// canvas. Each call returns JSON that stays valid until the next call.
// Like the driver's "open", it can also open a screen, so that a test
// reaches the last question without playing the forty-nine before it.
#include <cstdlib>
#include <string>

#include <emscripten/emscripten.h>
#include <nlohmann/json.hpp>

#include "tools/sim/state_report.h"
#include "engine/web/web_game.h"
#include "webapp/running_game.h"

namespace {

using Json = nlohmann::ordered_json;

const char* hand(std::string text)
{
    static std::string kept;
    kept = std::move(text);
    return kept.c_str();
}

trivia::Observations observations(const engine::web::Backend& backend)
{
    trivia::Observations seen;
    seen.adProvider = backend.ads.provider();
    seen.adAppId = backend.ads.appId();
    seen.interstitials = backend.ads.interstitials();
    seen.links = backend.system.links();
    for (const auto& play : backend.audio.plays()) seen.sounds.push_back({play.t, play.name, play.channel});
    seen.console = backend.console.lines();
    seen.saves = backend.storeFiles.saves();
    seen.immersive = backend.system.immersiveRequests();
    seen.statusBarHidden = backend.system.statusBarHidden();
    return seen;
}

}  // namespace

extern "C" {

// The state report, or "null" while the game loads.
EMSCRIPTEN_KEEPALIVE const char* trivia_state()
{
    const auto* game = trivia::web::runningGame();
    auto* backend = engine::web::runningBackend();
    if (!game || !backend) return "null";
    return hand(trivia::stateReport(*game, observations(*backend), backend->storeFiles));
}

// Every drawn object back to front, or "null" while the game loads.
EMSCRIPTEN_KEEPALIVE const char* trivia_dump()
{
    auto* engine = engine::web::runningEngine();
    if (!engine) return "null";
    Json json = trivia::drawnObjects(*engine);
    json["changing"] = engine->screens.changing();
    return hand(json.dump());
}

// Asks the screen manager to open a screen (an unknown one is ignored).
// `id` is a copy on the heap made by the page's script; it is freed here.
EMSCRIPTEN_KEEPALIVE void trivia_open(char* id, int fadeMs)
{
    if (auto* engine = engine::web::runningEngine()) engine->screens.open(id, fadeMs < 0 ? 0 : fadeMs);
    std::free(id);
}

// The letterbox: canvas pixels per content unit and the content's corner.
EMSCRIPTEN_KEEPALIVE const char* trivia_view()
{
    const auto box = engine::web::currentView();
    Json json;
    json["scale"] = box.scale;
    json["offsetX"] = box.offsetX;
    json["offsetY"] = box.offsetY;
    return hand(json.dump());
}

}
