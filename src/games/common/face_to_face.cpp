/*
 * Turns what player 2 reads towards the top of a shared device. A turn badge is turned once and
 * stays so, while notices are checked again on every update against a callback that says whom they
 * address. Animating and Update apply the same test to the same stored places, so the component
 * stops being busy once an update has put each notice where it belongs.
 */
#include "games/common/face_to_face.h"

#include "app/board_options.h"
#include "app/match_widgets.h"
#include "engine/app.h"
#include "engine/image.h"
#include "engine/node.h"

namespace games {

bool FaceToFace(engine::App& app, bool twoPlayers) {
    return twoPlayers && app::FaceToFace(app.Services().preferences);
}

void TurnBadgeToTop(const ui::TurnBadge& badge) {
    // Turned once only: a second call would put the arrow back on the far side.
    if (!badge.node || badge.node->rotation.z == kHalfTurn) return;
    engine::Node& card = *badge.node;
    card.rotation.z = kHalfTurn;
    if (!badge.flecha) return;
    // The arrow goes where the half turn brings it back to its own side, and turns back itself.
    engine::Node& arrow = badge.flecha->GetNode();
    // Mirrors the arrow inside the card, so that the card's half turn draws it where it was. In a
    // card 200 wide, an arrow 40 wide at x 150 moves to 200 - 150 - 40 = 10, which the turn shows
    // at 150 again.
    arrow.localPosition.x = card.size.x - arrow.localPosition.x - arrow.size.x;
    arrow.localPosition.y = card.size.y - arrow.localPosition.y - arrow.size.y;
    arrow.rotation.z = kHalfTurn;
}

void NoticeFacing::Add(engine::Node& notice, std::function<bool()> forPlayer2) {
    notices_.push_back({&notice, std::move(forPlayer2), notice.localPosition, std::nullopt});
}

// The notice's position at this call becomes its place for player 1, so add it while it stands
// there. Only its address is kept: the node must outlive its use here.
void NoticeFacing::Add(engine::Node& notice, std::function<bool()> forPlayer2, engine::Vec3 turnedPosition) {
    notices_.push_back({&notice, std::move(forPlayer2), notice.localPosition, turnedPosition});
}

// Exact float comparison works because Update assigns these very values. An empty callback counts
// as speaking to player 1.
bool NoticeFacing::Faces(const Notice& notice) {
    const bool turned = notice.forPlayer2 && notice.forPlayer2();
    const engine::Node& node = *notice.node;
    if (node.rotation.z != (turned ? kHalfTurn : 0.0f)) return false;
    return !notice.turned || node.localPosition == (turned ? *notice.turned : notice.home);
}

bool NoticeFacing::Animating() const {
    for (const Notice& notice : notices_) {
        if (!Faces(notice)) return true;
    }
    return false;
}

void NoticeFacing::Update(float) {
    for (const Notice& notice : notices_) {
        const bool turned = notice.forPlayer2 && notice.forPlayer2();
        notice.node->rotation.z = turned ? kHalfTurn : 0.0f;
        if (notice.turned) notice.node->localPosition = turned ? *notice.turned : notice.home;
    }
}

}  // namespace games
