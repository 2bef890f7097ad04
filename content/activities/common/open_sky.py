"""The plain sky behind many scenes, and the cloud that drifts across it."""

from kit import scenery
from kit.files import backdrop, picture
from kit.palette import BLUE, SKY, mix

DEEP_SKY = mix(BLUE, SKY, 0.3)  # dark enough for the HUD's white instruction


def describe(content):
    content.add("Cloude_background.jpg", backdrop(scenery.sky(DEEP_SKY), scenery.hills(520)))
    content.add("car_rep_step1_cloud1.png", picture(164, 84, scenery.cloud(82, 42, 160, opacity=0.85)))
