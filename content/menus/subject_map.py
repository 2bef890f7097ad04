"""The subject map's top bar and logout popup."""

from kit.files import picture
from kit.palette import BLUE, CORAL, CREAM, GOLD, GREEN, INK, MIST, ORANGE, PURPLE, SKY, TEAL, WHITE, mix
from kit.svg import circle, clip, ellipse, rect, stroke
from kit.text import text
from kit.things import thing
from kit.widgets import disc, panel, round_button, word_button


def _bar(width, rim, *art):
    """Each panel's left end is tucked under the one before it."""
    return picture(width, 84, panel(0, 0, width, 84, CREAM, rim, 40, 7), art)


def _clock(x, y):
    return [circle(x, y, 19, TEAL), circle(x, y, 14, WHITE), stroke(f"M{x} {y - 9}V{y}l7 4", INK, 3.5)]


def _stand_in():
    """For a child of whom the school has no photo."""
    figure = [circle(75, 62, 30, mix(BLUE, SKY)), ellipse(75, 148, 56, 50, mix(BLUE, SKY))]
    ground = rect(0, 0, 150, 150, MIST, 16)
    return picture(150, 150, ground, clip(figure, ground))


def _logout_popup():
    """Its two buttons stand 160 to either side of its middle, and 104 below."""
    return picture(700, 400, panel(0, 0, 700, 400, CREAM, PURPLE, 56, 14),
                   thing("waving-hand", 350, 100, 120), text("Do you want to log out?", 350, 205, 46, INK))


def describe(content):
    content.add_all({
        "Panel_Logo.png": picture(200, 128, panel(38, 2, 124, 126, WHITE, GOLD, 26, 10)),
        "Panel_Button.png": picture(440, 112, panel(0, 2, 426, 110, CREAM, ORANGE, 54, 7)),
        "Panel_Report.png": picture(88, 88, disc(44, 44, 88, PURPLE), thing("trophy", 44, 43, 50)),
        "Panel_Logout.png": round_button("exit", CORAL, 88),
        "Panel_Name.png": _bar(330, BLUE),
        "Panel_Time.png": _bar(300, TEAL, _clock(163, 40)),
        "temp_profile_pic.png": _stand_in(),
        "Logout_Popup.png": _logout_popup(),
        "Logout_Done.png": word_button("Yes", 250, 100, GREEN, "tick"),
        "Logout_Cancel.png": word_button("No", 250, 100, CORAL, "cross"),
    })
