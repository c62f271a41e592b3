#pragma once

namespace app {

// Plays the button click of the menu and the settings panel through the audio manager, at full
// volume and bound to the current scene. Does nothing before the audio manager exists.
void PlayMenuClick();

}  // namespace app
