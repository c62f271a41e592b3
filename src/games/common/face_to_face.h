#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"

namespace engine {
class App;
class Node;
}  // namespace engine

namespace ui {
struct TurnBadge;
}

namespace games {

// Whether a match turns player 2's side to face the top of the device, for two people sitting
// across a tablet: a two-player match with the option on in the settings.
bool FaceToFace(engine::App& app, bool twoPlayers);

// Half a turn, in degrees.
inline constexpr float kHalfTurn = 180.0f;

// Turns player 2's badge to face the top: the card and all it holds half a turn about the card's
// centre, the turn arrow kept between the card and the board, pointing at the board.
void TurnBadgeToTop(const ui::TurnBadge& badge);

// Turns notices half a turn while they speak to player 2 and back while they speak to player 1;
// one turned to the top stands at its place seen from player 2's side of the screen, when given.
class NoticeFacing : public engine::Component {
  public:
    void Add(engine::Node& notice, std::function<bool()> forPlayer2);
    void Add(engine::Node& notice, std::function<bool()> forPlayer2, engine::Vec3 turnedPosition);

    // Busy only while a notice does not face the player it speaks to.
    bool Animating() const override;

  protected:
    void Update(float frameTime) override;

  private:
    struct Notice {
        engine::Node* node = nullptr;
        std::function<bool()> forPlayer2;
        // Where it stands facing player 1 and facing player 2, when turning also moves it.
        engine::Vec3 home;
        std::optional<engine::Vec3> turned;
    };
    static bool Faces(const Notice& notice);
    std::vector<Notice> notices_;
};

}  // namespace games
