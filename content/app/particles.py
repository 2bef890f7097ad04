"""The particle effects that the screens and the activities share."""

from kit.files import picture
from kit.palette import BLUE, GOLD, ORANGE, WATER, WHITE, YELLOW
from kit.particles import emitter
from kit.scenery import sparkle
from kit.svg import circle, path, radial, star

STAR = "particle_star.png"
SPARKLE = "particle_sparkle.png"
PUFF = "particle_puff.png"
DROP = "particle_drop.png"

_TEXTURES = {
    STAR: star(32, 34, 32, ORANGE) + star(32, 34, 27, YELLOW),
    SPARKLE: sparkle(32, 32, 32, GOLD) + sparkle(32, 32, 21, WHITE),
    PUFF: circle(32, 32, 32, radial((WHITE, 1), (WHITE, 0.8), (WHITE, 0))),
    DROP: path("M32 4Q49 32 49 43A17 17 0 0 1 15 43Q15 32 32 4Z", WATER, stroke=BLUE, stroke_width=4),
}

_SPARKLES = emitter(SPARKLE, duration=0.3, rate=90, life=(0.7, 0.2), speed=(130, 70), spread=(14, 14),
                    size=(38, 14), end_size=6, spin=120, end_alpha=0.5)

_EFFECTS = {
    "sparkles.plist": _SPARKLES,
    "sparkles (1).plist": _SPARKLES,
    "toolComplete.plist": emitter(STAR, duration=0.2, rate=130, life=(0.9, 0.2), speed=(240, 100),
                                  gravity=(0, -260), size=(38, 12), end_size=10, spin=300, end_alpha=0.4),
    "fallingstar.plist": emitter(STAR, duration=1.5, rate=70, life=(1.6, 0.3), angle=(270, 25),
                                 speed=(90, 50), gravity=(0, -220), spread=(512, 400), size=(46, 18),
                                 end_size=12, spin=260, end_alpha=0.3),
    "fullscreen_star.plist": emitter(STAR, duration=0.9, rate=110, life=(1.6, 0.3), speed=(400, 180),
                                     gravity=(0, -160), size=(26, 10), end_size=(58, 14), spin=360),
    "SkyParticle.plist": emitter(PUFF, rate=5, life=(5, 1), speed=(10, 6), spread=(512, 200), size=(14, 6),
                                 end_size=4, colour=(1, 1, 1, 0.8)),
    # Letter tracing colours this one and makes it faint, so many puffs must overlap.
    "drier.plist": emitter(PUFF, rate=220, life=(0.4, 0.1), speed=(190, 50), size=(44, 10), end_size=60),
    "Rain_Particale.plist": emitter(DROP, duration=2, rate=45, life=(0.9, 0.1), angle=(270, 2),
                                    speed=(260, 50), gravity=(0, -300), spread=(65, 6), size=(20, 5),
                                    end_size=18, end_alpha=0.5),
    "tyrain_smoke_line_trace.plist": emitter(PUFF, rate=4, life=(2.2, 0.4), angle=(85, 10), speed=(38, 8),
                                             gravity=(8, 0), size=(20, 4), end_size=(60, 12),
                                             colour=(0.95, 0.95, 1, 0.85)),
}


def describe(content):
    content.add_all({name: picture(64, 64, art) for name, art in _TEXTURES.items()})
    content.add_all(_EFFECTS)
