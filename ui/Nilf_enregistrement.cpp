#include "Nilf_enregistrement.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringEncoder>
#include <cerrno>
#include <utility>
#include <vector>

#include "Nilf_chaines.h"
#include "Nilf_erreur_systeme.h"
#include "Nilf_texte_qt.h"

namespace {

int EchecSimule = 0;
constexpr int TexteSansRaison = 173;

// The reason of a failure: what the system answered (errno just after the failed call). The
// toolkit refuses some names without asking the system, which leaves errno at 0: the answer
// the system would give is then read from the place itself.
Texte Raison(int code, const QString& chemin)
{
    if (code == 0) {
        const QFileInfo fichier(chemin);
        if (fichier.isDir())
            code = EISDIR;
        else if (!fichier.dir().exists())
            code = ENOENT;
        else if (fichier.exists() && !fichier.isWritable())
            code = EACCES;
        else
            return LoadStr(TexteSansRaison);
    }
    return TexteErreurSysteme(code);
}

}  // namespace

void SimulerEchecEnregistrement(int code)
{
    EchecSimule = code;
}

Texte EnregistrerMemo(const TMemo& memo, const QString& chemin)
{
    QSaveFile fichier(chemin);
    errno = 0;
    if (!fichier.open(QIODevice::WriteOnly))
        return Raison(errno, chemin);
    // Each piece of UTF-16 becomes at most three bytes per code unit; the encoder keeps a
    // surrogate pair cut between two pieces.
    constexpr std::size_t Piece = std::size_t{1} << 16;
    QStringEncoder encodeur(QStringEncoder::Utf8);
    std::vector<char> octets(static_cast<std::size_t>(encodeur.requiredSpace(Piece)));
    int code = 0;
    const int simule = std::exchange(EchecSimule, 0);
    std::size_t pieces = 0;
    const bool ecrit = memo.LireParMorceaux(
        [&](std::u16string_view piece) {
            if (simule != 0 && ++pieces > 1) {
                code = simule;
                return false;
            }
            char* fin = encodeur.appendToBuffer(
                octets.data(), QStringView(piece.data(), static_cast<qsizetype>(piece.size())));
            const qint64 n = fin - octets.data();
            errno = 0;
            if (fichier.write(octets.data(), n) != n) {
                code = errno;
                return false;
            }
            return true;
        },
        Piece);
    if (!ecrit) {
        fichier.cancelWriting();
        return Raison(code, chemin);
    }
    if (simule != 0) {
        // A text of one piece: the failure comes at the end.
        fichier.cancelWriting();
        return Raison(simule, chemin);
    }
    errno = 0;
    if (!fichier.commit())
        return Raison(errno, chemin);
    return {};
}
