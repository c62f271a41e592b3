#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "localization/language_code.h"

namespace engine {
class Image;
class Label;
class Node;
}  // namespace engine

namespace app {

// The settings panel: one button per language, sound on and off, the maker's page of apps in the
// store (more games), rating this app, closing the panel, and the version label. It lives in the
// game manager's tree, hidden until the menu's settings button shows it.
class Ctrl_Settings : public engine::Component {
  public:
    static constexpr const char* kMoreGamesAndroid =
        "https://play.google.com/store/apps/developer?id=Tablero+Games";
    static constexpr const char* kMoreGamesIOS = "https://apps.apple.com/developer/tablero-games";
    static constexpr const char* kVersionPrefix = "v ";
    // ClickSonido's argument that switches sound on; any other value switches it off.
    static constexpr int kSonidoOn = 1;
    static constexpr int kSonidoOff = 0;
    // Indices into lImgsSonidos.
    static constexpr std::size_t kMarcaSonidoOff = 0;
    static constexpr std::size_t kMarcaSonidoOn = 1;

    // Scene inputs: picture of language button i when its language is current, and otherwise.
    std::vector<std::string> lSpritesIdiomasOn;
    std::vector<std::string> lSpritesIdiomasOff;
    std::vector<engine::Image*> lImgsIdiomas;
    // The lit tile behind language button i and the check over its flag, shown while its
    // language is current.
    std::vector<engine::Node*> lMarcasIdiomas;
    std::vector<engine::Node*> lChecksIdiomas;
    // The language of button i; its length is the number of language buttons.
    std::vector<localization::LanguageCode> lIdiomas;
    std::string moreGamesAndroid = kMoreGamesAndroid;
    // The same page in the other mobile platform's store; no operation here opens it.
    std::string moreGamesIOS = kMoreGamesIOS;
    // Element 0 is shown while sound is off, element 1 while it is on.
    std::vector<engine::Node*> lImgsSonidos;
    engine::Label* txtVersion = nullptr;
    // The lit covers of the board-option switches, shown while the option is on.
    engine::Node* goCoordenadasOn = nullptr;
    engine::Node* goCaraACaraOn = nullptr;

    // Tap handlers.
    void ClickIdioma(int iIdioma);
    void ClickSonido(int iSonido);
    void CerrarSettings();
    void ClickMoreGames();
    void ClickRate();
    // Turn the boards' coordinates, and two-player matches face to face, on or off.
    void ClickCoordenadas();
    void ClickCaraACara();

    // Shows the mark of the sound switch's state and hides the other.
    void ActualizarMarcadorVolumen();
    // Gives every language button the picture that says whether its language is the current one.
    void ActualizarIdioma();
    // Shows the lit cover of each board option that is on.
    void ActualizarOpcionesTablero();

  protected:
    void Start() override;
};

}  // namespace app
