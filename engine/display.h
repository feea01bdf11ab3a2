// Display objects: what a screen draws. Positions are the centre of an
// object in content units (origin top-left, y down). Groups hold children
// back to front and carry only visibility and opacity (no offset of their
// own), so every position is a position on the content area.
// Every change marks the stage dirty, so a backend redraws only when
// something changed.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/text_layout.h"

namespace engine {

class Stage;
class Group;

enum class Kind { Group, Image, Rect, Text, Button };
enum class TouchPhase { Began, Moved, Ended, Cancelled };

// What an object means to a player who hears the screen rather than sees it.
// None: not read out (a decoration, or a label its button already names).
enum class Role { None, Button, Text, Heading, Status, Image };
const char* roleName(Role role);  // "button", "heading", ... ("" for none)

struct Color {
    double r = 1, g = 1, b = 1;
    bool operator==(const Color&) const = default;
};

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject(Stage& stage, Kind kind) : m_stage(&stage), m_kind(kind) {}
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject() = default;

    Kind kind() const { return m_kind; }
    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

    double x() const { return m_x; }
    double y() const { return m_y; }
    void setPosition(double x, double y);
    void setX(double x) { setPosition(x, m_y); }
    void setY(double y) { setPosition(m_x, y); }

    double xScale() const { return m_xScale; }
    double yScale() const { return m_yScale; }
    void setScale(double xScale, double yScale);
    void scaleBy(double factor) { setScale(m_xScale * factor, m_yScale * factor); }  // relative to the current size

    double alpha() const { return m_alpha; }
    void setAlpha(double alpha);
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);

    // Size before scaling, and as drawn.
    virtual double baseWidth() const { return 0; }
    virtual double baseHeight() const { return 0; }
    double width() const { return baseWidth() * m_xScale; }
    double height() const { return baseHeight() * m_yScale; }
    bool contains(double x, double y) const;

    // Pictures and texts catch no touches unless asked to (a modal overlay).
    bool catchesTouches() const { return m_catchesTouches; }
    void setCatchesTouches(bool catches) { m_catchesTouches = catches; }

    // Its role and the name a screen reader says for it. A text with a role
    // and no name of its own is read as its text.
    Role role() const { return m_role; }
    const std::string& accessName() const { return m_accessName; }
    void setAccess(Role role, std::string name = {});

    Group* parent() const { return m_parent; }
    bool onStage() const;   // attached, through its groups, to the stage
    void removeSelf();      // detaches it from its group (and so from the stage)
    Stage& stage() const { return *m_stage; }

protected:
    void changed();

private:
    friend class Group;
    Stage* m_stage;
    Kind m_kind;
    Group* m_parent = nullptr;
    std::string m_name;
    double m_x = 0, m_y = 0;
    double m_xScale = 1, m_yScale = 1;
    double m_alpha = 1;
    bool m_visible = true;
    bool m_catchesTouches = false;
    Role m_role = Role::None;
    std::string m_accessName;
};

// A picture stretched to a rectangle. A tint colours the picture (white
// leaves it as it is).
class Image : public DisplayObject {
public:
    Image(Stage& stage, std::string file, double width, double height, Kind kind = Kind::Image);
    const std::string& file() const { return m_file; }
    double baseWidth() const override { return m_width; }
    double baseHeight() const override { return m_height; }
    const std::optional<Color>& tint() const { return m_tint; }
    void setTint(Color tint);

private:
    std::string m_file;
    double m_width, m_height;
    std::optional<Color> m_tint;
};

class Rect final : public DisplayObject {
public:
    Rect(Stage& stage, double width, double height, double cornerRadius);
    double baseWidth() const override { return m_width; }
    double baseHeight() const override { return m_height; }
    double cornerRadius() const { return m_radius; }
    const Color& fill() const { return m_fill; }
    void setFill(Color fill);

private:
    double m_width, m_height, m_radius;
    Color m_fill{1, 1, 1};
};

// Single-line (wrapWidth 0) or wrapped text; every line is centred on x.
class Text final : public DisplayObject {
public:
    Text(Stage& stage, std::string text, std::string font, double size, double wrapWidth);
    const std::string& text() const { return m_text; }
    void setText(std::string text);
    const std::string& font() const { return m_font; }
    double size() const { return m_size; }
    double wrapWidth() const { return m_wrapWidth; }
    const Color& fill() const { return m_fill; }
    void setFill(Color fill);
    const TextLayout& layout() const;   // computed once per change of text
    double baseWidth() const override { return layout().width; }
    double baseHeight() const override { return layout().height; }

private:
    std::string m_text, m_font;
    double m_size, m_wrapWidth;
    Color m_fill{1, 1, 1};
    mutable std::optional<TextLayout> m_layout;
};

// An image button. The tint colours its picture only.
class Button final : public Image {
public:
    using Handler = std::function<void(TouchPhase)>;
    Button(Stage& stage, std::string file, double width, double height, Handler handler);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    void handle(TouchPhase phase);   // runs the handler (the stage does this for touches)

private:
    Handler m_handler;
    bool m_enabled = true;
};

class Group final : public DisplayObject {
public:
    explicit Group(Stage& stage) : DisplayObject(stage, Kind::Group) {}
    ~Group() override;

    // Each factory appends the new object on top of the group's children.
    std::shared_ptr<Image> newImage(const std::string& file, double width, double height);
    std::shared_ptr<Rect> newRect(double width, double height, double cornerRadius = 0);
    std::shared_ptr<Text> newText(const std::string& text, const std::string& font, double size, double wrapWidth = 0);
    std::shared_ptr<Button> newButton(const std::string& file, double width, double height, Button::Handler handler);
    std::shared_ptr<Group> newGroup();

    void insert(std::shared_ptr<DisplayObject> child);
    void remove(DisplayObject& child);
    void clear();
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return m_children; }

    // A group whose input is off hands no touches to its buttons (a screen
    // released while its picture still fades out).
    bool inputEnabled() const { return m_inputEnabled; }
    void setInputEnabled(bool enabled) { m_inputEnabled = enabled; }

private:
    std::vector<std::shared_ptr<DisplayObject>> m_children;
    bool m_inputEnabled = true;
};

}  // namespace engine
