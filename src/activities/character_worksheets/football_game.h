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
    int goals;                             // that end the play
    std::optional<Seconds> holdAfterGoal;  // of the screen's listener, after each goal; none keeps it closed
    std::function<void()> won;             // the last goal; no more balls come
};

class FootballGame : public Node {
public:
    FootballGame(Layer& screen, StarCount& hud, Worksheet& worksheet, FootballForm form,
                 KeyPrefixVariant variant, ItemEntry entry);

    void cheer() { character_.happyGesture(); }

private:
    void addBoard();
    std::vector<ItemKind> kindsOf(const Item& item) const;

    void landOnThePitch();
    void sendBall();

    PassingItems::Reply shoot(Node& ball);
    void kickWithJoy();
    PassingItems::Reply kickAway(Node& ball);
    void shakeNet(int corner);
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
