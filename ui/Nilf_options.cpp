// The program's two options, --version and --help (Nilf_options.h).
#include "Nilf_options.h"

#include <cstring>

#include "Nilf_application.h"
#include "Nilf_chaines.h"

namespace {

constexpr const char* Version = "Nilfrac " NILFRAC_VERSION "\n";

constexpr const char* Utilisation = "Utilisation : nilfrac [--help | --version]\n";

constexpr const char* Description =
    "\n"
    "Nilfrac écrit une fraction propre comme une somme de fractions unitaires\n"
    "(fractions égyptiennes) par l'algorithme glouton : 2/3 = 1/2+1/6 ; le\n"
    "sous-menu Algorithme en propose sept autres, dont la somme la plus courte.\n"
    "Sans argument, il ouvre sa fenêtre : tapez le numérateur et le dénominateur,\n"
    "puis F9 ou Entrée ; la décomposition s'ajoute à la zone de sortie.\n"
    "\n"
    "  --help      affiche cette aide et s'arrête\n"
    "  --version   affiche la version et s'arrête\n"
    "\n"
    "Touches de la fenêtre : F9 ou Entrée calcule, Ctrl+Z arrête le calcul,\n"
    "Ctrl+L met un terme par ligne, Ctrl+S enregistre la zone de sortie dans un\n"
    "fichier texte, Ctrl+Q quitte, F1 ouvre l'aide, F10 ouvre le menu, où L ouvre\n"
    "le sous-menu Algorithme.\n"
    "Nilfrac n'écrit un fichier que lorsqu'on l'enregistre ainsi (Ctrl+S).\n"
    "\n"
    "Voir aussi : man nilfrac\n";

}  // namespace

int RepondreOptions(int argc, char** argv, std::FILE* sortie, std::FILE* erreurs)
{
    for (int i = 1; i < argc;) {
        const char* mot = argv[i];
        const bool aide = std::strcmp(mot, "--help") == 0;
        if (aide || std::strcmp(mot, "--version") == 0) {
            if (aide) {
                std::fputs(Utilisation, sortie);
                std::fputs(Description, sortie);
            } else {
                std::fputs(Version, sortie);
            }
            std::fflush(sortie);
            return 0;
        }
        if (const int n = TApplication::OptionBoiteAOutils(argc, argv, i); n > 0) {
            i += n;
            continue;
        }
        const int texte = mot[0] == '-' ? Chaine::OptionInconnue : Chaine::ArgumentInattendu;
        std::fprintf(erreurs, "%s\n%s%s\n", VersUtf8(FormatStr(texte, {DepuisUtf8(mot)})).c_str(),
                     Utilisation, VersUtf8(LoadStr(Chaine::VoirAide)).c_str());
        std::fflush(erreurs);
        return 2;
    }
    return -1;
}
