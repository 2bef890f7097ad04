// The sound setting, and the click that every button makes.
#pragma once

namespace zuvo {

bool soundIsOn();
void switchSound(bool on);  // stores the setting, and applies it
void applySoundSetting();

void playTapSound();

}  // namespace zuvo
