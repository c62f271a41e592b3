#include "games/checkers/ctrl_casilla_damas.h"

#include "engine/node.h"
#include "games/checkers/ctrl_game_damas.h"

namespace checkers {

namespace {

void Mostrar(engine::Image* image, bool mostrar) {
    if (image) image->GetNode().SetActive(mostrar);
}

bool Visible(const engine::Image* image) {
    return image && image->GetNode().ActiveSelf();
}

// A king searches its directions in this order.
constexpr int kDireccionesReyna[4][2] = {{1, -1}, {-1, 1}, {1, 1}, {-1, -1}};

}  // namespace

void Ctrl_CasillaDamas::Start() {
    SetEstado(kEmpty);
}

void Ctrl_CasillaDamas::SetEstado(int estadoNuevo) {
    estado = estadoNuevo;
    esReyna = false;
    Mostrar(imgFicha, estadoNuevo > kEmpty);
    if (estadoNuevo > kEmpty && imgFicha) imgFicha->picture = aSpritesFichas[estadoNuevo - 1];
    if (estadoNuevo == kPlayer1) dirV_ = kForwardP1;
    if (estadoNuevo == kPlayer2) dirV_ = kForwardP2;
}

void Ctrl_CasillaDamas::Promocionar(bool /*nueva*/) {
    esReyna = true;
    if (estado > kEmpty && imgFicha) imgFicha->picture = aSpritesReynas[estado - 1];
}

void Ctrl_CasillaDamas::MostrarMovPosible(bool mostrar) {
    Mostrar(imgPosibleMov, mostrar);
    movPosible = mostrar;
}

void Ctrl_CasillaDamas::MostrarComer(bool mostrar) {
    Mostrar(imgComer, mostrar);
}

void Ctrl_CasillaDamas::Seleccionado(bool select) {
    seleccionado = select;
    if (!select) {
        // Both markers go: the one shown at selection may not be the one the rules would choose
        // now (a chained capture changes what a king may do), and a marker left behind would stay
        // on the square after its piece has gone.
        Mostrar(imgSeleccionado, false);
        Mostrar(imgNoMovs, false);
        return;
    }
    Mostrar(Destinos().empty() ? imgNoMovs : imgSeleccionado, true);
}

Ctrl_CasillaDamas::Lista Ctrl_CasillaDamas::Destinos() const {
    // The piece that is chaining captures goes on to the landing squares found when it landed,
    // which may include a king's long capture that the chain's own rule would no longer find.
    if (game && game->seguirComiendo && game->CasillaSeguirComiendo() == this)
        return game->CasillasSeguirComiendo();
    return game && game->puedoComer ? ObtCasillasPuedoComer(false) : ObtCasillasPosiblesMovs();
}

const engine::Image* Ctrl_CasillaDamas::MarcadorSeleccion() const {
    if (Visible(imgSeleccionado)) return imgSeleccionado;
    if (Visible(imgNoMovs)) return imgNoMovs;
    return nullptr;
}

void Ctrl_CasillaDamas::Click() {
    if (!game || !game->TurnoHumano()) return;
    if (estado == kEmpty || estado == game->turnoAct) game->ClickCasilla(*this);
}

const Ctrl_CasillaDamas* Ctrl_CasillaDamas::Vecina(int x, int y) const {
    return game->mCasillas[x][y];
}

Ctrl_CasillaDamas::Lista Ctrl_CasillaDamas::ObtCasillasPosiblesMovs() const {
    Lista movs;
    if (!game) return movs;
    const int pasos = esReyna ? 4 : 2;
    const int destinos[4][2] = {{posX + 1, posY + dirV_},
                                {posX - 1, posY + dirV_},
                                {posX + 1, posY - dirV_},
                                {posX - 1, posY - dirV_}};
    for (int i = 0; i < pasos; ++i) {
        const int x = destinos[i][0];
        const int y = destinos[i][1];
        if (PosValida(x, y) && Vecina(x, y)->estado == kEmpty) movs.push_back(game->mCasillas[x][y]);
    }
    return movs;
}

Ctrl_CasillaDamas::Lista Ctrl_CasillaDamas::ObtCasillasPuedoComer(bool marcarComer) const {
    if (esReyna) return ObtCasillasPuedoComerReyna(marcarComer);
    Lista capturas;
    if (!game) return capturas;
    // To the right first, then to the left; a man captures forward only.
    for (const int s : {1, -1}) {
        const int nx = posX + s;
        const int ny = posY + dirV_;
        if (!PosValida(nx, ny) || Vecina(nx, ny)->estado == kEmpty) continue;
        const int lx = posX + 2 * s;
        const int ly = posY + 2 * dirV_;
        if (!PosValida(lx, ly)) continue;
        if (Vecina(nx, ny)->estado == estado) continue;
        if (Vecina(lx, ly)->estado != kEmpty) continue;
        capturas.push_back(game->mCasillas[lx][ly]);
        if (marcarComer) game->mCasillas[nx][ny]->MostrarComer(true);
    }
    return capturas;
}

Ctrl_CasillaDamas::Lista Ctrl_CasillaDamas::ObtCasillasPuedoComerReyna(bool marcarComer) const {
    Lista capturas;
    if (!game) return capturas;
    for (const auto& dir : kDireccionesReyna) {
        for (Ctrl_CasillaDamas* l : ObtCasillasPuedoComerReyna(marcarComer, dir[0], dir[1]))
            capturas.push_back(l);
    }
    if (marcarComer) {
        // The captured piece is the one just before each landing square on the way from the king.
        for (const Ctrl_CasillaDamas* l : capturas) {
            const int a = l->posX > posX ? -1 : 1;
            const int b = l->posY > posY ? -1 : 1;
            game->mCasillas[l->posX + a][l->posY + b]->MostrarComer(true);
        }
    }
    return capturas;
}

Ctrl_CasillaDamas::Lista Ctrl_CasillaDamas::ObtCasillasPuedoComerReyna(bool /*marcarComer*/, int movX,
                                                                       int movY) const {
    Lista captura;
    if (!game) return captura;
    bool rivalPasado = false;
    for (int x = posX + movX, y = posY + movY; PosValida(x, y); x += movX, y += movY) {
        const int e = Vecina(x, y)->estado;
        if (e == estado) return captura;
        if (e != kEmpty) {
            // Two pieces in a row cannot be jumped.
            if (rivalPasado) return captura;
            rivalPasado = true;
            continue;
        }
        if (rivalPasado) {
            captura.push_back(game->mCasillas[x][y]);
            return captura;
        }
        // During a chained capture a king only captures a piece right next to it.
        if (game->seguirComiendo) return captura;
    }
    return captura;
}

}  // namespace checkers
