#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/menu_controller.h"
#include "engine/component.h"
#include "engine/geometry.h"

namespace engine {
class Animator;
class CanvasGroup;
class Image;
class Node;
class Tween;
}  // namespace engine
namespace localization {
class SetText;
}

namespace app {

// The menu's two animations. On "juego_seleccionado" the game grid slides out to the left and
// fades while the match-type panel, headed by the chosen game, slides in from the right; on
// "cancelar_juego" the two move back. While either runs, a transparent cover takes every tap, so
// a button is never hit halfway through its slide; when it ends only the panel that arrived is
// shown, and its buttons are the ones that can be tapped.
class MenuTransitions : public engine::Component {
  public:
    static constexpr float kSeconds = 0.35f;
    static constexpr float kSlideDistance = 720.0f;
    // The menu's content fades in when the scene starts, so it follows the splash (or a match)
    // without a hard cut; the background stays, as every scene shares it.
    static constexpr float kIntroSeconds = 0.3f;

    // One side of the menu: its object, its rest position, its fade and its mover.
    struct Side {
        engine::Node* node = nullptr;
        engine::Vec3 rest;
        engine::CanvasGroup* group = nullptr;
        engine::Tween* tween = nullptr;
    };

    // Scene inputs.
    Ctrl_Menu* menu = nullptr;
    Side games;
    Side modes;
    engine::Node* cover = nullptr;
    // Parts that fade in at start; each has a canvas group and a tween.
    std::vector<engine::Node*> intro;
    // The chosen game's picture and name at the head of the match-type panel.
    engine::Image* chosenPicture = nullptr;
    localization::SetText* chosenName = nullptr;
    // Text code of each game's name, by menu position.
    std::array<std::string, Ctrl_Menu::kNumJuegos> gameNameCodes;

    // Makes the two triggers play the two animations.
    void Bind(engine::Animator& animator);
    void ShowModeChoice();
    void ShowGameChoice();
    bool IsMoving() const;

  protected:
    void Start() override;

  private:
    void ShowChosenGame();
    void SlideOut(Side& side, float towardsX);
    void SlideIn(Side& side, float fromX);
};

}  // namespace app
