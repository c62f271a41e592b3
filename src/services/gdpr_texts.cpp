/*
 * Holds the wording of the privacy notice in five languages and picks one by language code. Each
 * constant is a set of views into string literals, which live as long as the program, so the
 * returned reference stays valid and nothing has to be freed. The caller joins the notice and the
 * link label into one text and puts the third string on the accept button.
 */
#include "services/gdpr_texts.h"

namespace services {

namespace {

// Adjacent literals merge into one string; the commas separate the three fields. The notice ends
// in a space because the link label is appended directly: "accept our " + "privacy policy.".
constexpr GdprTexts kEnglish{
    "Your privacy matters to us, so the games collect no sensitive personal data: you can play and "
    "have fun without a worry.\n\n"
    "Identifiers help us give product support, find errors, keep game statistics and show adverts "
    "that suit you.\n\n"
    "To go on, please accept our ",
    "privacy policy.",
    "Accept",
};

// Mind the comma after the notice: without it the link label would merge into the notice, "Acepto"
// would become the link label and the caption would be left empty, and it would still compile.
constexpr GdprTexts kSpanish{
    "Tu privacidad nos importa, por eso los juegos no recogen datos personales sensibles: puedes "
    "jugar y divertirte sin preocupaciones.\n\n"
    "Los identificadores nos ayudan a darte soporte, encontrar errores, llevar estadísticas de juego "
    "y mostrarte anuncios adecuados.\n\n"
    "Para seguir, acepta nuestra ",
    "política de privacidad.",
    "Acepto",
};

constexpr GdprTexts kFrench{
    "Votre vie privée compte pour nous : les jeux ne recueillent aucune donnée personnelle "
    "sensible, vous pouvez donc jouer et vous amuser en toute tranquillité.\n\n"
    "Les identifiants nous aident à vous assister, à trouver les erreurs, à tenir des statistiques "
    "de jeu et à afficher des publicités adaptées.\n\n"
    "Pour continuer, veuillez accepter notre ",
    "politique de confidentialité.",
    "J'accepte",
};

constexpr GdprTexts kPortuguese{
    "Sua privacidade é importante para nós, por isso os jogos não coletam dados pessoais "
    "sensíveis: você pode jogar e se divertir sem preocupação.\n\n"
    "Os identificadores nos ajudam a oferecer suporte, encontrar erros, manter estatísticas de jogo "
    "e mostrar anúncios adequados para você.\n\n"
    "Para continuar, aceite nossa ",
    "política de privacidade.",
    "Aceito",
};

constexpr GdprTexts kItalian{
    "La tua privacy è importante per noi, perciò i giochi non raccolgono dati personali sensibili: "
    "puoi giocare e divertirti senza pensieri.\n\n"
    "Gli identificatori ci aiutano a offrirti assistenza, trovare errori, tenere statistiche di "
    "gioco e mostrarti annunci adatti a te.\n\n"
    "Per continuare, accetta la nostra ",
    "informativa sulla privacy.",
    "Accetto",
};

}  // namespace

// A new translation needs both a constant above and a case here; without the case its language
// falls through to the default unnoticed.
const GdprTexts& GdprTextsFor(localization::LanguageCode language) {
    switch (language) {
        case localization::LanguageCode::ES:
            return kSpanish;
        case localization::LanguageCode::FR:
            return kFrench;
        case localization::LanguageCode::PT:
            return kPortuguese;
        case localization::LanguageCode::IT:
            return kItalian;
        default:
            return kEnglish;
    }
}

}  // namespace services
