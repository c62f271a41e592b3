/*
 * Builds the menu's node tree and wires it to its controller and its transitions, which share one
 * node with the animator. Two sides lie in the same place: the grid of games, and the match-type
 * panel, which starts hidden. A tap on a card goes to the controller, which records the game,
 * switches the card's picture, shows or hides Continue and fires a trigger on the animator. The
 * transitions are bound to that animator as the last step, once their sides, intro parts and cover
 * are set.
 */
#include "app/menu_scene.h"

#include <array>
#include <string>

#include "app/game_manager_tree.h"
#include "app/menu_controller.h"
#include "app/menu_transitions.h"
#include "app/stats_panel.h"
#include "app/ui/translated.h"
#include "app/ui/ui_kit.h"
#include "engine/animator.h"
#include "engine/back_handler.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "localization/set_text.h"

namespace app {

namespace {

// One game card, in menu order: object name, picture stem and the text code of its name.
struct GameCard {
    const char* object;
    const char* picture;
    const char* nameCode;
    // A pointer to member, so the table can be constant while the controller it is called on is
    // only known when the scene is built.
    void (Ctrl_Menu::*onClick)();
};
// The order must match Ctrl_Menu::kJuegoDeIndice: the controller uses a game's menu position to
// find its picture. With Morris and Reversi swapped here, a tap on one would change the picture of
// the other.
constexpr std::array<GameCard, Ctrl_Menu::kNumJuegos> kCards = {{
    {"Chess", "game_chess", "game_chess", &Ctrl_Menu::ClickAjedrez},
    {"Morris", "game_morris", "game_morris", &Ctrl_Menu::ClickMolino},
    {"Reversi", "game_reversi", "game_reversi", &Ctrl_Menu::ClickReversi},
    {"Checkers", "game_checkers", "game_checkers", &Ctrl_Menu::ClickDamas},
}};
// Added to the picture stem, so "game_chess" becomes "game_chess_selected". Every card needs a
// picture under both names.
constexpr const char* kSelectedSuffix = "_selected";

constexpr engine::Rect kFull{0.0f, 0.0f, ui::kCanvasWidth, ui::kCanvasHeight};
constexpr engine::Rect kLogo{80.0f, 70.0f, 560.0f, 260.0f};
// The logo's ribbon is left plain for the title; in the logo's coordinates.
constexpr engine::Rect kTitleOnRibbon{70.0f, 160.0f, 420.0f, 66.0f};
constexpr float kTitleSize = 36.0f;
// The two sides share one place on screen; only one is shown at rest.
constexpr engine::Rect kSide{0.0f, 370.0f, ui::kCanvasWidth, 700.0f};

// Game grid, in the grid's coordinates.
constexpr engine::Rect kGamesTitle{40.0f, 0.0f, 640.0f, 64.0f};
constexpr int kGridColumns = 2;
constexpr engine::Vec2 kCardOrigin{60.0f, 84.0f};
// Less the card's size, this leaves gaps of 40 across and 20 down.
constexpr engine::Vec2 kCardStep{320.0f, 320.0f};
constexpr engine::Vec2 kCardSize{280.0f, 300.0f};
constexpr engine::Rect kCardPicture{25.0f, 0.0f, 230.0f, 230.0f};
// Ends at 236 + 60 = 296 in the card. The lower row starts at 84 + 320 = 404, so its plates end at
// 700, the height of the side.
constexpr engine::Rect kCardPlate{0.0f, 236.0f, 280.0f, 60.0f};
constexpr float kCardNameSize = 25.0f;

// Match-type panel, in the panel's coordinates.
constexpr engine::Rect kChosenPicture{265.0f, 0.0f, 190.0f, 190.0f};
constexpr engine::Rect kChosenName{40.0f, 196.0f, 640.0f, 60.0f};
constexpr engine::Rect kModesTitle{40.0f, 256.0f, 640.0f, 52.0f};
constexpr engine::Rect kVsCpu{80.0f, 330.0f, 560.0f, 116.0f};
constexpr engine::Rect kTwoPlayers{80.0f, 462.0f, 560.0f, 116.0f};
constexpr engine::Rect kBack{200.0f, 600.0f, 320.0f, 92.0f};
// With a saved match to continue, its button takes the title's place and the others move up the
// rest of the way: Continue, the two match types, back.
constexpr engine::Rect kContinue{80.0f, 262.0f, 560.0f, 100.0f};
// The statistics button beside the chosen game's picture.
constexpr engine::Rect kStatsButton{560.0f, 40.0f, 110.0f, 110.0f};
// Continue ends at 262 + 100 = 362, and each button below starts 12 after the one before: 374,
// then 374 + 116 + 12 = 502, then 502 + 116 + 12 = 630. Back then ends at 722, which is 1092 on
// the screen and still above the bar at 1100.
constexpr float kVsCpuBesideContinue = 374.0f;
constexpr float kTwoPlayersBesideContinue = 502.0f;
constexpr float kBackBesideContinue = 630.0f;
constexpr float kModeButtonTextSize = 30.0f;
constexpr float kBackTextSize = 28.0f;
// Back is the quiet choice: a cream pill like the cards' name plates, with dark ink.
constexpr float kBackIconSize = 48.0f;

// Bottom bar.
constexpr engine::Rect kBar{0.0f, 1100.0f, ui::kCanvasWidth, 120.0f};
constexpr engine::Rect kSettingsButton{60.0f, 0.0f, 110.0f, 110.0f};
constexpr engine::Rect kRateButton{550.0f, 0.0f, 110.0f, 110.0f};

// Lets a part of the menu fade (and a side slide).
void MakeAnimatable(engine::Node& node) {
    node.AddComponent<engine::CanvasGroup>();
    node.AddComponent<engine::Tween>();
}

// A side of the menu that can slide and fade.
MenuTransitions::Side MakeSide(engine::Node& menu, const char* name) {
    engine::Node& node = ui::MakeNode(menu, name, kSide);
    MenuTransitions::Side side;
    side.node = &node;
    // Taken while the node is freshly placed, before any slide can move it, so it is the side's
    // true resting place.
    side.rest = node.localPosition;
    MakeAnimatable(node);
    // These lookups must follow MakeAnimatable, which adds both components.
    side.group = node.GetComponent<engine::CanvasGroup>();
    side.tween = node.GetComponent<engine::Tween>();
    return side;
}

// Makes one button per card and fills the controller's three picture lists along the way. The
// buttons hold the controller by reference, so it must outlive them.
void BuildGames(engine::Node& grid, Ctrl_Menu& menu) {
    ui::MakeTranslatedLabel(grid, "Title", kGamesTitle, "menu_choose_game",
                            ui::Style(ui::kHeadingSize, ui::palette::kInk, true));
    for (std::size_t i = 0; i < kCards.size(); ++i) {
        const GameCard& card = kCards[i];
        // Cards fill the grid row by row. Card 3 is in column 3 % 2 = 1 and row 3 / 2 = 1, so it
        // stands at 60 + 320 = 380 and 84 + 320 = 404.
        const float x = kCardOrigin.x + static_cast<float>(static_cast<int>(i) % kGridColumns) * kCardStep.x;
        const float y = kCardOrigin.y + static_cast<float>(static_cast<int>(i) / kGridColumns) * kCardStep.y;
        auto onClick = card.onClick;
        // The whole card, picture and name plate, takes the tap.
        engine::Node& node = ui::MakeButton(grid, card.object, {x, y, kCardSize.x, kCardSize.y}, "",
                                            [&menu, onClick] { (menu.*onClick)(); });
        // The button's own image is made fully clear, so only the picture and the plate are seen.
        node.GetComponent<engine::Image>()->color = ui::palette::kClear;
        engine::Node& picture = ui::MakeImage(node, "Picture", kCardPicture, card.picture);
        engine::Node& plate = ui::MakeImage(node, "Plate", kCardPlate, "", ui::palette::kCard);
        // Half the plate's height, 30, gives it fully round ends.
        plate.GetComponent<engine::Image>()->cornerRadius = kCardPlate.h / 2.0f;
        ui::MakeTranslatedLabel(plate, "Name", ui::PillTextBox({kCardPlate.w, kCardPlate.h}), card.nameCode,
                                ui::Fitted(ui::Style(kCardNameSize, ui::palette::kInk, true)));
        // The three lists grow together, one entry per card, because ShowPicture uses a single
        // index for both the image and its picture name.
        menu.lSpritesJuegos.emplace_back(card.picture);
        menu.lSpritesJuegosSelect.push_back(std::string(card.picture) + kSelectedSuffix);
        menu.lImgsJuegos.push_back(picture.GetComponent<engine::Image>());
    }
}

// Builds the match-type side and hands the transitions the picture and name label of the chosen
// game. Both are made with the first card's values, so they are valid before a game has been
// picked.
void BuildModes(engine::Node& panel, Ctrl_Menu& menu, MenuTransitions& transitions) {
    transitions.chosenPicture =
        ui::MakeImage(panel, "Game", kChosenPicture, kCards[0].picture).GetComponent<engine::Image>();
    transitions.chosenName = ui::MakeTranslatedLabel(panel, "GameName", kChosenName, kCards[0].nameCode,
                                                     ui::Style(ui::kHeadingSize, ui::palette::kInk, true))
                                 .GetComponent<localization::SetText>();
    engine::Node& title = ui::MakeTranslatedLabel(panel, "Title", kModesTitle, "menu_choose_mode",
                                                  ui::Style(ui::kBodySize, ui::palette::kInkSoft, true));
    engine::Node& continuar = ui::MakeIconTextButton(
        panel, "Continue", kContinue, "button", "icon_restart", "menu_continue",
        [&menu] { menu.ClickContinuar(); }, kModeButtonTextSize);
    // Stays hidden until a picked game turns out to have a saved match.
    continuar.SetActive(false);
    engine::Node& vsCpu = ui::MakeIconTextButton(
        panel, "VsCpu", kVsCpu, "button", "icon_cpu", "menu_play_vs_cpu", [&menu] { menu.ClickVsCpu(); },
        kModeButtonTextSize);
    engine::Node& twoPlayers = ui::MakeIconTextButton(
        panel, "TwoPlayers", kTwoPlayers, "button_secondary", "icon_two_players", "menu_two_players",
        [&menu] { menu.Click2Players(); }, kModeButtonTextSize);
    // Made without a picture, since its image is shaped into a plain pill further down.
    engine::Node& back = ui::MakeButton(panel, "Back", kBack, "", [&menu] { menu.ClickCancelarVS(); });
    ui::MakeIconButton(panel, "Stats", kStatsButton, "icon_stats", [&menu] { menu.ClickEstadisticas(); });
    // The controller calls this each time a game is picked. Both cases set every value, so picking
    // a game without a saved match after one with it restores the usual layout. The nodes are
    // captured by reference and must live as long as the controller can call this.
    menu.mostrarContinuar = [&title, &continuar, &vsCpu, &twoPlayers, &back](bool mostrar) {
        continuar.SetActive(mostrar);
        // The title and Continue overlap, from 256 to 308 and from 262 to 362, so just one of them
        // is shown.
        title.SetActive(!mostrar);
        vsCpu.localPosition.y = mostrar ? kVsCpuBesideContinue : kVsCpu.y;
        twoPlayers.localPosition.y = mostrar ? kTwoPlayersBesideContinue : kTwoPlayers.y;
        back.localPosition.y = mostrar ? kBackBesideContinue : kBack.y;
    };
    // Back (Escape) is the panel's back button; while the panels slide it waits, as taps do.
    panel.AddComponent<engine::BackHandler>([&menu, &transitions] {
        if (!transitions.IsMoving()) menu.ClickCancelarVS();
    });
    auto& pill = *back.GetComponent<engine::Image>();
    pill.color = ui::palette::kCard;
    pill.cornerRadius = kBack.h / 2.0f;
    // Centres the icon from top to bottom: (92 - 48) / 2 = 22. The same margin, scaled, sets its
    // distance from the pill's round end.
    const float iconTop = (kBack.h - kBackIconSize) / 2.0f;
    ui::MakeImage(back, "Icon", {iconTop * ui::kIconEndFactor, iconTop, kBackIconSize, kBackIconSize},
                  "icon_back", ui::palette::kInk);
    ui::MakeTranslatedLabel(back, "Label", {0.0f, 0.0f, kBack.w, kBack.h}, "menu_back",
                            ui::Style(kBackTextSize, ui::palette::kInk, true));
    // Stored by menu position, the index that IndiceDeJuego gives for a game.
    for (std::size_t i = 0; i < kCards.size(); ++i) transitions.gameNameCodes[i] = kCards[i].nameCode;
}

}  // namespace

void BuildMenuScene(engine::Node& root) {
    // Comes first so that the game manager exists before the controller, which looks it up when it
    // starts and on taps.
    BuildGameManagerTree(root);

    engine::Node& menuNode = ui::MakeNode(root, "Menu", kFull);
    auto& menu = menuNode.AddComponent<Ctrl_Menu>();
    // Must be on the controller's own node: the controller looks for it there, and drops its
    // triggers when it finds none.
    auto& animator = menuNode.AddComponent<engine::Animator>();
    auto& transitions = menuNode.AddComponent<MenuTransitions>();
    transitions.menu = &menu;

    ui::MakeImage(menuNode, "Background", kFull, "background");
    engine::Node& logo = ui::MakeImage(menuNode, "Logo", kLogo, "logo");
    logo.GetComponent<engine::Image>()->preserveAspect = true;
    ui::MakeTranslatedLabel(logo, "Title", kTitleOnRibbon, "app_title",
                            ui::Style(kTitleSize, ui::palette::kOnButton, true));

    transitions.games = MakeSide(menuNode, "Games");
    BuildGames(*transitions.games.node, menu);
    transitions.modes = MakeSide(menuNode, "Modes");
    BuildModes(*transitions.modes.node, menu, transitions);
    // Switched off only after it is filled, which leaves the games as the side shown at rest.
    transitions.modes.node->SetActive(false);
    menu.vVs = transitions.modes.node;

    engine::Node& bar = ui::MakeNode(menuNode, "Bar", kBar);
    // Over the menu, under the game manager's panels.
    menu.pEstadisticas = &BuildStatsPanel(menuNode);
    // The bar and the logo get their fade parts here; the games side, the third part of the intro,
    // already has them from MakeSide.
    MakeAnimatable(bar);
    MakeAnimatable(logo);
    transitions.intro = {&logo, transitions.games.node, &bar};
    ui::MakeIconButton(bar, "Settings", kSettingsButton, "icon_settings", [&menu] { menu.ClickSettings(); });
    ui::MakeIconButton(bar, "Rate", kRateButton, "icon_star", [&menu] { menu.ClickRate(); });

    // Over everything of the menu while a side is sliding.
    engine::Node& cover = ui::MakeNode(menuNode, "Cover", kFull);
    // Blocks taps while active, so it has to start inactive or the menu could not be used. It is
    // added after the menu's other nodes to lie above them.
    cover.AddComponent<engine::InputBlocker>();
    cover.SetActive(false);
    transitions.cover = &cover;

    // Left until last, when every node and component the transitions point to is in place.
    transitions.Bind(animator);
}

}  // namespace app
