// The single steps: what each does to its node.
#include <algorithm>
#include <cmath>

#include "engine/action/action.h"
#include "engine/render/progress_bar.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace zuvo {
namespace {

// Where a moving node is, seen from where it started.
using Path = std::function<Vec2(float progress)>;

// Whatever else has moved the node meanwhile shifts the path, so that moves add up. Undisturbed, the node
// ends exactly on `end`.
Tween follow(Node& node, Path path, Vec2 end) {
    // `written` is where this step last put the node, so any difference from the present position
    // is the work of others. If it wrote x = 10 and finds 15, `shift` grows by 5, and a path that
    // comes to 20 next puts the node at 25.
    return [&node, path = std::move(path), end, start = node.position(), written = node.position(),
            shift = Vec2{}](float progress) mutable {
        shift += node.position() - written;
        // `tween` passes exactly 1 in its last call, and `end` then replaces the sum, which could
        // be off by a rounding error.
        written = (progress == 1 ? end : start + path(progress)) + shift;
        node.at(written);
    };
}

Path line(Vec2 distance) {
    return [distance](float progress) { return distance * progress; };
}

Path hops(Vec2 distance, float height, int jumps) {
    return [=](float progress) {
        // How far the present jump has come, from 0 to 1. With two jumps, progress 0.25 gives 0.5,
        // where `4 * hop * (1 - hop)` is 1 and the node is at full height; at progress 1 it is 0
        // again.
        const float hop = std::fmod(progress * static_cast<float>(jumps), 1.0f);
        return distance * progress + Vec2{0, height * 4 * hop * (1 - hop)};
    };
}

// A cubic Bézier curve whose start is the origin, which makes the first of its four terms vanish.
// All three points are therefore distances from the start.
Path curve(Vec2 firstControl, Vec2 secondControl, Vec2 distance) {
    return [=](float t) {
        return firstControl * (3 * t * (1 - t) * (1 - t)) + secondControl * (3 * t * t * (1 - t)) +
               distance * (t * t * t);
    };
}

Action along(Seconds duration, const Path& path, Vec2 distance) {
    // The end is worked out when the step starts, not when the action is made, so each further run
    // goes on from where the node is then.
    return tween(duration, [=](Node& node) { return follow(node, path, node.position() + distance); });
}

Tween scaling(Node& node, float toX, float toY) {
    // The starting scale is read once, as the step begins. Unlike moves, scalings do not add up:
    // each writes its own value, and of two that run together the later write stands.
    return [&node, toX, toY, fromX = node.scaleX(), fromY = node.scaleY()](float progress) {
        node.scale(std::lerp(fromX, toX, progress), std::lerp(fromY, toY, progress));
    };
}

Tween turning(Node& node, float from, float to) {
    // Passes through every angle between the two, so the callers decide on direction and number of
    // turns.
    return [&node, from, to](float progress) { node.rotation(std::lerp(from, to, progress)); };
}

Tween leaning(Node& node, float toX, float toY) {
    return [&node, toX, toY, from = node.skew()](float progress) {
        node.skew(std::lerp(from.x, toX, progress), std::lerp(from.y, toY, progress));
    };
}

Action instantly(std::function<void(Node&)> change) {
    // Without a duration, `tween` applies nothing before its last call, so the change is made
    // once.
    return tween(
        0, [change = std::move(change)](Node& node) { return [&node, change](float) { change(node); }; });
}

}  // namespace

Action moveTo(Seconds duration, Vec2 position) {
    return tween(duration,
                 [=](Node& node) { return follow(node, line(position - node.position()), position); });
}

Action moveBy(Seconds duration, Vec2 distance) {
    return along(duration, line(distance), distance);
}

Action jumpTo(Seconds duration, Vec2 position, float height, int jumps) {
    // The distance to cover is known only when the step starts, since it depends on where the node
    // is by then.
    return tween(duration, [=](Node& node) {
        return follow(node, hops(position - node.position(), height, jumps), position);
    });
}

Action jumpBy(Seconds duration, Vec2 distance, float height, int jumps) {
    return along(duration, hops(distance, height, jumps), distance);
}

Action bezierTo(Seconds duration, Vec2 firstControl, Vec2 secondControl, Vec2 position) {
    return tween(duration, [=](Node& node) {
        const Vec2 start = node.position();
        // The control points are given as positions here and have to be made relative to the start
        // for `curve`.
        return follow(node, curve(firstControl - start, secondControl - start, position - start), position);
    });
}

Action bezierBy(Seconds duration, Vec2 firstControl, Vec2 secondControl, Vec2 distance) {
    // Here the control points already count from the start, as `curve` wants them.
    return along(duration, curve(firstControl, secondControl, distance), distance);
}

Action scaleTo(Seconds duration, float scale) {
    return scaleTo(duration, scale, scale);
}

Action scaleTo(Seconds duration, float scaleX, float scaleY) {
    return tween(duration, [=](Node& node) { return scaling(node, scaleX, scaleY); });
}

Action scaleBy(Seconds duration, float factor) {
    // The factor applies to the scale at the start of the step: 1.5 by a factor of 2 ends at 3,
    // and another run at 6.
    return tween(duration,
                 [=](Node& node) { return scaling(node, node.scaleX() * factor, node.scaleY() * factor); });
}

Action rotateTo(Seconds duration, float degrees) {
    return tween(duration, [=](Node& node) {
        // Full turns that the node has made before are dropped, or it would unwind them all on its
        // way.
        const float from = std::fmod(node.rotation(), 360.0f);
        const float turn = degrees - from;
        // The start takes up the full turn that is saved, so that the step ends on its very target.
        return turning(node, std::abs(turn) > 180 ? from + std::copysign(360.0f, turn) : from, degrees);
    });
}

Action rotateBy(Seconds duration, float degrees) {
    // No shortening here: 720 degrees are two full turns.
    return tween(duration,
                 [=](Node& node) { return turning(node, node.rotation(), node.rotation() + degrees); });
}

Action skewTo(Seconds duration, float xDegrees, float yDegrees) {
    return tween(duration, [=](Node& node) { return leaning(node, xDegrees, yDegrees); });
}

Action skewBy(Seconds duration, float xDegrees, float yDegrees) {
    return tween(duration, [=](Node& node) {
        // The target is fixed at the start, so the lean added is the same however the step is
        // eased.
        return leaning(node, node.skew().x + xDegrees, node.skew().y + yDegrees);
    });
}

Action orbit(Seconds duration, float fromDegrees, float byDegrees) {
    return tween(duration, [=](Node& node) {
        // The angle comes from the arguments alone, so the node jumps to `fromDegrees` whatever
        // its orbit was before.
        return [=, &node](float progress) { node.setOrbit(fromDegrees + byDegrees * progress); };
    });
}

Action fadeTo(Seconds duration, int opacity) {
    return tween(duration, [opacity](Node& node) {
        return [&node, from = node.opacity(), opacity](float progress) {
            // An ease that overshoots would take the opacity out of its range, hence the clamp.
            node.opacity(std::clamp(static_cast<int>(std::lerp(from, opacity, progress)), 0, 255));
        };
    });
}

Action fadeIn(Seconds duration) {
    // Starts from the present opacity, so a node that is already opaque shows no change; it has to
    // be made transparent first.
    return fadeTo(duration, 255);
}

Action fadeOut(Seconds duration) {
    return fadeTo(duration, 0);
}

Action blink(Seconds duration, int blinks) {
    const auto start = [=](Action::Run& run) {
        // Remembers whether the node was visible before the first blink, for the regular end and
        // for a stop alike.
        const auto restore = [&node = run.node, before = run.node.visible()] { node.visible(before); };
        run.onStop = restore;
        return [=, &run](Seconds elapsed, bool last) {
            if (last) {
                // Once the blinking is over, a later stop of the same run must not bring the old
                // visibility back over what other steps have set.
                run.onStop = nullptr;
                return restore();
            }
            // Hidden in the first half of each blink and visible in the second: with 2 blinks in 1
            // s, 0.1 s gives 0.2 and hides the node, 0.3 s gives 0.6 and shows it.
            run.node.visible(std::fmod(elapsed / duration * blinks, 1) > 0.5);
        };
    };
    return {duration, start};
}

Action animate(std::vector<std::string> pictures, Seconds each) {
    std::vector<Action> steps;
    for (const std::string& picture : pictures) {
        // The cast is to a reference, so on a node that is not a `Sprite` it throws
        // `std::bad_cast` when the step plays.
        steps.push_back(instantly([picture](Node& node) { dynamic_cast<Sprite&>(node).picture(picture); }));
        // The last picture has its delay too, so 7 pictures at 0.1 s take 0.7 s before the next
        // step.
        steps.push_back(delay(each));
    }
    return sequence(std::move(steps));
}

std::vector<std::string> numbered(const std::string& stem, int first, int last, const std::string& ending) {
    std::vector<std::string> names;
    // `last` is included, and a `first` above it gives an empty list. Numbers are not padded with
    // zeros.
    for (int number = first; number <= last; ++number)
        names.push_back(stem + std::to_string(number) + ending);
    return names;
}

Action progressTo(Seconds duration, float percentage) {
    return tween(duration, [percentage](Node& node) {
        // Cast once, as the step starts; a node that is not a `ProgressBar` throws there.
        auto& bar = dynamic_cast<ProgressBar&>(node);
        return [&bar, from = bar.percentage(), percentage](float progress) {
            bar.percentage(std::lerp(from, percentage, progress));
        };
    });
}

Action place(Vec2 position) {
    // A move that runs at the same time takes this as a shift and carries on from the new place.
    return instantly([position](Node& node) { node.at(position); });
}

Action appear() {
    return instantly([](Node& node) { node.show(); });
}

Action disappear() {
    return instantly([](Node& node) { node.hide(); });
}

Action flipTo(bool mirrored) {
    return instantly([mirrored](Node& node) { dynamic_cast<Sprite&>(node).flipX(mirrored); });
}

Action removeSelf() {
    // Made from the run itself and not through `tween`, since it has to clear `stopped`: while
    // that is set, `Chain` and `Group` leave their loops before the steps that follow.
    const auto start = [](Action::Run& run) {
        return [&run](Seconds, bool last) {
            if (!last) return;
            run.node.remove();
            run.stopped = false;  // it is off the node's schedule, and so ends with this frame
        };
    };
    return {0, start};
}

}  // namespace zuvo
