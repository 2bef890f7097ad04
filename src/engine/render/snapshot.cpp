/*
 * Paints black and then the director's drawing onto a canvas of the frame's size, and reads it
 * back.
 */
#include "engine/render/snapshot.h"

#include "engine/render/canvas.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"

namespace zuvo {

Image snapshot() {
    Canvas canvas(frame::size);
    canvas.paint([](Renderer& renderer) {
        renderer.clear(colours::black);
        director::draw(renderer);
    });
    return canvas.read();
}

}  // namespace zuvo
