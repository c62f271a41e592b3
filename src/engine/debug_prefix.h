#pragma once

namespace engine {

// Every debug line of the app (the game manager's and the analytics service's) starts with this.
inline constexpr const char* kDebugPrefix = "--Debug: ";

}  // namespace engine
