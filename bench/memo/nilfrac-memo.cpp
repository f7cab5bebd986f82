// nilfrac-memo: the output memo (TMemo) beside a QPlainTextEdit of the same
// size and font, on results of 10^4 to 13 million characters shaped like a
// decomposition ("22/26753 = 1/1217+1/...+1/<huge denominator>").
//
// Every case runs in a child process of its own (this program with the
// arguments --cas memo|direct|peer N), so that memory is measured alone; a child still
// running after its time bound is stopped and the step in progress shown as
// "> N s". Times are medians of NILFRAC_BENCH_FOIS runs (default 3) for the
// memo, one run for the peer. Steps: append and show, new width, go to the end,
// copy everything, save to a file (with the peak memory beyond the text's own);
// the memo's undo history after the append, in bytes. Last, nilfrac-fenetre (the whole window, F9 to
// the result drawn) beside nilfrac-decompose-gmp on 22/26753.
#include <malloc.h>
#include <unistd.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Nilf_enregistrement.h"
#include "Nilf_memo.h"
#include "Nilf_texte_qt.h"

#include "cas_enfants.h"
#include "memoire_processus.h"
#include "enfant_qt.h"

namespace {

using Horloge = std::chrono::steady_clock;

constexpr int Largeur = 657;
constexpr int Hauteur = 346;
constexpr int LargeurReduite = 500;
const char16_t Entete[] = u"22/26753 = ";

const char* const Etapes[] = {"ajout", "largeur", "fin", "copie", "enregistrement", "lecture"};
const char* const NomsEtapes[] = {"ajout et affichage", "nouvelle largeur", "aller à la fin (Ctrl+Fin)",
                                  "tout copier (Ctrl+A, Ctrl+C)", "enregistrer en UTF-8 (Ctrl+S)",
                                  "lecteur d'écran au milieu (x100)"};
constexpr std::size_t NbEtapes = std::size(Etapes);

// The terms of a decomposition of n characters in all (header and final line
// break included): each denominator has about twice the digits of the one
// before, the last one about half of the text.
Texte Resultat(std::size_t n)
{
    const std::size_t place = n - (sizeof(Entete) / sizeof(char16_t) - 1) - 2;
    std::vector<std::size_t> longueurs;
    for (std::size_t l = place / 2; l >= 4; l /= 2)
        longueurs.push_back(l);
    std::reverse(longueurs.begin(), longueurs.end());
    std::size_t total = 0;
    for (std::size_t i = 0; i < longueurs.size(); ++i)
        total += longueurs[i] + (i ? 3 : 2);
    while (total > place && !longueurs.empty()) {
        total -= longueurs.front() + 3;
        longueurs.erase(longueurs.begin());
    }
    if (!longueurs.empty())
        longueurs.back() += place - total;
    Texte r;
    r.reserve(place);
    unsigned graine = 12345;
    for (std::size_t i = 0; i < longueurs.size(); ++i) {
        r += i ? u"+1/" : u"1/";
        for (std::size_t k = 0; k < longueurs[i]; ++k) {
            graine = graine * 1103515245u + 12345u;
            r += static_cast<char16_t>(u'1' + (graine >> 16) % 9);
        }
    }
    return r;
}

// One case, in the child: prints "debut STEP SECONDS-SINCE-START" before each
// step and "STEP SECONDS" after it, then the memory per character.
int Cas(int argc, char** argv, const char* genre, std::size_t n)
{
    const bool memo = std::strcmp(genre, "peer") != 0;
    const bool direct = std::strcmp(genre, "direct") == 0;
    const auto depart = Horloge::now();
    QApplication app(argc, argv);
    QWidget fenetre;
    PreparerFenetre(fenetre, Largeur, Hauteur);
    TMemo* m = nullptr;
    QPlainTextEdit* q = nullptr;
    QWidget* vue;
    QWidget* peinte;
    if (memo) {
        vue = peinte = m = new TMemo(&fenetre);
    } else {
        q = new QPlainTextEdit(&fenetre);
        q->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        q->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        q->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        q->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        q->setPlainText(QStringLiteral("\n"));
        vue = q;
        peinte = q->viewport();
    }
    vue->setGeometry(0, 0, Largeur, Hauteur);
    fenetre.show();
    for (int i = 0; i < 5; ++i)
        app.processEvents();
    vue->setFocus();

    const long base = LireStatutKio("VmRSS:");
    Texte r = Resultat(n);
    auto etape = [&](const char* nom, auto&& travail) {
        Etape(nom, depart, [&] {
            travail();
            peinte->repaint();
            app.processEvents();
        });
    };

    etape("ajout", [&] {
        if (direct) {
            // The same without reading the whole text back nor joining the pieces.
            m->AjouterTexte(Entete);
            m->AjouterTexte(r);
            m->AjouterTexte(u"\r\n");
        } else if (memo) {
            // What the window does with a finished result.
            Texte t = m->Text();
            t += Entete;
            t += r;
            t += u"\r\n";
            m->SetText(t);
        } else {
            Texte t = Entete + r + u"\n";
            QTextCursor c(q->document());
            c.movePosition(QTextCursor::End);
            c.insertText(VersQString(t));
            q->setTextCursor(c);
            q->ensureCursorVisible();
        }
    });
    Texte().swap(r); // the result is the worker's, freed once shown
    malloc_trim(0);
    std::printf("memoire %.3f\npic %.3f\n", (LireStatutKio("VmRSS:") - base) * 1024.0 / static_cast<double>(n),
                (LireStatutKio("VmHWM:") - base) * 1024.0 / static_cast<double>(n));
    if (memo)
        std::printf("annulations %zu\n", m->OctetsAnnulations());
    std::fflush(stdout);

    etape("largeur", [&] { vue->resize(LargeurReduite, Hauteur); });
    Touche(vue, Qt::Key_Home, Qt::ControlModifier);
    peinte->repaint();
    etape("fin", [&] { Touche(vue, Qt::Key_End, Qt::ControlModifier); });
    etape("copie", [&] {
        Touche(vue, Qt::Key_A, Qt::ControlModifier);
        Touche(vue, Qt::Key_C, Qt::ControlModifier);
    });
    // The first empty line and the result: their two line breaks are "\r\n"
    // outside and "\n" on the clipboard.
    const auto copie = static_cast<std::size_t>(QGuiApplication::clipboard()->text().size());
    // What a screen reader asks in the middle of the text, through the
    // toolkit's accessibility: the character count, the word and the line
    // there, and a hundred characters; a hundred times.
    std::size_t lus = 0;
    etape("lecture", [&] {
        QAccessibleTextInterface* t = QAccessible::queryAccessibleInterface(vue)->textInterface();
        for (int i = 0; i < 100; ++i) {
            const int milieu = t->characterCount() / 2 + i;
            int debut, fin;
            lus += static_cast<std::size_t>(t->textAtOffset(milieu, QAccessible::WordBoundary, &debut, &fin).size());
            lus += static_cast<std::size_t>(t->textAtOffset(milieu, QAccessible::LineBoundary, &debut, &fin).size());
            lus += static_cast<std::size_t>(t->text(milieu, milieu + 100).size());
        }
    });
    std::printf("lus %zu\n", lus);
    std::printf("copies %zu\n", copie);
    QGuiApplication::clipboard()->clear();
    malloc_trim(0);

    // The whole text in a file, UTF-8 with LF line ends: ours from the memo's store piece by
    // piece; the peer's as a Qt program would, through its plain text. Peak memory of the
    // step beyond the resident size before it, per character of the text.
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("sortie.txt"));
    bool ecrit = false;
    RemettrePicMemoire();
    const long avant = LireStatutKio("VmRSS:");
    etape("enregistrement", [&] {
        if (memo) {
            ecrit = EnregistrerMemo(*m, chemin).empty();
        } else {
            QSaveFile f(chemin);
            ecrit = f.open(QIODevice::WriteOnly) && f.write(q->toPlainText().toUtf8()) >= 0 && f.commit();
        }
    });
    std::printf("pic_enregistrement %.3f\n",
                (LireStatutKio("VmHWM:") - avant) * 1024.0 / static_cast<double>(n));
    // Every character is ASCII, and the memo holds n of them (its line breaks as LF).
    bool taille = ecrit && QFileInfo(chemin).size() == static_cast<qint64>(n);
    if (memo && !direct) {
        // The same file through whole copies of the text (its outside form, the toolkit's
        // string, its UTF-8): what saving costs without reading the store in place.
        RemettrePicMemoire();
        const long avantCopies = LireStatutKio("VmRSS:");
        etape("enregistrement_copies", [&] {
            QSaveFile f(chemin);
            ecrit = f.open(QIODevice::WriteOnly)
                    && f.write(VersQString(m->Text()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toUtf8())
                           >= 0
                    && f.commit();
        });
        std::printf("pic_enregistrement_copies %.3f\n",
                    (LireStatutKio("VmHWM:") - avantCopies) * 1024.0 / static_cast<double>(n));
        taille = taille && ecrit && QFileInfo(chemin).size() == static_cast<qint64>(n);
    }
    return copie == n && taille ? 0 : 3;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--cas") == 0)
        return Cas(argc, argv, argv[2], std::strtoull(argv[3], nullptr, 10));
    const std::string chemin = CheminDeSoi();
    const char* soi = chemin.c_str();
    const int fois = std::max(1, std::atoi(std::getenv("NILFRAC_BENCH_FOIS") ? std::getenv("NILFRAC_BENCH_FOIS") : "3"));
    const int delaiPair = std::atoi(std::getenv("NILFRAC_BENCH_DELAI_PAIR") ? std::getenv("NILFRAC_BENCH_DELAI_PAIR") : "15");
    struct Taille {
        std::size_t n;
        const char* nom;
    };
    const Taille tailles[] = {{10'000, "10^4"}, {100'000, "10^5"}, {1'000'000, "10^6"},
                              {10'000'000, "10^7"}, {13'029'395, "22/26753, 13 029 395"}};
    std::printf("Mémo de sortie (TMemo) contre QPlainTextEdit (retour à la ligne aux mots ou n'importe où), "
                "%d x %d puis %d de large, DejaVu Sans 11 px, plateforme hors écran.\n"
                "Temps : médiane de %d exécutions pour TMemo, une pour QPlainTextEdit (arrêté après %d s) ; "
                "rapport = QPlainTextEdit / TMemo.\nMémoire : octets par caractère du texte, "
                "stable une fois affiché, et pic pendant l'ajout (le résultat lui-même compris).\n",
                Largeur, Hauteur, LargeurReduite, fois, delaiPair);
    bool ok = true;
    double ajoutCible = 0, largeurCible = 0, memoireCible = 0, picCible = 0;
    for (const Taille& t : tailles) {
        std::vector<Mesure> runs, directs;
        for (int i = 0; i < fois; ++i) {
            runs.push_back(Lancer(soi, "memo", t.n, 120));
            directs.push_back(Lancer(soi, "direct", t.n, 120));
        }
        const Mesure memo = Mediane(runs);
        const Mesure direct = Mediane(directs);
        const Mesure pair = Lancer(soi, "peer", t.n, delaiPair);
        ok = ok && !memo.Echec && !direct.Echec;
        std::printf("\n%s caractères%s\n", t.nom, memo.Echec ? " (TMEMO EN ÉCHEC)" : "");
        std::printf("  %-32s %12s %16s %10s\n", "", "TMemo", "QPlainTextEdit", "rapport");
        for (std::size_t e = 0; e < NbEtapes; ++e)
            std::printf("  %-32s %12s %16s %10s\n", NomsEtapes[e], Temps(memo, Etapes[e]).c_str(),
                        Temps(pair, Etapes[e]).c_str(), Rapport(memo, pair, Etapes[e]).c_str());
        for (const char* cle : {"memoire", "pic", "pic_enregistrement"}) {

            char a[32] = "-", b[32] = "-";
            if (memo.Valeurs.count(cle))
                std::snprintf(a, sizeof a, "%.2f o/car", memo.Valeurs.at(cle));
            if (pair.Valeurs.count(cle))
                std::snprintf(b, sizeof b, "%.2f o/car", pair.Valeurs.at(cle));
            const char* nom = std::strcmp(cle, "pic") == 0                  ? "mémoire au pic de l'ajout"
                              : std::strcmp(cle, "pic_enregistrement") == 0 ? "mémoire en plus pour enregistrer"
                                                                            : "mémoire une fois affiché";
            std::printf("  %-32s %12s %16s\n", nom, a, b);
        }
        if (memo.Valeurs.count("enregistrement_copies") && memo.Valeurs.count("pic_enregistrement_copies")) {
            const double copies = memo.Valeurs.at("enregistrement_copies");
            std::printf("  %-32s %12s  (mémoire en plus %.2f o/car ; rapport copies / TMemo %s)\n",
                        "enregistrer par copies entières", Temps(memo, "enregistrement_copies").c_str(),
                        memo.Valeurs.at("pic_enregistrement_copies"),
                        memo.Valeurs.count("enregistrement") && memo.Valeurs.at("enregistrement") > 0
                            ? Nombre(copies / memo.Valeurs.at("enregistrement")).c_str()
                            : "-");
        }
        if (memo.Valeurs.count("annulations"))
            std::printf("  %-32s %12.0f octets (mémo : %zu octets)\n", "historique d'annulation",
                        memo.Valeurs.at("annulations"), 2 * t.n);
        if (direct.Valeurs.count("ajout") && direct.Valeurs.count("pic"))
            std::printf("  %-32s %12s  (pic %.2f o/car)\n", "ajout par AjouterTexte", Temps(direct, "ajout").c_str(),
                        direct.Valeurs.at("pic"));
        if (t.n == 13'029'395) {
            auto v = [&](const char* c) { return memo.Valeurs.count(c) ? memo.Valeurs.at(c) : 1e9; };
            ajoutCible = v("ajout");
            largeurCible = v("largeur");
            memoireCible = v("memoire");
            picCible = v("pic");
        }
    }
    // The whole window on 22/26753, from F9 to the result drawn, beside the
    // GMP peer writing the same decomposition (whole process, output discarded).
    const std::string dossier = std::string(soi).substr(0, std::string(soi).rfind('/'));
    const std::string fenetre = dossier + "/nilfrac-fenetre";
    const std::string gmp = dossier + "/nilfrac-decompose-gmp";
    double tFenetre = 0, tGmp = 0;
    if (access(fenetre.c_str(), X_OK) == 0 && access(gmp.c_str(), X_OK) == 0) {
        std::vector<double> tf, tg;
        std::size_t caracteres = 0;
        for (int i = 0; i < fois; ++i) {
            const Execution f = Executer({fenetre, "22", "26753"}, 120);
            double v;
            if (f.Reussie && std::sscanf(f.Sortie.c_str(), "%lf %zu", &v, &caracteres) == 2)
                tf.push_back(v);
            const Execution g = Executer({gmp, "22", "26753"}, 120, true);
            if (g.Reussie)
                tg.push_back(g.Secondes);
        }
        std::sort(tf.begin(), tf.end());
        std::sort(tg.begin(), tg.end());
        if (!tf.empty() && !tg.empty()) {
            tFenetre = tf[tf.size() / 2];
            tGmp = tg[tg.size() / 2];
            std::printf("\nDe F9 au résultat de 22/26753 à l'écran (%zu caractères dans le mémo), médiane de %d : "
                        "fenêtre entière %.3f s, pair GMP (nilfrac-decompose-gmp, processus entier) %.3f s ; "
                        "rapport fenêtre / GMP %.2f (objectif <= 1, but 0,5)\n",
                        caracteres, fois, tFenetre, tGmp, tFenetre / tGmp);
        } else {
            std::printf("\nDe F9 au résultat de 22/26753 : MESURE IMPOSSIBLE\n");
            ok = false;
        }
    } else
        std::printf("\nDe F9 au résultat de 22/26753 : nilfrac-fenetre ou nilfrac-decompose-gmp manque, "
                    "étape sautée\n");

    std::printf("\nObjectifs à 22/26753 : ajout et affichage %.3f s (<= 0,2 s) %s ; nouvelle largeur %.1f ms "
                "(<= 50 ms) %s ;\n  mémoire %.2f o/car (<= 4) %s, au pic %.2f o/car (<= 10) %s\n",
                ajoutCible, ajoutCible <= 0.2 ? "atteint" : "MANQUÉ", largeurCible * 1000,
                largeurCible <= 0.05 ? "atteint" : "MANQUÉ", memoireCible, memoireCible <= 4 ? "atteint" : "MANQUÉ",
                picCible, picCible <= 10 ? "atteint" : "MANQUÉ");
    return ok ? 0 : 1;
}
