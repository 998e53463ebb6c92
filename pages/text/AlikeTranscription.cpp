#include "pages/text/AlikeTranscription.h"

#include "engine/SharedAnswers.h"
#include "engine/braille.h"
#include "pages/text/InputCheck.h"
#include "platform/CodePoints.h"

#include <limits>

namespace {

// The cells of one transcription that belong to one character: a run of equal positions.
struct Run
{
    qint32 position = std::numeric_limits<qint32>::max(); // none left
    qsizetype start = 0;
    qsizetype end = 0;
};

Run runAt(const QList<qint32>& positions, qsizetype start)
{
    if (start >= positions.size()) {
        return {std::numeric_limits<qint32>::max(), start, start};
    }
    qsizetype end = start + 1;
    while (end < positions.size() && positions.at(end) == positions.at(start)) {
        ++end;
    }
    return {positions.at(start), start, end};
}

bool sameCells(const QStringList& a, const Run& runA, const QStringList& b, const Run& runB)
{
    if (runA.end - runA.start != runB.end - runB.start) {
        return false;
    }
    for (qsizetype k = 0; k < runA.end - runA.start; ++k) {
        if (a.at(runA.start + k) != b.at(runB.start + k)) {
            return false;
        }
    }
    return true;
}

} // namespace

qint32 AlikeTranscription::premiere_difference(const QStringList& cellules_a,
                                               const QList<qint32>& positions_a,
                                               const QStringList& cellules_b,
                                               const QList<qint32>& positions_b)
{
    if (cellules_a == cellules_b) {
        return -1;
    }
    // Character by character, in text order: the cells of the next character either list
    // holds. When every step agrees, both lists are the same runs in the same order, that is
    // the same cells: so differing lists always name a character.
    qsizetype nextA = 0;
    qsizetype nextB = 0;
    while (nextA < positions_a.size() || nextB < positions_b.size()) {
        const Run headA = runAt(positions_a, nextA);
        const Run headB = runAt(positions_b, nextB);
        const qint32 position = std::min(headA.position, headB.position);
        const Run runA = headA.position == position ? headA : Run{position, nextA, nextA};
        const Run runB = headB.position == position ? headB : Run{position, nextB, nextB};
        if (!sameCells(cellules_a, runA, cellules_b, runB)) {
            return position;
        }
        nextA = runA.end;
        nextB = runB.end;
    }
    return -1;
}

AlikeTranscription::Result AlikeTranscription::transcrit(const QString& texte, qint32 codante,
                                                         const QList<qint32>& choisies)
{
    // Every question is put once, whichever prescription asks it first.
    const braille::SharedAnswers reponses;
    const qint32 resultat = braille::creer_braille(texte, codante);
    if (resultat != 0) {
        return {Outcome::EngineRefused, resultat, 0, QString()};
    }
    const QStringList cellules = braille::tableau_matrices();
    const QList<qint32> positions = braille::positions_matrices();

    qint32 difference = -1; // the earliest over every other prescription
    for (const qint32 prescription : choisies) {
        if (prescription == codante) {
            continue;
        }
        const qint32 autre = braille::creer_braille(texte, prescription);
        if (autre != 0) {
            return {Outcome::EngineRefused, autre, 0, QString()};
        }
        const qint32 ici = premiere_difference(cellules, positions, braille::tableau_matrices(),
                                               braille::positions_matrices());
        if (ici >= 0 && (difference < 0 || ici < difference)) {
            difference = ici;
        }
    }
    if (difference >= 0) {
        braille::tableau_matrices().clear();
        braille::positions_matrices().clear();
        const qint32 position = difference + 1;
        return {Outcome::CodedApart, 0, position,
                InputCheck::message(
                    InputCheck::texte_non_identique(CodePoints::at(texte, position)), position)};
    }
    braille::tableau_matrices() = cellules;
    braille::positions_matrices() = positions;
    return {};
}
