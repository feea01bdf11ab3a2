#include "tools/sim/state_report.h"
#include "game/saved_counters.h"

#include "engine/draw_list.h"

#include <nlohmann/json.hpp>

namespace trivia {

using Json = nlohmann::ordered_json;

namespace {
Json storeValue(engine::StoreFiles& files, const std::string& name)
{
    const auto contents = files.read(name);
    if (!contents) return nullptr;
    const auto values = trivia::counterFormat().decode(*contents);
    if (!values) return nullptr;
    const auto it = values->find(name);
    return it == values->end() ? Json(nullptr) : Json(it->second);
}
const char* kindName(engine::Kind kind)
{
    switch (kind) {
    case engine::Kind::Image: return "image";
    case engine::Kind::Text: return "text";
    case engine::Kind::Rect: return "rect";
    case engine::Kind::Button: return "button";
    case engine::Kind::Group: return "group";
    }
    return "?";
}

const char* layerName(engine::Layer layer)
{
    switch (layer) {
    case engine::Layer::Screen: return "screen";
    case engine::Layer::Panel: return "panel";
    case engine::Layer::System: return "system";
    }
    return "?";
}
}  // namespace

Json drawnObjects(const engine::Engine& engine)
{
    Json objects = Json::array();
    const engine::DrawList list(engine.stage);
    for (const engine::DrawItem& item : list.items()) {
        Json o;
        o["name"] = item.name;
        o["kind"] = kindName(item.kind);
        if (item.isPicture()) o["file"] = item.file;
        if (item.kind == engine::Kind::Text) {
            o["text"] = item.text;
            o["font"] = item.font;
            o["size"] = item.fontSize;
        }
        o["x"] = item.x;
        o["y"] = item.y;
        o["width"] = item.width;
        o["height"] = item.height;
        o["alpha"] = item.alpha;
        o["tint"] = nullptr;
        if (item.tint) o["tint"] = Json::array({item.tint->r, item.tint->g, item.tint->b});
        if (item.kind == engine::Kind::Button) o["enabled"] = item.enabled;
        o["layer"] = layerName(item.layer);
        if (item.role != engine::Role::None) {
            o["role"] = engine::roleName(item.role);
            o["accessName"] = item.accessName;
        }
        objects.push_back(std::move(o));
    }
    Json json;
    json["t"] = engine.clock.now();
    json["objects"] = std::move(objects);
    return json;
}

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
