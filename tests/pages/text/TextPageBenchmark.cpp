// Speed of the text page on long labels. Not part of the test run; build in Release and run
//   build/bin/textpage_benchmark
// "Créer" on a label of 2,000 characters (the check against the objective, the coding and the
// display) for each kind of objective and display; "Créer" on one line without a line end of
// 10,000 to 160,000 characters in each display, whose time should grow with the length (the
// 160,000-character line within about 16 times the 10,000-character one); and one keystroke
// typed at the end of an input of 2,000 and 20,000 characters.

#include "TestObjective.h"

#include "controls/AlertResponder.h"
#include "engine/braille.h"
#include "pages/text/InputCheck.h"
#include "pages/text/csp_creer_un.h"
#include "platform/FontSystem.h"
#include "platform/PixelFont.h"
#include "platform/RaisingPopupMenu.h"
#include "platform/RaisingTextArea.h"
#include "platform/SingleInstances.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

// The packaging labels: with capitals and accents, in small letters, and in small letters
// with no number that the engine asks about.
enum class Label
{
    CapitalsAndAccents,
    SmallLetters,
    NoQuestion,
};

// A packaging label of the given length; the first two hold numbers whose blanks the engine
// asks about. With oneLine, its line ends are blanks.
QString label(qsizetype length, Label kind, bool oneLine = false)
{
    QString phrase;
    switch (kind) {
    case Label::CapitalsAndAccents:
        phrase = QStringLiteral("Paracétamol 500 mg, comprimé pelliculé sécable. Voie orale. "
                                "1 000 mg par jour au maximum, 2,5 ml.\rBoîte de 16 comprimés. ");
        break;
    case Label::SmallLetters:
        phrase = QStringLiteral("paracetamol 500 mg, comprime pellicule secable. voie orale. "
                                "1 000 mg par jour au maximum, 2,5 ml.\rboite de 16 comprimes. ");
        break;
    case Label::NoQuestion:
        phrase = QStringLiteral("paracetamol 500 mg, comprime pellicule secable. voie orale. "
                                "3 g par jour au maximum, 2,5 ml.\rboite de 16 comprimes. ");
        break;
    }
    QString text;
    while (text.size() < length) {
        text += phrase;
    }
    text.truncate(length);
    if (oneLine) {
        text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    }
    return text;
}

// Both Braille fonts count as installed, so that the Braille displays ask nothing.
class BrailleFontsInstalled : public FontSystem
{
public:
    BrailleFontsInstalled() { FontSystem::setForTests(this); }
    ~BrailleFontsInstalled() override { FontSystem::setForTests(nullptr); }
    QStringList installedFamilies() override
    {
        return {QStringLiteral("Ponctil View 24"), QStringLiteral("Ponctil Embo 24")};
    }
};

// The page, opened, in a window of its own; every question of the engine answered at once.
struct OpenPage
{
    OpenPage()
    {
        window.resize(640, 400);
        page = new csp_creer_un(&window);
        page->ouvrir();
        window.show();
        braille::definir_questionneur([](const QString&, const QString& first, const QString&,
                                         const QString&) { return first; });
    }
    ~OpenPage() { braille::definir_questionneur({}); }

    BrailleFontsInstalled fonts;
    QWidget window;
    csp_creer_un* page = nullptr;
};

// state.range(0): the objective (0 one prescription, 1 checked by others, 2 alike, 3 alike
// across the French state code and ECMA, with no question asked: each prescription transcribes
// the whole label);
// state.range(1): the display row.
void creer(benchmark::State& state)
{
    const int objective = static_cast<int>(state.range(0));
    const Label kind = objective < 2    ? Label::CapitalsAndAccents
                       : objective == 2 ? Label::SmallLetters
                                        : Label::NoQuestion;
    switch (objective) {
    case 0:
        setObjective(0, 0, {0});
        break;
    case 1:
        setObjective(1, 8, {8, 9, 0});
        break;
    case 2:
        setObjective(2, -1, {5, 6, 7});
        break;
    default:
        setObjective(2, -1, {5, 9});
        break;
    }
    OpenPage open;
    open.page->maj_objectif();
    open.page->popup_affichage()->setListIndex(static_cast<int>(state.range(1)));
    open.page->ch_entree()->setText(label(2000, kind));
    AlertResponder responder; // the advice of the Braille displays, answered at once
    for (auto _ : state) {
        open.page->bt_creer_Action();
        if (braille::tableau_matrices().isEmpty()) {
            const InputCheck::Result check = InputCheck::verifie(open.page->ch_entree()->text());
            state.SkipWithError(check.message.isEmpty()
                                    ? "the chosen prescriptions write the label apart"
                                    : check.message.toStdString().c_str());
            break;
        }
        benchmark::DoNotOptimize(braille::tableau_matrices().size());
    }
    state.counters["characters"] = 2000;
}
BENCHMARK(creer)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->ArgNames({"objective", "display"})
    ->Unit(benchmark::kMillisecond);

// "Créer" on one line of state.range(1) characters, one prescription, in display state.range(0).
void creerUneLigne(benchmark::State& state)
{
    setObjective(0, 0, {0});
    OpenPage open;
    open.page->maj_objectif();
    open.page->popup_affichage()->setListIndex(static_cast<int>(state.range(0)));
    open.page->ch_entree()->setText(label(state.range(1), Label::CapitalsAndAccents, true));
    AlertResponder responder;
    for (auto _ : state) {
        open.page->bt_creer_Action();
        if (braille::tableau_matrices().isEmpty()) {
            state.SkipWithError("nothing coded");
            break;
        }
        benchmark::DoNotOptimize(braille::tableau_matrices().size());
    }
    state.counters["characters"] = static_cast<double>(state.range(1));
}
BENCHMARK(creerUneLigne)
    ->ArgsProduct({{0, 1, 2}, {10000, 40000, 160000}})
    ->ArgNames({"display", "characters"})
    ->Unit(benchmark::kMillisecond);

// One character typed at the end of an input already holding state.range(0) characters.
void keystroke(benchmark::State& state)
{
    setObjective(0, 0, {0});
    OpenPage open;
    open.page->maj_objectif();
    RaisingTextArea* input = open.page->ch_entree();
    input->setText(label(state.range(0), Label::CapitalsAndAccents));
    input->setFocus();
    input->moveCursor(QTextCursor::End);
    QApplication::processEvents();
    for (auto _ : state) {
        QTest::keyClick(input, Qt::Key_A);
        QApplication::processEvents();
        state.PauseTiming();
        QTest::keyClick(input, Qt::Key_Backspace);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(keystroke)->Arg(2000)->Arg(20000)->ArgName("characters")->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    PixelFont::setApplicationDefault();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SingleInstances::releaseAll();
    return 0;
}
