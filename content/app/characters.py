"""The two children from whom a child chooses a companion, and the boy again, pushing a trolley."""

from rig import travel
from rig.children import BOY, GIRL
from rig.gestures import FISTS, breathing
from rig.person import Person


def shopper():
    pushing = travel.SIDEWAYS.but(left_arm=(56, 36), right_arm=(46, 44), hands=FISTS)
    boy = Person("Boy_Tolli", BOY, rest=pushing)
    boy.learn("Side_Idle_EB_Tolli", breathing(pushing), blinks=(1.9,))
    boy.learn("Side_Walk_2_EB_Tolli", travel.cycle(lambda phase: travel.stride(phase, pushing, swing=0), 0.7))
    return boy


def describe(content):
    content.add_all(Person("Boy", BOY).learn_gestures().files())
    content.add_all(Person("Girl", GIRL).learn_gestures().files())
    content.add_all(shopper().files())
