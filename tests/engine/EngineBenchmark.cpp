// Transcription speed on packaging texts of growing length. Not part of the test run:
//   build/bin/engine_benchmark --benchmark_counters_tabular=true

#include "engine/braille.h"

#include <benchmark/benchmark.h>

namespace {

// Packaging phrases each family can write, with numbers, separators and words in capitals.
QString phrases(int prescription)
{
    // Prescriptions 2 to 7 get lower-case text; 0, 1 and any negative value get text with capitals
    // and œ; every other value (8 and 9 in the run) also adds ², a letter before a digit, an en
    // dash, guillemets and Œ.
    if (prescription >= 2 && prescription <= 7) {
        return QString::fromUtf16(u"paracetamol 500 mg, tabletten. 1 000 mg/tag maximal. "
                                  u"ibuprofen 200 mg 1,5 g 12,5g 3.14 5mg 1a2b zäpfchen. ");
    }
    if (prescription <= 1) {
        return QString::fromUtf16(
            u"Paracétamol 500 mg, comprimé pelliculé. Voie orale. 1 000 "
            u"mg/jour maximum. BOÎTE DE 16 COMPRIMÉS À AVALER. Ibuprofène "
            u"200 mg (adulte) - 1,5 g 12,5g 3.14 5mg œuf. NE PAS DÉPASSER LA DOSE "
            u"PRESCRITE. ");
    }
    return QString::fromUtf16(u"Paracétamol 500 mg, comprimé pelliculé. Voie orale. 1 000 "
                              u"mg/jour maximum. BOÎTE DE 16 COMPRIMÉS À AVALER. Ibuprofène "
                              u"200 mg ( adulte ) – 1,5 g, m² k2 3-5 5mg 2ème « ŒUF ». NE PAS "
                              u"DÉPASSER LA DOSE PRESCRITE. ");
}

QString packaging_text(int prescription, qsizetype length)
{
    const QString phrase = phrases(prescription);
    QString text;
    // Reserving one phrase beyond `length` covers the last append, which always starts below
    // `length`, so the loop never reallocates. `truncate` then cuts mid-phrase, so a text may end
    // partway through a word or a number.
    text.reserve(length + phrase.size());
    while (text.size() < length) {
        text += phrase;
    }
    text.truncate(length);
    return text;
}

void transcribe(benchmark::State& state)
{
    const int prescription = static_cast<int>(state.range(0));
    const qsizetype length = state.range(1);
    const QString text = packaging_text(prescription, length);
    qint64 questions = 0;
    // Every question is answered with its first button.
    braille::definir_questionneur(
        [&questions](const QString&, const QString& first, const QString&, const QString&) {
            ++questions;
            return first;
        });
    // The text and the handler are set up outside the loop, so only `creer_braille` is timed.
    for (auto _ : state) {
        const qint32 result = braille::creer_braille(text, prescription);
        // A nonzero result ends this run and reports it as an error instead of timing a failed
        // transcription.
        if (result != 0) {
            state.SkipWithError("the text does not transcribe");
            break;
        }
        benchmark::DoNotOptimize(braille::tableau_matrices().size());
    }
    // The handler captures the local counter by reference, so it is removed before this function
    // returns and the counter goes out of scope.
    braille::definir_questionneur(nullptr);
    // `cells` is the count from the last transcription. `questions` is divided by the number of
    // iterations, which gives the questions per transcription.
    state.counters["cells"] = static_cast<double>(braille::tableau_matrices().size());
    state.counters["questions"] =
        benchmark::Counter(static_cast<double>(questions), benchmark::Counter::kAvgIterations);
}

} // namespace

// Four prescriptions times three lengths give twelve runs.
BENCHMARK(transcribe)
    ->ArgNames({"prescription", "characters"})
    ->ArgsProduct({{0, 2, 8, 9}, {1'000, 10'000, 100'000}})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
