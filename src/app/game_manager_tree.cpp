#include "app/game_manager_tree.h"

#include "app/flying_piece.h"
#include "app/game_manager.h"
#include "app/rate_prompt.h"
#include "app/settings_layout.h"
#include "app/settings_panel.h"
#include "app/ui/ui_kit.h"
#include "audio/audio_manager.h"
#include "engine/image.h"
#include "engine/node.h"
#include "localization/game_texts_container.h"
#include "services/firebase_manager.h"
#include "services/gdpr_panel.h"

namespace app {

namespace {

constexpr engine::Vec2 kFlyingPieceSize{80.0f, 80.0f};
constexpr const char* kFlyingPieceObject = "FlyingPiece";

// The flying-piece template: a picture with its flight, made under the canvas for each piece.
engine::Node& MakeFlyingPiece(engine::Node& canvas) {
    engine::Node& piece =
        ui::MakeNode(canvas, kFlyingPieceObject, {0.0f, 0.0f, kFlyingPieceSize.x, kFlyingPieceSize.y});
    auto& image = piece.AddComponent<engine::Image>();
    image.preserveAspect = true;
    piece.AddComponent<Ctrl_FichaMovAnim>().imgFicha = &image;
    return piece;
}

}  // namespace

// The tree is built so that the engine's start order works for it: children start before their
// parent, so the translation table and the audio manager are ready when the game manager starts,
// and the game manager (the first object of the scene) starts before any label of the scene
// looks up a text. The panels are hidden, so their own components start when first shown.
void BuildGameManagerTree(engine::Node& sceneRoot) {
    // The manager kept from an earlier scene serves this one too. A copy would only remove itself
    // as it starts, after its translation container had read and checked the whole table again.
    if (GameManager::Instance()) return;
    engine::Node& root =
        ui::MakeNode(sceneRoot, kGameManagerObject, {0.0f, 0.0f, ui::kCanvasWidth, ui::kCanvasHeight});
    root.KeepAcrossScenes();
    auto& manager = root.AddComponent<GameManager>();

    manager.textsContainer_ = &root.AddChild(kTextsObject).AddComponent<localization::GameTextsContainer>();
    // The effect clips and the music tracks are the managers' own defaults, loaded when each
    // starts; a copy made by a later scene removes itself first and so loads nothing.
    root.AddChild(kAudioObject).AddComponent<audio::AudioManager>();

    manager.pSettings = &BuildSettingsPanel(root).GetNode();
    manager.pRate = &BuildRatePrompt(root, manager);

    // Last child, so flying pieces are drawn over everything; it has no input-taking component,
    // so taps pass through it.
    engine::Node& canvas =
        ui::MakeNode(root, kFlyingCanvasObject, {0.0f, 0.0f, ui::kCanvasWidth, ui::kCanvasHeight});
    manager.goCanvas = &canvas;
    manager.pfFichaMov = MakeFlyingPiece;

    // On the manager's own object, after it: components of one object start in the order they
    // were added, so analytics starts once the game manager has, and the privacy notice (whose
    // window is drawn above everything else here) after both, with the language chosen and the
    // analytics manager there for its first event.
    root.AddComponent<services::FirebaseManager>();
    services::BuildGdprPanel(root);
}

}  // namespace app
