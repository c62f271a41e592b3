#pragma once

namespace engine {
class Node;
}

namespace app {

class Ctrl_Settings;

// Builds the settings panel under `parent`, hidden: a modal card with the eight language flags
// and their names, the two sound buttons with their marks, rate and more-games buttons, a close
// button and the version label. Returns the panel's controller, which sits on the panel object.
Ctrl_Settings& BuildSettingsPanel(engine::Node& parent);

}  // namespace app
