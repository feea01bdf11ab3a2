// trivia-monkey: random touches and waits on the headless game, with the
// game's invariants checked after every event.
#include <charconv>
#include <cstring>
#include <iostream>
#include <string>

#include "tools/monkey/monkey.h"

int main(int argc, char** argv)
{
    std::uint64_t events = 10000, seed = 1;
    for (int i = 1; i < argc; ++i) {
        auto number = [&](std::uint64_t& out) {
            if (i + 1 >= argc) return false;
            const char* text = argv[++i];
            const auto [end, error] = std::from_chars(text, text + std::strlen(text), out);
            return error == std::errc() && *end == '\0';
        };
        const std::string option = argv[i];
        if (!((option == "--events" && number(events)) || (option == "--seed" && number(seed)))) {
            std::cerr << "usage: trivia-monkey [--events N] [--seed S]\n";
            return 2;
        }
    }
    trivia::monkey::Monkey monkey(seed, std::cout);
    const auto report = monkey.run(events);
    std::cout << "events " << report.events << " games " << report.games << " faults " << report.faults << "\n";
    return report.faults == 0 ? 0 : 1;
}
