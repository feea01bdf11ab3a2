// The shared button slots answer1..answer4: the answer buttons of the
// question on display, top to bottom (the feedback screen keeps its Next
// button in answer1). A slot never dangles: it holds its button weakly and
// reads as empty once that button has left the stage.
#pragma once

#include <array>
#include <memory>

#include "engine/display.h"

namespace trivia {

class ButtonSlots final {
public:
    static constexpr int count = 4;
    void set(int slot, const std::shared_ptr<engine::Button>& button) { m_slots.at(slot - 1) = button; }
    std::shared_ptr<engine::Button> get(int slot) const  // slot 1..4; null when empty
    {
        auto button = m_slots.at(slot - 1).lock();
        return button && button->onStage() ? button : nullptr;
    }

private:
    std::array<std::weak_ptr<engine::Button>, count> m_slots;
};

}  // namespace trivia
