#include "app/state_report.h"

#include <nlohmann/json.hpp>

namespace trivia {

using Json = nlohmann::ordered_json;

namespace {
Json storeValue(engine::StoreFiles& files, const std::string& name)
{
    const auto contents = files.read(name);
    if (!contents) return nullptr;
    const auto values = engine::decodeStore(*contents);
    if (!values) return nullptr;
    const auto it = values->find(name);
    return it == values->end() ? Json(nullptr) : Json(it->second);
}
}  // namespace

std::string stateReport(const Game& game, const Observations& seen, engine::StoreFiles& files)
{
    const auto& engine = game.eng;
    const auto& state = game.state;
    Json json;
    json["t"] = engine.clock.now();
    const auto current = engine.screens.current();
    json["screen"] = current ? Json(*current) : Json(nullptr);
    json["loaded"] = engine.screens.loaded();
    json["level"] = state.level ? Json(*state.level) : Json(nullptr);
    json["numberCorrect"] = state.numberCorrect;
    json["isCorrect"] = state.isCorrect;
    json["Hints"] = state.Hints;
    json["Skips"] = state.Skips;
    json["Removes"] = state.Removes;
    Json stores;
    for (const char* name : {"skips", "removes", "hints"}) stores[name] = storeValue(files, name);
    json["stores"] = stores;
    json["saves"] = seen.saves;
    json["ads"] = {{"provider", seen.adProvider}, {"appId", seen.adAppId}, {"interstitials", seen.interstitials}};
    json["links"] = seen.links;
    Json sounds = Json::array();
    for (const auto& play : seen.sounds) sounds.push_back({{"t", play.t}, {"name", play.name}, {"channel", play.channel}});
    json["sounds"] = sounds;
    json["console"] = seen.console;
    json["immersive"] = seen.immersive;
    json["statusBarHidden"] = seen.statusBarHidden;
    return json.dump();
}

}  // namespace trivia
