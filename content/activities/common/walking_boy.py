"""The boy who walks about under the clouds."""

from activities.common.batting import learn_batting
from rig import travel
from rig.children import BOY
from rig.person import Person


def describe(content):
    boy = Person("Cricket_view_Boy", BOY).learn_gestures("Idle", "Idle_EB", "Happy", "Full_Happy", "Sad")
    walk = travel.cycle(travel.stride, 0.36)
    # The sides are the boy's own as he faces us: his right is the screen's left.
    boy.learn("walk_Left_Side", walk)
    boy.learn("walk_Right_Side", travel.facing_left(walk))
    # At full height he would hide the board whenever he stood before it.
    for animation in boy.animations.values():
        animation.scale("root", (0, 0.56, 0.56)).move("root", (0, 0, 40))
    # The batting screens size him themselves.
    learn_batting(boy)
    content.add_all(boy.files())
