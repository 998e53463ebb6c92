/*
 * Holds the fixed table of popup rows and the lookups between popup row, prescription index,
 * caption and check-box name. The name and caption lookups both go through rangDeIndex, a linear
 * search.
 */
#include "pages/objective/PrescriptionTable.h"

#include <array>

namespace PrescriptionTable {
namespace {

// Rows stand in popup order, not index order; each index appears once, so rangDeIndex finds at
// most one row.
const std::array<Prescription, k_nb_rangs> k_rangs{{
    {8, "cb_france_antoine", "État français CBFU, chiffres « Antoine »"},
    {9, "cb_france_louis", "État français CBFU, chiffres « Louis Braille »"},
    {2, "cb_ecma_allemand", "ECMA/IADD/BANA, langue allemande"},
    {3, "cb_ecma_anglais", "ECMA/IADD/BANA, langue anglaise"},
    {4, "cb_ecma_espagnol", "ECMA/IADD/BANA, langue espagnole"},
    {5, "cb_ecma_francais", "ECMA/IADD/BANA, langue française"},
    {6, "cb_ecma_italien", "ECMA/IADD/BANA, langue italienne"},
    {7, "cb_ecma_neerlandais", "ECMA/IADD/BANA, langue néerlandaise"},
    {0, "cb_ebu_avec", "EBU, avec accents"},
    {1, "cb_ebu_sans", "EBU, sans accents"},
}};

} // namespace

const Prescription& rang(int rangPopup)
{
    Q_ASSERT(rangPopup >= 0 && rangPopup < k_nb_rangs);
    // The caller must pass 0 to k_nb_rangs - 1; only the assertion checks this, and only in debug
    // builds.
    return k_rangs[static_cast<std::size_t>(rangPopup)];
}

int rangDeIndex(int index)
{
    for (int r = 0; r < k_nb_rangs; ++r) {
        if (k_rangs[static_cast<std::size_t>(r)].index == index)
            return r;
    }
    return -1;
}

QString libelle(int index)
{
    const int r = rangDeIndex(index);
    // Captions are decoded as UTF-8, while box names are read as Latin-1.
    return r < 0 ? QString() : QString::fromUtf8(rang(r).libelle);
}

QString nomCase(int index)
{
    const int r = rangDeIndex(index);
    return r < 0 ? QString() : QString::fromLatin1(rang(r).nomCase);
}

} // namespace PrescriptionTable
