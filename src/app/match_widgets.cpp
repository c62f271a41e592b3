/*
 * Builds the parts that match screens share and connects them to the actions a scene hands in. A
 * scene starts with the root, which also tells whether two people play, then hangs the background,
 * bar, badges and panels on it. Home and restart can be wrapped so that they go through the leave
 * question, which is looked up on the root at each press. The question in turn reads the result
 * panel and the difficulty panel to tell whether a match is running.
 */
#include "app/match_widgets.h"

#include <algorithm>
#include <utility>

#include "app/end_of_match_panel.h"
#include "app/game_manager.h"
#include "app/game_manager_tree.h"
#include "app/leave_confirmation.h"
#include "app/ui/translated.h"
#include "engine/button.h"

namespace ui {

namespace {

// The arrow keeps this gap from the turn ring.
constexpr float kArrowGap = 2.0f;

// The difficulty card and its rows of level buttons, each a picture with its name beside it. The
// card grows by a row's step for each row and stays centred on the canvas.
constexpr engine::Rect kDifficultyCard{60.0f, 260.0f, 600.0f, 760.0f};
constexpr engine::Rect kDifficultyTitle{30.0f, 40.0f, 540.0f, 80.0f};
constexpr float kLevelX = 50.0f;
constexpr float kLevelY = 150.0f;
// Rows start at 150, 290, 430 and 570. The last one ends at 674, inside the 760 high card; a fifth
// would end at 814 and need a taller card.
constexpr float kLevelStep = 140.0f;
constexpr float kLevelWidth = 500.0f;
constexpr engine::Rect kLevelPicture{0.0f, 0.0f, 260.0f, 104.0f};
// Starts 20 after the picture's end at 260 and ends at 280 + 220 = 500, the row's full width.
constexpr engine::Rect kLevelText{280.0f, 0.0f, 220.0f, 104.0f};

constexpr const char* kBadgeNameGroup = "badge_names";
constexpr const char* kLevelNameGroup = "difficulty_levels";

// One row of the difficulty panel: the number passed to the callback, which also ends the row's
// object name, then its picture and the text code of its name.
struct Level {
    int level;
    const char* picture;
    const char* textCode;
};
constexpr Level kLevels[] = {
    {1, "level_1", "difficulty_easy"},
    {2, "level_2", "difficulty_medium"},
    {3, "level_3", "difficulty_hard"},
    {4, "level_4", "difficulty_expert"},
};

}  // namespace

engine::TextStyle InkStyle(float size, bool bold, engine::TextAlign align, engine::Color color) {
    engine::TextStyle style = Style(size, color, bold);
    style.align = align;
    return style;
}

MatchRoot MakeMatchRoot(engine::Node& sceneRoot, const char* name) {
    app::BuildGameManagerTree(sceneRoot);
    // Read only after the tree is built, since that is what lets a scene started directly find a
    // manager. Without one the match counts as against the computer.
    const app::GameManager* gm = app::GameManager::Instance();
    MatchRoot root;
    root.twoPlayers = gm && gm->tipoAct == tipoPartida::multiLocal;
    root.node = &MakeNode(sceneRoot, name, {0.0f, 0.0f, kCanvasWidth, kCanvasHeight});
    return root;
}

engine::Node& MakeMatchBackground(engine::Node& root) {
    return MakeImage(root, "Fondo", {0.0f, 0.0f, kCanvasWidth, kCanvasHeight}, "background");
}

engine::Node& MakeMatchBar(engine::Node& root, const char* titleCode, float titleSize,
                           const MatchActions& actions) {
    engine::Node& bar = MakeNode(root, "Barra", match_layout::kBar);
    MakeIconButton(bar, "Home", match_layout::kHome, "icon_home", actions.home);
    MakeIconButton(bar, "Restart", match_layout::kRestart, "icon_restart", actions.restart);
    engine::Rect title = match_layout::kTitle;
    if (actions.undo) {
        MakeIconButton(bar, "Deshacer", match_layout::kUndo, "icon_undo", actions.undo)
            .AddComponent<engine::CanvasGroup>();
        // The title gives up its left part: it starts at 200 instead of 112, and both boxes end at
        // 608.
        title = match_layout::kTitleBesideUndo;
    }
    if (actions.hint) {
        engine::Rect place = match_layout::kHint;
        // Without undo the hint moves from x 200 to undo's 112, so the title can start at 200,
        // just as it does beside undo alone.
        if (!actions.undo) place.x = match_layout::kUndo.x;
        MakeIconButton(bar, "Pista", place, "icon_hint", actions.hint);
        title = actions.undo ? match_layout::kTitleBesideUndoAndHint : match_layout::kTitleBesideUndo;
    }
    MakeTranslatedLabel(bar, "Titulo", title, titleCode, Fitted(InkStyle(titleSize, true)));
    return bar;
}

const char* PlayerNameCode(int player, bool twoPlayers) {
    if (player == 1) return twoPlayers ? "turn_player1" : "turn_you";
    return twoPlayers ? "turn_player2" : "turn_cpu";
}

TurnBadge MakeTurnBadge(engine::Node& parent, const std::string& name, engine::Rect rect,
                        const TurnBadgeLook& look, const std::string& picture, const char* nameCode,
                        bool arrowUp, const std::function<void(engine::Node& badge)>& contents) {
    engine::Node& badge = MakeNode(parent, name, rect);
    const float ring = look.ring;
    // Larger than the card by the ring's thickness on each side, and made before it so that the
    // card covers the middle. A 360 by 110 badge with a ring of 7 gets a 374 by 124 image at -7,
    // -7.
    engine::Node& indicador =
        MakeImage(badge, "Indicador", {-ring, -ring, rect.w + 2 * ring, rect.h + 2 * ring}, "");
    // Half the ring image's height, so its ends are round and keep an even distance from the
    // card's: 55 + 7 = 62 for a badge 110 high.
    indicador.GetComponent<engine::Image>()->cornerRadius = rect.h / 2.0f + ring;
    indicador.AddComponent<engine::CanvasGroup>();
    MakeImage(badge, "Tarjeta", {0.0f, 0.0f, rect.w, rect.h}, "turn_badge");
    MakeImage(badge, look.pieceName, look.piece, picture);
    // The name ends clear of the card's round end.
    engine::Rect nameBox = look.name;
    // The name's own left edge is subtracted too, because the limit is a right edge and the field
    // is a width. The box can only get narrower here.
    nameBox.w = std::min(nameBox.w, rect.w - rect.h * kPillTextInset - nameBox.x);
    engine::Node& nombre =
        MakeTranslatedLabel(badge, "Nombre", nameBox, nameCode,
                            Fitted(InkStyle(look.nameSize, look.nameBold, engine::TextAlign::Left)));
    // Both players' names take one size.
    JoinFitGroup(nombre, kBadgeNameGroup);
    if (contents) contents(badge);
    const engine::Vec2 arrow = look.arrowSize;
    // On a badge 110 high with a ring of 7 and an arrow 28 high, the arrow's top is at 110 + 7 + 2
    // = 119 below the card, or at -7 - 2 - 28 = -37 above it.
    const float arrowY = arrowUp ? -ring - kArrowGap - arrow.y : rect.h + ring + kArrowGap;
    engine::Node& flecha =
        MakeTurnArrow(badge, {(rect.w - arrow.x) / 2.0f, arrowY, arrow.x, arrow.y}, arrowUp, look.arrowShape);
    return {&badge, indicador.GetComponent<engine::Image>(), flecha.GetComponent<engine::Image>(), &nombre};
}

engine::Node& MakeDifficultyPanel(engine::Node& root, std::function<void(int level)> onLevel,
                                  std::function<void()> onHome) {
    engine::Node& panel = MakeModalPanel(root, "Dificultad", kDifficultyCard);
    // The title and rows go on the card inside the panel, found by the name "Card", so their
    // coordinates are the card's. The home button further down goes on the panel itself.
    engine::Node& card = *panel.Find("Card");
    MakeTranslatedLabel(card, "Titulo", kDifficultyTitle, "difficulty_title",
                        Fitted(InkStyle(kHeadingSize, true)));
    float y = kLevelY;
    for (const Level& level : kLevels) {
        engine::Node& row =
            MakeNode(card, "Nivel" + std::to_string(level.level), {kLevelX, y, kLevelWidth, kLevelPicture.h});
        // Each button keeps its own copy of the callback and of its level, as both the parameter
        // and the loop variable are gone by the time of a tap.
        row.AddComponent<engine::Button>([onLevel, value = level.level] { onLevel(value); });
        MakeImage(row, "Imagen", kLevelPicture, level.picture);
        // A long name (Portuguese "Especialista") is drawn smaller rather than past the card, and
        // the levels' names take one size.
        engine::Node& texto =
            MakeTranslatedLabel(row, "Texto", kLevelText, level.textCode,
                                Fitted(InkStyle(kHeadingSize, true, engine::TextAlign::Left)));
        JoinFitGroup(texto, kLevelNameGroup);
        y += kLevelStep;
    }
    // The way home stays where it is on the match screen while the panel covers it.
    const engine::Rect home = match_layout::kHome;
    // The bar's offset is added because the panel is not inside the bar: 36 + 8 = 44 from the top.
    MakeIconButton(panel, "Home", {home.x, match_layout::kBar.y + home.y, home.w, home.h}, "icon_home",
                   std::move(onHome));
    panel.SetActive(false);
    return panel;
}

engine::Node& MakePillNotice(engine::Node& parent, const std::string& name, engine::Rect rect,
                             const char* textCode, float textSize, float inset, float lift) {
    engine::Node& notice = MakeImage(parent, name, rect, "turn_badge");
    // The inset is taken off at both ends, and the lift is negated because y grows downwards.
    MakeTranslatedLabel(notice, "Texto", {inset, -lift, rect.w - 2 * inset, rect.h}, textCode,
                        Fitted(InkStyle(textSize, true)));
    notice.SetActive(false);
    return notice;
}

void WireResultPanel(app::Ctrl_FinAjedrez& fin, const MatchActions& actions,
                     std::vector<engine::Node*> hiddenOnOpen) {
    // The buttons take copies, so the caller's actions need not outlive this call. Whether they
    // ask first depends on whether the caller passes guarded or raw ones.
    fin.btnHome->onClick = actions.home;
    fin.btnRestart->onClick = actions.restart;
    fin.lGoOcultar = std::move(hiddenOnOpen);
}

namespace {
constexpr const char* kConfirmationName = "Confirmar";
}  // namespace

// The question's node is searched for at each press and not here, so the actions can be made
// before the question is built. The root is held by reference and must outlive them.
MatchActions GuardedActions(engine::Node& root, MatchActions raw) {
    auto confirmation = [&root]() -> app::Ctrl_ConfirmarSalida* {
        engine::Node* node = root.Find(kConfirmationName);
        return node ? node->GetComponent<app::Ctrl_ConfirmarSalida>() : nullptr;
    };
    MatchActions guarded;
    // Undo and hint pass through unasked. An empty one stays empty, which is how the bar knows to
    // leave its button out.
    guarded.undo = std::move(raw.undo);
    guarded.hint = std::move(raw.hint);
    guarded.home = [confirmation, home = std::move(raw.home)] {
        if (app::Ctrl_ConfirmarSalida* c = confirmation()) {
            // The action is passed as a copy, so it is still here for the next press if the answer
            // is no.
            c->Salir(home);
        } else {
            // With no question on the root the action runs at once.
            home();
        }
    };
    guarded.restart = [confirmation, restart = std::move(raw.restart)] {
        if (app::Ctrl_ConfirmarSalida* c = confirmation()) {
            c->Reiniciar(restart);
        } else {
            restart();
        }
    };
    return guarded;
}

app::Ctrl_ConfirmarSalida& WireLeaveConfirmation(engine::Node& root, const app::Ctrl_FinAjedrez& fin,
                                                 const engine::Node* difficulty,
                                                 std::function<bool()> saved) {
    app::Ctrl_ConfirmarSalida& confirm = app::BuildLeaveConfirmation(root);
    // The result panel is held by reference and the difficulty panel by pointer, and both are read
    // at each call, so they must live as long as the question. With a null difficulty panel only
    // the result decides. While the panel is open this gives false, so leaving from there asks
    // nothing.
    confirm.partidaEnCurso = [&fin, difficulty] {
        return !(difficulty && difficulty->ActiveSelf()) && !fin.Terminado();
    };
    confirm.partidaGuardada = std::move(saved);
    return confirm;
}

}  // namespace ui
