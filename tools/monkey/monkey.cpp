#include "tools/monkey/monkey.h"
#include "game/saved_counters.h"

#include <cstdio>
#include <sstream>
#include <ostream>
#include <vector>

#include "content/question_catalogue.h"
#include "screens/reward_dialog.h"
#include "app/screen_registry.h"

namespace trivia::monkey {

namespace {
constexpr std::size_t keptEvents = 200;

std::string point(double x, double y)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.2f %.2f", x, y);
    return text;
}

std::optional<std::int64_t> storedValue(const std::string* contents, const std::string& key)
{
    if (!contents) return std::nullopt;
    const auto values = trivia::counterFormat().decode(*contents);
    if (!values || !values->count(key)) return std::nullopt;
    return values->at(key);
}
}  // namespace

Monkey::Monkey(std::uint64_t seed, std::ostream& log) : m_seed(seed), m_log(log), m_random(seed ^ 0x6d6f6e6b6579ull)
{
    sim::Options options;
    options.seed = seed;
    options.realFonts = false;  // layout sizes don't matter here, speed does
    m_sim = std::make_unique<sim::Simulator>(options);
    m_lastScreen = m_sim->engine().screens.current();
}

std::vector<std::string> Monkey::nextGesture()
{
    auto& engine = m_sim->engine();
    auto& game = m_sim->game();
    // Buttons that would take a touch now, and their centres.
    std::vector<std::pair<std::string, std::pair<double, double>>> buttons;
    engine.stage.forEachDrawn([&](const engine::DisplayObject& object, double alpha, engine::Layer) {
        if (object.kind() != engine::Kind::Button || alpha <= 0) return;
        if (!static_cast<const engine::Button&>(object).isEnabled()) return;
        buttons.push_back({object.name(), {object.x(), object.y()}});
    });
    const bool dialogOpen = game.reward->isOpen();
    const bool question = isQuestionOnDisplay(game);
    const int roll = m_random.uniform(1, 100);

    // While the dialog is open the player answers it: the screen beneath
    // stays as it is until the dialog closes.
    if (dialogOpen) {
        std::vector<std::pair<double, double>> allowed;
        for (const auto& [name, at] : buttons)
            if (name == "play" || name == "cancel" || name == "hint") allowed.push_back(at);
        if (roll <= 60 && !allowed.empty()) {
            const auto at = allowed[static_cast<std::size_t>(m_random.uniform(0, static_cast<int>(allowed.size()) - 1))];
            return {"tap-at " + point(at.first, at.second)};
        }
        return {"wait " + std::to_string(m_random.uniform(0, 600))};
    }
    if (roll <= 2 && question) return {"open sceneRestart"};
    if (roll == 3 && m_random.uniform(1, 4) == 1) return {testerOpening()};
    if (roll <= 4 && question && !m_sim->find("shade")) return {"pay"};
    auto anywhere = [&] {
        return point(m_random.uniform(-20, static_cast<int>(game.w) + 20), m_random.uniform(-20, static_cast<int>(game.h) + 20));
    };
    if (roll <= 50 && !buttons.empty()) {
        const auto& at = buttons[static_cast<std::size_t>(m_random.uniform(0, static_cast<int>(buttons.size()) - 1))].second;
        const std::string onButton = point(at.first, at.second);
        const int how = m_random.uniform(1, 100);
        if (how <= 70) return {"tap-at " + onButton};
        if (how <= 78) return {"press-at " + onButton};
        if (how <= 84) return {"release-at " + onButton};
        // A press that slides off: released somewhere else, usually off the button.
        if (how <= 97) return {"press-at " + onButton, "release-at " + anywhere()};
        // A long run of presses on one button (a stuck finger, a key repeat), then maybe its release.
        std::vector<std::string> run(static_cast<std::size_t>(m_random.uniform(20, 400)), "press-at " + onButton);
        if (m_random.uniform(0, 1) == 1) run.push_back("release-at " + onButton);
        return run;
    }
    if (roll <= 58) return {"tap-at " + anywhere()};
    const int span = m_random.uniform(1, 10);
    const int ms = span <= 5 ? m_random.uniform(0, 60) : span <= 9 ? m_random.uniform(100, 1300) : m_random.uniform(3900, 4200);
    return {"wait " + std::to_string(ms)};
}

// A tester's opening at any moment, often under a finger still held down
// and in the middle of a fade: the restart screen, the title, or a question
// (which may then be answered once more).
std::string Monkey::testerOpening()
{
    static const char* fades[] = {"", " 100", " 200", " 500"};
    const std::string fade = fades[m_random.uniform(0, 3)];
    const int which = m_random.uniform(1, 4);
    if (which == 1) {
        if (const auto level = m_sim->game().state.level) forgetAnswersFrom(*level);  // it rebuilds that question
        return "open sceneRestart" + fade;
    }
    if (which == 2) return "open start" + fade;
    const int number = m_random.uniform(1, QuestionCatalogue::count);
    forgetAnswersFrom(number);
    return "open " + QuestionCatalogue::screenFor(number) + fade;
}

// From a question opened again, the game runs on through the later ones,
// which may be answered (and counted) once more.
void Monkey::forgetAnswersFrom(int level)
{
    for (auto it = m_answered.lower_bound(level); it != m_answered.end();) {
        it = m_answered.erase(it);
        ++m_answeredAgain;
    }
}

void Monkey::apply(const std::string& command)
{
    m_recent.push_back(command);
    if (m_recent.size() > keptEvents) m_recent.pop_front();
    std::ostringstream ignored;
    m_sim->execute(command, ignored);
}

void Monkey::observeScreens()
{
    auto& engine = m_sim->engine();
    const auto current = engine.screens.current();
    if (m_sim->find("finalTitle")) m_reachedFinal = true;
    if (current == m_lastScreen) return;
    if (current == "start") {
        if (m_reachedFinal) ++m_report.games;
        m_reachedFinal = false;
        m_answered.clear();
        m_answeredAgain = 0;
    }
    m_lastScreen = current;
}

bool Monkey::check(std::string& why)
{
    auto& engine = m_sim->engine();
    const auto& state = m_sim->game().state;
    const auto current = engine.screens.current();
    const auto previous = m_lastScreen;
    const bool enteredFeedback = current == "next" && previous != "next";
    observeScreens();

    if (!current) return why = "no current screen", false;
    if (state.level && (*state.level < 1 || *state.level > QuestionCatalogue::count))
        return why = "level out of range: " + std::to_string(*state.level), false;
    if (enteredFeedback) {
        if (!state.level) return why = "feedback screen with no level", false;
        if (!m_answered.insert(*state.level).second)
            return why = "feedback screen entered twice for question " + std::to_string(*state.level), false;
    }
    if (state.numberCorrect > static_cast<int>(m_answered.size()) + m_answeredAgain)
        return why = "numberCorrect " + std::to_string(state.numberCorrect) + " exceeds the " +
                     std::to_string(m_answered.size()) + " questions answered",
               false;
    if (state.numberCorrect > m_lastNumberCorrect && (!enteredFeedback || state.numberCorrect != m_lastNumberCorrect + 1))
        return why = "numberCorrect grew from " + std::to_string(m_lastNumberCorrect) + " to " +
                     std::to_string(state.numberCorrect) + " without one new answer",
               false;
    m_lastNumberCorrect = state.numberCorrect;
    if (current == "start" && !engine.screens.changing() && !engine.stage.panelLayer().children().empty())
        return why = "a panel is left above the title screen", false;
    auto& files = m_sim->storeFiles();
    for (const char* name : {"skips", "removes", "hints"}) {
        auto contents = engine.storeFiles.read(name);
        const auto value = storedValue(contents ? &*contents : nullptr, name);
        if (!value) return why = std::string("store \"") + name + "\" holds no valid number", false;
        if (std::string(name) == "hints" && value != storedValue(files.lastWritten("hints"), "hints"))
            return why = "store \"hints\" differs from the last stock saved", false;
    }
    return true;
}

void Monkey::fault(const std::string& why)
{
    ++m_report.faults;
    m_log << "fault: " << why << "\n";
    m_log << "replay: trivia-sim --seed " << m_seed << " with these last " << m_recent.size() << " events";
    if (m_report.events > m_recent.size()) m_log << " (the run had " << m_report.events << "; replay with trivia-monkey --seed " << m_seed << " for the whole run)";
    m_log << ":\n";
    for (const auto& event : m_recent) m_log << event << "\n";
}

Report Monkey::run(std::uint64_t events)
{
    // Every command of a gesture counts as an event and is checked on its own.
    while (m_report.events < events) {
        for (const auto& command : nextGesture()) {
            apply(command);
            ++m_report.events;
            std::string why;
            if (!check(why)) {
                fault(why);
                return m_report;
            }
            if (m_report.events == events) break;
        }
    }
    return m_report;
}

}  // namespace trivia::monkey
