/*
 * Holds the texts of the six languages that the game offers, each as one compile-time constant.
 * def_languages points to these constants, and a language without one counts as disabled there.
 * Core::curr_lang points to a Language, from which exit_question takes the title, question and
 * buttons of its alert. The ten notifications stand in the same order in each language, so an
 * index means the same message in all of them, and a change to one list belongs in the other five
 * too.
 */
#include "core/languages/language.hpp"

namespace zarvelo {

// The escapes in the fourth notification are a zero-width joiner and a variation selector, which
// would be invisible if typed directly. The joiner merges the person and the medical sign into one
// picture; without it, two would appear.
constexpr Language language_eng{
    .native_confirm = "Confirm",
    .native_do_exit = "Do you really want to exit?",
    .native_yes = "Yes",
    .native_no = "No",
    .mng_game_over = "GAME OVER",
    .mng_score = "Score",
    .notifications =
        {
            "Kids need your help, hurry! 🚨",
            "Improve your dental care skills! 🤓",
            "Make your patients happy again! 😀",
            "Become the best dentist in town! 🧑\u200D⚕\uFE0F",
            "Achieve your dream to be a dentist! 🌟",
            "Face all kinds of tooth problems! 🦷",
            "Discover the world of dental care! ✨",
            "What color braces will you choose? 🌈",
            "🌼 Make a healthy toothpaste! 🌿",
            "Play fun mini-games! 🎈",
        },
};

// A constexpr constant at namespace level has internal linkage unless it was declared extern
// before. The include of language.hpp must therefore stay, or the address that def_languages takes
// would not lead here.
constexpr Language language_fre{
    .native_confirm = "Confirmer",
    .native_do_exit = "Voulez-vous vraiment quitter le jeu ?",
    .native_yes = "Oui",
    .native_no = "Non",
    .mng_game_over = "FIN DE PARTIE",
    .mng_score = "Score",
    .notifications =
        {
            "Vite, les enfants ont besoin de votre aide ! 🚨",
            "Améliorez vos compétences et pratiques dentaires ! 🤓",
            "Aidez vos patients à retrouver le sourire ! 😀",
            "Devenez le meilleur dentiste de toute la ville ! 🧑\u200D⚕\uFE0F",
            "Réalisez votre rêve le plus cher : être dentiste ! 🌟",
            "Traitez toutes sortes de problèmes dentaires ! 🦷",
            "Découvrez l'univers des soins bucco-dentaires ! ✨",
            "Quelle couleur allez-vous choisir pour les bagues dentaires ? 🌈",
            "🌼 Fabriquez un dentifrice efficace et sain ! 🌿",
            "Jouez à des mini-jeux amusants ! 🎈",
        },
};

// The fields must be named in the order in which Language declares them. One that is left out
// takes its default, which the compiler need not report.
constexpr Language language_ger{
    .native_confirm = "Bestätigen",
    .native_do_exit = "Wirklich beenden?",
    .native_yes = "Ja",
    .native_no = "Nein",
    .mng_game_over = "SPIEL ZU ENDE",
    .mng_score = "Punkte",
    .notifications =
        {
            "Kinder brauchen deine Hilfe, schnell! 🚨",
            "Verbessere deine Zahnarzt-Fähigkeiten. 🤓",
            "Mach Patienten wieder glücklich! 😀",
            "Werde zum besten Zahnarzt der Stadt!🧑\u200D⚕\uFE0F",
            "Erreiche deinen Traum, Zahnarzt zu werden. 🌟",
            "Kümmere dich um alle Zahnprobleme! 🦷",
            "Entdecke die Welt der Zahnhygiene. ✨",
            "Welche Farbe sollen die Zahnspangen bekommen? 🌈",
            "🌼 Fabriziere eine gesunde Zahnpasta. 🌿",
            "Spiele lustige Mini-Games! 🎈",
        },
};

// def_languages gives this constant the index 6, and the session record stores that number. The
// texts may change freely, but renumbering the rows would make a stored 6 mean another language.
constexpr Language language_ita{
    .native_confirm = "Conferma",
    .native_do_exit = "Vuoi davvero uscire?",
    .native_yes = "Si",
    .native_no = "No",
    .mng_game_over = "GAME OVER",
    .mng_score = "Punteggio",
    .notifications =
        {
            "I bambini hanno bisogno del tuo aiuto. Affrettati! 🚨",
            "Migliora le tue abilità nella cura dentale! 🤓",
            "Rendi di nuovo felici i tuoi pazienti! 😀",
            "Diventa il miglior dentista della città! 🧑\u200D⚕\uFE0F",
            "Realizza il tuo sogno di diventare dentista! 🌟",
            "Affronta tutti i tipi di problemi ai denti! 🦷",
            "Scopri il mondo delle cure dentistiche! ✨",
            "Di che colore sceglierai l'apparecchio? 🌈",
            "🌼 Prepara un dentifricio sano! 🌿",
            "Gioca a mini-giochi divertenti! 🎈",
        },
};

// The row with the code "pt" points here and names the language "Português Brasileiro", so new
// texts should be Brazilian. No other row offers Portuguese.
constexpr Language language_por{
    .native_confirm = "Confirmar",
    .native_do_exit = "Você realmente deseja sair?",
    .native_yes = "Sim",
    .native_no = "Não",
    .mng_game_over = "FIM DE JOGO",
    .mng_score = "Pontuação",
    .notifications =
        {
            "Depressa, as crianças precisam de sua ajuda! 🚨",
            "Melhore suas competências como dentista! 🤓",
            "Faça seus pacientes sorrir novamente! 😀",
            "Torne-se o melhor dentista da cidade! 🧑\u200D⚕\uFE0F",
            "Realize seu sonho de se tornar um dentista! 🌟",
            "Enfrente todo o tipo de problemas odontológicos! 🦷",
            "Descubra o mundo maravilhoso dos cuidados odontológicos! ✨",
            "Que cor de aparelho vai escolher? 🌈",
            "🌼 Prepare uma pasta de dentes saudável! 🌿",
            "Divirta-se com mini-jogos! 🎈",
        },
};

// Compiled as UTF-8, letters and marks such as "í" and "¿" take two bytes each and emoji more, so
// the length of a text in bytes is not its number of characters.
constexpr Language language_spa{
    .native_confirm = "Confirmar",
    .native_do_exit = "¿Seguro que quieres salir?",
    .native_yes = "Sí",
    .native_no = "No",
    .mng_game_over = "FIN DE LA PARTIDA",
    .mng_score = "Puntuación",
    .notifications =
        {
            "Los niños necesitan tu ayuda, ¡date prisa! 🚨",
            "¡Mejora tus habilidades como dentista! 🤓",
            "¡Haz que tus pacientes vuelvan a sonreír! 😀",
            "¡Conviértete en el mejor dentista de la ciudad! 🧑\u200D⚕\uFE0F",
            "¡Cumple tu sueño de convertirte en dentista! 🌟",
            "¡Enfréntate a toda clase de problemas dentales! 🦷",
            "¡Descubre el maravilloso mundo de los cuidados dentales! ✨",
            "¿Qué color de brackets vas a escoger? 🌈",
            "🌼 ¡Prepara una pasta de dientes saludable! 🌿",
            "¡Juega a divertidos minijuegos ! 🎈",
        },
};

}  // namespace zarvelo
