#pragma once

#include "engine/component.h"

namespace reversi {

// A component the reversi scene carries that has no behaviour of its own.
class Ctrl_Reversi : public engine::Component {};

}  // namespace reversi
