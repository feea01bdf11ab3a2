// trivia-sim: the game on the headless backend, scripted from standard input.
#include <iostream>

#include "tools/sim/simulator.h"

int main(int argc, char** argv)
{
    try {
        trivia::sim::Simulator simulator(trivia::sim::parseOptions(argc, argv));
        return simulator.run(std::cin, std::cout, std::cerr);
    } catch (const trivia::sim::CommandError& error) {
        std::cerr << "trivia-sim: " << error.what() << '\n';
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "trivia-sim: " << error.what() << '\n';
        return 1;
    }
}
