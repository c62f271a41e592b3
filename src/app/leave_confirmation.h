#pragma once

#include <functional>

#include "engine/component.h"
#include "engine/label.h"
#include "engine/node.h"

namespace app {

// Asks before a running match is thrown away: Restart always asks while the match runs; Home and
// back ask too unless the match is saved for Continue (`partidaGuardada`). A match that has not begun
// (the level not chosen yet) or has ended asks nothing.
class Ctrl_ConfirmarSalida : public engine::Component {
  public:
    static constexpr const char* kPreguntaReiniciar = "confirm_restart";
    static constexpr const char* kPreguntaSalir = "confirm_leave";

    // True while the match runs: begun and not ended. Without it nothing is asked.
    std::function<bool()> partidaEnCurso;
    // True while the running match is saved for Continue, so leaving it loses nothing.
    std::function<bool()> partidaGuardada;
    engine::Label* txtPregunta = nullptr;

    // Runs `accion` at once, or after a yes when the match would be lost.
    void Reiniciar(std::function<void()> accion);
    void Salir(std::function<void()> accion);
    // The answers: yes runs what was asked for; no closes the question and play goes on.
    void Confirmar();
    void Cancelar();
    bool Preguntando() const { return GetNode().ActiveSelf(); }

  private:
    void Preguntar(const char* code, std::function<void()> accion);

    std::function<void()> pendiente_;
};

// Builds the question under `parent`, hidden: a modal card with the question and the yes and
// "keep playing" buttons; back answers no.
Ctrl_ConfirmarSalida& BuildLeaveConfirmation(engine::Node& parent);

}  // namespace app
