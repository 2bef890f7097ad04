"""The two children from whom a child chooses a companion, and the boy again, pushing a trolley."""

from rig import travel
from rig.children import BOY, GIRL
from rig.gestures import FISTS, breathing
from rig.person import Person


# The shopper is smaller than the children who stand alone, so that his head stays below the market's lowest shelf
# at its left end; his arms reach forward to the trolley.
SHOPPER_SIZE = 0.76


def shopper():
    pushing = travel.SIDEWAYS.but(left_arm=(78, 14), right_arm=(70, 20), hands=FISTS)
    boy = Person("Boy_Tolli", BOY, rest=pushing)
    boy.resize(SHOPPER_SIZE)
    boy.learn("Side_Idle_EB_Tolli", breathing(pushing), blinks=(1.9,))
    boy.learn("Side_Walk_2_EB_Tolli", travel.cycle(lambda phase: travel.stride(phase, pushing, swing=0), 0.7))
    return boy


def describe(content):
    content.add_all(Person("Boy", BOY).learn_gestures().files())
    content.add_all(Person("Girl", GIRL).learn_gestures().files())
    content.add_all(shopper().files())
