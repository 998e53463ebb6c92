// The engine's work arrays, its question port, and the transcription entry with its
// verification step.

#include "engine/SharedAnswers.h"
#include "engine/braille_internal.h"

#include <memory>

namespace braille {

namespace {

// Parallel arrays of one transcription: entree holds one character per entry, modification the
// index in the caller's text of the character each entry came from, unicode and sortie the code
// point and cell of each entry, and matrices with positions the result of the last emission.
struct WorkArrays
{
    QStringList entree;
    QList<qint32> modification;
    QList<qint32> unicode;
    QStringList sortie;
    QStringList matrices;
    QList<qint32> positions;
};

// The arrays are owned by this one static slot, so create_arrays and release_arrays can replace or
// free them while work_arrays makes them again on next use.
std::unique_ptr<WorkArrays>& work_arrays_slot()
{
    static std::unique_ptr<WorkArrays> slot;
    return slot;
}

// Created lazily, so every accessor is usable even before create_arrays or after release_arrays.
WorkArrays& work_arrays()
{
    std::unique_ptr<WorkArrays>& slot = work_arrays_slot();
    if (!slot) {
        slot = std::make_unique<WorkArrays>();
    }
    return *slot;
}

// The port asked by detail::ask; until definir_questionneur installs one it is empty and every
// question gets an empty answer.
questionneur& installed_port()
{
    static questionneur port;
    return port;
}

bool& busy_flag()
{
    static bool busy = false;
    return busy;
}

// The characters of a text, a surrogate pair counting as one character.
QStringList characters_of(const QString& text)
{
    QStringList characters;
    characters.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()
                ? 2
                : 1;
        // A high surrogate not followed by a low one is kept as a one-unit character of its own.
        characters.append(text.mid(i, length));
        i += length;
    }
    return characters;
}

// The cells of an emission become the result.
void publish(CellList& cells)
{
    // The emission's cells and their positions replace the previous result as a whole.
    WorkArrays& arrays = work_arrays();
    arrays.matrices = cells.takeCells();
    arrays.positions = cells.takePositions();
}

qint32 code_of(const QString& character)
{
    // An empty character gives -1, which no table lists.
    if (character.isEmpty()) {
        return -1;
    }
    if (character.size() == 2 && character.at(0).isHighSurrogate()) {
        return static_cast<qint32>(QChar::surrogateToUcs4(character.at(0), character.at(1)));
    }
    return character.at(0).unicode();
}

} // namespace

QStringList& t_entree()
{
    return work_arrays().entree;
}

QList<qint32>& t_modification()
{
    return work_arrays().modification;
}

QList<qint32>& t_unicode()
{
    return work_arrays().unicode;
}

QStringList& t_sortie()
{
    return work_arrays().sortie;
}

QStringList& tableau_matrices()
{
    return work_arrays().matrices;
}

QList<qint32>& positions_matrices()
{
    return work_arrays().positions;
}

// Neither pass may pull the arrays from under a transcription that waits for an answer.
void create_arrays()
{
    // Replacing the arrays while busy would destroy the WorkArrays that the running transcription
    // holds by reference.
    if (!busy_flag()) {
        work_arrays_slot() = std::make_unique<WorkArrays>();
    }
}

void release_arrays()
{
    if (!busy_flag()) {
        work_arrays_slot().reset();
    }
}

void definir_questionneur(questionneur port)
{
    installed_port() = std::move(port);
}

namespace detail {

bool is_busy()
{
    return busy_flag();
}

void set_busy(bool busy)
{
    busy_flag() = busy;
}

QString ask(const QString& text, const QString& answer1, const QString& answer2,
            const QString& answer3, qint32 first, qint32 last)
{
    // A copy: the port may be replaced while its question is open.
    const questionneur port = installed_port();
    const auto put = [&] { return port ? port(text, answer1, answer2, answer3) : QString(); };
    // When a SharedAnswers is current, the question and its range, converted to text, form the key
    // it answers with, and the port is reached through put.
    if (SharedAnswers* shared = SharedAnswers::current()) {
        return shared->answer(
            {text, answer1, answer2, answer3, QString::number(first), QString::number(last)}, put);
    }
    return put();
}

qint32 verify(const QString& texte, qint32 prescription)
{
    WorkArrays& arrays = work_arrays();
    // Each entry starts by pointing at its own index; decompose_ligatures may later make several
    // entries share one index.
    arrays.entree = characters_of(texte);
    arrays.modification.resize(arrays.entree.size());
    for (qsizetype i = 0; i < arrays.modification.size(); ++i) {
        arrays.modification[i] = static_cast<qint32>(i);
    }
    arrays.unicode.clear();
    arrays.sortie.clear();
    arrays.matrices.clear();
    arrays.positions.clear();

    // Ligatures are split only for the EBU prescriptions, before any cell is looked up.
    if (prescription == 0 || prescription == 1) {
        decompose_ligatures();
    }

    arrays.unicode.reserve(arrays.entree.size());
    arrays.sortie.reserve(arrays.entree.size());
    for (qsizetype i = 0; i < arrays.entree.size(); ++i) {
        const qint32 code = code_of(arrays.entree.at(i));
        QString entry = unicode_to_matrice(prescription, code);
        if (entry.isEmpty()) {
            // Returns the 1-based position in the caller's text of the first character without a
            // cell; for example "æ?" under prescription 0 becomes a, e, ? and '?' has no EBU cell,
            // so its index 1 gives 2. The arrays keep only the entries before it.
            return arrays.modification.at(i) + 1;
        }
        arrays.sortie.append(std::move(entry));
        arrays.unicode.append(code);
    }
    return 0;
}

void decompose_ligatures()
{
    WorkArrays& arrays = work_arrays();
    QStringList entree;
    QList<qint32> modification;
    entree.reserve(arrays.entree.size());
    modification.reserve(arrays.entree.size());
    for (qsizetype i = 0; i < arrays.entree.size(); ++i) {
        // value() falls back to the entry's own index when modification is shorter than entree.
        const qint32 position = arrays.modification.value(i, static_cast<qint32>(i));
        const QString letters = decompose_ligature(code_of(arrays.entree.at(i)));
        if (letters.isEmpty()) {
            entree.append(arrays.entree.at(i));
            modification.append(position);
            continue;
        }
        for (const QString& letter : characters_of(letters)) {
            entree.append(letter);
            modification.append(position);
        }
    }
    arrays.entree = std::move(entree);
    arrays.modification = std::move(modification);
}

void replace_entry(qint32 indice, qint32 prescription, const QString& lettres)
{
    WorkArrays& arrays = work_arrays();
    const QStringList letters = characters_of(lettres);
    // Nothing changes unless every array touched below has an entry at indice and the letters are
    // not empty.
    if (letters.isEmpty() || indice < 0 || indice >= arrays.entree.size() ||
        indice >= arrays.modification.size() || indice >= arrays.unicode.size() ||
        indice >= arrays.sortie.size()) {
        return;
    }
    const qint32 position = arrays.modification.at(indice);
    // The first letter overwrites the entry at indice and each further letter is inserted after
    // it, all keeping the original position; for example "ffi" at 3 fills 3, 4 and 5. An empty
    // cell is stored as it comes, and matrices and positions are not touched.
    for (qsizetype k = 0; k < letters.size(); ++k) {
        const qint32 code = code_of(letters.at(k));
        const QString entry = unicode_to_matrice(prescription, code);
        if (k == 0) {
            arrays.entree[indice] = letters.at(k);
            arrays.unicode[indice] = code;
            arrays.sortie[indice] = entry;
        } else {
            const qsizetype at = indice + k;
            arrays.entree.insert(at, letters.at(k));
            arrays.modification.insert(at, position);
            arrays.unicode.insert(at, code);
            arrays.sortie.insert(at, entry);
        }
    }
}

} // namespace detail

qint32 creer_braille(const QString& texte, qint32 prescription)
{
    // A call made while a transcription is running, for example from within a question, returns
    // k_busy and leaves the arrays as they are.
    if (detail::is_busy()) {
        return k_busy;
    }
    qint32 result = 0;
    detail::run_busy([&] {
        result = detail::verify(texte, prescription);
        if (result != 0) {
            return;
        }
        CellList cells;
        // The separators are asked before emitting, and the emitter must match that order of
        // questions.
        if (prescription >= 0 && prescription <= 7) {
            detail::ask_separators_ebu_ecma(prescription);
            cells = detail::emit_ebu_ecma(prescription);
        } else if (prescription == 8) {
            detail::ask_separators_france(prescription);
            cells = detail::emit_france_antoine();
        } else if (prescription == 9) {
            detail::ask_separators_france(prescription);
            cells = detail::emit_france_louis();
        } else {
            // Only reached once verify succeeds, for example prescription 42 with the text "abc"
            // or an empty text, whose letters alone pass verify.
            result = -1;
            return;
        }
        // The cells are published once complete, so that nothing seen or emptied while a
        // question was open can disturb the signs inserted at recorded places.
        publish(cells);
    });
    return result;
}

qint32 verifie_initialise(const QString& texte, qint32 prescription)
{
    if (detail::is_busy()) {
        return k_busy;
    }
    qint32 result = 0;
    detail::run_busy([&] { result = detail::verify(texte, prescription); });
    return result;
}

void decompose_ligatures_t_entree_t_modification()
{
    // Each of the following entry points quietly does nothing while another call is running.
    if (!detail::is_busy()) {
        detail::run_busy(detail::decompose_ligatures);
    }
}

void modifie_tableaux_ligatures(qint32 indice, qint32 prescription, const QString& lettres)
{
    if (!detail::is_busy()) {
        detail::run_busy([&] { detail::replace_entry(indice, prescription, lettres); });
    }
}

void prepare_questionne_ebu_ecma(qint32 prescription)
{
    if (!detail::is_busy()) {
        detail::run_busy([&] { detail::ask_separators_ebu_ecma(prescription); });
    }
}

void prepare_questionne_france(qint32 prescription)
{
    if (!detail::is_busy()) {
        detail::run_busy([&] { detail::ask_separators_france(prescription); });
    }
}

void code_ebu_ecma(qint32 prescription)
{
    if (!detail::is_busy()) {
        detail::run_busy([&] {
            CellList cells = detail::emit_ebu_ecma(prescription);
            publish(cells);
        });
    }
}

void code_france_louis()
{
    if (!detail::is_busy()) {
        detail::run_busy([] {
            CellList cells = detail::emit_france_louis();
            publish(cells);
        });
    }
}

void code_france_antoine()
{
    if (!detail::is_busy()) {
        detail::run_busy([] {
            CellList cells = detail::emit_france_antoine();
            publish(cells);
        });
    }
}

} // namespace braille
