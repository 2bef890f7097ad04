"""The panels and buttons of the login screen, the parent's password and the out-of-date notice.

Panels are drawn in the frame's own coordinates (y down) and then cut out about the point where they stand.
"""

from app.brand import wordmark
from kit.files import backdrop, cut_out
from kit.palette import BLUE, CORAL, CREAM, GREEN, INK, NIGHT, ORANGE, PURPLE, TEAL, WHITE, darker, mix
from kit.svg import circle, group, path, place, rect
from kit.text import paragraph, text
from kit.things import thing
from kit.widgets import panel, round_button, symbol, word_button

_PERSON = circle(0, -9, 9, WHITE) + path("M-16 18A16 15 0 0 1 16 18Z", WHITE)


def _field(y, label, colour, icon):
    """A dark well for the white text that the screen centres at x 625, with its name to the left."""
    well = mix(BLUE, NIGHT, 0.55)
    return group(circle(276, y, 30, colour), place(icon, 276, y),
                 text(label, 320, y, 30, width=150, anchor="start"),
                 rect(480, y - 34, 296, 68, darker(well, 0.4), 24), rect(480, y - 29, 296, 63, well, 24))


def _password_field(y):
    return _field(y, "Password", ORANGE, symbol("lock", 0, -1, 48))


def _login_panel():
    return cut_out(
        (512, 349), 720, 620,
        thing("tiger-face", 350, 100, 116, rotate=-12), thing("rabbit-face", 512, 96, 112),
        thing("bear", 674, 100, 116, rotate=12),
        panel(202, 140, 620, 438, CREAM, TEAL, 52, 14),
        wordmark(512, 213, 0.76),
        _field(331, "Username", PURPLE, _PERSON), _password_field(438))


def _password_panel():
    return cut_out(
        (512, 384), 720, 560,
        panel(162, 120, 700, 470, CREAM, PURPLE, 52, 14),
        thing("alarm-clock", 285, 225, 124, rotate=-10),
        text("Time for a break!", 585, 195, 50, PURPLE),
        paragraph("To play some more, ask a grown-up to enter the parent password.", 585, 268, 24, 420,
                  bold=False),
        _password_field(358))


def _notice():
    """The arrow points at the download button, which stands at the bottom edge."""
    return backdrop(
        panel(182, 110, 660, 490, CREAM, BLUE, 52, 14),
        thing("wrapped-gift", 512, 240, 170), thing("sparkles", 365, 235, 76), thing("balloon", 660, 225, 96),
        text("A new version is here!", 512, 380, 52, CORAL),
        paragraph("Pelvoni Zuvo is out of date. Please ask a grown-up to download the new version.",
                  512, 480, 29, 540, INK, bold=False),
        symbol("down", 512, 660, 90, CORAL))


def describe(content):
    content.add_all({
        "Login_Popup.png": _login_panel(),
        "Login_Button.png": word_button("Log in", 260, 96, GREEN, "next"),
        "P_Popup.png": _password_panel(),
        "P_Ok.png": word_button("OK", 210, 90, GREEN, "tick"),
        "P_Close.png": round_button("cross", CORAL, 88),
        "OutOfDateAndroidBG.png": _notice(),
        "OutOfDateAppleBG.png": _notice(),
        "OutOfDateDownloadButton.png": word_button("Download", 250, 54, GREEN, "down"),
    })
