#include "screens/reward_dialog.h"

#include <algorithm>

#include "screens/decoration.h"
#include "screens/palette.h"

namespace trivia {

namespace {
// Where the buttons stand, from the middle of the content area.
constexpr double playFromMiddle = 60, cancelFromMiddle = 220, buttonHeight = 120;
// The crest below the buttons at most this large, the placard's frame this
// far outside what it holds and this far inside the backing's top and
// bottom, and wider than the backing by this much, so that the message keeps
// a margin inside its rules.
constexpr double crestWidth = 470, crestHeight = 300, framePad = 34, backingMargin = 6, frameOverhang = 36;
// The crest's gaps above and below (its own stars stand above its letters).
constexpr double crestGap = 20, leastDividerRoom = 40;
// The stars round the message, where its room is this much taller than it;
// the message's centre this far down its room (less half its height).
constexpr double leastBurstRoom = 300, messageRise = 0.45;
// How dark the stage around the backing is: dim, but still the stage.
constexpr double stageVeil = 0.72;

// The placard's frame round what it holds, from `top` to `bottom`: a double
// gold rule and a rivet in each corner, over a field a shade lighter than
// the black around it.
void framePlacard(engine::Group& panel, double x, double width, double top, double bottom)
{
    auto field = panel.newRect(width, bottom - top, 22);
    field->setName("dialogField");
    field->setFill({0.07, 0.012, 0.018});
    field->setPosition(x, (top + bottom) / 2);
    decoration::rule(panel, "dialogRule", *field, 8, 3);
    decoration::rule(panel, "dialogInnerRule", *field, 17, 1);
    const double dx = width / 2 - 30, dy = (bottom - top) / 2 - 30;
    for (const double sx : {-1.0, 1.0})
        for (const double sy : {-1.0, 1.0}) decoration::rivet(panel, "dialogRivet", x + sx * dx, field->y() + sy * dy);
}
}  // namespace

void RewardDialog::pay()
{
    if (isOpen()) return;
    auto* visit = m_game.eng.screens.currentVisit();
    if (!visit) return;
    const double w = m_game.w, h = m_game.h, x = w / 2;
    m_shown = std::make_unique<engine::Scope>(*visit, "the out-of-counters dialog");
    const auto panel = m_shown->newPanel();
    panel->setName("reward");
    // The screen beneath gives way to its empty stage, dimmed, so that
    // nothing of the question shows half hidden beside the placard, and the
    // dialog reads as standing over the game.
    panel->newImage("env1.jpg", w, h)->setPosition(x, h / 2);
    panel->children().back()->setName("dialogStage");
    decoration::veil(*panel, "dialogVeil", w, h, stageVeil);
    auto backing = panel->newRect(w / 2 + 150, h - 120, 25);
    backing->setName("dialogBacking");
    backing->setFill({0, 0, 0});
    backing->setPosition(x, h / 2 + 30);
    setAnswersEnabled(false);

    auto message = panel->newText("You are down to Zero!  Start Again?...", fonts::marker, 62, 550);
    message->setName("dialogMessage");
    message->setAccess(engine::Role::Heading);
    message->setFill(palette::placardGreen);

    // The placard, as tall as the backing: the message above the two
    // buttons, the game's lettering signing it off below them, and its frame
    // round them all, laid over the whole backing so no bare black shows.
    const double backingMid = backing->y(), backingHalf = backing->height() / 2;
    const double frameTop = backingMid - backingHalf + backingMargin;
    const double frameBottom = backingMid + backingHalf - backingMargin;
    const double cancelBottom = h / 2 + cancelFromMiddle + buttonHeight / 2;
    const double crestRoom = std::min(crestHeight, frameBottom - framePad - 2 * crestGap - cancelBottom);
    framePlacard(*panel, x, backing->width() + frameOverhang, frameTop, frameBottom);
    decoration::crest(*panel, "dialogCrest", w, h, x, (cancelBottom + frameBottom - framePad) / 2, crestWidth,
                      crestRoom);
    // The message in the room above Play, a little above its middle, with a
    // divider between. Where that room is deep (tall phones), stars above
    // and below the message fill it (a glow on the dark placard would read
    // as a stain, not as light).
    const double playTop = h / 2 + playFromMiddle - buttonHeight / 2;
    const double roomTop = frameTop + framePad, room = playTop - leastDividerRoom - roomTop;
    message->setPosition(x, std::min(roomTop + messageRise * room + (1 - 2 * messageRise) * message->height() / 2,
                                     playTop - leastDividerRoom - message->height() / 2));
    if (room - message->height() >= leastBurstRoom)
        decoration::stars(*panel, "dialogBurst", x, message->y(), message->width() + 40, message->height() + 70,
                          backing->width());
    panel->insert(message);  // above the placard's field
    const double messageBottom = message->y() + message->height() / 2;

    auto play = panel->newButton("template.png", 400, buttonHeight,
                                   m_shown->touches([this](engine::TouchPhase p) { buy(p); }));
    play->setName("play");
    play->setAccess(engine::Role::Button, "Play");
    play->setPosition(x, h / 2 + playFromMiddle);
    decoration::divider(*panel, "dialogDivider", x, (messageBottom + playTop) / 2, 300);
    auto playText = panel->newText("Play", fonts::marker, 75);
    playText->setName("playText");
    playText->setFill(palette::darkGreen);
    playText->setPosition(play->x(), play->y());
    auto cancelButton = panel->newButton("template.png", 400, buttonHeight,
                                           m_shown->touches([this](engine::TouchPhase p) { cancel(p); }));
    cancelButton->setName("cancel");
    cancelButton->setAccess(engine::Role::Button, "Cancel");
    cancelButton->setPosition(x, h / 2 + cancelFromMiddle);
    auto cancelText = panel->newText("Cancel", fonts::marker, 75);
    cancelText->setName("cancelText");
    cancelText->setFill(palette::placardRed);
    cancelText->setPosition(cancelButton->x(), cancelButton->y());
}

void RewardDialog::setAnswersEnabled(bool enabled)
{
    for (int slot = 1; slot <= ButtonSlots::count; ++slot)
        if (auto button = m_game.slots.get(slot)) button->setEnabled(enabled);
}

void RewardDialog::close()
{
    if (m_shown) m_shown->close();  // the panel comes down now
    m_shown.reset();
    setAnswersEnabled(true);
}

void RewardDialog::buy(engine::TouchPhase phase)
{
    if (phase == engine::TouchPhase::Began) m_game.playClick();
    if (phase == engine::TouchPhase::Ended) player();
}

void RewardDialog::cancel(engine::TouchPhase phase)
{
    if (phase == engine::TouchPhase::Began) m_game.playClick();
    if (phase == engine::TouchPhase::Ended) close();
}

void RewardDialog::player()
{
    close();
    auto& state = m_game.state;
    state.Skips = state.Removes = state.Hints = 5;
    m_game.save(*m_game.counters.myData1, state.Skips);
    m_game.save(*m_game.counters.myData2, state.Removes);
    m_game.save(*m_game.counters.myData3, state.Hints);
    // Every opening of a question loads it afresh: the one under the dialog
    // (with its timers, its clue and its hint count) goes now, as when the
    // feedback and restart screens release the questions.
    m_game.releaseQuestions();
    m_game.eng.screens.open("start");
}

}  // namespace trivia
