/*
 * Drives the text transcription page through its fixture. Each test sets an objective in the
 * shared globals, calls handOver so the page reads it, types input and runs the create action. It
 * then checks the result area, the advice label, the alerts caught by an AlertResponder and the
 * engine's matrix table. The display popup has three rows: dot matrices, or one of two braille
 * fonts. Several tests switch rows after coding to see the stored result redrawn. The trace
 * receiver and the page switch hooks are installed around a single action and cleared right after
 * it.
 */
#include "TextPageFixtures.h"

#include "controls/AlertResponder.h"
#include "controls/ShellPorts.h"
#include "controls/st_lien.h"
#include "engine/braille.h"
#include "pages/globales_generiques.h"
#include "pages/objective/ResumeCaracteres.h"
#include "pages/objective/globales_specifiques.h"
#include "pages/text/InputCheck.h"
#include "pages/text/ResultDisplay.h"
#include "pages/text/ResultTextArea.h"
#include "pages/text/csp_creer_un.h"
#include "platform/CrLabel.h"
#include "platform/RaisingPopupMenu.h"
#include "support/bibliotheque_v2.h"
#include "support/parametres_v2.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

TEST_F(OpenedTextPageTest, StateAfterOpening)
{
    EXPECT_EQ(page().objectName(), u8("csp_creer_un"));
    EXPECT_EQ(page().size(), QSize(640, 400));
    // The popup holds three rows in this order and opens on row 0; later tests select rows by
    // these indices.
    RaisingPopupMenu* popup = page().popup_affichage();
    ASSERT_EQ(popup->rowCount(), 3);
    EXPECT_EQ(popup->rowText(0), u8("matrices de points"));
    EXPECT_EQ(popup->rowText(1), u8("police braille de prévisualisation"));
    EXPECT_EQ(popup->rowText(2), u8("police braille d'embossage"));
    EXPECT_EQ(popup->listIndex(), 0);
    // Export and view stay hidden, and no braille font is chosen until a font row is displayed.
    EXPECT_TRUE(page().bt_export()->isHidden());
    EXPECT_TRUE(page().bt_voir()->isHidden());
    EXPECT_TRUE(page().ch_entree()->text().isEmpty());
    EXPECT_TRUE(page().ch_sortie()->text().isEmpty());
    EXPECT_TRUE(page().st_sortie()->text().isEmpty());
    EXPECT_TRUE(page().police_braille.isEmpty());

    // Title and objective have their own sizes, and the advice is italic in its own colour; every
    // control in the list below uses 13 pixels.
    EXPECT_EQ(page().st_titre()->font().pixelSize(), 24);
    EXPECT_EQ(page().st_objectif()->font().pixelSize(), 14);
    const QFont advice = page().st_sortie()->font();
    EXPECT_EQ(advice.pixelSize(), 11);
    EXPECT_TRUE(advice.italic());
    EXPECT_EQ(page().st_sortie()->palette().color(QPalette::WindowText), QColor(0x780000));
    for (const QWidget* control : std::initializer_list<const QWidget*>{
             page().bt_creer(), page().ch_entree(), page().ch_sortie(), popup,
             page().bt_abreviations(), page().st_entree(), page().lien_objectif(),
             page().lien_caracteres(), page().st_resultat()}) {
        // The object name in the failure message tells which control has the wrong size.
        EXPECT_EQ(control->font().pixelSize(), 13) << control->objectName().toStdString();
    }

    // Tab is typed into the input and moves the focus out of the result.
    EXPECT_FALSE(page().ch_entree()->tabChangesFocus());
    EXPECT_TRUE(page().ch_sortie()->tabChangesFocus());
    // The result is read-only yet selectable from the keyboard, so it can be copied without a
    // mouse.
    EXPECT_TRUE(page().ch_sortie()->isReadOnly());
    EXPECT_TRUE(page().ch_sortie()->textInteractionFlags() & Qt::TextSelectableByKeyboard);
}

TEST_F(OpenedTextPageTest, SelfTrainingWalkSkipsTheHiddenFontButtons)
{
    EXPECT_EQ(page().derniere_etape(), 10);
    EXPECT_EQ(page().message_formation(0),
              u8("Cet écran permet de transcrire un texte en braille en répondant à un "
                 "objectif.\rLe texte Braille obtenu devra être affiché par une police disposant "
                 "des caractères Braille Unicode (d'ordre 2800 à 283F)."));
    EXPECT_EQ(page().message_formation(9),
              u8("Ce champ donne quelques conseils pour utiliser le résultat."));
    // From step 0, eight "+" moves land on 1 to 5 and then 8, 9 and 10: steps 6 and 7 are never
    // landed on, so the walk ends at its last step in eight moves.
    QList<int> steps;
    for (int i = 0; i < 8; ++i) {
        page().maj_formation(u8("+"));
        steps.append(page().stade_formation());
    }
    EXPECT_EQ(steps, QList<int>({1, 2, 3, 4, 5, 8, 9, 10}));
}

TEST_F(OpenedTextPageTest, DotMatricesWithTheirAdvice)
{
    // Type 0 with coding prescription 0, which a later test shows summarised as EBU with accents.
    setObjective(0, 0);
    handOver();
    type(u8("ab"));
    AlertResponder responder;
    page().bt_creer_Action();
    EXPECT_TRUE(responder.calls().isEmpty());
    // In matrix display each cell is written as its dot numbers between bullets: a is dot 1 and b
    // is dots 1 and 2, so "ab" gives •1•12•.
    EXPECT_EQ(page().ch_sortie()->text(), u8("•1•12•"));
    // Matrices use a plain 13-pixel font with nothing selected, and the matrix advice is shown.
    EXPECT_EQ(resultFont(page()).family(), u8("Comic Sans MS"));
    EXPECT_EQ(resultFont(page()).pixelSize(), 13);
    EXPECT_EQ(page().ch_sortie()->selLength(), 0);
    EXPECT_EQ(page().st_sortie()->text(), ResultDisplay::conseil_matrices());
    EXPECT_FALSE(page().st_sortie()->isHidden());
}

// "Créer" transcribes with the coding prescription, also when others check the text. The
// EBU writes a capital as its letter, the French state code puts a capital sign before it.
TEST_F(OpenedTextPageTest, CreerCodesWithTheCodingPrescription)
{
    // Codes "Ab" with the engine under one prescription and renders the table as the page does,
    // giving the text each case must match.
    const auto transcribed = [](int prescription) {
        EXPECT_EQ(braille::creer_braille(u8("Ab"), prescription), 0);
        return ResultDisplay::texte_matrices(braille::tableau_matrices());
    };
    // Prescriptions 0 and 9 must differ on "Ab", or the cases could not tell which one the page
    // used.
    ASSERT_NE(transcribed(0), transcribed(9));
    const struct
    {
        int type;
        int unique;
        QList<int> chosen;
    } cases[] = {{0, 9, {0}}, {1, 0, {9}}, {1, 9, {0}}};
    for (const auto& c : cases) {
        setObjective(c.type, c.unique, c.chosen);
        handOver();
        page().ch_entree()->setText(u8("Ab"));
        page().bt_creer_Action();
        EXPECT_EQ(page().ch_sortie()->text(), transcribed(c.unique))
            << "type " << c.type << ", coding " << c.unique;
    }
}

TEST_F(OpenedTextPageTest, BlanksOnlyAreCodedAsBlankCells)
{
    setObjective(0, 0);
    handOver();
    type(u8("  "));
    page().bt_creer_Action();
    // Each blank becomes an empty cell written as 0, so two blanks give •0•0•.
    EXPECT_EQ(page().ch_sortie()->text(), u8("•0•0•"));
}

TEST_F(OpenedTextPageTest, EmptyInputChangesNothing)
{
    setObjective(0, 0);
    handOver();
    // A planted text shows that empty input leaves any prior result untouched and raises no alert.
    page().ch_sortie()->setText(u8("unchanged"));
    AlertResponder responder;
    page().bt_creer_Action();
    EXPECT_TRUE(responder.calls().isEmpty());
    EXPECT_EQ(page().ch_sortie()->text(), u8("unchanged"));
}

TEST_F(OpenedTextPageTest, BrailleFontDisplaysGiveTheirAdviceOncePerRowUntilSilenced)
{
    setObjective(0, 0);
    handOver();
    type(u8("ab"));
    page().bt_creer_Action();
    AlertResponder responder;
    // The responder is armed to tick the box before the switch to row 1, the switch that brings
    // the font advice.
    AlertAnswer tickTheBox;
    tickTheBox.box = true; // "ne plus afficher", for row 1
    responder.answer(tickTheBox);
    page().popup_affichage()->setListIndex(1);

    ASSERT_EQ(responder.shownCalls().size(), 1);
    const AlertCall advice = responder.shownCalls().at(0);
    EXPECT_EQ(advice.texte, ResultDisplay::alerte_police(u8("Ponctil View 24")));
    // The alert's key is the row number as text, so silencing row 1 leaves row 2's advice active.
    EXPECT_EQ(advice.clef, u8("1"));
    EXPECT_TRUE(advice.boxShown);
    EXPECT_EQ(page().police_braille, u8("Ponctil View 24"));
    // In font display the same cells appear as Unicode braille characters in a 24-pixel font,
    // fully selected and focused for copying.
    EXPECT_EQ(page().ch_sortie()->text(), u8("⠁⠃"));
    EXPECT_EQ(resultFont(page()).family(), u8("Ponctil View 24"));
    EXPECT_EQ(resultFont(page()).pixelSize(), 24);
    EXPECT_EQ(page().ch_sortie()->selStart(), 0);
    EXPECT_EQ(page().ch_sortie()->selLength(), 2);
    EXPECT_TRUE(page().ch_sortie()->hasFocus());
    EXPECT_EQ(page().st_sortie()->text(), ResultDisplay::conseil_police(u8("Ponctil View 24")));

    // Coding again on row 1 raises no second alert, because its box was ticked.
    page().bt_creer_Action(); // row 1 silenced
    page().popup_affichage()->setListIndex(2);
    ASSERT_EQ(responder.shownCalls().size(), 2);
    EXPECT_EQ(responder.shownCalls().at(1).clef, u8("2"));
    EXPECT_EQ(page().st_sortie()->text(), ResultDisplay::conseil_police(u8("Ponctil Embo 24")));
}

TEST_F(OpenedTextPageTest, ShowingThePageAgainRedrawsWithoutAdvice)
{
    setObjective(0, 0);
    handOver();
    type(u8("ab"));
    page().popup_affichage()->setListIndex(1);
    {
        AlertResponder responder;
        page().bt_creer_Action();
        ASSERT_EQ(responder.shownCalls().size(), 1);
    }
    // Clearing the area shows that montrer rebuilds the result from the stored transcription, not
    // from the widget text.
    page().ch_sortie()->setText(QString());
    AlertResponder responder;
    page().montrer();
    EXPECT_TRUE(responder.calls().isEmpty());
    EXPECT_EQ(page().ch_sortie()->text(), u8("⠁⠃"));
    EXPECT_EQ(page().st_sortie()->text(), ResultDisplay::conseil_police(u8("Ponctil View 24")));
}

TEST_F(OpenedTextPageTest, ChangingTheDisplayWithoutResultEmptiesAndHidesTheAdvice)
{
    setObjective(0, 0);
    handOver();
    type(u8("ab"));
    page().bt_creer_Action();
    // Typing after coding makes the stored result stale, so a display change empties the area and
    // hides the advice instead of redrawing old cells.
    type(u8("c"));
    AlertResponder responder;
    page().popup_affichage()->setListIndex(2);
    EXPECT_TRUE(responder.calls().isEmpty());
    EXPECT_TRUE(page().ch_sortie()->text().isEmpty());
    EXPECT_TRUE(page().st_sortie()->text().isEmpty());
    EXPECT_TRUE(page().st_sortie()->isHidden());
}

TEST_F(OpenedTextPageTest, FaultSelectsTheCharacterAndLeavesNoResult)
{
    // Type 2 with no coding prescription and boxes 0 and 8 ticked.
    setObjective(2, -1, {0, 8});
    handOver();
    type(u8("a"));
    page().bt_creer_Action();
    // The first coding of "a" succeeds, leaving a result that the refused coding must clear.
    ASSERT_FALSE(page().ch_sortie()->text().isEmpty());
    // Without a hand-over the page keeps its result, so only the check stands between it and
    // the new text: the ligature test transcribes œ alone, and none of that may show.
    page().ch_entree()->textCursor().insertText(u8("œ"));
    page().ch_sortie()->setText(u8("•1•"));
    AlertResponder responder;
    page().bt_creer_Action();
    ASSERT_EQ(responder.shownCalls().size(), 1);
    // The alert counts positions from 1 while the selection index counts from 0: œ is the 2nd
    // character, start 1, length 1.
    EXPECT_TRUE(responder.shownCalls().at(0).texte.endsWith(u8(" le 2e caractère !")));
    EXPECT_TRUE(responder.shownCalls().at(0).clef.isEmpty());
    EXPECT_EQ(page().ch_entree()->selStart(), 1);
    EXPECT_EQ(page().ch_entree()->selLength(), 1);
    // The engine table is empty too, so the later display switch has nothing to redraw.
    EXPECT_TRUE(braille::tableau_matrices().isEmpty());
    EXPECT_TRUE(page().ch_sortie()->text().isEmpty());
    page().popup_affichage()->setListIndex(1);
    EXPECT_TRUE(page().ch_sortie()->text().isEmpty());
}

TEST_F(OpenedTextPageTest, FaultOnACharacterOutsideTheBmpSelectsItWhole)
{
    setObjective(0, 0);
    handOver();
    // The middle character takes two UTF-16 code units, and the selection must cover both rather
    // than half the pair.
    type(u8("a\U0001F600b"));
    AlertResponder responder;
    page().bt_creer_Action();
    ASSERT_EQ(responder.shownCalls().size(), 1);
    EXPECT_EQ(page().ch_entree()->textCursor().selectedText(), u8("\U0001F600"));
}

// A type-1 objective restored without its coding prescription's box: the check asks the
// ticked prescriptions, which accept é, while the coding prescription has no cell for it.
TEST_F(OpenedTextPageTest, CharacterRefusedByTheEngineIsExplainedAndSelected)
{
    namespace gs = globales_specifiques;
    // Objective set by hand: type 1 and coding prescription 2, with boxes 0 and 8 ticked but not
    // box 2, then applied to the globals as on restore.
    gs::initialise();
    gs::Objectif_type = 1;
    gs::Prescription_unique = 2;
    gs::Prescriptions_oui_non[0] = true;
    gs::Prescriptions_oui_non[8] = true;
    ResumeCaracteres::appliqueAuxGlobales();
    handOver();
    type(u8("cafés"));
    // The page's own check passes, so the refusal must come from the engine during coding.
    ASSERT_EQ(InputCheck::verifie(page().ch_entree()->text()).outcome, InputCheck::Outcome::Passed);
    QStringList traces;
    // Traces are collected for the create action only; the receiver is cleared right after so
    // other tests are unaffected.
    bibliotheque_v2::definir_recepteur_trace([&](const QString& t) { traces.append(t); });
    AlertResponder responder;
    page().bt_creer_Action();
    bibliotheque_v2::definir_recepteur_trace({});

    ASSERT_EQ(responder.shownCalls().size(), 1);
    EXPECT_EQ(responder.shownCalls().at(0).texte,
              u8("Le caractère accentué «\u00A0é\u00A0» n'est pas accepté par toutes les "
                 "prescriptions souhaitées. Transformez en caractère non accentué le 4e "
                 "caractère !"));
    // é is the 4th character, so index 3, selected alone.
    EXPECT_EQ(page().ch_entree()->selStart(), 3);
    EXPECT_EQ(page().ch_entree()->selLength(), 1);
    EXPECT_TRUE(page().ch_sortie()->text().isEmpty());
    // Exactly one trace is emitted, naming the method that met the engine's refusal.
    EXPECT_EQ(traces, QStringList{u8("Erreur en code_un_verifie_ou_non_plusieurs")});
}

// While one of the engine's questions is open, a second coding gets nowhere and says nothing.
TEST_F(OpenedTextPageTest, NothingHappensWhileAQuestionOfTheEngineIsOpen)
{
    setObjective(0, 0);
    handOver();
    type(u8("1 000 mg"));
    // The selection from index 2 to 4 must survive everything done inside the question.
    page().ch_entree()->setSelection(2, 3);
    int questions = 0;
    AlertResponder responder;
    // The engine asks this questioner while coding "1 000 mg". Inside it, a second create, a
    // direct coding call and a check must all do nothing.
    braille::definir_questionneur(
        [&](const QString&, const QString& b1, const QString&, const QString&) {
            ++questions;
            page().bt_creer_Action();
            page().code_un_verifie_ou_non_plusieurs();
            setObjective(2, -1, {0, 8});
            // The check reports EngineBusy instead of judging œ, even under the objective that
            // refused œ in an earlier test.
            EXPECT_EQ(InputCheck::verifie(u8("œ")).outcome, InputCheck::Outcome::EngineBusy);
            // The objective is restored before answering, so the outer coding finishes under type
            // 0.
            setObjective(0, 0);
            EXPECT_EQ(page().ch_entree()->selStart(), 2);
            EXPECT_EQ(page().ch_entree()->selLength(), 3);
            return b1;
        });
    page().bt_creer_Action();
    // Only one question is asked: the nested calls started no coding of their own.
    EXPECT_EQ(questions, 1);
    EXPECT_TRUE(responder.calls().isEmpty());
    EXPECT_FALSE(page().ch_sortie()->text().isEmpty());
}

TEST_F(OpenedTextPageTest, PastedLineEndsReachTheEngineAsCarriageReturns)
{
    setObjective(0, 0);
    handOver();
    // The clipboard mixes CRLF, LF and lone CR; pasting turns each of them into a single CR.
    QApplication::clipboard()->setText(u8("a\r\nb\nc\rd"));
    page().ch_entree()->setFocus();
    page().ch_entree()->paste();
    EXPECT_EQ(page().ch_entree()->text(), u8("a\rb\rc\rd"));
    page().bt_creer_Action();
    // The engine receives three CRs, one per line break, and keeps them between the cell groups.
    EXPECT_EQ(braille::tableau_matrices().count(u8("\r")), 3);
    EXPECT_EQ(page().ch_sortie()->text(), u8("•1•\r•12•\r•14•\r•145•"));
    // The text keeps CRs, yet the area lays it out as four lines.
    EXPECT_EQ(page().ch_sortie()->document()->blockCount(), 4); // shown as four lines
}

// What leaves the program ends its lines as Linux programs expect, in every display, while the
// area keeps the engine's carriage returns; nothing the layout added comes out with it.
TEST_F(OpenedTextPageTest, CopiedResultsHaveLinuxLineEnds)
{
    setObjective(0, 0);
    handOver();
    type(u8("a b\rc"));
    const struct
    {
        int row;
        const char* kept;
        const char* copied;
    } cases[] = {
        {0, "•1•0•12•\r•14•", "•1•0•12•\n•14•"},
        {1, "⠁⠀⠃\r⠉", "⠁⠀⠃\n⠉"},
        {2, "⠁⠀⠃\r⠉", "⠁⠀⠃\n⠉"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // A fresh responder per row absorbs the advice alert that the font rows raise.
        AlertResponder responder;
        page().popup_affichage()->setListIndex(c.row);
        page().bt_creer_Action();
        // Two blocks confirm the CR breaks the line in every display.
        EXPECT_EQ(page().ch_sortie()->document()->blockCount(), 2);
        EXPECT_EQ(page().ch_sortie()->text(), u8(c.kept));
        // Clearing first makes sure the checked text comes from this copy, not from the previous
        // row's.
        QApplication::clipboard()->clear();
        page().ch_sortie()->selectAll();
        page().ch_sortie()->copy();
        EXPECT_EQ(QApplication::clipboard()->text(), u8(c.copied));
    }
}

TEST_F(OpenedTextPageTest, SettingsMoveTheDisplayAndTheInput)
{
    parametres_v2::createDictionary();
    ParameterDictionary& dictionary = *parametres_v2::dictionnaire_parametres();
    page().import_export_parametres(u8("init"), u8("export"));
    EXPECT_EQ(dictionary.value(u8("unique_popup_affichage")), u8("0"));
    EXPECT_EQ(dictionary.value(u8("unique_ch_entree")), u8("\u007F"));

    AlertResponder responder;
    dictionary.setValue(u8("unique_popup_affichage"), u8("2"));
    // Line ends of every kind are stored as CR when imported.
    dictionary.setValue(u8("unique_ch_entree"), u8("a\r\nb\nc"));
    page().import_export_parametres(u8("memo"), u8("import"));
    EXPECT_EQ(page().popup_affichage()->listIndex(), 2);
    EXPECT_EQ(page().ch_entree()->text(), u8("a\rb\rc"));

    // Row 3 does not exist in the three-row popup, so the index stays at 2.
    dictionary.setValue(u8("unique_popup_affichage"), u8("3"));
    dictionary.setValue(u8("unique_ch_entree"), u8("\u007F"));
    page().import_export_parametres(u8("memo"), u8("import"));
    EXPECT_EQ(page().popup_affichage()->listIndex(), 2);
    EXPECT_TRUE(page().ch_entree()->text().isEmpty());

    // With an empty dictionary the import finds none of the page's keys.
    dictionary.clear();
    page().ch_entree()->setText(u8("kept"));
    page().import_export_parametres(u8("memo"), u8("import"));
    // A file without the page's values, an objective file, leaves the display as it was.
    EXPECT_EQ(page().popup_affichage()->listIndex(), 2);
    EXPECT_EQ(page().ch_entree()->text(), u8("kept"));
    EXPECT_TRUE(responder.calls().isEmpty());
    // No alert came from the imports, and Changement_interne is back at 0 afterwards.
    EXPECT_EQ(globales_generiques::Changement_interne, 0);
    parametres_v2::releaseDictionary();
}

TEST_F(OpenedTextPageTest, RestoredInputClearsTheResult)
{
    setObjective(0, 0);
    handOver();
    type(u8("ab"));
    page().bt_creer_Action();
    parametres_v2::createDictionary();
    // Restoring an input different from the coded one clears both the result and the advice.
    parametres_v2::dictionnaire_parametres()->setValue(u8("unique_ch_entree"), u8("cd"));
    page().import_export_parametres(u8("memo"), u8("import"));
    parametres_v2::releaseDictionary();
    EXPECT_TRUE(page().ch_sortie()->text().isEmpty());
    EXPECT_TRUE(page().st_sortie()->text().isEmpty());
}

TEST_F(OpenedTextPageTest, ObjectiveHandOverClearsTheResultOnlyWhenItChanged)
{
    // The first hand-over compares with type 0, prescription 0 and no box.
    globales_specifiques::Prescription_unique = 0;
    handOver();
    // The first hand-over shows the fixture's objective text rather than a prescription summary.
    EXPECT_EQ(page().st_objectif()->text(), u8("previsu\rdeux\rtrois"));

    setObjective(0, 0);
    handOver();
    EXPECT_EQ(page().st_objectif()->text(), u8("selon la prescription : \rEBU, avec accents"));
    type(u8("ab"));
    page().bt_creer_Action();
    // A repeated hand-over with an unchanged objective keeps the result.
    handOver();
    EXPECT_EQ(page().ch_sortie()->text(), u8("•1•12•"));

    setObjective(0, 0, {3}); // a hidden box ticked: the same summary, but the result goes
    handOver();
    EXPECT_TRUE(page().ch_sortie()->text().isEmpty());
    EXPECT_EQ(page().st_objectif()->text(), u8("selon la prescription : \rEBU, avec accents"));
}

TEST_F(OpenedTextPageTest, LinksLeadToTheObjectivePage)
{
    QList<QPair<int, int>> shown;
    // The hook records the (contenu, mode) pair each link requests; both links ask for content 0
    // in mode 1.
    ShellPorts::setPageSwitch([&](int contenu, int mode) { shown.append({contenu, mode}); });
    QTest::mouseClick(page().lien_objectif(), Qt::LeftButton);
    QTest::mouseClick(page().lien_caracteres(), Qt::LeftButton);
    ShellPorts::setPageSwitch({});
    EXPECT_EQ(shown, (QList<QPair<int, int>>{{0, 1}, {0, 1}}));
}

} // namespace
