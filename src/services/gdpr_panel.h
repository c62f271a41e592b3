#pragma once

namespace engine {
class Node;
}

namespace services {

// Object names of the privacy notice, under the game manager's object.
inline constexpr const char* kGdprObject = "GDPR";
inline constexpr const char* kGdprCurtainObject = "Curtain";
inline constexpr const char* kGdprWindowObject = "Window";
inline constexpr const char* kGdprTextObject = "Text";
inline constexpr const char* kGdprAcceptObject = "Accept";
// The shipped privacy policy, in the assets folder.
inline constexpr const char* kPrivacyPolicyFile = "PRIVACY.md";

// Builds the privacy notice under the game manager's object `root`, hidden: a full-screen curtain
// that takes every tap, and a window with the notice and the accept button, drawn above whatever
// was built under `root` before. Its GDPR component goes on `root` itself, after the components
// already there, so that it starts after the game manager and the analytics manager.
void BuildGdprPanel(engine::Node& root);

}  // namespace services
