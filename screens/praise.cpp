#include "screens/praise.h"

namespace trivia {

namespace {

constexpr std::array<PraisePhrase, praiseCount> praises = {{
    {"You Are Awesome!", 65},
    {"Way Cool!", 75},
    {"Bodacious!", 85},
    {"You Rock it!", 65},
    {"Raise The Roof!", 65},
    {"Great Job!", 75},
    {"Eggcellent!", 75},
    {"To infinity and beyond!", 50},
    {"Most triumphant!", 70},
    {"A winner is you!", 65},
    {"Storm that castle!", 65},
    {"Even grumpy cat approves!", 40},
    {"We have liftoff!", 65},
    {"You make this look easy!", 45},
    {"You're heating up!", 65},
    {"Encore!", 85},
    {"Your powers combined!", 50},
    {"Over the top!", 65},
    {"Tomorrow, the world!", 55},
    {"You're on fire!", 65},
    {"Party on, Wayne!", 65},
    {"The world rejoices!", 65},
    {"There is no spoon!", 65},
    {"We\xE2\x80\x99"  // typographic apostrophe, U+2019
     "ve underestimated you...", 40},
    {"Legen-wait for it-dary!", 45},
    {"Off the charts!", 70},
    {"Happy, happy, joy, joy!", 50},
    {"It's alive. It's alive!", 50},
    {"Boom-shakalaka!", 65},
    {"The crowd goes wild!", 55},
    {"Off the hook!", 70},
    {"Cranked it up to 11!", 55},
    {"You're a shooting star!", 50},
    {"Even honeybadger cares!", 50},
    {"I also live dangerously.", 50},
    {"Even sad panda smiles!", 50},
    {"Shiver me timbers!", 65},
    {"You're outta sight!", 65},
    {"Down the rabbit hole we go!", 40},
    {"Nuclear launch detected.", 45},
    {"Get to the choppa!", 65},
    {"Kool Aid Man says oh yeah!", 40},
    {"They're in another castle.", 45},
}};

constexpr std::array<std::string_view, consolationCount> consolations = {{
    "If I agreed with you,\nwe'd both be wrong.",
    "Don't blame yourself.\nLet me do it!",
    "You almost got\nthe correct answer!",
    "If at first you don't succeed\ntry, try again!",
    "The fact that no\none understands you\ndoesn't mean you're\nan artist.",
    "So close...\nyet so far.",
    "Are we playing\nthe same game?",
}};

}  // namespace

const PraisePhrase& praisePhrase(int number) { return praises.at(static_cast<std::size_t>(number - 1)); }

std::string_view consolation(int number) { return consolations.at(static_cast<std::size_t>(number - 1)); }

}  // namespace trivia
