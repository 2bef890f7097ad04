// One line to type into, anchored at its centre. A tap gives it the keyboard; Enter or a tap elsewhere takes
// that away, and Tab hands it on to the next field of its form. It is at least as wide as its placeholder,
// and its text starts at the left.
#pragma once

#include <memory>

#include "engine/input/input.h"
#include "engine/text/label.h"

namespace zuvo {

class TextField : public Chainable<TextField>, private input::Typist {
public:
    using Handler = std::function<void()>;

    TextField(const std::string& placeholder, const std::string& font, float fontSize);

    TextField& text(std::string_view text);
    TextField& mostCharacters(std::size_t count);  // longer input is cut
    TextField& password();                         // shows "*" for each character

    TextField& onAttach(Handler handler);  // it has got the keyboard
    TextField& onDetach(Handler handler);  // it has given the keyboard up
    TextField& onEnter(Handler handler);   // Enter has taken the keyboard away

    // Tab moves the keyboard from this field to `next`, and Shift+Tab from `next` back to this one.
    TextField& followedBy(TextField& next);

    std::string text() const;

    Size size() const override;
    std::string name() const override { return shownLabel().text(); }  // never a password in the clear

    TouchClaim touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

protected:
    void draw(Renderer& renderer, const Transform& toTarget) override;
    void update(Seconds elapsed) override;

private:
    void typed(std::string_view text) override;
    void erased() override;
    void keyboardGone() override;
    void entered() override;
    void tabbed(bool backwards) override;

    // A field of the same form, which may still be gone first.
    struct Neighbour {
        TextField* field = nullptr;
        std::weak_ptr<const void> lifetime;
        TextField* get() const { return lifetime.expired() ? nullptr : field; }
    };

    void attach();
    bool takes(const Touch& touch) const;
    TextField& showCharacters();
    const Label& shownLabel() const { return characters_.empty() ? placeholder_ : entry_; }

    // Not children: to whoever walks the scene, a field is one node.
    Label placeholder_;
    Label entry_;

    std::u32string characters_;
    std::size_t mostCharacters_ = 256;
    bool password_ = false;
    bool attached_ = false;
    Seconds sinceChange_ = 0;
    Handler onAttach_;
    Handler onDetach_;
    Handler onEnter_;
    Neighbour previous_;
    Neighbour next_;
};

}  // namespace zuvo
