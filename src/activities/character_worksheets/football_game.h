// The game of both football worksheets: balls bounce across a stadium, and the companion shoots those that
// match the board into the goal and kicks the others away. What a goal leads to is the worksheet's affair.
#pragma once

#include "activities/character_worksheets/football.h"
#include "activities/character_worksheets/item_entry.h"
#include "activities/character_worksheets/stadium.h"
#include "activities/common/passing_items.h"
#include "app/hud/activity_character.h"
#include "engine/scene/layer.h"

namespace zuvo {

struct FootballForm {
    StadiumLayout stadium;
    Colour boardWordColour;
    std::function<Colour()> ballWordColour;
    int goals;                     // that end the play
    std::function<void()> scored;  // each goal; the screen's touches are off by then
    std::function<void()> won;     // the last goal, after `scored`; no more balls come
};

class FootballGame : public Node {
public:
    FootballGame(Layer& screen, StarCount& hud, FootballForm form, KeyPrefixVariant variant, ItemEntry entry);

    void happyGesture() { character_.happyGesture(); }

private:
    void addBoard();
    std::vector<ItemKind> kindsOf(const Item& item) const;

    void jump_animation();
    void create_football();

    void judge(const Touch& touch);
    void later_action(Football& ball);
    void play_right();
    void play_wrong(Football& ball);
    void net_animation(int corner);
    void kick(std::string_view gesture, std::string_view mood);

    Layer& screen_;
    StarCount& hud_;
    const FootballForm form_;
    PassingItems& balls_;
    const KeyPrefixVariant variant_;
    const ItemEntry entry_;
    Skeleton& net_;
    ActivityCharacter& character_;
    int ballsMade_ = 0;
};

}  // namespace zuvo
