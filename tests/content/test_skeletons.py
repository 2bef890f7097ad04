"""The skeletons hold what the screens ask of them, and move without jumps."""

import json
import string
import unittest

from activities.common import birds, presenters, walking_boy
from app import characters, guide
from builder.modules import describe_all
from kit.tools import ContentError
from menus import islands
from rig import gestures, travel
from rig.animation import Animation
from rig.skeleton import Skeleton, part

CHILD = """Idle Idle_EB Idle_Land All_Around Down Left Right Left_Cross_Up Left_Cross_Down Right_Cross_Up
    Right_Cross_Down Happy Happy_EB Full_Happy Full_Power Full_Power_2 Sad Sad_EB Tap_1_jump Tap_2_Hi Tap_3_No
    Tap_4_Angry Tap_5_Dance Tap_6_Dance Tap_7_Dance Tap_8_Dance Tap_9_Dance Tap_10_Dance Tap_11_Clap
    Tap_12_Foot_Ball_Left2 Tap_13_Foot_Ball_Right2 Tap_15_Foot_Ball_Left Tap_15_Foot_Ball_Right Side_Idle
    Side_Walk_1 Side_Walk_2 Back_Walk_1 Back_Walk_2 Side_Fly_Start Side_Fly"""
PLAYED = {
    "Boy": CHILD,
    "Girl": CHILD,
    "Boy_Tolli": "Side_Walk_2_EB_Tolli Side_Idle_EB_Tolli",
    "Boy_Flash_Card_View": "Speech_3 Tap",
    "Girl_Flash_Card_View": "Speech_3 Tap",
    "Cricket_view_Boy": "Idle Idle_EB Happy Full_Happy Sad walk_Left_Side walk_Right_Side",
    "Zodez": "Idle Idle_EB Happy_EB Tap_1 Tap_2 Tap_3 Tap_4",
    "Birds": "Fly Fly_EB",
    **{f"Map_0{number}": "Animation_1 Animation_2 Animation_f2" for number in range(1, 5)},
}


class SampleSkeletons(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        recipes = describe_all([characters, guide, islands, birds, presenters, walking_boy]).recipes
        cls.skeletons = {name: json.loads(recipes[f"{name}.json"].text) for name in PLAYED}

    def test_each_has_the_animations_that_the_screens_play(self):
        for name, played in PLAYED.items():
            self.assertEqual(set(played.split()) - set(self.skeletons[name]["animations"]), set(), name)

    def test_keys_are_in_time_order_and_end_with_their_animation(self):
        for name, skeleton in self.skeletons.items():
            for title, animation in skeleton["animations"].items():
                for channels in [*animation.get("bones", {}).values(), *animation.get("slots", {}).values()]:
                    for keys in channels.values():
                        times = [key[0] for key in keys]
                        self.assertEqual(times, sorted(set(times)), (name, title))
                        self.assertLessEqual(times[-1], animation["duration"], (name, title))

    def test_islands_can_spell_any_name_and_only_revision_shows_its_own(self):
        places = ["", *range(2, 19)]
        wanted = {f"ABCD/{letter}{place}" for letter in string.ascii_lowercase for place in places}
        for name, own in (("Map_01", ""), ("Map_02", ""), ("Map_03", ""), ("Map_04", "revision")):
            letters = [slot for slot in self.skeletons[name]["slots"] if slot["name"].startswith("ABCD/")]
            self.assertEqual({slot["name"] for slot in letters}, wanted)
            self.assertEqual("".join(slot["picture"] for slot in letters if "colour" not in slot), own)


class Gestures(unittest.TestCase):
    def test_a_gesture_is_back_at_rest_before_the_hud_draws_another(self):
        for name, frames in gestures.standing().items():
            self.assertEqual((frames[0][1], frames[-1][1]), (gestures.REST, gestures.REST), name)
            self.assertLess(frames[-1][0], 3, name)

    def test_landing_and_looking_around_take_the_time_that_the_worksheets_leave(self):
        seconds = travel.travelling()["Idle_Land"][-1][0] + gestures.standing()["All_Around"][-1][0]
        self.assertAlmostEqual(seconds, 2.5, delta=0.11)


class Building(unittest.TestCase):
    def test_a_pause_keeps_both_of_its_ends(self):
        animation = Animation(4).rotate("arm", (0, 0), (1, 30), (2, 30), (3, 30, "linear"), (4, 0))
        self.assertEqual(animation.bones["arm"]["rotate"], [[0, 0, "smooth"], [1, 30], [3, 30], [4, 0]])

    def test_mistakes_name_their_cause(self):
        for animation, side, cause in ((Animation(1).sway("tial", 5), 10, "tial"),
                                       (Animation(1).blink("tail", 0.5), 10, "has no part"),
                                       (Animation(1), 2000, "sharpness")):
            fish = Skeleton("fish")
            fish.limb("tail", "root", (0, 0), part(0, 0, side, side))
            fish.animations["Idle"] = animation
            with self.assertRaisesRegex(ContentError, cause):
                fish.files()
