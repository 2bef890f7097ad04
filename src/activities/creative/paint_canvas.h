// Finger painting for the colouring pages. Paint lands on a surface that covers the whole frame and is
// never cleared, and a background with holes cut where the pictures are lies over it, so the paint is
// seen only inside them. A pencil sound plays in bursts while the finger moves.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/input/touch.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/scene/layer.h"

namespace zuvo {

// When the pencil is heard.
enum class PencilSound {
    overPicture,    // while the finger is over the picture's box, again at once after each new touch
    whilePainting,  // while the finger paints, at most once every 1.34 s
};

class PaintCanvas : public Chainable<PaintCanvas, RenderTexture> {
public:
    // At the frame's centre, covering it exactly.
    explicit PaintCanvas(PencilSound rule);

    // The background, with a hole wherever a picture added to the returned node has an alpha above 0.05.
    // Its pictures are placed in the frame's coordinates.
    Node& maskBackground(Layer& activity, const std::string& background, int z);

    void colour(Colour colour) { colour_ = colour; }
    Colour colour() const { return colour_; }

    // The box over which `PencilSound::overPicture` is heard.
    void soundArea(const Rect& box) { soundArea_ = box; }

    // A dot of the brush on each unit of the way from the touch back towards where it was; a move of one
    // unit or less paints nothing. True when it painted.
    bool stroke(const Touch& touch);
    void strokeEnded();

private:
    void stampSegment(Vec2 current, Vec2 previous);
    void startPencilSound();
    void allowPencilSound() { soundPlaying_ = false; }

    PencilSound rule_;
    Colour colour_;
    Rect soundArea_;
    bool soundPlaying_ = false;
    audio::EffectId pencilSound_{};
    Node brush_;  // holds the dots, and is never part of the scene
    std::vector<Sprite*> dots_;
};

}  // namespace zuvo
