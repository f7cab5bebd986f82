// The main window's status line (Nilf_etat.h).
#include "Nilf_etat.h"

#include <QLocale>
#include <QPainter>
#include <cmath>

#include "Nilf_chaines.h"
#include "Nilf_texte_qt.h"
#include "Nilf_verification_texte.h"

namespace {

// How the check of the result stands, by TEtatVerification from Verifie on.
constexpr int TextesVerification[] = {Chaine::EtatVerifie, Chaine::EtatFaux, Chaine::EtatNonVerifie,
                                      Chaine::EtatVerificationEnCours};

QString Raccourci(std::u16string_view nombre) { return VersQString(verification::NombreCourt(nombre)); }

QString Nombre(std::size_t n)
{
    return QLocale(QLocale::French).toString(static_cast<qulonglong>(n));
}

QString Texte1(int numero, const QString& a) { return VersQString(LoadStr(numero)).arg(a); }

QString Termes(std::size_t termes, std::size_t chiffres)
{
    return VersQString(verification::TexteTermes(termes, chiffres));
}

// "1 terme", "4 termes".
QString NombreDeTermes(std::size_t n)
{
    return Texte1(n <= 1 ? Chaine::TermeSingulier : Chaine::TermesPluriel, Nombre(n));
}

// n rounded to three significant figures: 814 333 gives 814 000.
std::size_t Arrondi(std::size_t n)
{
    std::size_t puissance = 1;
    while (n / puissance >= 1000)
        puissance *= 10;
    return (n + puissance / 2) / puissance * puissance;
}

}  // namespace

QString TexteRecherche(std::size_t k)
{
    if (k == 0)
        return {};
    if (k == 1)
        return Texte1(Chaine::RechercheDebut, NombreDeTermes(k));
    return VersQString(LoadStr(Chaine::RechercheEnCours)).arg(NombreDeTermes(k - 1), NombreDeTermes(k));
}

QString Octets(std::uint64_t octets)
{
    const QLocale fr(QLocale::French);
    const struct {
        int texte;
        double unite;
    } unites[] = {
        {Chaine::UniteGio, 1024.0 * 1024 * 1024}, {Chaine::UniteMio, 1024.0 * 1024}, {Chaine::UniteKio, 1024.0}};
    for (const auto& u : unites) {
        const double v = static_cast<double>(octets) / u.unite;
        if (v >= 1 || u.texte == Chaine::UniteKio) {
            const int decimales = v >= 100 ? 0 : v >= 10 ? 1 : 2;
            return VersQString(LoadStr(u.texte)).arg(fr.toString(v, 'f', decimales));
        }
    }
    return {};
}

QString TextePrevision(const TPrevision& p)
{
    const QString chiffres =
        Texte1(p.Chiffres <= 1 ? Chaine::UnChiffre : Chaine::DesChiffres, Nombre(Arrondi(p.Chiffres)));
    QString t = p.Secondes
                    ? VersQString(LoadStr(Chaine::PrevisionDuree))
                          .arg(Nombre(p.Terme), chiffres,
                               Duree(std::max<std::int64_t>(100, std::llround(*p.Secondes * 1000))),
                               Octets(p.Octets))
                    : VersQString(LoadStr(Chaine::PrevisionSeule)).arg(Nombre(p.Terme), chiffres, Octets(p.Octets));
    if (p.Place != UINT64_MAX)
        t += QStringLiteral(" ; ") + Texte1(Chaine::MemoireDisponible, Octets(p.Place));
    if (p.Refusee)
        t += QStringLiteral(" ; ")
             + (p.Terme > 1 ? Texte1(Chaine::TermeRefuse, Nombre(p.Terme - 1))
                            : VersQString(LoadStr(Chaine::PremierTermeRefuse)));
    else if (p.SuivanteRefusee)
        t += QStringLiteral(" ; ")
             + VersQString(LoadStr(Chaine::SuivanteRefusee))
                   .arg(Nombre(p.Terme + 1), Octets(p.OctetsSuivante), Nombre(p.Terme));
    return t;
}

QString FractionCourte(std::u16string_view t)
{
    if (t.size() >= 3 && t.substr(t.size() - 3) == u" = ")
        t.remove_suffix(3);
    const std::size_t barre = t.find(u'/');
    if (barre == std::u16string_view::npos)
        return Raccourci(t);
    return Raccourci(t.substr(0, barre)) + u'/' + Raccourci(t.substr(barre + 1));
}

QString Duree(std::int64_t ms)
{
    const QLocale fr(QLocale::French);
    if (ms < 60'000)
        return fr.toString(static_cast<double>(ms) / 1000, 'f', 1) + QStringLiteral(" s");
    const std::int64_t s = ms / 1000;
    if (s < 3600)
        return QStringLiteral("%1 min %2 s").arg(s / 60).arg(s % 60, 2, 10, QChar(u'0'));
    return QStringLiteral("%1 h %2 min").arg(s / 3600).arg(s / 60 % 60, 2, 10, QChar(u'0'));
}

QString TexteEtat(const TEtatCalcul& e)
{
    const QString fraction = FractionCourte(e.Entete) + QString::fromLatin1(MarqueMethode(e.Methode));
    const QString duree = Duree(e.Millisecondes);
    int numero = Chaine::CalculEnCours;
    switch (e.Fin) {
    case TFinCalcul::EnCours:
        if (e.ArretDemande)
            return VersQString(LoadStr(Chaine::ArretDemande)).arg(fraction, duree);
        break;
    case TFinCalcul::Complet:
        numero = Chaine::CalculTermine;
        break;
    case TFinCalcul::Arrete:
        numero = Chaine::CalculArrete;
        break;
    case TFinCalcul::Memoire:
        numero = Chaine::CalculSansMemoire;
        break;
    case TFinCalcul::Limite:
        numero = Chaine::CalculLimiteEspace;
        break;
    }
    // What a search cut short has proved: nothing before the sums of 2 terms are tried.
    const bool prouve = e.Methode == TMethode::PlusCourte && e.Fin != TFinCalcul::EnCours && e.Termes == 0
                        && e.TermesCherches >= 2;
    QString termes = prouve ? Texte1(Chaine::RechercheArretee, NombreDeTermes(e.TermesCherches))
                                  : Termes(e.Termes, e.Chiffres);
    // "vérifié", or what else the check of the result says.
    if (e.Verification != TEtatVerification::Aucune) {
        const int etat = e.Verification == TEtatVerification::Verifie ? 0
                         : e.Verification == TEtatVerification::Faux  ? 1
                         : e.Verification == TEtatVerification::NonVerifie ? 2
                                                                           : 3;
        termes += QStringLiteral(", ") + VersQString(LoadStr(TextesVerification[etat]));
    }
    return VersQString(LoadStr(numero)).arg(fraction, termes, duree);
}

void TLigneEtat::Afficher(const QString& texte)
{
    setText(texte);
    setToolTip(texte);
}

void TLigneEtat::paintEvent(QPaintEvent* e)
{
    const QRect zone = contentsRect();
    const QString entier = text();
    if (wordWrap() || fontMetrics().horizontalAdvance(entier) <= zone.width())
        return QLabel::paintEvent(e);
    QPainter peintre(this);
    peintre.setPen(palette().color(foregroundRole()));
    peintre.drawText(zone, static_cast<int>(alignment()),
                     fontMetrics().elidedText(entier, Qt::ElideRight, zone.width()));
}
