// The check of a line of text on a worker thread (Nilf_verification_ligne.h).
#include "Nilf_verification_ligne.h"

#include <new>
#include <utility>
#include <vector>

#include "Nilf_arret.h"

namespace {

// The header's two numbers in a text that the check could read: blanks, digits, blanks, '/',
// blanks, digits. O(their length).
template <class C>
void TrouverEntete(std::basic_string_view<C> t, std::size_t (&num)[2], std::size_t (&den)[2])
{
    std::size_t i = 0;
    auto blancs = [&] {
        while (i < t.size() && t[i] <= C(' '))
            ++i;
    };
    auto chiffres = [&](std::size_t (&plage)[2]) {
        plage[0] = i;
        while (i < t.size() && t[i] >= C('0') && t[i] <= C('9'))
            ++i;
        plage[1] = i;
    };
    blancs();
    chiffres(num);
    blancs();
    if (i < t.size())
        ++i;  // '/'
    blancs();
    chiffres(den);
}

}  // namespace

TVerificationLigne::TVerificationLigne(std::string_view latin1, TFin fin) : FLatin1(latin1), FLarge(false)
{
    FreeOnTerminate = true;
    OnTerminate = [fin = std::move(fin)](TThread* t) { fin(static_cast<TVerificationLigne&>(*t)); };
}

TVerificationLigne::TVerificationLigne(std::u16string_view texte, TFin fin) : FTexte(texte), FLarge(true)
{
    FreeOnTerminate = true;
    OnTerminate = [fin = std::move(fin)](TThread* t) { fin(static_cast<TVerificationLigne&>(*t)); };
}

void TVerificationLigne::Execute()
{
    const arret::TSurveillance surveillance(&DrapeauTerminated());
    if (FLarge) {
        Verification = verification::VerifierTexte(FTexte);
        if (Verification.Verdict != verification::TVerdict::Illisible)
            TrouverEntete(FTexte, Numerateur, Denominateur);
        FFaite = true;
        return;
    }
    verification::TOptions latin1;
    latin1.Latin1 = true;
    Verification = verification::VerifierTexte(std::vector<std::string_view>{FLatin1}, latin1);
    if (Verification.Verdict != verification::TVerdict::Illisible)
        TrouverEntete(FLatin1, Numerateur, Denominateur);
    FFaite = true;
}

bool TVerificationLigne::Arretee() const
{
    if (FFaite)
        return false;
    if (Terminated())
        return true;
    if (!FatalException())
        return false;
    try {
        std::rethrow_exception(FatalException());
    } catch (const ArretDemande&) {
        return true;
    } catch (...) {
    }
    return false;
}

bool TVerificationLigne::SansMemoire() const
{
    if (!FatalException() || Arretee())
        return false;
    try {
        std::rethrow_exception(FatalException());
    } catch (const std::bad_alloc&) {
        return true;
    } catch (...) {
    }
    return false;
}
