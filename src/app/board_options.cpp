/*
 * Reads the board display switches from the preferences, each with its own default; any nonzero
 * value means on.
 */
#include "app/board_options.h"

#include "engine/preference_store.h"

namespace app {

bool CoordinatesShown(const engine::PreferenceStore& preferences) {
    return preferences.GetInt(kCoordinatesKey, 1) != 0;
}

bool FaceToFace(const engine::PreferenceStore& preferences) {
    return preferences.GetInt(kFaceToFaceKey, 0) != 0;
}

}  // namespace app
