#include "support/harness/layout_watch.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "activities/common/hint_hand.h"
#include "app/hud/activity_character.h"
#include "app/hud/level_completed.h"
#include "app/hud/settings_panel.h"
#include "app/hud/star_count.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"

namespace zuvo {
namespace {

// A node is in place once it has kept within this reach of one point for a second: what bobs or sways is in
// place, what rises, falls or passes by is not.
constexpr float reach = 16;
constexpr long settling = 5;  // glances
// After touches come back, and after each answer, the screen is looked at for this many glances, once in
// each stretch of settling, so that what settles a little later is judged too.
constexpr long looking = 10;
constexpr float slack = 2;  // of overlap, either way, below which two boxes merely touch
// Of a box past an edge, before the edge counts as cutting it: a text's ink is exact, a picture's box holds a
// margin of its own.
constexpr float inkPastAnEdge = 1;
constexpr float picturePastAnEdge = 8;
constexpr int faintest = 100;         // the opacity below which a text is too faint to read
constexpr float smallestLetters = 8;  // the font size in the frame below which a text is no text
constexpr float largestThing = frame::width * frame::height / 4;  // above this a picture is a board
constexpr float largestCarrier = 50'000;  // of a ball, a tile or a card that carries a number or a word
constexpr float fingerSide = 40;  // a thing to touch is at least this wide and high; a post or a rim is not
// A cover hides a thing when it hides this share of its box, or a square that holds a letter. The boxes of a
// figure are those of its pose, wider than its limbs: a sliver of one over a thing is no cover.
constexpr float hiddenShare = 0.2F;
constexpr float figureCore = 2.0F / 3;  // of a figure's pose box, either way: its limbs and hair spread past
constexpr float letterSide = 20;
constexpr float overlappingShare = 0.25F;  // of the smaller of two texts

// The HUD's menu withdraws out of the frame: at the top above this, at the bottom below the other. In between
// it is open or moving, as it is for a while whenever it is built.
constexpr float menuFoldedAbove = 800;
constexpr float menuFoldedBelow = -30;

struct Seen {
    const Node* node;
    std::string what;
    Rect box;  // in the frame
};

using Order = std::unordered_map<const Node*, std::size_t>;  // the place of each node in drawing order

std::optional<Rect> overlap(const Rect& one, const Rect& other) {
    const float left = std::max(one.left(), other.left());
    const float right = std::min(one.right(), other.right());
    const float bottom = std::max(one.bottom(), other.bottom());
    const float top = std::min(one.top(), other.top());
    if (right - left <= slack || top - bottom <= slack) return std::nullopt;
    return Rect::between({left, bottom}, {right, top});
}

float area(const Rect& box) {
    return box.size.width * box.size.height;
}

std::string place(const Rect& box) {
    return fmt::format("x {:.0f} to {:.0f}, y {:.0f} to {:.0f}", box.left(), box.right(), box.bottom(),
                       box.top());
}

std::string quoted(const std::string& text) {
    std::string shown = text.size() > 40 ? text.substr(0, 37) + "..." : text;
    std::ranges::replace(shown, '\n', ' ');
    return fmt::format("\"{}\"", shown);
}

std::string describe(const Seen& seen) {
    return fmt::format("{} ({})", seen.what, place(seen.box));
}

bool isWithinAny(const Node& node, const std::vector<const Node*>& ancestors) {
    return std::ranges::any_of(ancestors, [&](const Node* ancestor) { return node.isWithin(*ancestor); });
}

bool related(const Node& one, const Node& other) {
    return one.isWithin(other) || other.isWithin(one);
}

Vec2 framePlace(const Node& node) {
    return node.parent() ? node.parent()->toFrame(node.position()) : node.position();
}

// The edges of the frame that cut a box.
std::vector<const char*> edgesCutting(const Rect& box, float edgeSlack) {
    std::vector<const char*> edges;
    if (box.left() < -edgeSlack) edges.push_back("left");
    if (box.right() > frame::width + edgeSlack) edges.push_back("right");
    if (box.bottom() < -edgeSlack) edges.push_back("bottom");
    if (box.top() > frame::height + edgeSlack) edges.push_back("top");
    return edges;
}

// A person: the companion, the boy, the girl, the presenter and the others of the one rig.
bool isPerson(const Skeleton& skeleton) {
    if (dynamic_cast<const ActivityCharacter*>(&skeleton)) return true;
    std::string file = skeleton.name();
    std::ranges::transform(file, file.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return std::ranges::any_of(std::array{"boy", "girl", "charcter", "character", "baby", "presenter"},
                               [&](const char* kind) { return file.find(kind) != std::string::npos; });
}

std::vector<const Node*> hudsOf(const Harness& app) {
    std::vector<const Node*> huds;
    for (const StarCount* hud : app.nodes<StarCount>()) huds.push_back(hud);
    return huds;
}

// The HUD's own panels, which show their own texts and buttons: the menu and the star screen.
std::vector<const Node*> hudPanels(const Harness& app) {
    std::vector<const Node*> panels;
    for (const SettingsPanel* menu : app.nodes<SettingsPanel>()) panels.push_back(menu);
    for (const LevelCompleted* stars : app.nodes<LevelCompleted>()) panels.push_back(stars);
    return panels;
}

// Backgrounds are opaque: what is drawn before the last one that fills the frame is out of sight, as the
// stage of a show that has not yet begun is.
bool isBackdrop(const Node& node) {
    const std::string name = node.name();
    const bool background = name.ends_with(".jpg") || name.find("bg") != std::string::npos ||
                            name.find("ackground") != std::string::npos;
    const Rect box = node.frameBox();
    return background && dynamic_cast<const Sprite*>(&node) && node.shown() && node.opacity() == 255 &&
           box.left() <= 0 && box.bottom() <= 0 && box.right() >= frame::width && box.top() >= frame::height;
}

// The level that a node is drawn at: its own, or that of the nearest ancestor that has one.
int drawingLevel(const Node& node) {
    for (const Node* at = &node; at; at = at->parent()) {
        if (at->globalZ() != 0) return at->globalZ();
    }
    return 0;
}

// As the engine draws: by level, and within a level in the order of the tree.
Order drawingOrder(const Harness& app) {
    std::vector<Node*> nodes = app.nodes();
    std::ranges::stable_sort(nodes, {}, [](const Node* node) { return drawingLevel(*node); });
    Order order;
    for (const Node* node : nodes) order.emplace(node, order.size());
    return order;
}

// Where in drawing order the last backdrop stands.
std::size_t sightFrom(const Harness& app, const Order& order) {
    std::size_t from = 0;
    for (const Node* node : app.nodes()) {
        if (isBackdrop(*node)) from = std::max(from, order.at(node));
    }
    return from;
}

// What lies over the activity: the guide and its box, the companion, the HUD's buttons, and the people of
// the scene. What moves is passed over, as is the part of a box outside the frame.
std::vector<Seen> coversOf(const Harness& app, const auto& standsStill) {
    std::vector<Seen> covers;
    const auto add = [&](const Node& node, const std::string& what) {
        if (!node.shown() || node.opacity() == 0 || !standsStill(node)) return;
        Rect box = node.frameBox();
        if (dynamic_cast<const Skeleton*>(&node)) {
            box = Rect::around(box.centre(), {box.size.width * figureCore, box.size.height * figureCore});
        }
        if (const auto inFrame = overlap(box, frame::box)) covers.push_back({&node, what, *inFrame});
    };
    const std::vector<const Node*> huds = hudsOf(app);
    for (const StarCount* hud : app.nodes<StarCount>()) {
        if (!hud->shown()) continue;
        add(hud->characterBox, "the guide's box");
        for (const Skeleton* guide : app.nodes<Skeleton>()) {
            if (guide->parent() == &hud->characterBox) add(*guide, "the guide");
        }
        add(hud->character, "the companion");
        add(hud->doneButton, "the Done button");
    }
    for (const SettingsPanel* menu : app.nodes<SettingsPanel>()) {
        const float y = framePlace(*menu).y;
        if (y < menuFoldedAbove && y > menuFoldedBelow) continue;
        for (const Button* button : app.nodes<Button>()) {
            if (button->parent() == menu) add(*button, "the menu's tab");
        }
    }
    for (const Skeleton* skeleton : app.nodes<Skeleton>()) {
        if (isPerson(*skeleton) && !isWithinAny(*skeleton, huds))
            add(*skeleton, fmt::format("the character {}", skeleton->name()));
    }
    return covers;
}

// The covers that a child sees: those drawn after the last backdrop.
std::vector<Seen> coversInSight(const Harness& app, const auto& standsStill, const Order& order,
                                std::size_t inSight) {
    std::vector<Seen> covers = coversOf(app, standsStill);
    std::erase_if(covers, [&](const Seen& cover) { return order.at(cover.node) < inSight; });
    return covers;
}

// A thing once answered goes its own way, with what it carries: it pops, flies off or sinks, often past an
// edge. It is the touched picture, with the pictures that carry it up to the size of a board.
const Node& answeredThing(const Node& touched) {
    const Node* thing = &touched;
    while (const Node* carrier = thing->parent()) {
        if (!dynamic_cast<const Sprite*>(carrier) && !dynamic_cast<const Label*>(carrier)) break;
        if (area(carrier->frameBox()) > largestThing) break;
        thing = carrier;
    }
    return *thing;
}

Rect inkInFrame(const Label& label) {
    return label.toFrame().apply(label.inkBounds());
}

// The texts that a child reads: shown, not faint, of readable size, in the frame at least in part, and in
// place. Their boxes are their letters' ink, descenders included.
std::vector<Seen> textsOf(const Harness& app, const auto& standsStill,
                          const std::vector<const Node*>& answered) {
    std::vector<const Node*> panels = hudPanels(app);
    panels.insert(panels.end(), answered.begin(), answered.end());
    std::vector<Seen> texts;
    for (const Label* label : app.nodes<Label>()) {
        if (!label->shown() || label->opacity() < faintest || label->colour().alpha < faintest) continue;
        if (label->text().find_first_not_of(" \n\t") == std::string::npos) continue;
        if (isWithinAny(*label, panels) || !standsStill(*label)) continue;
        const Transform toFrame = label->toFrame();
        if (label->fontSize() * std::hypot(toFrame.a, toFrame.b) < smallestLetters) continue;
        if (area(label->inkBounds()) <= 0) continue;
        const Rect box = inkInFrame(*label);
        if (!overlap(box, frame::box)) continue;  // wholly outside, as a text parked out of sight is
        texts.push_back({label, quoted(label->text()), box});
    }
    return texts;
}

// The edges that cut it, and the covers drawn over it.
void judge(const Seen& seen, const std::vector<Seen>& covers, const Order& order,
           std::vector<std::pair<std::string, std::string>>& faults) {
    const bool text = dynamic_cast<const Label*>(seen.node);
    const std::vector<const char*> edges = edgesCutting(seen.box, text ? inkPastAnEdge : picturePastAnEdge);
    if (!edges.empty()) {
        const std::string edge = fmt::format("{}", fmt::join(edges, " and "));
        faults.emplace_back(seen.what + " cut " + edge,
                            fmt::format("{} is cut by the {} edge", describe(seen), edge));
    }
    for (const Seen& cover : covers) {
        if (related(*seen.node, *cover.node) || order.at(cover.node) < order.at(seen.node)) continue;
        const auto under = overlap(seen.box, cover.box);
        if (!under) continue;
        const bool aLetter = under->size.width >= letterSide && under->size.height >= letterSide;
        if (!aLetter && area(*under) < hiddenShare * area(seen.box)) continue;
        faults.emplace_back(seen.what + " under " + cover.what,
                            fmt::format("{} lies under {} ({})", describe(seen), cover.what, place(*under)));
    }
}

// A word that stands in a blank of a sentence ("A ____ can fly") fills it.
bool fillsABlank(const Seen& word, const Seen& sentence) {
    const auto& label = static_cast<const Label&>(*sentence.node);
    const std::string& text = label.text();
    for (std::size_t first = text.find('_'); first != std::string::npos; first = text.find('_', first)) {
        const std::size_t count = std::min(text.find_first_not_of('_', first), text.size()) - first;
        if (const auto blank = label.spanBox(first, count)) {
            const Rect inFrame = label.toFrame().apply(*blank);
            const Rect around = Rect::around(inFrame.centre(), {inFrame.size.width + word.box.size.width,
                                                                inFrame.size.height + word.box.size.height});
            if (around.contains(word.box.centre())) return true;
        }
        first += count;
    }
    return false;
}

// A copy of a text a little behind it, as a shadow is, is the same text.
bool isCopy(const Seen& one, const Seen& other) {
    return one.what == other.what && (one.box.centre() - other.box.centre()).length() < 8;
}

}  // namespace

void LayoutWatch::glance(const Harness& app) {
    ++glances_;
    std::unordered_map<const Node*, Place> places;
    places.reserve(places_.size());
    for (const Node* node : app.nodes()) {
        const Vec2 point = framePlace(*node);
        const auto before = places_.find(node);
        const bool still = before != places_.end() && (point - before->second.point).length() <= reach;
        places.emplace(node, still ? before->second : Place{point, glances_});
    }
    places_ = std::move(places);

    const bool inputOn = input::enabled();
    if (inputOn && (!inputWasOn_ || touched_)) lookUntil_ = glances_ + looking;
    inputWasOn_ = inputOn;
    touched_ = false;
    if (inputOn && glances_ <= lookUntil_ && (lookUntil_ - glances_) % settling == 0) note(faultsNow(app));
}

bool LayoutWatch::stoodStill(const Node& node) const {
    const auto found = places_.find(&node);
    return found != places_.end() && glances_ - found->second.since >= settling;
}

void LayoutWatch::note(const Faults& found) {
    for (const auto& [about, fault] : found) {
        if (known_.insert(about).second) faults_.push_back(fault);
    }
}

LayoutWatch::Faults LayoutWatch::faultsNow(const Harness& app) const {
    const auto standsStill = [this](const Node& node) { return stoodStill(node); };
    const Order order = drawingOrder(app);
    const std::size_t inSight = sightFrom(app, order);
    const std::vector<Seen> covers = coversInSight(app, standsStill, order, inSight);
    std::vector<Seen> texts = textsOf(app, standsStill, answeredNow());
    std::erase_if(texts, [&](const Seen& text) { return order.at(text.node) < inSight; });
    Faults faults;
    for (auto text = texts.begin(); text != texts.end(); ++text) {
        judge(*text, covers, order, faults);
        for (auto other = std::next(text); other != texts.end(); ++other) {
            if (related(*text->node, *other->node) || isCopy(*text, *other)) continue;
            if (fillsABlank(*text, *other) || fillsABlank(*other, *text)) continue;
            const auto both = overlap(text->box, other->box);
            if (!both || area(*both) < overlappingShare * std::min(area(text->box), area(other->box)))
                continue;
            faults.emplace_back(text->what + " overlaps " + other->what,
                                fmt::format("{} overlaps {}", describe(*text), describe(*other)));
        }
    }
    return faults;
}

std::vector<const Node*> LayoutWatch::answeredNow() const {
    std::vector<const Node*> alive;
    for (const auto& [node, lifetime] : answered_) {
        if (!lifetime.expired()) alive.push_back(node);
    }
    return alive;
}

std::vector<std::string> LayoutWatch::look(const Harness& app) const {
    std::vector<std::string> messages;
    for (auto& [about, message] : faultsNow(app)) messages.push_back(std::move(message));
    return messages;
}

void LayoutWatch::touching(const Harness& app, Vec2 point) {
    touched_ = true;
    std::vector<const Node*> passedOver = hudsOf(app);
    for (const HintHand* hand : app.nodes<HintHand>()) passedOver.push_back(hand);
    // The smallest picture or text under the finger: scenery and curtains in front of a thing are larger.
    const Node* thing = nullptr;
    for (const Node* node : app.nodes()) {
        if (!dynamic_cast<const Label*>(node) && !dynamic_cast<const Sprite*>(node)) continue;
        if (!node->shown() || node->opacity() == 0 || isWithinAny(*node, passedOver)) continue;
        const Rect box = node->frameBox();
        const bool fitsAFinger = box.size.width >= fingerSide && box.size.height >= fingerSide;
        if (fitsAFinger && box.contains(point) && (!thing || area(box) < area(thing->frameBox())))
            thing = node;
    }
    if (!thing || area(thing->frameBox()) > largestThing) return;
    const Node& answered = answeredThing(*thing);
    answered_.emplace_back(&answered, answered.lifetime());
    if (!stoodStill(*thing)) return;

    // With it, what it stands on where the finger is: the ball or the tile behind a number.
    std::vector<const Node*> judged{thing};
    for (const Node* node : app.nodes()) {
        if (node == thing || !dynamic_cast<const Sprite*>(node) || !node->shown() || node->opacity() == 0)
            continue;
        const Rect box = node->frameBox();
        const bool aTile =
            box.size.width >= fingerSide && box.size.height >= fingerSide && area(box) <= largestCarrier;
        if (aTile && box.contains(point) && !isWithinAny(*node, passedOver) && stoodStill(*node))
            judged.push_back(node);
    }
    const auto standsStill = [this](const Node& still) { return stoodStill(still); };
    const Order order = drawingOrder(app);
    const std::size_t inSight = sightFrom(app, order);
    const std::vector<Seen> covers = coversInSight(app, standsStill, order, inSight);
    std::erase_if(judged, [&](const Node* part) { return order.at(part) < inSight; });
    Faults faults;
    for (const Node* part : judged) {
        const auto* label = dynamic_cast<const Label*>(part);
        judge({part, fmt::format("the answer {}", quoted(part->name())),
               label ? inkInFrame(*label) : part->frameBox()},
              covers, order, faults);
    }
    note(faults);
}

}  // namespace zuvo
