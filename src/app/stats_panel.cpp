/*
 * Builds the statistics table once, hidden, and refills it each time it is opened. BuildStatsPanel
 * lays out the card and stores pointers to the number labels and the game's name in the StatsPanel
 * component. Mostrar then reads the counts for one game from the preferences, writes them into
 * those labels and activates the panel, and Cerrar only hides it again.
 */
#include "app/stats_panel.h"

#include <string>

#include "app/match_statistics.h"
#include "app/match_widgets.h"
#include "app/ui/translated.h"
#include "app/ui/ui_kit.h"
#include "engine/app.h"
#include "engine/back_handler.h"
#include "engine/label.h"
#include "engine/node.h"
#include "localization/set_text.h"

namespace app {

namespace {

// The card, in canvas coordinates, and its parts, in card coordinates; a row's height taller than
// the three levels' card, and as centred.
constexpr engine::Rect kCard{40.0f, 295.0f, 640.0f, 630.0f};
constexpr engine::Rect kTitle{30.0f, 30.0f, 480.0f, 60.0f};
constexpr engine::Rect kGame{30.0f, 90.0f, 480.0f, 50.0f};
constexpr engine::Rect kClose{530.0f, 30.0f, 80.0f, 80.0f};
constexpr float kHeaderTop = 170.0f;
constexpr float kFirstRowTop = 240.0f;
constexpr float kRowHeight = 70.0f;
constexpr float kRowLabelLeft = 20.0f;
constexpr float kRowLabelWidth = 176.0f;
// Four columns start at 196, 304, 412 and 520, so the last ends at 628, just inside the card's
// width of 640.
constexpr float kColumnLeft = 196.0f;
constexpr float kColumnWidth = 108.0f;
constexpr float kTitleSize = 40.0f;
constexpr float kGameSize = 30.0f;
constexpr float kHeaderSize = 20.0f;
constexpr float kRowLabelSize = 26.0f;
constexpr float kNumberSize = 32.0f;

// The order must match the levels Mostrar reads: rows 0 to 3 are levels 1 to 4, and the last row
// is two players.
constexpr const char* kRowCodes[StatsPanel::kRows] = {
    "difficulty_easy", "difficulty_medium", "difficulty_hard", "difficulty_expert", "menu_two_players"};
constexpr const char* kColumnCodes[StatsPanel::kColumns] = {"stats_played", "stats_won", "stats_lost",
                                                            "stats_undecided"};

// Any value without its own case gets the chess name.
const char* GameNameCode(juegos juego) {
    switch (juego) {
        case juegos::damas:
            return "game_checkers";
        case juegos::reversi:
            return "game_reversi";
        case juegos::molino:
            return "game_morris";
        case juegos::ajedrez:
        default:
            return "game_chess";
    }
}

}  // namespace

void StatsPanel::Mostrar(juegos juego) {
    const engine::PreferenceStore& preferences = GetApp().Services().preferences;
    for (int row = 0; row < kRows; ++row) {
        // Level 0 stands for two-player matches: row 3 reads level 4, and row 4 reads level 0.
        const int level = row < kLevels ? row + 1 : 0;
        const MatchCounts counts = ReadMatchCounts(preferences, juego, level);
        // Same order as kColumnCodes; changing one without the other would put numbers under the
        // wrong header.
        const int values[kColumns] = {counts.played, counts.won, counts.lost, counts.undecided};
        for (int column = 0; column < kColumns; ++column) {
            if (engine::Label* label = cifras[row][column]) label->text = std::to_string(values[column]);
        }
    }
    if (nombreJuego) {
        if (auto* text = nombreJuego->GetComponent<localization::SetText>()) {
            text->textCode = GameNameCode(juego);
            // The panel is activated before the name is refreshed, so the new text code is applied
            // while the panel is showing. The return skips the activation below, which serves a
            // panel without a translated name label.
            GetNode().SetActive(true);
            text->CheckAndChangeText();
            return;
        }
    }
    GetNode().SetActive(true);
}

void StatsPanel::Cerrar() {
    GetNode().SetActive(false);
}

StatsPanel& BuildStatsPanel(engine::Node& parent) {
    engine::Node& panel = ui::MakeModalPanel(parent, "Estadisticas", kCard);
    auto& stats = panel.AddComponent<StatsPanel>();
    // Relies on MakeModalPanel naming its card child "Card"; the result is dereferenced without a
    // check.
    engine::Node& card = *panel.Find("Card");
    ui::MakeTranslatedLabel(card, "Title", kTitle, "stats_title",
                            ui::Fitted(ui::Style(kTitleSize, ui::palette::kInk, true)));
    // The chess code is only a starting value, since Mostrar replaces it. The SetText that Mostrar
    // looks up sits on this same node.
    stats.nombreJuego = &ui::MakeTranslatedLabel(
        card, "Game", kGame, "game_chess", ui::Fitted(ui::Style(kGameSize, ui::palette::kInkSoft, true)));
    ui::MakeIconButton(card, "Close", kClose, "icon_close", [&stats] { stats.Cerrar(); });
    for (int column = 0; column < StatsPanel::kColumns; ++column) {
        const float x = kColumnLeft + column * kColumnWidth;
        // Header boxes are narrower than the cells but share their centre: in column 0 the header
        // spans 200 to 296 and the cell 196 to 300, both centred on 248.
        ui::MakeTranslatedLabel(card, std::string("Header") + std::to_string(column),
                                {x + 4.0f, kHeaderTop, kColumnWidth - 12.0f, 50.0f}, kColumnCodes[column],
                                ui::Fitted(ui::Style(kHeaderSize, ui::palette::kInkSoft, true)));
    }
    for (int row = 0; row < StatsPanel::kRows; ++row) {
        const float y = kFirstRowTop + row * kRowHeight;
        ui::MakeTranslatedLabel(card, "Row" + std::to_string(row),
                                {kRowLabelLeft, y, kRowLabelWidth, kRowHeight - 10.0f}, kRowCodes[row],
                                ui::Fitted(ui::InkStyle(kRowLabelSize, true, engine::TextAlign::Left)));
        for (int column = 0; column < StatsPanel::kColumns; ++column) {
            const float x = kColumnLeft + column * kColumnWidth;
            stats.cifras[row][column] =
                ui::MakeLabel(card, "Cell" + std::to_string(row) + "_" + std::to_string(column),
                              {x, y, kColumnWidth - 4.0f, kRowHeight - 10.0f}, "0",
                              ui::Style(kNumberSize, ui::palette::kInk, true))
                    .GetComponent<engine::Label>();
        }
    }
    // Both closing callbacks hold a reference to the component on this panel, so they must not
    // outlive it.
    panel.AddComponent<engine::BackHandler>([&stats] { stats.Cerrar(); });
    panel.SetActive(false);
    return stats;
}

}  // namespace app
