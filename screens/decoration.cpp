#include "screens/decoration.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "screens/palette.h"

namespace trivia::decoration {

namespace {
// How far below its text a shadow falls, per unit of font size, and how dark it is.
constexpr double shadowDrop = 0.05;
constexpr double shadowAlpha = 0.75;
constexpr double dividerHeight = 2;
constexpr double rivetSize = 12;
// How far the outline's copies stand from the text, per unit of font size.
constexpr double outlineReach = 0.05;
// The title lettering's box on the title picture, on an 800 x 1200 area; on
// taller areas it stands lower by 0.12 of the extra height.
constexpr double letteringWidth = 700, letteringHeight = 447, letteringMid = 319.5;
double letteringMiddle(double h) { return letteringMid + std::round(std::max(0.0, h - 1200) * 0.12); }
}  // namespace

std::shared_ptr<engine::Text> shadowedText(engine::Group& group, const std::string& name, const std::string& text,
                                           const std::string& font, double size, double wrapWidth, engine::Color fill,
                                           double x, double y)
{
    auto shadow = group.newText(text, font, size, wrapWidth);
    shadow->setName(name + "Shadow");
    shadow->setFill(palette::shadow);
    shadow->setAlpha(shadowAlpha);
    const double drop = std::max(2.0, size * shadowDrop);
    shadow->setPosition(x + drop / 2, y + drop);
    auto shown = group.newText(text, font, size, wrapWidth);
    shown->setName(name);
    shown->setFill(fill);
    shown->setPosition(x, y);
    return shown;
}

std::shared_ptr<engine::Text> outlinedText(engine::Group& group, const std::string& name, const std::string& text,
                                           const std::string& font, double size, double wrapWidth, engine::Color fill,
                                           engine::Color body, double x, double y)
{
    const double reach = std::max(1.5, size * outlineReach);
    auto shadow = group.newText(text, font, size, wrapWidth);
    shadow->setName(name + "Shadow");
    shadow->setFill(palette::shadow);
    shadow->setAlpha(shadowAlpha);
    shadow->setPosition(x + reach, y + 2.5 * reach);
    // Eight copies round the text, first the dark edge, then a near ring in
    // the body colour that closes the gaps of the hatching.
    for (const auto& [part, colour, distance] :
         {std::tuple{name + "Outline", palette::shadow, reach}, std::tuple{name + "Body", body, reach * 0.45}}) {
        for (int i = 0; i < 8; ++i) {
            const double a = i * 3.14159265358979 / 4;
            auto copy = group.newText(text, font, size, wrapWidth);
            copy->setName(part);
            copy->setFill(colour);
            copy->setPosition(x + distance * std::cos(a), y + distance * std::sin(a));
        }
    }
    auto shown = group.newText(text, font, size, wrapWidth);
    shown->setName(name);
    shown->setFill(fill);
    shown->setPosition(x, y);
    return shown;
}

std::shared_ptr<engine::Rect> veil(engine::Group& group, const std::string& name, double w, double h, double alpha)
{
    auto veil = group.newRect(w, h);
    veil->setName(name);
    veil->setFill(palette::black);
    veil->setAlpha(alpha);
    veil->setPosition(w / 2, h / 2);
    return veil;
}

void rule(engine::Group& group, const std::string& name, const engine::Rect& panel, double inset, double thickness)
{
    const double width = panel.width() - 2 * inset, height = panel.height() - 2 * inset;
    const double radius = std::max(0.0, panel.cornerRadius() - inset);
    auto gold = group.newRect(width, height, radius);
    gold->setName(name);
    gold->setFill(palette::gold);
    gold->setAlpha(0.85);
    gold->setPosition(panel.x(), panel.y());
    auto ground = group.newRect(width - 2 * thickness, height - 2 * thickness, std::max(0.0, radius - thickness));
    ground->setName(name + "Ground");
    ground->setFill(panel.fill());
    ground->setPosition(panel.x(), panel.y());
}

std::shared_ptr<engine::Rect> cartouche(engine::Group& group, const std::string& name, double x, double y,
                                        double width, double height)
{
    auto field = group.newRect(width, height, 18);
    field->setName(name);
    field->setFill(palette::crimson);
    field->setPosition(x, y);
    rule(group, name + "Rule", *field, 7, 2);
    return field;
}

void lineFrame(engine::Group& group, const std::string& name, double x, double y, double width, double height)
{
    for (const double dy : {-height / 2, height / 2}) {
        // a little heavier than a divider: on small screens it stays a line
        goldBar(group, name + "Line", x, y + dy, width - 2 * rivetSize, 3, 0.85);
        for (const double dx : {-width / 2, width / 2}) rivet(group, name + "Rivet", x + dx, y + dy);
    }
}

std::shared_ptr<engine::Image> crest(engine::Group& group, const std::string& name, double w, double h, double x,
                                     double y, double width, double height)
{
    const double scale = std::min(width / letteringWidth, height / letteringHeight);
    if (scale <= 0) return nullptr;
    auto lettering = group.newImage("title.png", w * scale, h * scale);
    lettering->setName(name);
    // The picture's centre, so that its lettering's centre lands on x, y.
    lettering->setPosition(x, y + scale * (h / 2 - letteringMiddle(h)));
    return lettering;
}

void glow(engine::Group& group, const std::string& name, double x, double y, double width, double height,
          double room)
{
    // Wide and faint outside, brighter near the letters: many faint layers,
    // so the glow has no edge.
    // (Each layer adds about 1.5 % of gold, one step of an 8-bit channel, so
    // no ring shows even on a tablet's large screen.)
    constexpr int layers = 15;
    for (int layer = 0; layer < layers; ++layer) {
        const double grow = 1 - layer / double(layers);
        const double gw = std::min(room, width + 180 * grow), gh = height + 110 * grow;
        auto light = group.newRect(gw, gh, gh / 2);
        light->setName(name);
        light->setFill(palette::gold);
        light->setAlpha(4 / 255.0);
        light->setPosition(x, y);
    }
}

void burst(engine::Group& group, const std::string& name, double x, double y, double width, double height,
           double room)
{
    glow(group, name + "Glow", x, y, width, height, room);
    stars(group, name, x, y, width, height, room);
}

void stars(engine::Group& group, const std::string& name, double x, double y, double width, double height,
           double room)
{
    // Stars on an oval round the headline, at fixed places so every visit
    // looks alike: angle in degrees, distance beyond the oval, size.
    constexpr struct {
        double angle, out, size;
    } stars[] = {{200, 10, 40}, {160, 34, 24}, {235, 40, 18}, {125, 4, 16}, {270, 30, 26}, {318, 16, 34},
                 {20, 30, 22},  {345, 44, 16}, {55, 8, 30},   {90, 40, 16}, {292, 54, 14}, {248, 60, 12}};
    const double rx = width / 2 + 50, ry = height / 2 + 30;
    for (const auto& star : stars) {
        const double a = star.angle * 3.14159265358979 / 180;
        const double reach = std::min(rx + star.out, room / 2 - star.size / 2);
        const double sx = x + reach * std::cos(a), sy = y + (ry + star.out * 0.5) * std::sin(a);
        // None across the headline itself, where the room squeezes the oval.
        if (std::abs(sx - x) < (width + star.size) / 2 && std::abs(sy - y) < (height + star.size) / 2) continue;
        const double t = std::max(2.0, star.size / 9);
        decoration::star(group, name + "Star", sx, sy, star.size, t, 0.9);
        auto heart = group.newRect(t * 2.2, t * 2.2, t * 1.1);
        heart->setName(name + "Star");
        heart->setFill(palette::cream);
        heart->setPosition(sx, sy);
    }
}

void divider(engine::Group& group, const std::string& name, double x, double y, double width)
{
    goldBar(group, name, x, y, width, dividerHeight, 0.7);
}

void rivet(engine::Group& group, const std::string& name, double x, double y)
{
    goldBar(group, name, x, y, rivetSize, rivetSize, 1);
}

std::shared_ptr<engine::Rect> goldBar(engine::Group& group, const std::string& name, double x, double y,
                                      double width, double height, double alpha)
{
    auto bar = group.newRect(width, height, std::min(width, height) / 2);
    bar->setName(name);
    bar->setFill(palette::gold);
    bar->setAlpha(alpha);
    bar->setPosition(x, y);
    return bar;
}

void star(engine::Group& group, const std::string& name, double x, double y, double size, double thickness,
          double alpha)
{
    goldBar(group, name, x, y, size, thickness, alpha);
    goldBar(group, name, x, y, thickness, size, alpha);
}

std::shared_ptr<engine::Group> lift(engine::Group& group, const std::string& name, const engine::Image& plate,
                                    const engine::Text& label)
{
    auto lifted = group.newGroup();
    lifted->setName(name);
    auto copy = lifted->newImage(plate.file(), plate.baseWidth(), plate.baseHeight());
    copy->setName(name + "Plate");
    copy->setScale(plate.xScale(), plate.yScale());
    if (plate.tint()) copy->setTint(*plate.tint());
    copy->setPosition(plate.x(), plate.y());
    auto text = lifted->newText(label.text(), label.font(), label.size(), label.wrapWidth());
    text->setName(name + "Label");
    text->setFill(label.fill());
    text->setScale(label.xScale(), label.yScale());
    text->setPosition(label.x(), label.y());
    return lifted;
}

void card(engine::Group& group, const std::string& name, double x, double y, double width, double height,
          double alpha)
{
    auto ground = group.newRect(width, height, std::min(18.0, height / 2));
    ground->setName(name);
    ground->setFill(palette::shadow);
    ground->setAlpha(alpha);
    ground->setPosition(x, y);
    for (const double dy : {-height / 2, height / 2}) goldBar(group, name + "Line", x, y + dy, width - 36, 2, 0.7);
}

Box crestLettering(const engine::DisplayObject& crest, double h)
{
    const double scale = crest.height() / h;
    return {crest.x(), crest.y() - scale * (h / 2 - letteringMiddle(h)), letteringWidth * scale,
            letteringHeight * scale};
}

void ribbon(engine::Group& group, const std::string& name, double x, double y, double width, double height,
            double tail)
{
    constexpr engine::Color band{0.56, 0.08, 0.11}, fold{0.30, 0.03, 0.05};
    // Each end: a strip stack a little lower than the band and tucked under
    // it, its outer edge cut in a V one strip at a time.
    const double tailHeight = height * 0.82, drop = height * 0.2, tuck = 40, notch = std::min(34.0, tail * 0.6);
    constexpr int strips = 24;
    for (const double side : {-1.0, 1.0}) {
        const double inner = x + side * (width / 2 - tuck);
        for (int i = 0; i < strips; ++i) {
            const double t = (i + 0.5) / strips;
            const double length = tuck + tail - notch * (1 - std::abs(2 * t - 1));
            auto strip = group.newRect(length, tailHeight / strips + 0.5);
            strip->setName(name + "Tail");
            strip->setFill(fold);
            strip->setPosition(inner + side * length / 2, y + drop - tailHeight / 2 + t * tailHeight);
        }
    }
    // The fold where each end turns under the band: a darker edge below it.
    for (const double side : {-1.0, 1.0}) {
        auto crease = group.newRect(14, drop + tailHeight / 2 - height / 2, 2);
        crease->setName(name + "Tail");
        crease->setFill({0.16, 0.015, 0.025});
        crease->setPosition(x + side * (width / 2 - 7), y + (height / 2 + drop + tailHeight / 2) / 2);
    }
    auto ground = group.newRect(width, height, 6);
    ground->setName(name);
    ground->setFill(band);
    ground->setPosition(x, y);
    for (const double dy : {-1.0, 1.0}) goldBar(group, name + "Line", x, y + dy * (height / 2 - 7), width - 20, 2, 0.85);
    // A small four-point star at either end of the band, as on the title.
    const double size = std::min(22.0, height * 0.3), t = std::max(2.0, size / 7);
    for (const double side : {-1.0, 1.0}) star(group, name + "Star", x + side * (width / 2 - 24), y, size, t, 1);
}

}  // namespace trivia::decoration
