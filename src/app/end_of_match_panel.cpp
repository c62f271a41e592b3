/*
 * Builds the result card of a finished match and fills it in when the match ends.
 * BuildEndOfMatchPanel creates the pictures, labels and buttons, and stores pointers to them in a
 * Ctrl_FinAjedrez. A TerminarGanaJugador call then marks the match as finished, hides the match's
 * own objects and picks the crown, piece and text, without activating the panel itself. From then
 * on VerTablero and VolverAlResultado switch between the card and a clear layer over the final
 * board; before that mark both do nothing.
 */
#include "app/end_of_match_panel.h"

#include <string_view>
#include <utility>

#include "app/game_manager.h"
#include "app/ui/translated.h"
#include "app/ui/ui_kit.h"
#include "engine/back_handler.h"
#include "engine/image.h"
#include "engine/keys.h"

namespace app {

namespace {

// Skips a null node, so the ending methods also work on a panel where some pictures are not set.
void Mostrar(engine::Node* node, bool visible) {
    if (node) node->SetActive(visible);
}

void MostrarNumero(engine::Label* label, int value) {
    if (label) label->text = std::to_string(value);
}

// Turns its object slowly, for the rays of the victory effect.
class Giro : public engine::Component {
  public:
    // At 24 degrees a second a full turn takes 360 / 24 = 15 seconds.
    static constexpr float kGradosPorSegundo = 24.0f;

  protected:
    void Update(float frameTime) override {
        auto& rotation = GetNode().rotation;
        rotation.z += kGradosPorSegundo * frameTime;
        // Keeps the angle below 360, so 359.8 + 0.4 becomes 0.2 instead of growing without end.
        // One subtraction is enough for a frame shorter than 15 seconds.
        if (rotation.z >= 360.0f) rotation.z -= 360.0f;
    }
};

// The keyboard while the result or the final board shows: the keys `takes` accepts run `action`;
// the rest (the match's copy shortcuts) go on to the match's own keyboard on an object above.
class ResultKeys final : public engine::KeyHandler {
  public:
    // Both functions must be set, as they are called without a test and an empty std::function
    // throws.
    ResultKeys(std::function<bool(const engine::KeyEvent&)> takes, std::function<void()> action)
        : takes_(std::move(takes)), action_(std::move(action)) {}

    // An accepted key stops here; the match's handler gets only the refused ones.
    void OnKey(const engine::KeyEvent& key) override {
        if (takes_(key)) {
            action_();
        } else if (engine::KeyHandler* match = MatchKeys()) {
            match->OnKey(key);
        }
    }
    // Typed text does not go through `takes_`; it is passed on whole.
    void OnText(std::string_view text) override {
        if (engine::KeyHandler* match = MatchKeys()) match->OnText(text);
    }

  private:
    // Starts at the parent, so it cannot find this handler itself, and returns the nearest one
    // above, or null. The search runs again for each event, so no pointer is kept that could go
    // stale.
    engine::KeyHandler* MatchKeys() const {
        for (engine::Node* up = GetNode().Parent(); up; up = up->Parent()) {
            if (auto* handler = up->GetComponent<engine::KeyHandler>()) return handler;
        }
        return nullptr;
    }

    std::function<bool(const engine::KeyEvent&)> takes_;
    std::function<void()> action_;
};

// What the card holds, in card coordinates.
constexpr engine::Rect kBurst{125.0f, 8.0f, 350.0f, 350.0f};
// The burst, crown and piece share the centre line x = 300: 125 + 175, 200 + 100 and 240 + 60.
// Moving one alone breaks the alignment.
constexpr engine::Rect kCrown{200.0f, 70.0f, 200.0f, 160.0f};
constexpr engine::Rect kPiece{240.0f, 236.0f, 120.0f, 120.0f};
constexpr engine::Rect kResult{30.0f, 372.0f, 540.0f, 70.0f};
constexpr engine::Rect kReason{30.0f, 440.0f, 540.0f, 44.0f};
constexpr engine::Rect kCounts{0.0f, 496.0f, 600.0f, 64.0f};
constexpr float kCountDisc = 60.0f;
constexpr float kCountLabelWidth = 100.0f;
// Each count takes 60 + 12 + 100 = 172 units, so player 1's spans 140 to 312 and player 2's 340 to
// 512 without touching.
constexpr float kCountP1X = 140.0f;
constexpr float kCountP2X = 340.0f;
constexpr float kCountGap = 12.0f;
// The two upper buttons run from 24 to 294 and from 306 to 576, so their outer edges line up with
// the board button below.
constexpr engine::Rect kHomeButton{24.0f, 588.0f, 270.0f, 90.0f};
constexpr engine::Rect kRestartButton{306.0f, 588.0f, 270.0f, 90.0f};
constexpr engine::Rect kBoardButton{24.0f, 694.0f, 552.0f, 80.0f};
// The note at the foot of the final board that a tap brings the result back.
constexpr engine::Rect kShowNote{110.0f, 1150.0f, 500.0f, 76.0f};
constexpr float kShowNoteSize = 28.0f;
// Small enough for the longest button text of the eight languages on one line.
constexpr float kButtonTextSize = 26.0f;
constexpr float kReasonSize = 28.0f;
constexpr float kCountSize = 44.0f;
// The panel's three buttons share one text size.
constexpr const char* kButtonGroup = "result_buttons";

// Returns the node it was given, so a picture can be made, hidden and stored in one expression.
engine::Node& Hidden(engine::Node& node) {
    node.SetActive(false);
    return node;
}

// `x` is the left edge of the disc, not of the text: for 140 the number starts at 140 + 60 + 12 =
// 212. Left alignment keeps it beside the disc however many digits it has.
engine::Label& CountLabel(engine::Node& row, const std::string& name, float x) {
    engine::TextStyle style = ui::Style(kCountSize, ui::palette::kInk, true);
    style.align = engine::TextAlign::Left;
    engine::Node& node =
        ui::MakeLabel(row, name, {x + kCountDisc + kCountGap, 0.0f, kCountLabelWidth, kCountDisc}, "", style);
    return *node.GetComponent<engine::Label>();
}

}  // namespace

// Null means there is no reason to show. The switch has no default, so a compiler that warns about
// unhandled enum values can point out a new reason.
const char* CodigoMotivo(MotivoFin motivo) {
    switch (motivo) {
        case MotivoFin::ninguno:
            return nullptr;
        case MotivoFin::jaqueMate:
            return "end_checkmate";
        case MotivoFin::sinMovimiento:
            return "end_no_move";
        case MotivoFin::sinFichas:
            return "end_no_pieces";
        case MotivoFin::bloqueado:
            return "end_blocked";
        case MotivoFin::dosFichas:
            return "end_two_pieces";
        case MotivoFin::recuento:
            return "end_discs";
    }
    // Reached only by a value outside the cases above.
    return nullptr;
}

namespace {

// Replaces the first occurrence only, and leaves a text without the mark as it is.
void Reemplazar(std::string& text, const std::string& marca, const std::string& valor) {
    if (const auto at = text.find(marca); at != std::string::npos) text.replace(at, marca.size(), valor);
}

}  // namespace

// Sets only the reason line, and clears it when there is no reason, so an earlier text does not
// stay.
void Ctrl_FinAjedrez::MostrarMotivo(MotivoFin motivo, int puntosP1, int puntosP2) {
    if (!txtMotivo) return;
    const char* code = CodigoMotivo(motivo);
    if (!code) {
        txtMotivo->text.clear();
        return;
    }
    const GameManager* gm = GameManager::Instance();
    // Without a GameManager the code itself is shown instead of its translation.
    std::string text = gm ? gm->GetTraduccion(code) : std::string(code);
    // With 40 and 24, "{0} - {1}" becomes "40 - 24". The inserted digits hold no braces, so the
    // second replacement cannot hit the first one's result.
    Reemplazar(text, "{0}", std::to_string(puntosP1));
    Reemplazar(text, "{1}", std::to_string(puntosP2));
    txtMotivo->text = std::move(text);
}

// The layer is a sibling of the panel, not a child, so it can show while the panel is inactive.
void Ctrl_FinAjedrez::VerTablero() {
    if (!terminado_) return;
    GetNode().SetActive(false);
    Mostrar(goVerTablero, true);
}

void Ctrl_FinAjedrez::VolverAlResultado() {
    if (!terminado_) return;
    Mostrar(goVerTablero, false);
    GetNode().SetActive(true);
}

// Every ending goes through here first: the flag set here is what unlocks the switch between card
// and board.
void Ctrl_FinAjedrez::OcultarGOFInal() {
    terminado_ = true;
    for (engine::Node* node : lGoOcultar) Mostrar(node, false);
}

// `sCode` must not be null, as it is turned into a string when there is no GameManager.
void Ctrl_FinAjedrez::SetTexto(const char* sCode) {
    if (!txtResultado) return;
    const GameManager* gm = GameManager::Instance();
    txtResultado->text = gm ? gm->GetTraduccion(sCode) : std::string(sCode);
}

// Hides both crowns and both winners' pieces, so that the draw picture stands alone.
void Ctrl_FinAjedrez::MostrarEmpate() {
    SetTexto(kTextoEmpate);
    Mostrar(coronaWin, false);
    Mostrar(coronaLose, false);
    Mostrar(fichaWinBlancas, false);
    Mostrar(fichaWinNegras, false);
    Mostrar(fichaWinEmpate, true);
}

// A decided match: a human winner gets the victory effect, the crown of victory and "you won";
// otherwise the crown of defeat and "you lost". The effect is left as it was for a defeat.
void Ctrl_FinAjedrez::MostrarGanador(bool esHumano) {
    if (esHumano) Mostrar(goPartGanar, true);
    Mostrar(coronaWin, esHumano);
    Mostrar(coronaLose, !esHumano);
    SetTexto(esHumano ? kTextoGanado : kTextoPerdido);
}

// Checkers, morris and reversi show the winner's own piece for a human winner, and the dark
// piece of the computer otherwise.
void Ctrl_FinAjedrez::TerminarComun(int iJugGana, bool esHumano) {
    if (iJugGana == 0) {
        MostrarEmpate();
        return;
    }
    MostrarGanador(esHumano);
    // Light only when player 1 wins and is human. A human player 2 gets the dark piece, and so
    // does the computer, whichever number it plays as.
    const bool ganaClaro = esHumano && iJugGana == 1;
    Mostrar(fichaWinBlancas, ganaClaro);
    Mostrar(fichaWinNegras, !ganaClaro);
}

void Ctrl_FinAjedrez::TerminarGanaJugadorColores(int iJugGana, bool esHumano, bool blancasAbajo) {
    OcultarGOFInal();
    if (iJugGana == 0) {
        MostrarEmpate();
        return;
    }
    // Removes the draw picture, which shares its place with the winners' pieces.
    Mostrar(fichaWinEmpate, false);
    MostrarGanador(esHumano);
    // Player 1 has the light pieces when `blancasAbajo` is true, player 2 when it is false. So a
    // win by player 2 with `blancasAbajo` false gives false == false, the light piece. Unlike in
    // TerminarComun, it does not matter whether the winner is human.
    const bool ganaClaro = (iJugGana == 1) == blancasAbajo;
    Mostrar(fichaWinBlancas, ganaClaro);
    Mostrar(fichaWinNegras, !ganaClaro);
}

void Ctrl_FinAjedrez::TerminarGanaJugadorDamas(int iJugGana, bool esHumano) {
    OcultarGOFInal();
    TerminarComun(iJugGana, esHumano);
}

void Ctrl_FinAjedrez::TerminarGanaJugadorMolino(int iJugGana, bool esHumano) {
    OcultarGOFInal();
    TerminarComun(iJugGana, esHumano);
}

void Ctrl_FinAjedrez::TerminarGanaJugadorReversi(int iJugGana, bool esHumano, int puntosP1, int puntosP2) {
    OcultarGOFInal();
    TerminarComun(iJugGana, esHumano);
    // The result is also the index into the count labels, with 0 for a draw. Any other value
    // outside the arrays leaves the counts as they are, though the rest of the card is already
    // filled in.
    if (iJugGana < 0 || iJugGana >= static_cast<int>(kResultados)) return;
    Mostrar(goPuntosReversi, true);
    // Only this result's pair of labels is written.
    MostrarNumero(lTxtPuntosP1Reversi[iJugGana], puntosP1);
    MostrarNumero(lTxtPuntosP2Reversi[iJugGana], puntosP2);
}

Ctrl_FinAjedrez& BuildEndOfMatchPanel(engine::Node& parent, const EndOfMatchPictures& pictures) {
    engine::Node& panel = ui::MakeModalPanel(parent, "FinPartida", kResultCard);
    // The button, key and back handlers below capture this component by reference, so it must live
    // as long as they do.
    auto& fin = panel.AddComponent<Ctrl_FinAjedrez>();
    // Dereferenced without a test: the modal panel must come with a child named "Card".
    engine::Node& card = *panel.Find("Card");

    engine::Node& burst = Hidden(ui::MakeImage(card, "PartGanar", kBurst, "victory_burst"));
    burst.AddComponent<Giro>();
    fin.goPartGanar = &burst;
    fin.coronaWin = &Hidden(ui::MakeImage(card, "CoronaWin", kCrown, "crown_win"));
    fin.coronaLose = &Hidden(ui::MakeImage(card, "CoronaLose", kCrown, "crown_lose"));
    fin.fichaWinBlancas = &Hidden(ui::MakeImage(card, "FichaWinBlancas", kPiece, pictures.light));
    fin.fichaWinNegras = &Hidden(ui::MakeImage(card, "FichaWinNegras", kPiece, pictures.dark));
    fin.fichaWinEmpate = &Hidden(ui::MakeImage(card, "FichaWinEmpate", kPiece, "draw"));
    // Keeps the pictures' proportions inside the 120 by 120 box instead of stretching them to fill
    // it.
    for (engine::Node* piece : {fin.fichaWinBlancas, fin.fichaWinNegras, fin.fichaWinEmpate}) {
        piece->GetComponent<engine::Image>()->preserveAspect = true;
    }

    fin.txtResultado =
        ui::MakeLabel(card, "Resultado", kResult, "", ui::Style(ui::kHeadingSize, ui::palette::kInk, true))
            .GetComponent<engine::Label>();

    engine::TextStyle reasonStyle = ui::Fitted(ui::Style(kReasonSize, ui::palette::kInkSoft, true));
    fin.txtMotivo = ui::MakeLabel(card, "Motivo", kReason, "", reasonStyle).GetComponent<engine::Label>();

    engine::Node& counts = Hidden(ui::MakeNode(card, "PuntosReversi", kCounts));
    fin.goPuntosReversi = &counts;
    ui::MakeImage(counts, "DiscoP1", {kCountP1X, 0.0f, kCountDisc, kCountDisc}, pictures.light);
    ui::MakeImage(counts, "DiscoP2", {kCountP2X, 0.0f, kCountDisc, kCountDisc}, pictures.dark);
    // Each result has its own pair of labels, all at the same two places. They start empty, so the
    // pairs not written draw nothing over the one in use.
    for (std::size_t r = 0; r < Ctrl_FinAjedrez::kResultados; ++r) {
        fin.lTxtPuntosP1Reversi[r] = &CountLabel(counts, "PuntosP1_" + std::to_string(r), kCountP1X);
        fin.lTxtPuntosP2Reversi[r] = &CountLabel(counts, "PuntosP2_" + std::to_string(r), kCountP2X);
    }

    // Home and Restart get an empty action here and are exposed through the component, while the
    // board button below is wired to the panel itself.
    fin.btnHome = ui::MakeTranslatedTextButton(card, "Home", kHomeButton, "button_secondary", "result_home",
                                               {}, kButtonTextSize)
                      .GetComponent<engine::Button>();
    fin.btnRestart = ui::MakeTranslatedTextButton(card, "Restart", kRestartButton, "button", "result_restart",
                                                  {}, kButtonTextSize)
                         .GetComponent<engine::Button>();
    ui::JoinFitGroup(*fin.btnHome->GetNode().Find("Label"), kButtonGroup);
    ui::JoinFitGroup(*fin.btnRestart->GetNode().Find("Label"), kButtonGroup);
    fin.btnTablero = ui::MakeTranslatedTextButton(
                         card, "Tablero", kBoardButton, "button_secondary", "result_board",
                         [&fin] { fin.VerTablero(); }, kButtonTextSize)
                         .GetComponent<engine::Button>();
    ui::JoinFitGroup(*fin.btnTablero->GetNode().Find("Label"), kButtonGroup);
    // Space shows the final board.
    panel.AddComponent<ResultKeys>(
        [](const engine::KeyEvent& key) { return !key.ctrl && key.key == engine::Key::Space; },
        [&fin] { fin.VerTablero(); });

    // The final board: a clear layer over the whole screen takes the tap that brings the result
    // back, and any key (but the copy shortcuts) or back do the same.
    engine::Node& ver = Hidden(ui::MakeImage(
        parent, "VerTablero", {0.0f, 0.0f, ui::kCanvasWidth, ui::kCanvasHeight}, "", ui::palette::kClear));
    ver.AddComponent<engine::Button>([&fin] { fin.VolverAlResultado(); });
    // Combinations with Ctrl are refused, so ResultKeys hands them to the match's handler above.
    ver.AddComponent<ResultKeys>([](const engine::KeyEvent& key) { return !key.ctrl; },
                                 [&fin] { fin.VolverAlResultado(); });
    ver.AddComponent<engine::BackHandler>([&fin] { fin.VolverAlResultado(); });
    engine::Node& note = ui::MakeImage(ver, "Aviso", kShowNote, "turn_badge");
    ui::MakeTranslatedLabel(note, "Texto", ui::PillTextBox({kShowNote.w, kShowNote.h}), "result_show",
                            ui::Fitted(ui::Style(kShowNoteSize, ui::palette::kInk, true)));
    fin.goVerTablero = &ver;

    // The parts were also hidden one by one above, because activating the panel later would
    // otherwise show both crowns and all three pieces at once.
    panel.SetActive(false);
    return fin;
}

}  // namespace app
