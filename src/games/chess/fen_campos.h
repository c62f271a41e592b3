#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace chess {

// The fields of a FEN text: the runs of characters between spaces, any number of spaces apart.
inline std::vector<std::string_view> CamposFen(std::string_view texto) {
    std::vector<std::string_view> campos;
    std::size_t i = 0;
    while (i < texto.size()) {
        while (i < texto.size() && texto[i] == ' ') ++i;
        const std::size_t inicio = i;
        while (i < texto.size() && texto[i] != ' ') ++i;
        if (i > inicio) campos.push_back(texto.substr(inicio, i - inicio));
    }
    return campos;
}

}  // namespace chess
