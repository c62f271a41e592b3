/*
 * Asks before an action that would end a running match. Reiniciar and Salir either run the given
 * action at once or pass it to Preguntar, which holds it in pendiente_ while the panel is shown.
 * Confirmar then runs it and Cancelar drops it; a new question replaces the one held.
 */
#include "app/leave_confirmation.h"

#include <utility>

#include "app/game_manager.h"
#include "app/ui/translated.h"
#include "app/ui/ui_kit.h"
#include "engine/back_handler.h"

namespace app {

namespace {

constexpr engine::Rect kCard{60.0f, 430.0f, 600.0f, 400.0f};
constexpr engine::Rect kQuestion{30.0f, 50.0f, 540.0f, 110.0f};
// "Keep playing", the longer text and the answer that loses nothing, has the wider button.
constexpr engine::Rect kYes{24.0f, 230.0f, 220.0f, 100.0f};
// Starts 12 after the other button ends at 244 and ends at 576, leaving the same 24 margin on the
// card's right as on its left.
constexpr engine::Rect kNo{256.0f, 230.0f, 320.0f, 100.0f};
constexpr float kButtonTextSize = 30.0f;
// The two answers share one text size.
constexpr const char* kButtonGroup = "confirm_buttons";

}  // namespace

void Ctrl_ConfirmarSalida::Reiniciar(std::function<void()> accion) {
    // Without a partidaEnCurso callback no match counts as running, so the action goes ahead
    // unasked.
    const bool enCurso = partidaEnCurso && partidaEnCurso();
    if (!enCurso) {
        accion();
        return;
    }
    Preguntar(kPreguntaReiniciar, std::move(accion));
}

void Ctrl_ConfirmarSalida::Salir(std::function<void()> accion) {
    const bool enCurso = partidaEnCurso && partidaEnCurso();
    // A saved match needs no question here, unlike on a restart; without partidaGuardada it counts
    // as unsaved.
    if (!enCurso || (partidaGuardada && partidaGuardada())) {
        accion();
        return;
    }
    Preguntar(kPreguntaSalir, std::move(accion));
}

void Ctrl_ConfirmarSalida::Preguntar(const char* code, std::function<void()> accion) {
    pendiente_ = std::move(accion);
    if (txtPregunta) {
        const GameManager* gm = GameManager::Instance();
        txtPregunta->text = gm ? gm->GetTraduccion(code) : std::string(code);
    }
    GetNode().SetActive(true);
}

void Ctrl_ConfirmarSalida::Confirmar() {
    GetNode().SetActive(false);
    // Taken out and cleared before the call, so an action that asks again keeps its own new
    // pendiente_.
    auto accion = std::move(pendiente_);
    pendiente_ = nullptr;
    if (accion) accion();
}

void Ctrl_ConfirmarSalida::Cancelar() {
    GetNode().SetActive(false);
    pendiente_ = nullptr;
}

Ctrl_ConfirmarSalida& BuildLeaveConfirmation(engine::Node& parent) {
    engine::Node& panel = ui::MakeModalPanel(parent, "Confirmar", kCard);
    auto& confirm = panel.AddComponent<Ctrl_ConfirmarSalida>();
    engine::Node& card = *panel.Find("Card");
    confirm.txtPregunta = ui::MakeLabel(card, "Pregunta", kQuestion, "",
                                        ui::Fitted(ui::Style(ui::kHeadingSize, ui::palette::kInk, true)))
                              .GetComponent<engine::Label>();
    engine::Node& yes = ui::MakeTranslatedTextButton(
        card, "Si", kYes, "button_secondary", "confirm_yes", [&confirm] { confirm.Confirmar(); },
        kButtonTextSize);
    engine::Node& no = ui::MakeTranslatedTextButton(
        card, "No", kNo, "button", "confirm_no", [&confirm] { confirm.Cancelar(); }, kButtonTextSize);
    ui::JoinFitGroup(*yes.Find("Label"), kButtonGroup);
    ui::JoinFitGroup(*no.Find("Label"), kButtonGroup);
    // Back answers like the no button, dropping the action.
    panel.AddComponent<engine::BackHandler>([&confirm] { confirm.Cancelar(); });
    panel.SetActive(false);
    return confirm;
}

}  // namespace app
