#pragma once

namespace engine {
class PreferenceStore;
}

namespace app {

// The player's choices of how the boards look, kept in the preferences (1 on, 0 off): the
// squares' and points' names along the board's edges (on unless turned off), and in two-player
// matches player 2's side turned to face the top of the device (off unless turned on).
inline constexpr const char* kCoordinatesKey = "board_coordinates";
inline constexpr const char* kFaceToFaceKey = "face_to_face";

bool CoordinatesShown(const engine::PreferenceStore& preferences);
bool FaceToFace(const engine::PreferenceStore& preferences);

}  // namespace app
