#pragma once
// A text label inside its layout rectangle, with a small rich-text subset:
// <color=#rrggbb>…</color>, <b>…</b>, <size=n>…</size>.
#include "platform/core/Color.h"
#include "platform/render/RichText.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace platform {

// Where the text block sits inside the rectangle.
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Component {
  public:
    // The text with its markup.
    std::string text;
    // Height of a line in canvas units.
    float fontSize = 36.0f;
    Color color = Color::white();
    TextAlignment alignment = TextAlignment::MiddleCenter;
    // Bold face for the whole label.
    bool bold = false;
    // Wraps lines at the rectangle's width.
    bool wrap = true;
    // Share of the visible characters shown (typing); markup never counts.
    float visibleFraction = 1.0f;
    // A dark outline for readability over busy backgrounds.
    bool outline = false;
    Color outlineColor = Color::fromBytes(0, 0, 0, 255);
    // Whether the label takes touches.
    bool raycastTarget = false;
    // Draws the <b> words that name no colour of their own in `boldColor`:
    // on a face that is heavy already a heavier weight alone hardly shows.
    bool colorBold = false;
    Color boldColor = Color::white();

    // The characters of `text` with their markup applied, parsed again only
    // when the text changed since the last call (the renderer reads it every
    // frame), into the same storage: a score counting up reallocates nothing.
    const std::vector<StyledChar>& styledChars() const;

    // Makes room for texts of up to `characters` bytes, so that changing to
    // one allocates nothing.
    void reserve(std::size_t characters) {
        text.reserve(characters);
        parsedFrom_.reserve(characters);
        styled_.reserve(characters);
    }

  private:
    mutable std::string parsedFrom_;
    mutable std::vector<StyledChar> styled_;
    mutable bool parsed_ = false;
    mutable bool parsedColorBold_ = false;
    mutable Color parsedBoldColor_{};
};

} // namespace platform
