// nilfrac-edit: the edit box (TEdit) beside a QLineEdit whose length limit is
// raised, both 121 x 21 pixels in the window's font, holding 10^6 and 10^7
// digits: the paste of the digits, a key typed at the end and at the start,
// caret moves, a repaint, and the memory per character.
//
// Every case runs in a child process of its own (this program with the
// arguments --cas edit|peer N); each step includes the repaint it causes.
// Times are medians of NILFRAC_BENCH_FOIS runs (default 3) for TEdit, one run
// for the peer, which is stopped after NILFRAC_BENCH_DELAI_PAIR seconds
// (default 90).
#include <malloc.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "Nilf_edit.h"
#include "Nilf_texte_qt.h"

#include "cas_enfants.h"
#include "memoire_processus.h"
#include "enfant_qt.h"

namespace {

using Horloge = std::chrono::steady_clock;

struct TEtape {
    const char* Cle;
    const char* Nom;
};
const TEtape Etapes[] = {
    {"coller", "coller (Ctrl+V)"},
    {"touche", "touche tapée à la fin"},
    {"debut", "au début (Origine)"},
    {"touche_debut", "touche tapée au début"},
    {"fin", "à la fin (Fin)"},
    {"gauche", "flèche gauche"},
    {"mot", "mot précédent (Ctrl+Gauche)"},
    {"dessin", "redessin"},
};

// One case, in the child.
int Cas(int argc, char** argv, const char* genre, std::size_t n)
{
    const bool nous = std::strcmp(genre, "edit") == 0;
    const auto depart = Horloge::now();
    QApplication app(argc, argv);
    QWidget fenetre;
    PreparerFenetre(fenetre, 300, 60);
    TEdit* e = nullptr;
    QLineEdit* q = nullptr;
    QWidget* boite;
    if (nous) {
        boite = e = new TEdit(&fenetre);
    } else {
        boite = q = new QLineEdit(&fenetre);
        q->setMaxLength(std::numeric_limits<int>::max());
    }
    boite->setGeometry(10, 10, 121, 21);
    fenetre.show();
    for (int i = 0; i < 5; ++i)
        app.processEvents();
    boite->setFocus();

    {
        QString chiffres(static_cast<qsizetype>(n), Qt::Uninitialized);
        unsigned graine = 12345;
        for (QChar& c : chiffres) {
            graine = graine * 1103515245u + 12345u;
            c = QChar(u'1' + (graine >> 16) % 9);
        }
        QGuiApplication::clipboard()->setText(chiffres);
    }
    malloc_trim(0);
    const long base = LireStatutKio("VmRSS:");
    RemettrePicMemoire();
    auto etape = [&](const char* nom, auto&& travail) {
        Etape(nom, depart, [&] {
            travail();
            boite->repaint();
            app.processEvents();
        });
    };
    auto taille = [&] { return nous ? e->Taille() : static_cast<std::size_t>(q->text().size()); };

    etape("coller", [&] { Touche(boite, Qt::Key_V, Qt::ControlModifier); });
    malloc_trim(0);
    std::printf("memoire %.3f\npic %.3f\n", (LireStatutKio("VmRSS:") - base) * 1024.0 / static_cast<double>(n),
                (LireStatutKio("VmHWM:") - base) * 1024.0 / static_cast<double>(n));
    std::fflush(stdout);
    const bool entier = taille() == n;
    etape("touche", [&] { Touche(boite, Qt::Key_7, {}, QStringLiteral("7")); });
    etape("debut", [&] { Touche(boite, Qt::Key_Home); });
    etape("touche_debut", [&] { Touche(boite, Qt::Key_8, {}, QStringLiteral("8")); });
    etape("fin", [&] { Touche(boite, Qt::Key_End); });
    etape("gauche", [&] { Touche(boite, Qt::Key_Left); });
    etape("mot", [&] { Touche(boite, Qt::Key_Left, Qt::ControlModifier); });
    etape("dessin", [] {});
    std::printf("caracteres %zu\n", taille());
    return entier && taille() == n + 2 ? 0 : 3;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--cas") == 0)
        return Cas(argc, argv, argv[2], std::strtoull(argv[3], nullptr, 10));
    const std::string soi = CheminDeSoi();
    const int fois = std::max(1, std::atoi(std::getenv("NILFRAC_BENCH_FOIS") ? std::getenv("NILFRAC_BENCH_FOIS") : "3"));
    const int delaiPair =
        std::atoi(std::getenv("NILFRAC_BENCH_DELAI_PAIR") ? std::getenv("NILFRAC_BENCH_DELAI_PAIR") : "90");
    std::printf("\nZone de saisie (TEdit) contre QLineEdit (longueur maximale relevée), 121 x 21, DejaVu Sans 11 px, "
                "plateforme hors écran.\nTemps : médiane de %d exécutions pour TEdit, une pour QLineEdit (arrêté "
                "après %d s), redessin compris ; rapport = QLineEdit / TEdit.\nMémoire : octets par chiffre une "
                "fois collé, et au pic du collage (sans le presse-papiers).\n",
                fois, delaiPair);
    struct Taille {
        std::size_t n;
        const char* nom;
    };
    bool ok = true;
    Mesure cible;
    for (const Taille& t : {Taille{1'000'000, "10^6"}, Taille{10'000'000, "10^7"}}) {
        std::vector<Mesure> runs;
        for (int i = 0; i < fois; ++i)
            runs.push_back(Lancer(soi.c_str(), "edit", t.n, 120));
        const Mesure nous = Mediane(runs);
        const Mesure pair = Lancer(soi.c_str(), "peer", t.n, delaiPair);
        ok = ok && !nous.Echec;
        std::printf("\n%s chiffres%s\n", t.nom, nous.Echec ? " (TEDIT EN ÉCHEC)" : "");
        std::printf("  %-32s %12s %12s %10s\n", "", "TEdit", "QLineEdit", "rapport");
        for (const TEtape& e : Etapes)
            std::printf("  %s %12s %12s %10s\n", Colonne(e.Nom, 32).c_str(), Temps(nous, e.Cle).c_str(),
                        Temps(pair, e.Cle).c_str(), Rapport(nous, pair, e.Cle).c_str());
        for (const char* cle : {"memoire", "pic"}) {
            char a[32] = "-", b[32] = "-";
            if (nous.Valeurs.count(cle))
                std::snprintf(a, sizeof a, "%.2f o/car", nous.Valeurs.at(cle));
            if (pair.Valeurs.count(cle))
                std::snprintf(b, sizeof b, "%.2f o/car", pair.Valeurs.at(cle));
            std::printf("  %s %12s %12s\n",
                        Colonne(std::strcmp(cle, "pic") == 0 ? "mémoire au pic du collage" : "mémoire une fois collé", 32)
                            .c_str(),
                        a, b);
        }
        cible = nous;
    }
    // The goals, at 10^7 digits.
    auto v = [&](const char* c) { return cible.Valeurs.count(c) ? cible.Valeurs.at(c) : 1e9; };
    double pire = 0;
    for (const TEtape& e : Etapes)
        if (std::strcmp(e.Cle, "coller") != 0)
            pire = std::max(pire, v(e.Cle));
    std::printf("\nObjectifs à 10^7 chiffres : coller %.3f s (<= 0,5 s) %s ; touche, déplacement ou redessin le plus "
                "lent %.1f ms (<= 50 ms) %s ; mémoire %.2f o/car (<= 4) %s\n",
                v("coller"), v("coller") <= 0.5 ? "atteint" : "MANQUÉ", pire * 1000, pire <= 0.05 ? "atteint" : "MANQUÉ",
                v("memoire"), v("memoire") <= 4 ? "atteint" : "MANQUÉ");
    return ok ? 0 : 1;
}
