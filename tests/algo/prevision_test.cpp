// The forecast of a step, on recorded step figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "Nilf_budget.h"
#include "Nilf_prevision.h"
#include "fenetre.h"

namespace {

// The forecast made as each step starts, from the steps timed before it, against what the
// step did, on the figures of two runs as the worker published them (each step's digits of
// denominator, numerator and term, and its time): 22/26753 on one core, and 25/693551 on 15
// (the steps too quick to be read live are not in them). Recorded, not measured now, so that
// how busy the machine is cannot move the outcome; bench/prevision.sh gives the same figure
// live.
TEST(Prevision, TheForecastOfEachRecordedStepMeetsWhatTheStepTook)
{
    struct Etape {
        std::size_t den, num, terme;
        double secondes;
    };
    const std::vector<Etape> unCoeur = {
        {3183, 2, 3181, 0.000061},        {6363, 2, 6362, 0.000182},
        {12725, 2, 12724, 0.000129},      {25449, 2, 25448, 0.000277},
        {50897, 1, 50896, 0.000598},      {101793, 1, 101792, 0.001412},
        {203584, 1, 203584, 0.002473},    {407167, 1, 407167, 0.005005},
        {814334, 1, 814333, 0.010093},    {1628666, 1, 1628666, 0.018068},
        {3257332, 1, 3257331, 0.037713},  {6514663, 1, 6514663, 0.004998},
    };
    const std::vector<Etape> quinzeCoeurs = {
        {18277, 2, 18276, 0.000130},      {36552, 2, 36551, 0.000249},
        {73102, 2, 73101, 0.000616},      {146203, 2, 146202, 0.001165},
        {292404, 2, 292403, 0.002351},    {584806, 1, 584805, 0.004271},
        {1169611, 1, 1169610, 0.006055},  {2339221, 1, 2339221, 0.009348},
        {4678441, 1, 4678441, 0.013096},  {9356882, 1, 9356881, 0.018045},
        {18713762, 1, 18713762, 0.032749}, {37427523, 1, 37427523, 0.057727},
        {74855046, 1, 74855046, 0.011818},
    };
    for (const auto* run : {&unCoeur, &quinzeCoeurs}) {
        SCOPED_TRACE(run->front().den);
        TModeleDurees durees;
        std::vector<double> rapports;
        for (std::size_t i = 0; i < run->size(); ++i) {
            const Etape& v = (*run)[i];
            SCOPED_TRACE(i);
            TEtatPrevision e;
            e.Termes = i;
            e.ChiffresDen = v.den;
            e.ChiffresNum = v.num;
            e.Place = e.PlaceDepart = UINT64_MAX;
            const TPrevision p = Prevoir(e, durees);
            // The term has the digits said, or one fewer.
            EXPECT_LE(v.terme, p.Chiffres);
            EXPECT_GE(v.terme + 1, p.Chiffres);
            EXPECT_FALSE(p.SuivanteRefusee);
            EXPECT_GT(p.OctetsSuivante, p.Octets);
            // A time is forecast once a step was long enough to be measured, and compared with
            // steps that are too. The last step only divides (its remainder is zero): nothing
            // could tell before.
            if (p.Secondes && v.secondes >= TModeleDurees::MesureMinimale && i + 1 < run->size())
                rapports.push_back(*p.Secondes / v.secondes);
            durees.Noter(v.den, v.secondes);
        }
        // Step times double from one term to the next: the forecast stays well within that, in
        // the middle of the steps measured.
        ASSERT_GE(rapports.size(), 3u);
        std::nth_element(rapports.begin(), rapports.begin() + rapports.size() / 2, rapports.end());
        const double mediane = rapports[rapports.size() / 2];
        EXPECT_GT(mediane, 0.5);
        EXPECT_LT(mediane, 2.0);
    }
}

// A step slowed by a busy machine is forgotten once a longer step takes less time, measured
// or not: the forecast then rests on the steps after it. The times are those of a run of
// 22/26753 in which the step on 6 362 digits took three times its usual 1.8 ms.
TEST(Prevision, AStepSlowedByTheMachineIsForgottenWhenALongerOneTakesLess)
{
    TModeleDurees durees;
    durees.Noter(6362, 0.0054);
    ASSERT_TRUE(durees.Duree(12724));
    durees.Noter(12724, 0.0008);  // too short to measure, but shorter than the slowed one
    EXPECT_FALSE(durees.Duree(25448));
    durees.Noter(101792, 0.0067);
    durees.Noter(203584, 0.0140);
    const std::optional<double> d = durees.Duree(407167);
    ASSERT_TRUE(d);
    EXPECT_GT(*d, 0.0265 / 1.5);
    EXPECT_LT(*d, 0.0265 * 1.5);
}

// The forecast says, while a step goes, that the budget will refuse the one after it, and
// then, while that one goes, that it is refused itself; and not before. The states are
// those of 36/457 step by step, the room that of the budget's own test of a refused step.
TEST(Prevision, SaysTheStepAfterTheOneInProgressWillNotFitBeforeItStarts)
{
    Naturel num(36), den(457);
    struct Etat {
        TEtatPrevision e;
        std::uint64_t besoin;  // of its step
    };
    std::vector<Etat> etats;
    std::size_t caracteres = 0;
    for (int j = 1; j <= 9; ++j) {
        TEtatPrevision e;
        e.Termes = static_cast<std::size_t>(j - 1);
        e.ChiffresDen = den.NbChiffres();
        e.ChiffresNum = num.NbChiffres();
        e.Caracteres = caracteres;
        e.Carre = QuotientParCarre(num);
        etats.push_back({e, BesoinEtape(e.ChiffresDen, caracteres, TGenreEtape::Carre)});
        nilfrac::_div_t<Naturel, Naturel> d = Diviser(den, num);
        const Naturel k = d.quot + Naturel(1);
        Naturel m = num * k - den;
        m.Normaliser();
        den = den * k;
        den.Normaliser();
        num = m;
        caracteres += (j == 1 ? 2 : 3) + k.NbChiffres();
    }
    // Room for step 8, not for step 9.
    const std::uint64_t place = etats[8].besoin - 1;
    ASSERT_GE(place, etats[7].besoin);
    for (std::size_t i = 0; i < etats.size(); ++i) {
        SCOPED_TRACE(i + 1);
        TEtatPrevision e = etats[i].e;
        e.Place = e.PlaceDepart = place;
        e.Plancher = 0;
        const TPrevision p = Prevoir(e, TModeleDurees());
        EXPECT_EQ(p.Terme, i + 1);
        EXPECT_EQ(p.Octets, etats[i].besoin);
        // What the step after needs, within the few digits of a term's length.
        if (i + 1 < etats.size()) {
            EXPECT_GE(p.OctetsSuivante, etats[i + 1].besoin);
            EXPECT_LE(p.OctetsSuivante, etats[i + 1].besoin + 64);
        }
        EXPECT_EQ(p.SuivanteRefusee, i + 1 == 8) << p.OctetsSuivante << " " << place;
        // Step 9 cannot fit: that is said of it, and nothing of a step 10.
        EXPECT_EQ(p.Refusee, i + 1 == 9) << p.Octets << " " << place;
        EXPECT_FALSE(p.Secondes);
        // Below the budget's floor nothing is ever refused.
        e.Plancher = PlancherParDefaut;
        const TPrevision q = Prevoir(e, TModeleDurees());
        EXPECT_FALSE(q.SuivanteRefusee);
        EXPECT_FALSE(q.Refusee);
    }
}

}  // namespace
