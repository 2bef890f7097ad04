/*
 * Builds modal messages as nodes on the director's overlay, where the order of the children is the
 * queue. `askQuestion` adds a box and shows it if it is the first; `dismissMessage` removes the
 * first and shows the next. Each box holds a card sized to its title and text, with the keys added
 * afterwards. Everything is drawn with brushes and a fallback font.
 */
#include "engine/ui/message_box.h"

#include <algorithm>

#include "engine/scene/director.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/rounded_brush.h"

namespace zuvo {
namespace {

constexpr const char* font = "fallback.ttf";
constexpr Colour green{67, 170, 80};
constexpr Colour orange{240, 120, 50};
constexpr Colour cream{255, 250, 235};
constexpr Colour brown{84, 58, 42};
constexpr Colour sunny{255, 196, 61};

constexpr Size buttonSize{200, 84};
constexpr float padding = 40;
constexpr float gap = 24;
constexpr float narrowestText = 460;
constexpr float widestText = 700;

// A round key that sinks while it is held.
class Key : public Button {
public:
    // Uses the default constructor of `Button`, so there is no picture to give a size: `setSize`
    // sets the area that takes touches.
    Key(const std::string& caption, Colour colour, Handler handler)
        : colour_(colour), caption_(add<Label>(caption, font, 40)) {
        setSize(buttonSize);
        onPress(std::move(handler));
        caption_.at(face().centre());
    }

protected:
    void draw(Renderer& renderer, const Transform& toTarget) override {
        const float radius = face().size.height / 2;
        // The side of the key, as large as its face and at the bottom of the box. Unheld, the face
        // lies 6 higher and leaves a strip of it in view; held, it covers the side.
        brush_.fill(renderer, {{}, face().size}, radius, colour_ * Colour{190, 190, 190}, toTarget);
        brush_.fill(renderer, face(), radius, colour_, toTarget);
        // The face moves with `held()`, so the caption is placed again on each draw.
        caption_.at(face().centre());
    }

private:
    Rect face() const {
        constexpr float depth = 6;
        return {{0, held() ? 0 : depth}, {buttonSize.width, buttonSize.height - depth}};
    }

    Colour colour_;
    Label& caption_;
    RoundedBrush brush_;
};

// The title, the text and room for a row of keys, in a frame just large enough.
class Card : public Node {
public:
    explicit Card(const Message& message) {
        Label& title = addParagraph(message.title, 38, 110).colour(orange * Colour{230, 200, 200});
        Label& text = addParagraph(message.text, 30, 380).colour(brown);

        const float width =
            std::max({narrowestText, title.box().size.width, text.box().size.width}) + 2 * padding;
        // Stacks upwards from the room for the keys, so the text comes before the title. With a
        // text 100 high and a title 40 high, the text spans 148 to 248, the title 272 to 312, and
        // the card is 352 high. An empty paragraph takes no gap.
        float y = padding + buttonSize.height;
        for (Label* label : {&text, &title}) {
            if (!label->text().empty()) y = label->anchor({0.5, 0}).at({width / 2, y + gap}).box().top();
        }
        setSize({width, y + padding});
        anchor({0.5, 0.5}).at(frame::centre);
    }

    // Needs the size set by the constructor. Yes and No are 240 apart, which leaves 40 between
    // keys 200 wide.
    void addKey(const std::string& caption, Colour colour, float fromMiddle, Button::Handler handler) {
        add<Key>(caption, colour, std::move(handler))
            .at({size().width / 2 + fromMiddle, padding - 6 + buttonSize.height / 2});
    }

protected:
    void draw(Renderer& renderer, const Transform& toTarget) override {
        // The cream area is 8 smaller on each side and its radius is 8 less than 44, so the rim is
        // equally thick round the corners.
        const Size inner{size().width - 16, size().height - 16};
        brush_.fill(renderer, {{0, -8}, size()}, 44, colours::black.withAlpha(60), toTarget);
        brush_.fill(renderer, bounds(), 44, sunny, toTarget);
        brush_.fill(renderer, Rect::around(size().centre(), inner), 36, cream, toTarget);
    }

private:
    // A long text wraps, and shrinks if it must: the keys have to stay in the frame.
    Label& addParagraph(const std::string& text, float fontSize, float tallest) {
        Label& label = add<Label>(text, font, fontSize).align(Align::centre);
        // The width is fixed for long texts alone, so a short one keeps its own and the card can
        // be narrower. The height of 0 lets the label grow with its lines.
        if (label.size().width > widestText) label.dimensions({widestText, 0});
        // Sizes run 30, 25.5, 21.7 and so on. The limit of 1 ends the loop for a text that never
        // fits.
        while (label.size().height > tallest && label.fontSize() > 1)
            label.fontSize(label.fontSize() * 0.85F);
        return label;
    }

    RoundedBrush brush_;
};

// Those that wait their turn are hidden children of the overlay.
class MessageBox : public Node {
public:
    // Without `onYes` the box is a plain notice with a single key.
    MessageBox(Message message, const std::function<void()>& onYes) : message_(std::move(message)) {
        Card& card = add<Card>(message_);
        if (onYes) {
            card.addKey("Yes", green, -120, [onYes] {
                // The box goes first, so a message shown by `onYes` appears at once if no other
                // waits. `touchEnded` runs a copy of this handler, so `onYes` does not depend on
                // the key outliving the removal.
                dismissMessage();
                onYes();
            });
            card.addKey("No", orange, 120, dismissMessage);
        } else {
            card.addKey("OK", green, 0, dismissMessage);
        }
    }

    const Message& message() const { return message_; }

    bool backPressed() override {
        // `onYes` is not called, so the back key answers a question with No.
        dismissMessage();
        return true;
    }

protected:
    void draw(Renderer& renderer, const Transform& toTarget) override {
        renderer.fill(frame::box, {20, 24, 50, 150}, toTarget);
    }

private:
    Message message_;
};

// Other nodes on the overlay are passed over.
MessageBox* firstBox() {
    for (Node* node : director::overlay().children()) {
        if (auto* box = dynamic_cast<MessageBox*>(node)) return box;
    }
    return nullptr;
}

}  // namespace

void showMessage(const std::string& text, const std::string& title) {
    askQuestion(text, title, {});
}

void askQuestion(const std::string& text, const std::string& title, std::function<void()> onYes) {
    MessageBox& box = director::overlay().add<MessageBox>(Message{text, title}, onYes);
    // While an earlier box is there, the new one stays hidden until `dismissMessage` reaches it.
    box.visible(&box == firstBox());
}

std::optional<Message> shownMessage() {
    const MessageBox* box = firstBox();
    return box ? std::optional(box->message()) : std::nullopt;
}

void dismissMessage() {
    if (MessageBox* shown = firstBox()) shown->remove();
    // Looks again after the removal, so it finds the box that was second. This needs `remove` to
    // take effect on the children at once.
    if (MessageBox* next = firstBox()) next->show();
}

}  // namespace zuvo
