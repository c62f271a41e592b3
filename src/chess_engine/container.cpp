#include "chess_engine/container.h"

#include "engine/app.h"
#include "engine/node.h"

namespace chess_engine {

// Every frame: when this square is the topmost input-taking object under the pointer, the
// pointer is over it.
void Container::Update(float) {
    engine::App& app = GetApp();
    if (app.HitTest(app.Pointer().Position()) == &GetNode()) _OnPointerOver();
}

void Container::_OnPointerOver() {
    _buttonSeenDown = GetApp().Pointer().IsDown();
}

}  // namespace chess_engine
