// The shared button slots answer1..answer4: the answer buttons of the
// question on display, top to bottom (the feedback screen keeps its Next
// button in answer1). A slot belongs to the visit that filled it: it reads
// as empty once that visit is over or its button has left the stage.
#pragma once

#include <array>
#include <memory>

#include "engine/display.h"
#include "engine/lifetime.h"

namespace trivia {

class ButtonSlots final {
public:
    static constexpr int count = 4;
    void set(int slot, const std::shared_ptr<engine::Button>& button, const engine::Lifetime& owner)
    {
        m_slots.at(slot - 1) = {button, owner.watch()};
    }
    std::shared_ptr<engine::Button> get(int slot) const  // slot 1..4; null when empty
    {
        const auto& entry = m_slots.at(slot - 1);
        if (entry.owner.expired()) return nullptr;
        auto button = entry.button.lock();
        return button && button->onStage() ? button : nullptr;
    }

private:
    struct Entry {
        std::weak_ptr<engine::Button> button;
        engine::Lifetime::Watch owner;
    };
    std::array<Entry, count> m_slots;
};

}  // namespace trivia
