"""Particle files. docs/content_formats.md explains their members."""

from kit.files import plist

_CHANNELS = ("Red", "Green", "Blue", "Alpha")


def _varying(key, value):
    middle, variance = value if isinstance(value, tuple) else (value, 0)
    return {key: float(middle), f"{key}Variance": float(variance)}


def _colour(key, values):
    return {key + channel: float(value) for channel, value in zip(_CHANNELS, values)}


def emitter(texture, *, rate, life, speed, size, end_size, duration=-1, angle=(90, 180), gravity=(0, 0),
            spread=(0, 0), spin=0, colour=(1, 1, 1, 1), colour_variance=(0, 0, 0, 0), end_alpha=0,
            additive=False):
    """`rate` particles a second. `life`, `speed`, `angle` and the sizes may be (value, variance)."""
    lifespan = _varying("particleLifespan", life)
    return plist({
        "textureFileName": texture,
        "maxParticles": round(rate * lifespan["particleLifespan"]),
        "duration": float(duration),
        **lifespan,
        **_varying("angle", angle),
        **_varying("speed", speed),
        "gravityx": float(gravity[0]),
        "gravityy": float(gravity[1]),
        "sourcePositionVariancex": float(spread[0]),
        "sourcePositionVariancey": float(spread[1]),
        **_varying("startParticleSize", size),
        **_varying("finishParticleSize", end_size),
        **_varying("rotationStart", (0, spin / 4)),
        **_varying("rotationEnd", (0, spin)),
        **_colour("startColor", colour),
        **_colour("startColorVariance", colour_variance),
        **_colour("finishColor", (*colour[:3], end_alpha)),
        **_colour("finishColorVariance", colour_variance),
        "additive": additive,
    })
