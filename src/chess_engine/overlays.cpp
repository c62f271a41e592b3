#include "chess_engine/overlays.h"

#include "engine/app.h"
#include "engine/node.h"

namespace chess_engine {

namespace {

// Marks every object of the subtree under `node` that carries the tag.
void DestroyTagged(engine::Node& node, const char* tag) {
    for (const auto& child : node.Children()) {
        if (child->tag == tag) child->Destroy();
        DestroyTagged(*child, tag);
    }
}

}  // namespace

// The engine sends the press to the topmost input-taking object under the pointer, which is
// exactly "pressed while over it".
void Overlays::OnPointerDown(const engine::PointerEvent&) {
    engine::App& app = GetApp();
    DestroyTagged(app.SceneRoot(), kHighlightTag);
    DestroyTagged(app.PersistentRoot(), kHighlightTag);
}

}  // namespace chess_engine
