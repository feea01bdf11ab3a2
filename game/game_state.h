// The one in-memory record that all screens share.
#pragma once

#include <optional>

namespace trivia {

struct GameState {
    std::optional<int> level;  // question loaded last, 1..50; none before the first
    int numberCorrect = 0;
    bool isCorrect = true;
    int Hints = 0;
    int Skips = 0;
    int Removes = 0;
};

}  // namespace trivia
