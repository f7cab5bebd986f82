// The main window's status line: its texts, from the figures of a run, and
// the label that shows them.
#pragma once

#include <QLabel>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Nilf_algo.h"
#include "Nilf_prevision.h"
#include "Nilf_texte.h"

struct TEtatCalcul {
    std::u16string_view Entete;            // the run's header (num + "/" + den + " = "), not copied
    std::size_t Termes = 0;                // terms found
    std::size_t Chiffres = 0;              // digits of the latest (largest) denominator
    std::int64_t Millisecondes = 0;        // since the run started, or the whole run once over
    TFinCalcul Fin = TFinCalcul::EnCours;  // how it ended
    bool ArretDemande = false;             // a stop asked for while it goes
    TMethode Methode = TMethode::Glouton;  // the run's method
    std::size_t TermesCherches = 0;        // the shortest sum's search: the terms of the sums it tries
    TEtatVerification Verification = TEtatVerification::Aucune;  // the check of its result
};

// The line for a run in progress (Chaine::CalculEnCours, or Chaine::ArretDemande once a stop
// is asked for) or over (CalculTermine complete, CalculArrete stopped, CalculSansMemoire memory
// exhausted, CalculLimiteEspace address-space limit), with its terms and the digits of the
// latest, the largest (verification::TexteTermes), and where the check of its result stands
// (Chaine::EtatVerifie to Chaine::EtatVerificationEnCours). Numbers grouped by thousands. The
// fraction is followed by the method's mark (" (Golomb)"), nothing for the greedy method. The
// shortest sum's search, stopped before it had its terms, says instead what it has ruled out
// (Chaine::RechercheArretee): no sum of fewer than k terms, when the sums of k terms were being
// tried.
QString TexteEtat(const TEtatCalcul& e);

// How far the shortest sum's search has gone, trying the sums of k terms, for the line below
// the status line while it goes: "aucune somme de 3 termes ; recherche parmi les sommes de 4
// termes …" (Chaine::RechercheEnCours; Chaine::RechercheDebut for k = 1). Empty for k = 0 (not
// started).
QString TexteRecherche(std::size_t k);

// The fraction of a header as the line shows it: a number of more than 16 digits keeps its
// 6 first and 6 last digits around "…".
QString FractionCourte(std::u16string_view entete);

// The forecast line while a run goes (Chaine::PrevisionSeule to Chaine::SuivanteRefusee): the
// term the step in progress gives, about its digits (three significant figures), its time when
// known, its memory, the memory available when the system's figures could be read, and a
// warning when the step after it will not fit.
QString TextePrevision(const TPrevision& p);

// "512 kio", "13,4 Mio", "3,21 Gio": three significant figures, binary units.
QString Octets(std::uint64_t octets);

// "0,4 s", "12,3 s" under a minute; "2 min 05 s"; "1 h 02 min".
QString Duree(std::int64_t millisecondes);

// The status line's label: a text longer than the label is drawn cut with "…" at its end,
// and the whole of it is the label's tooltip (its text, which screen readers read, stays whole).
// A label that wraps its words is drawn whole, on as many lines as it takes.
class TLigneEtat : public QLabel {
public:
    using QLabel::QLabel;
    void Afficher(const QString& texte);

protected:
    void paintEvent(QPaintEvent* e) override;
};
