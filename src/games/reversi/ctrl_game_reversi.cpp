#include "games/reversi/ctrl_game_reversi.h"

#include <string>

#include "app/end_of_match_panel.h"
#include "app/game_manager.h"
#include "app/match_statistics.h"
#include "app/scenes.h"
#include "audio/audio_manager.h"
#include "engine/app.h"
#include "engine/random_source.h"
#include "games/common/match_controls.h"
#include "games/common/saved_match.h"
#include "games/reversi/ctrl_ficha_reversi.h"
#include "games/reversi/ia_reversi.h"

namespace reversi {

namespace {

bool PartidaDosJugadores() {
    const app::GameManager* gm = app::GameManager::Instance();
    return gm && gm->tipoAct == tipoPartida::multiLocal;
}

}  // namespace

void Ctrl_GameReversi::Start() {
    // The computer player on the same object, and the board from the cells.
    iaReversi = GetComponent<IA_Reversi>();
    if (iaReversi) iaReversi->game = this;
    Iniciar();
    if (!tableroCompleto_) return;

    // Player 2 starts on a draw of 51 or more.
    turnoJugador = kPlayer1;
    if (GetApp().Services().random.Range(0, kSorteoInicio) >= kUmbralInicioP2) turnoJugador = kPlayer2;
    // The counters and badges show the opening position under the difficulty panel too.
    ActualizarLabelTurno();
    ActualizarContadoresFichas();

    // Continue goes on with the saved match; two players begin at once; against the computer
    // the difficulty panel decides.
    app::GameManager* gm = app::GameManager::Instance();
    if (gm && gm->continuarPartida) {
        gm->continuarPartida = false;
        if (ContinuarGuardada()) {
            gm->MostrarBanner(true);
            return;
        }
    }
    if (PartidaDosJugadores()) {
        if (gm) gm->IniciarMusica(false);
        if (pDificultad) pDificultad->SetActive(false);
        IniciarTurno();
    } else if (pDificultad) {
        pDificultad->SetActive(true);
    }

    // Every match shows the bottom banner.
    if (gm) gm->MostrarBanner(true);
}

void Ctrl_GameReversi::Iniciar() {
    mFichas = {};
    const std::size_t cells = goFichas ? goFichas->ChildCount() : 0;
    std::size_t found = 0;
    for (std::size_t k = 0; k < cells && k < static_cast<std::size_t>(kCellCount); ++k) {
        auto* ficha = goFichas->Child(k).GetComponent<Ctrl_FichaReversi>();
        if (!ficha) continue;
        ficha->posX = static_cast<int>(k % kBoardSize);
        ficha->posY = static_cast<int>(k / kBoardSize);
        ficha->game = this;
        mFichas[ficha->posX][ficha->posY] = ficha;
        ++found;
    }
    tableroCompleto_ = found == static_cast<std::size_t>(kCellCount);
    if (!tableroCompleto_) {
        GetApp().LogLine("Ctrl_GameReversi: the board needs 64 cells, found " + std::to_string(found));
        return;
    }
    CambiarEstadoPos(3, 3, kPlayer1);
    CambiarEstadoPos(4, 4, kPlayer1);
    CambiarEstadoPos(4, 3, kPlayer2);
    CambiarEstadoPos(3, 4, kPlayer2);
}

bool Ctrl_GameReversi::TurnoHumano() const {
    return turnoJugador == kPlayer1 || PartidaDosJugadores();
}

void Ctrl_GameReversi::SetDificultad(int iDificultad) {
    // A second tap on the panel, or one after the match began, changes nothing.
    if (!tableroCompleto_ || partidaIniciada_) return;
    if (iaReversi) iaReversi->nivelIA = iDificultad;
    if (pDificultad) pDificultad->SetActive(false);
    IniciarTurno();
    if (app::GameManager* gm = app::GameManager::Instance()) gm->IniciarMusica(false);
}

void Ctrl_GameReversi::CambiarTurno() {
    turnoJugador = Opponent(turnoJugador);
    IniciarTurno();
}

void Ctrl_GameReversi::IniciarTurno() {
    partidaIniciada_ = true;
    if (goAvisoPasar) goAvisoPasar->SetActive(false);
    ActualizarLabelTurno();
    ActualizarContadoresFichas();
    RegistrarInicioTurno();
    CalcularPosibles();
    ActualizarDeshacer();
    AsegurarConsistencia();
    if (!terminado && !TurnoHumano() && puedeMover) {
        // The expert starts thinking now, on its worker; the task below collects its answer.
        if (iaReversi) iaReversi->EmpezarTurnoCpu();
        tareaCpu_ = Delay(kEsperaCpu, [this] {
            tareaCpu_ = engine::kNoTask;
            JugadaCpu();
        });
    }
}

void Ctrl_GameReversi::JugadaCpu() {
    // The task checks that the match still wants a computer move before asking for one.
    if (terminado || TurnoHumano() || EnPausa() || !iaReversi) return;
    // A search slower than the pause: look again shortly, without holding up a frame.
    if (iaReversi->EsperandoExperto()) {
        tareaCpu_ = Delay(kReintentoCpu, [this] {
            tareaCpu_ = engine::kNoTask;
            JugadaCpu();
        });
        return;
    }
    iaReversi->ClickIaCalculado();
}

void Ctrl_GameReversi::ActualizarLabelTurno() {
    MostrarTurno(imgTurnoP1, imgTurnoP1flecha, turnoJugador == kPlayer1);
    MostrarTurno(imgTurnoP2, imgTurnoP2flecha, turnoJugador == kPlayer2);
}

void Ctrl_GameReversi::MostrarTurno(engine::Image* indicador, engine::Image* flecha, bool activo) {
    games::MostrarTurno(indicador, flecha, activo);
}

int Ctrl_GameReversi::ActualizarContadoresFichas() {
    const Grid tablero = ObtTablero();
    const int a = CountDiscs(tablero, kPlayer1);
    const int b = CountDiscs(tablero, kPlayer2);
    if (txtFichasP1) txtFichasP1->text = std::to_string(a);
    if (txtFichasP2) txtFichasP2->text = std::to_string(b);
    puntosP1 = a;
    puntosP2 = b;
    if (a < b) return kPlayer2;
    if (b < a) return kPlayer1;
    return 0;
}

void Ctrl_GameReversi::CalcularPosibles() {
    // The last turn's markers go; whether that player could move is remembered for the pass rule.
    DesactivarPosibles(false);
    anteriorPudoMover = puedeMover;
    puedeMover = false;

    // The direction search from every disc of the player to move.
    const Grid tablero = ObtTablero();
    bool hayVacia = false;
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            const Ctrl_FichaReversi& ficha = *mFichas[x][y];
            if (ficha.estadoAct == turnoJugador) {
                ActivarPosiblesFicha(tablero, ficha);
            } else if (ficha.estadoAct == kEmpty) {
                hayVacia = true;
            }
        }
    }

    // A player with a move plays; one without passes unless the other could not move either (or
    // the board is full), which ends the match.
    if (hayVacia && puedeMover) return;
    if (hayVacia && anteriorPudoMover) {
        if (goAvisoPasar) goAvisoPasar->SetActive(true);
        jugadaPendiente_ = games::MoveMark{turnoJugador, true};
        EsperarYPasarTurno();
        return;
    }
    Terminar();
}

void Ctrl_GameReversi::ActivarPosiblesFicha(const Grid& tablero, const Ctrl_FichaReversi& fichaAct) {
    for (const Direction d : kDirections) ActivarPosiblesFichaDir(tablero, fichaAct, d.dx, d.dy);
}

void Ctrl_GameReversi::ActivarPosiblesFichaDir(const Grid& tablero, const Ctrl_FichaReversi& fichaAct,
                                               int movX, int movY) {
    const auto destino =
        MarkInDirection(tablero, fichaAct.posX, fichaAct.posY, Direction{movX, movY}, turnoJugador);
    if (!destino) return;
    mFichas[destino->x][destino->y]->MostrarPosibilidad(true);
    puedeMover = true;
}

void Ctrl_GameReversi::ClickFicha(Ctrl_FichaReversi& ficha) {
    // Only a marked cell of a running turn takes a move; anything else would break the rules.
    if (terminado || EnPausa() || !ficha.clickPosible) {
        GetApp().LogLine("Ctrl_GameReversi: move at (" + std::to_string(ficha.posX) + "," +
                         std::to_string(ficha.posY) + ") ignored");
        return;
    }
    // The disc lands and no further tap is taken until the next turn.
    SonidoMover();
    ficha.SetEstado(turnoJugador);
    DesactivarPosibles(false);
    jugadaPendiente_ = games::MoveMark{turnoJugador, false};
    MarcarUltima(Cell{ficha.posX, ficha.posY});

    // Every enclosed line flips, all lines side by side.
    const Grid tablero = ObtTablero();
    for (const Direction d : kDirections) ConvertirFichas(tablero, ficha, d.dx, d.dy);

    // The turn passes after the pause.
    EsperarYPasarTurno();
    ActualizarDeshacer();
    AsegurarConsistencia();
}

void Ctrl_GameReversi::ConvertirFichas(const Grid& tablero, const Ctrl_FichaReversi& ficha, int dirX,
                                       int dirY) {
    const int count =
        EnclosedInDirection(tablero, ficha.posX, ficha.posY, Direction{dirX, dirY}, turnoJugador);
    std::vector<Ctrl_FichaReversi*> lFichas;
    lFichas.reserve(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i) lFichas.push_back(mFichas[ficha.posX + i * dirX][ficha.posY + i * dirY]);
    ConvertirFichas(std::move(lFichas), turnoJugador);
}

void Ctrl_GameReversi::ConvertirFichas(std::vector<Ctrl_FichaReversi*> lFichas, int estadoAct) {
    if (lFichas.empty()) return;
    std::vector<engine::TaskStep> steps;
    steps.reserve(lFichas.size());
    // Nearest disc first, one per step.
    for (Ctrl_FichaReversi* ficha : lFichas) {
        steps.push_back({kPasoVolteo, [this, ficha, estadoAct] {
                             ficha->SetEstado(estadoAct);
                             SonidoMover();
                         }});
    }
    tareasVolteo_.push_back(RunSequence(std::move(steps)));
}

void Ctrl_GameReversi::EsperarYPasarTurno() {
    tareaPausa_ = Delay(kPausaTurno, [this] {
        tareaPausa_ = engine::kNoTask;
        CambiarTurno();
    });
}

void Ctrl_GameReversi::Terminar() {
    // No more moves or markers.
    terminado = true;
    DesactivarPosibles(false);
    if (goAvisoPasar) goAvisoPasar->SetActive(false);
    // The counts decide.
    const int ganador = ActualizarContadoresFichas();
    // The result panel: the human-winner flag is set for player 1 and for either player of a
    // two-player match.
    if (pFin) {
        pFin->TerminarGanaJugadorReversi(ganador, ganador == kPlayer1 || PartidaDosJugadores(), puntosP1,
                                         puntosP2);
        pFin->GetNode().SetActive(true);
    }
    // The game manager's end-of-match bookkeeping.
    app::CountMatch(GetApp().Services().preferences, juegos::reversi,
                    PartidaDosJugadores() || !iaReversi ? 0 : iaReversi->nivelIA, ganador);
    if (app::GameManager* gm = app::GameManager::Instance()) gm->PartidaTerminada(ganador);
    games::SavedMatch(GetApp().Services(), games::kGameReversi).Remove();
    ActualizarDeshacer();
    AsegurarConsistencia();
}

void Ctrl_GameReversi::CambiarEstadoPos(int posX, int posY, int estado) {
    if (Ctrl_FichaReversi* ficha = mFichas[posX][posY]) ficha->SetEstado(estado);
}

void Ctrl_GameReversi::DesactivarPosibles(bool activar) {
    for (auto& columna : mFichas) {
        for (Ctrl_FichaReversi* ficha : columna) {
            if (ficha) ficha->MostrarPosibilidad(activar);
        }
    }
}

void Ctrl_GameReversi::ClickHome() {
    games::VolverAlMenu(GetApp());
}

void Ctrl_GameReversi::ClickRestart() {
    games::ReiniciarEscena(GetApp(), app::kSceneReversi);
}

Grid Ctrl_GameReversi::ObtTablero() const {
    Grid tablero{};
    for (int x = 0; x < kBoardSize; ++x) {
        for (int y = 0; y < kBoardSize; ++y) {
            if (const Ctrl_FichaReversi* ficha = mFichas[x][y])
                tablero[x][y] = static_cast<std::int8_t>(ficha->estadoAct);
        }
    }
    return tablero;
}

MoveMask Ctrl_GameReversi::Marcadas() const {
    MoveMask marcadas = 0;
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            const Ctrl_FichaReversi* ficha = mFichas[x][y];
            if (ficha && ficha->clickPosible) marcadas |= MoveMask{1} << BitIndex(x, y);
        }
    }
    return marcadas;
}

bool Ctrl_GameReversi::EnPausa() const {
    return tareaPausa_ != engine::kNoTask && IsTaskPending(tareaPausa_);
}

bool Ctrl_GameReversi::CpuPensando() const {
    return tareaCpu_ != engine::kNoTask && IsTaskPending(tareaCpu_);
}

void Ctrl_GameReversi::SonidoMover() {
    if (audio::AudioManager* am = audio::AudioManager::Instance()) am->PlaySound(am->audioMover, 1.0f, true);
}

}  // namespace reversi
