// Saving the output memo to a file, and why a save failed, in French
// (Nilf_enregistrement.h).
#include "Nilf_enregistrement.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringEncoder>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Nilf_chaines.h"
#include "Nilf_erreur_systeme.h"
#include "Nilf_texte_qt.h"

namespace {

int EchecSimule = 0;

// Why a name that holds no regular file is not written.
Texte RaisonSpeciale(TGenreFichier genre)
{
    QString quoi;
    switch (genre) {
    case TGenreFichier::Tube:
        quoi = VersQString(LoadStr(Chaine::Tube));
        break;
    case TGenreFichier::Peripherique:
        quoi = VersQString(LoadStr(Chaine::Peripherique));
        break;
    default:
        // "Fichier spécial", the save dialog's type for it, within the sentence.
        quoi = QStringLiteral("un ") + VersQString(LoadStr(Chaine::TypeFichierSpecial)).toLower();
        break;
    }
    return VersTexte(VersQString(LoadStr(Chaine::NonOrdinaire)).arg(quoi));
}

// The reason of a failure: what the system answered (its error code just after the failed
// call). The toolkit refuses some names without asking the system, which leaves the code at
// 0: the answer the system would give is then read from the place itself.
Texte Raison(int code, const QString& chemin)
{
    if (code == 0) {
        const QFileInfo fichier(chemin);
        if (fichier.isDir())
            code = CodeErreurSysteme(TCasFichier::Dossier);
        else if (!fichier.dir().exists())
            code = CodeErreurSysteme(TCasFichier::DossierAbsent);
        else if (fichier.exists() && !fichier.isWritable())
            code = CodeErreurSysteme(TCasFichier::Droits);
        else
            return LoadStr(Chaine::SansRaison);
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
    // Replacing it by a file would destroy a pipe or a device; writing into it could block
    // the window (a pipe nobody reads) or send it anywhere: the user named a file.
    if (const TGenreFichier genre = GenreFichier(chemin); genre != TGenreFichier::Ordinaire)
        return RaisonSpeciale(genre);
    QSaveFile fichier(chemin);
    EffacerErreurSysteme();
    if (!fichier.open(QIODevice::WriteOnly))
        return Raison(ErreurSysteme(), chemin);
    // Each piece of UTF-16 becomes at most three bytes per code unit, and each line break the
    // bytes of the system's line end; the encoder keeps a surrogate pair cut between two
    // pieces.
    constexpr std::size_t Piece = std::size_t{1} << 16;
    QStringEncoder encodeur(QStringEncoder::Utf8);
    const QByteArray finLigne = QString::fromStdU16String(std::u16string(FinDeLigneFichier())).toUtf8();
    // A line end of one '\n' is the text's own: the pieces are encoded whole, with no scan.
    const bool finTexte = finLigne == "\n";
    std::vector<char> octets(static_cast<std::size_t>(encodeur.requiredSpace(Piece)) +
                             (finTexte ? 0 : Piece * static_cast<std::size_t>(finLigne.size())));
    int code = 0;
    const int simule = std::exchange(EchecSimule, 0);
    std::size_t pieces = 0;
    const bool ecrit = memo.LireParMorceaux(
        [&](std::u16string_view piece) {
            if (simule != 0 && ++pieces > 1) {
                code = simule;
                return false;
            }
            char* fin = octets.data();
            if (finTexte)
                fin = encodeur.appendToBuffer(fin, QStringView(piece.data(), static_cast<qsizetype>(piece.size())));
            else
                for (std::size_t debut = 0; debut < piece.size();) {
                    const std::size_t saut = std::min(piece.find(u'\n', debut), piece.size());
                    fin = encodeur.appendToBuffer(
                        fin, QStringView(piece.data() + debut, static_cast<qsizetype>(saut - debut)));
                    if (saut < piece.size())
                        fin = std::copy(finLigne.begin(), finLigne.end(), fin);
                    debut = saut + 1;
                }
            const qint64 n = fin - octets.data();
            EffacerErreurSysteme();
            if (fichier.write(octets.data(), n) != n) {
                code = ErreurSysteme();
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
    EffacerErreurSysteme();
    if (!fichier.commit())
        return Raison(ErreurSysteme(), chemin);
    return {};
}
