// What the screens draw only for the look: soft shadows under texts that
// stand on pictures, and the frames of the black panels (a veil over the
// screen around a panel, fine gold rules inside its edge, dividers and
// rivets). None of it takes a touch or is read out, and none of it moves
// or resizes what it decorates.
#pragma once

#include <memory>
#include <string>

#include "engine/display.h"

namespace trivia::decoration {

// A text with a dark copy of it a little below, drawn first so it lies
// beneath ("<name>Shadow"), so that it reads on a busy picture.
std::shared_ptr<engine::Text> shadowedText(engine::Group& group, const std::string& name, const std::string& text,
                                           const std::string& font, double size, double wrapWidth, engine::Color fill,
                                           double x, double y);

// The same, with copies all round it as well: a dark edge ("<name>Outline")
// and, nearer, a body colour ("<name>Body") that fills the gaps of open,
// hatched lettering, so it reads as solid letters on a busy ground.
std::shared_ptr<engine::Text> outlinedText(engine::Group& group, const std::string& name, const std::string& text,
                                           const std::string& font, double size, double wrapWidth, engine::Color fill,
                                           engine::Color body, double x, double y);

// Black over the whole content area, under a panel, so the screen around
// it reads as the ground it stands on.
std::shared_ptr<engine::Rect> veil(engine::Group& group, const std::string& name, double w, double h, double alpha);

// A gold rule `inset` units inside the edge of `panel`, `thickness` thick,
// following its rounded corners: a gold rounded rectangle with the panel's
// own black laid over its middle ("<name>" and "<name>Ground").
void rule(engine::Group& group, const std::string& name, const engine::Rect& panel, double inset, double thickness);

// A crimson field with a gold rule inside its edge, centred on x, y
// ("<name>", "<name>Rule", "<name>RuleGround"): a heading's ground on a
// black panel.
std::shared_ptr<engine::Rect> cartouche(engine::Group& group, const std::string& name, double x, double y,
                                        double width, double height);

// A frame of fine gold lines along the top and bottom of a box centred on
// x, y, each ending in a rivet ("<name>Line", "<name>Rivet"), for a card
// that lets the picture beneath show through.
void lineFrame(engine::Group& group, const std::string& name, double x, double y, double width, double height);

// The game's title lettering, drawn small as a crest centred on x, y and as
// large as fits in width x height ("<name>"). `w` and `h` are the content
// area's: the lettering is the picture the title screen lays over it.
std::shared_ptr<engine::Image> crest(engine::Group& group, const std::string& name, double w, double h, double x,
                                     double y, double width, double height);

// A soft gold glow with no edge ("<name>") behind a text of width x height
// centred on x, y, spreading no wider than `room`: a spotlight on it.
void glow(engine::Group& group, const std::string& name, double x, double y, double width, double height,
          double room);

// A burst of light behind a headline of width x height centred on x, y: a
// soft gold glow ("<name>Glow") and twinkling four-point stars round it
// ("<name>Star"), like the sparkles of the game's pictures, spreading no
// wider than `room`.
void burst(engine::Group& group, const std::string& name, double x, double y, double width, double height,
           double room);

// The stars of a burst alone ("<name>Star"), for a ground too dark for a
// glow to read as light.
void stars(engine::Group& group, const std::string& name, double x, double y, double width, double height,
           double room);

// A short gold line across, centred on x, y.
void divider(engine::Group& group, const std::string& name, double x, double y, double width);

// A gold bar of width x height centred on x, y, its ends rounded: the
// rules, dividers and studs of the frames are all made of them.
std::shared_ptr<engine::Rect> goldBar(engine::Group& group, const std::string& name, double x, double y,
                                      double width, double height, double alpha);

// A four-point gold star centred on x, y: two crossed bars.
void star(engine::Group& group, const std::string& name, double x, double y, double size, double thickness,
          double alpha);

// A small round gold stud centred on x, y.
void rivet(engine::Group& group, const std::string& name, double x, double y);

// A copy of a picture plate and its label drawn again on top ("<name>", a
// group: "<name>Plate" and "<name>Label"), in the same place and tint, so
// that a plate a shade has dimmed reads at full strength. Neither copy
// takes a touch: presses still reach the plate beneath.
std::shared_ptr<engine::Group> lift(engine::Group& group, const std::string& name, const engine::Image& plate,
                                    const engine::Text& label);

// A dark card of width x height centred on x, y, with fine gold rules
// along its top and bottom edges ("<name>", "<name>Line"), laid under a
// short text so that it reads on whatever picture lies beneath; `alpha` is
// the card's own, 1 where it must hide what lies beneath.
void card(engine::Group& group, const std::string& name, double x, double y, double width, double height,
          double alpha = 0.8);

// Where the lettering stands in a crest drawn by `crest` on a content area
// `h` tall: its centre and size (the picture's own box is the whole area's).
struct Box {
    double x, y, width, height;
};
Box crestLettering(const engine::DisplayObject& crest, double h);

// A ribbon banner of width x height centred on x, y, as on the title: a red
// band ("<name>") with a fine gold line inside its top and bottom edges
// ("<name>Line") and a small star at either end ("<name>Star"), over two
// darker swallow-tailed ends folded behind it ("<name>Tail"), which reach
// `tail` units beyond the band. A headline's ground.
void ribbon(engine::Group& group, const std::string& name, double x, double y, double width, double height,
            double tail);

}  // namespace trivia::decoration
