// What the feedback screen says: a praise phrase for a right answer, a
// consolation for a wrong one.
#pragma once

#include <array>
#include <string_view>

namespace trivia {

// A praise phrase is drawn on one line, so each carries its own font size:
// the longer the phrase, the smaller the size.
struct PraisePhrase {
    std::string_view text;
    int size;
};

inline constexpr int praiseCount = 43;
inline constexpr int consolationCount = 7;

// Rows numbered from 1, as drawn by the random source.
const PraisePhrase& praisePhrase(int number);        // 1..praiseCount
std::string_view consolation(int number);            // 1..consolationCount

}  // namespace trivia
