/*
 * Taps through the panels and prompts around a match as a player would, with the two callbacks of
 * Driver. A step that goes wrong passes through Check or Fail, so its false return comes with the
 * run's earliest message in error_. Nodes are looked up again on each call and none is stored, so
 * a restart leaves no old pointer here.
 */
#include "games/common/selfplay_base.h"

#include <utility>

#include "app/game_manager.h"
#include "engine/app.h"
#include "engine/node.h"

namespace games {

namespace {

// Frames allowed for a restart to bring up the new match's difficulty panel.
constexpr int kFramesReinicio = 10;
// Button paths start at their own prompt's node, while the question's path starts at a top-level
// node of the scene.
constexpr const char* kBotonNoValorar = "Card/No";
constexpr const char* kPreguntaSalir = "Confirmar";
constexpr const char* kBotonSiSalir = "Card/Si";

}  // namespace

SelfPlayBase::SelfPlayBase(engine::App& app, Driver driver) : app_(app), driver_(std::move(driver)) {}

bool SelfPlayBase::Fail(std::string message) {
    if (error_.empty()) error_ = std::move(message);
    return false;
}

engine::Node* SelfPlayBase::FindInScene(std::string_view path) const {
    return app_.SceneRoot().Find(path);
}

// The checks run in the order of the tap's effects, so the message names the first one missing.
// With prefix "N" and level 3 the button looked for is "N3".
bool SelfPlayBase::ChooseLevel(const std::string& prefix, int level,
                               const std::function<int()>& computerLevel, const engine::Node* panel) {
    engine::Node* nivel = app_.SceneRoot().Find(prefix + std::to_string(level));
    if (!Check(nivel != nullptr, "the difficulty panel has no level " + std::to_string(level))) return false;
    if (!Check(driver_.tap(*nivel), "the difficulty panel is not shown")) return false;
    if (!Check(computerLevel() == level, "the difficulty button did not set the computer's level"))
        return false;
    // Looks at the panel's own flag, not its parents'; a null panel skips the check.
    return Check(!panel || !panel->ActiveSelf(), "the difficulty panel stayed open");
}

bool SelfPlayBase::DeclineRatingPrompt() {
    const app::GameManager* gm = app::GameManager::Instance();
    // Nothing to decline is a success, so callers can ask at any point.
    if (!gm || !gm->pRate || !gm->pRate->ActiveInHierarchy()) return true;
    engine::Node* no = gm->pRate->Find(kBotonNoValorar);
    if (!Check(no && driver_.tap(*no), "the rating prompt has no way to decline")) return false;
    return Check(!gm->pRate->ActiveInHierarchy(), "the rating prompt stayed open");
}

bool SelfPlayBase::ConfirmLeaving() {
    // The question may sit under any top-level node, so each one is searched; a hidden question is
    // passed over, and finding none is a success.
    for (const auto& top : app_.SceneRoot().Children()) {
        engine::Node* question = top->Find(kPreguntaSalir);
        if (!question || !question->ActiveInHierarchy()) continue;
        engine::Node* yes = question->Find(kBotonSiSalir);
        if (!Check(yes && driver_.tap(*yes), "the question before leaving has no yes")) return false;
    }
    return true;
}

bool SelfPlayBase::WaitForNewMatch(const std::function<bool()>& ready) {
    // The condition is asked before each frame, so a match that is already up costs no frame.
    for (int i = 0; i < kFramesReinicio; ++i) {
        if (ready()) return true;
        driver_.frame();
    }
    return Fail("the restart did not bring up a new match");
}

}  // namespace games
