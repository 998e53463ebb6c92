/*
 * Drives csp_objectif as a user would and checks its widgets against the objective globals in
 * globales_specifiques: the type, the coding prescription, the per-box flags, the committed mask
 * and the count. Every test starts from objectif::initialise and a fresh parameter dictionary,
 * with a page already opened by the fixture. teste_valide_saisie(false) commits a valid objective,
 * which the tests detect by bt_annuler becoming disabled; clicking bt_annuler asks before going
 * back to the last committed objective. Settings travel through the dictionary under "objectif_"
 * keys with import_export_parametres. Boxes are indexed 0 to 9 and read as bit masks, box k
 * counting 1 << k, so the Antoine box 8 counts 256.
 */
#include "TestFolders.h"
#include "controls/AlertResponder.h"
#include "controls/ShellPorts.h"
#include "pages/globales_generiques.h"
#include "pages/objective/ObjectiveRules.h"
#include "pages/objective/csp_objectif.h"
#include "pages/objective/globales_specifiques.h"
#include "platform/CrLabel.h"
#include "platform/RaisingCheckBox.h"
#include "platform/RaisingPopupMenu.h"
#include "support/bibliotheque_v2.h"
#include "support/ensemble_fichiers_drop.h"
#include "support/parametres_v2.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace objectif = globales_specifiques;

namespace {

// The alert texts expected when validation fails: kInvalideUn for a prescription checked against
// no other box, kInvalideDeux for several prescriptions with fewer than two boxes ticked.
const QString kInvalideUn = QStringLiteral(
    "L'objectif saisi n'est pas valide !\r\rEn plus de la prescription qui servira à coder le "
    "texte, il faut définir les prescriptions pour lesquelles ce texte sera vérifié !");
const QString kInvalideDeux =
    QStringLiteral("L'objectif saisi n'est pas valide !\r\rVous devez définir au moins deux "
                   "prescriptions pour lesquelles le texte sera vérifié et codé !");
// The question asked before going back to the last committed objective; the tests answer it with
// "OK" or "Annuler" through AlertResponder.
const QString kRevenir = QStringLiteral("Revenir au dernier objectif validé ?");

// Rows of the popups.
constexpr int k_une = 0;
// k_une with k_avec_controles gives Objectif_type 1, k_une with k_independamment gives 0, and
// k_plusieurs gives 2, as the tests below check.
constexpr int k_plusieurs = 1;
constexpr int k_independamment = 0;
constexpr int k_avec_controles = 1;

// The fixture builds a new page for every test; tests that need a different starting objective
// rebuild page after calling objectif::initialise.
class ObjectivePage : public testing::Test
{
protected:
    // The globals and the dictionary are reset before the page exists, so the page opens on the
    // default objective.
    void SetUp() override
    {
        objectif::initialise();
        parametres_v2::createDictionary();
        // The page-switch hook records the requested content only after a validation that passes.
        // Because that validation can itself commit, a test that must not commit replaces the
        // hook.
        ShellPorts::setPageSwitch([this](int contenu, int mode) {
            // As the main window does: the objective page is left only when it is valid.
            if (page->teste_valide_saisie(false))
                pagesMontrees << contenu;
            // Modes are recorded whether or not the validation passes.
            modes << mode;
        });
        // ouvrir is called here, so the tests start after the opening sequence.
        page = std::make_unique<csp_objectif>();
        page->ouvrir();
    }
    // The page is destroyed before its hook and the dictionary go away, so nothing it does while
    // dying reaches a cleared hook or a released dictionary.
    void TearDown() override
    {
        page.reset();
        ShellPorts::setPageSwitch({});
        parametres_v2::clearLevels();
        parametres_v2::releaseDictionary();
        bibliotheque_v2::setFileDialogRunnerForTests({});
        // Resetting the globals again leaves the next test, or any other suite, with the default
        // objective.
        objectif::initialise();
    }

    // The user's choices.
    static void choisir(RaisingPopupMenu* menu, int rang) { menu->setCurrentIndex(rang); }
    // Looks up the row whose tag equals the prescription index, because rows are not in index
    // order (row 8 carries prescription 0). If no row matches, nothing is chosen.
    void choisirPrescription(int index)
    {
        RaisingPopupMenu* menu = page->popup_prescription_unique();
        for (int r = 0; r < menu->rowCount(); ++r) {
            // Every row is checked, so with duplicate tags the last matching row would win.
            if (menu->rowTag(r).toInt() == index)
                choisir(menu, r);
        }
    }
    // Clicking, rather than setting the state, fires the same signals a user would. A click does
    // nothing on a disabled box, and HiddenBoxesAreCommittedWithTheRest relies on that.
    void cocher(int index, bool coche)
    {
        // Clicking only when the state differs makes cocher idempotent, since a click always
        // toggles.
        if (page->case_prescription(index)->isChecked() != coche)
            page->case_prescription(index)->click();
    }
    // Chooses one prescription checked against others, which gives Objectif_type 1.
    void typeUn()
    {
        choisir(page->popup_prescription_unique_multiple(), k_une);
        choisir(page->popup_sans_avec_controles(), k_avec_controles);
    }
    void typeDeux() { choisir(page->popup_prescription_unique_multiple(), k_plusieurs); }

    // Restores the objective from these values of the objective's keys, alone.
    using Cles = QList<QPair<const char*, const char*>>;
    // Clearing the dictionary first means absent keys are really absent, so the page's handling of
    // missing keys is what gets tested.
    void importer(const QString& nature, const Cles& cles)
    {
        ParameterDictionary& table = *parametres_v2::dictionnaire_parametres();
        // Any earlier content, such as the export's thirteen keys, would otherwise be imported as
        // well.
        table.clear();
        for (const auto& [nom, valeur] : cles)
            table.setValue(QStringLiteral("objectif_") + nom, valeur);
        page->import_export_parametres(nature, QStringLiteral("import"));
    }

    // The boxes ticked on screen as a mask: boxes 2, 3 and 8 give 4 + 8 + 256 = 268.
    int masqueAffiche() const
    {
        int masque = 0;
        for (int k = 0; k < 10; ++k) {
            if (page->case_prescription(k)->isChecked())
                masque += 1 << k;
        }
        return masque;
    }
    // The same mask built from the global flags, so tests can check that the screen and the
    // globals agree.
    int masqueGlobal() const
    {
        return ObjectiveRules::masqueDesCases(objectif::Prescriptions_oui_non);
    }
    // The boxes that are disabled, as a mask.
    int masqueForce() const
    {
        // The disabled boxes as a mask; in these tests that is the forced coding prescription's
        // box, for example 256 for box 8 by default, and 0 when several prescriptions are chosen.
        int masque = 0;
        for (int k = 0; k < 10; ++k) {
            if (!page->case_prescription(k)->isEnabled())
                masque += 1 << k;
        }
        return masque;
    }

    // Owned here; tests that reparent it to a window put it back to no parent so that only this
    // pointer deletes it.
    std::unique_ptr<csp_objectif> page;
    // Content indices requested through the page switch after a passing validation.
    QList<int> pagesMontrees;
    QList<int> modes;
};

} // namespace

// The default objective is type 0 with prescription 8 shown in row 0 of its popup, and box 8
// ticked and disabled, both on screen and in the globals.
TEST_F(ObjectivePage, OpensOnOnePrescriptionCodedWithAntoineDigits)
{
    EXPECT_EQ(objectif::Objectif_type, 0);
    EXPECT_EQ(objectif::Prescription_unique, 8);
    EXPECT_EQ(page->popup_prescription_unique()->listIndex(), 0);
    EXPECT_TRUE(page->cb_france_antoine()->isChecked());
    // 256 = 1 << 8: only the Antoine box is disabled.
    EXPECT_EQ(masqueForce(), 256);
    EXPECT_EQ(masqueGlobal(), 256);
    EXPECT_TRUE(page->bt_annuler()->isEnabled());
    EXPECT_TRUE(page->gb_prescriptions()->isHidden());
    EXPECT_FALSE(page->popup_prescription_unique()->isHidden());
    EXPECT_FALSE(page->popup_sans_avec_controles()->isHidden());
    // The summary has replaced the layout's placeholders.
    EXPECT_TRUE(page->st_signes()->text().startsWith("signes , : ; ."));
    EXPECT_FALSE(page->st_asterisque()->isHidden());
    EXPECT_EQ(page->st_asterisque()->font().pixelSize(), 11);
    // Row 8 of the coding-prescription popup is EBU with accents, index 0.
    EXPECT_EQ(page->popup_prescription_unique()->rowTag(8).toInt(), 0);
    // The popup's rows are ordered differently from the prescription indices, which is why
    // choisirPrescription searches by tag.
    EXPECT_EQ(page->popup_prescription_unique()->rowText(8), "EBU, avec accents");
}

// Counts the named child widgets, leaving out the "qt_" ones that Qt adds itself, and checks the
// fixed geometry, the number of walk steps, two walk messages and the tab order.
TEST_F(ObjectivePage, ControlsAndSelfTrainingWalk)
{
    int nommes = 0;
    for (const QWidget* controle : page->findChildren<QWidget*>()) {
        const QString nom = controle->objectName();
        // Named children without the "qt_" prefix.
        nommes += !nom.isEmpty() && !nom.startsWith("qt_");
    }
    // Exactly 36 named controls are expected.
    EXPECT_EQ(nommes, 36);
    EXPECT_EQ(page->size(), QSize(640, 400));
    EXPECT_EQ(page->cb_france_antoine()->geometry().topLeft(), QPoint(10, 8));
    EXPECT_EQ(page->cb_chiffres()->mapTo(page.get(), QPoint()), QPoint(378, 144));
    EXPECT_TRUE(page->gb_prescriptions()->title().isEmpty());
    EXPECT_FALSE(page->cb_signes()->isEnabled());
    EXPECT_FALSE(page->bt_annuler()->font().bold());
    // Step 0 is the introduction, so 11 explained controls.
    EXPECT_EQ(page->derniere_etape(), 11);
    EXPECT_EQ(page->message_formation(1),
              QStringLiteral("Cliquez sur ce lien pour accepter l'objectif affiché puis aller à "
                             "l'onglet de création de textes braille."));
    EXPECT_EQ(page->message_formation(0),
              QStringLiteral("Cet écran permet de voir ou de modifier l'objectif avant de créer un "
                             "texte braille répondant à l'une ou à plusieurs des prescriptions "
                             "s'appliquant à l'industrie pharmaceutique.\r\rFermez l'onglet après "
                             "réglage si vous devez toujours respecter le même objectif !"));
    // The focus runs from the Louis Braille box to English, Spanish and French before German.
    EXPECT_EQ(page->cb_france_louis()->nextInFocusChain(), page->cb_france_antoine());
    // The focus chain ends on the French ECMA box before the German one.
    EXPECT_EQ(page->cb_france_antoine()->nextInFocusChain(), page->cb_ecma_anglais());
    EXPECT_EQ(page->cb_ecma_francais()->nextInFocusChain(), page->cb_ecma_allemand());
}

// Each case rebuilds the page from the default objective, sets a type and some boxes, validates
// once, and expects either no alert and a commit, or exactly one alert with no commit.
TEST_F(ObjectivePage, ValidationByTypeAndTickedBoxes)
{
    struct Case
    {
        const char* what;
        int type;
        // Bit k ticks box k; 4 + 8 ticks boxes 2 and 3.
        int masque; // boxes the user ticks besides the forced one
        QString message;
    };
    const Case cases[] = {
        {"one prescription, hidden boxes ticked", 0, 12, ""},
        {"checked against nothing", 1, 0, kInvalideUn},
        {"checked against one more", 1, 4, ""},
        {"several, none", 2, 0, kInvalideDeux},
        {"several, one", 2, 0, kInvalideDeux},
        {"several, two", 2, 4 + 8, ""},
    };
    // Rebuilding per case keeps a commit made by one case from becoming the revert target of the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Resets the globals before the new page reads them.
        objectif::initialise();
        page = std::make_unique<csp_objectif>();
        page->ouvrir();
        // Type 0 hides the boxes, so they are ticked while type 1 shows them, keeping the forced
        // box 8 ticked, and then the type is switched to 0.
        if (c.type == 0) {
            typeUn();
            for (int k = 0; k < 10; ++k)
                cocher(k, (c.masque >> k & 1) || k == 8);
            choisir(page->popup_sans_avec_controles(), k_independamment);
        } else if (c.type == 1) {
            typeUn();
        } else {
            // Several prescriptions release box 8 while it stays ticked; "several, none" unticks
            // it, and "several, one" keeps it as its only box.
            typeDeux();
            // The Antoine box was released ticked; untick it so the case counts alone.
            cocher(8, std::string(c.what) == "several, one");
        }
        // Only boxes 0 to 7 come from the mask. In the "checked against one more" case this ticks
        // box 2 beside the forced box 8, which makes that objective valid.
        for (int k = 0; k < 8; ++k) {
            if (c.masque >> k & 1)
                cocher(k, true);
        }
        // Declared just before the validation, so only the alerts of this validation are recorded.
        AlertResponder alertes;
        // Validating with false shows the failure alert, and commits when the objective is valid.
        const bool valide = page->teste_valide_saisie(false);
        EXPECT_EQ(valide, c.message.isEmpty());
        // A commit disables bt_annuler, because there is nothing left to go back to.
        if (c.message.isEmpty()) {
            EXPECT_TRUE(alertes.calls().isEmpty());
            EXPECT_FALSE(page->bt_annuler()->isEnabled()) << "committed";
        } else {
            ASSERT_EQ(alertes.shownCalls().size(), 1);
            EXPECT_EQ(alertes.calls()[0].texte, c.message);
            EXPECT_FALSE(alertes.calls()[0].boxShown);
            EXPECT_TRUE(page->bt_annuler()->isEnabled()) << "nothing committed";
        }
    }
}

// Boxes 2 and 3 committed under type 0, while the boxes are hidden, come back with the revert: the
// screen and the committed mask both show 256 + 8 + 4.
TEST_F(ObjectivePage, HiddenBoxesAreCommittedWithTheRest)
{
    typeUn();
    cocher(2, true);
    cocher(3, true);
    choisir(page->popup_sans_avec_controles(), k_independamment);
    ASSERT_TRUE(page->teste_valide_saisie(false));
    cocher(8, false); // no effect: the coding prescription's box is disabled
    // Back to type 1, so box 2 is visible and can be unticked before the revert.
    typeUn();
    cocher(2, false);
    AlertResponder alertes;
    alertes.answer("OK");
    page->bt_annuler()->click();
    // Box 2 is ticked again and box 8 was never unticked, so the revert restores the committed
    // 268.
    EXPECT_EQ(masqueAffiche(), 256 + 8 + 4);
    EXPECT_EQ(objectif::Recap_prescriptions_oui, 256 + 8 + 4);
}

// Choosing prescription 0 moves the forced box from 8 to 0: box 8 is freed and unticked, and box 0
// is ticked and disabled, so the mask becomes 1 and the count 1.
TEST_F(ObjectivePage, ChangingTheCodingPrescriptionMovesTheForcedBox)
{
    // Prescription 0 is found by its tag, not by its row.
    choisirPrescription(0);
    EXPECT_EQ(objectif::Prescription_unique, 0);
    EXPECT_TRUE(page->cb_france_antoine()->isEnabled());
    EXPECT_FALSE(page->cb_france_antoine()->isChecked());
    EXPECT_FALSE(objectif::Prescriptions_oui_non[8]);
    EXPECT_TRUE(page->cb_ebu_avec()->isChecked());
    EXPECT_FALSE(page->cb_ebu_avec()->isEnabled());
    // 1 = 1 << 0: only box 0 is set in the globals.
    EXPECT_EQ(masqueGlobal(), 1);
    EXPECT_EQ(objectif::Nb_prescriptions_oui, 1);
}

// Switching between the three types moves or hides the prescription group and frees or forces box
// 8, while the box values are kept.
TEST_F(ObjectivePage, TypeMovesAndHidesThePrescriptionGroup)
{
    typeDeux();
    EXPECT_EQ(objectif::Objectif_type, 2);
    EXPECT_TRUE(page->popup_prescription_unique()->isHidden());
    EXPECT_TRUE(page->popup_sans_avec_controles()->isHidden());
    EXPECT_FALSE(page->gb_prescriptions()->isHidden());
    // With several prescriptions the group sits at y 92, and at y 120 under type 1; the box is
    // then at (36, 100) in page coordinates.
    EXPECT_EQ(page->gb_prescriptions()->y(), 92);
    EXPECT_EQ(page->cb_france_antoine()->mapTo(page.get(), QPoint()), QPoint(36, 100));
    // The forced box is released and stays ticked.
    EXPECT_EQ(masqueForce(), 0);
    // Freed but still ticked, so switching type does not drop the coding prescription from the
    // mask.
    EXPECT_TRUE(page->cb_france_antoine()->isChecked());

    cocher(2, true);
    typeUn();
    EXPECT_EQ(objectif::Objectif_type, 1);
    EXPECT_EQ(page->gb_prescriptions()->y(), 120);
    EXPECT_FALSE(page->popup_prescription_unique()->isHidden());
    // Back to one prescription, box 8 is forced again.
    EXPECT_EQ(masqueForce(), 256);

    // Independent prescription: type 0 hides the group and its boxes.
    choisir(page->popup_sans_avec_controles(), k_independamment);
    EXPECT_EQ(objectif::Objectif_type, 0);
    EXPECT_TRUE(page->gb_prescriptions()->isHidden());
    EXPECT_TRUE(page->cb_ecma_allemand()->isHidden());
    // Box 2, ticked under type 2, survives being hidden.
    EXPECT_EQ(masqueGlobal(), 256 + 4) << "hiding keeps the boxes' values";
}

// Commits boxes 9, 2 and 0 with box 8 unticked (512 + 4 + 1 = 517), changes every box, then
// reverts; the screen, the flags and the committed mask must all be 517 again.
TEST_F(ObjectivePage, RevertTicksExactlyTheCommittedMask)
{
    typeDeux();
    // Under type 2, box 8 is freed, so it can be unticked and left out of 517.
    cocher(8, false);
    for (int k : {9, 2, 0})
        cocher(k, true);
    ASSERT_TRUE(page->teste_valide_saisie(false));
    // Validation committed the mask that was on screen.
    ASSERT_EQ(objectif::Recap_prescriptions_oui, 517);

    for (int k : {1, 3, 4, 5, 6, 7, 8})
        cocher(k, true);
    cocher(9, false);
    AlertResponder alertes;
    alertes.answer("OK");
    // The revert asks with OK and Cancel buttons; "OK" was set as the answer.
    page->bt_annuler()->click();
    ASSERT_EQ(alertes.calls().size(), 1);
    EXPECT_EQ(alertes.calls()[0].texte, kRevenir);
    EXPECT_EQ(alertes.calls()[0].operation, AlertOperation::OkCancel);
    // The revert restores the committed mask exactly, neither merging it with nor keeping any of
    // the later changes.
    EXPECT_EQ(masqueAffiche(), 517);
    EXPECT_EQ(masqueGlobal(), 517);
    EXPECT_EQ(objectif::Recap_prescriptions_oui, 517);
    EXPECT_EQ(objectif::Objectif_type, 2);
    EXPECT_TRUE(page->bt_annuler()->isEnabled());
}

// With nothing committed, the revert goes back to the default objective: type 0, prescription 8,
// box 8 ticked and forced, one prescription.
TEST_F(ObjectivePage, RevertBeforeAnyCommitGivesTheDefaultObjective)
{
    typeDeux();
    cocher(3, true);
    AlertResponder alertes;
    alertes.answer("OK");
    // The revert question is answered "OK", so the page goes back.
    page->bt_annuler()->click();
    EXPECT_EQ(objectif::Objectif_type, 0);
    EXPECT_EQ(objectif::Prescription_unique, 8);
    EXPECT_EQ(masqueAffiche(), 256);
    EXPECT_EQ(masqueForce(), 256);
    EXPECT_EQ(objectif::Nb_prescriptions_oui, 1);
}

// The committed type 1 objective is reverted to while type 2 is showing, so box 8 becomes forced
// again and box 5 stays ticked (256 + 32).
TEST_F(ObjectivePage, RevertFromSeveralForcesTheCodingBoxAgain)
{
    typeUn();
    cocher(5, true);
    ASSERT_TRUE(page->teste_valide_saisie(false));
    typeDeux();
    ASSERT_EQ(masqueForce(), 0);
    AlertResponder alertes;
    alertes.answer("OK");
    // The page was on type 2 with nothing forced; the revert must force box 8 again.
    page->bt_annuler()->click();
    EXPECT_EQ(objectif::Objectif_type, 1);
    EXPECT_EQ(masqueForce(), 256);
    EXPECT_EQ(masqueAffiche(), 256 + 32);
}

// Answering "Annuler" to the revert question leaves the type, the boxes and the button as they
// were.
TEST_F(ObjectivePage, DecliningTheRevertChangesNothing)
{
    typeDeux();
    cocher(3, true);
    AlertResponder alertes;
    // "Annuler" declines the revert question.
    alertes.answer("Annuler");
    page->bt_annuler()->click();
    EXPECT_EQ(objectif::Objectif_type, 2);
    EXPECT_EQ(masqueAffiche(), 256 + 8);
    EXPECT_TRUE(page->bt_annuler()->isEnabled());
}

// teste_valide_saisie(true) goes back to the last committed objective without any alert when the
// screen is invalid, and leaves a valid screen uncommitted.
TEST_F(ObjectivePage, ClosingWithAnInvalidObjectiveRevertsSilently)
{
    typeUn();
    cocher(6, true);
    ASSERT_TRUE(page->teste_valide_saisie(false));
    typeDeux();
    cocher(8, false);
    cocher(6, false);
    AlertResponder alertes;
    // The screen is type 2 with no box ticked, so it is invalid: false, no alert, and the
    // committed type 1 with boxes 6 and 8 (64 + 256) comes back.
    EXPECT_FALSE(page->teste_valide_saisie(true));
    EXPECT_TRUE(alertes.calls().isEmpty());
    EXPECT_EQ(masqueAffiche(), 256 + 64);
    EXPECT_EQ(objectif::Objectif_type, 1);
    // A valid objective on screen stays as it is, uncommitted.
    cocher(7, true);
    // Box 7 beside box 6 makes the screen valid; the call returns true but commits nothing, so
    // bt_annuler stays enabled.
    EXPECT_TRUE(page->teste_valide_saisie(true));
    EXPECT_TRUE(page->bt_annuler()->isEnabled());
}

// Each case starts from several prescriptions with coding prescription 0 and box 0 unticked,
// imports only its keys as "memo", and checks the type, the coding prescription, the screen and
// global masks, the committed mask and the forced box.
TEST_F(ObjectivePage, SettingsTransfers)
{
    struct Case
    {
        const char* what;
        Cles cles;
        int type;
        int unique;
        int masque;
        int force;
    };
    const Case cases[] = {
        {"several: boxes 2, 3 and 9",
         {{"cb_ecma_allemand", "True"},
          {"cb_ecma_anglais", "True"},
          {"cb_france_louis", "True"},
          {"popup_sans_avec_controles", "1"},
          {"popup_prescription_unique_multiple", "1"},
          {"popup_prescription_unique", "3"}},
         2,
         3,
         4 + 8 + 512,
         0},
        {"checked against, coding box unticked in the file",
         {{"cb_ecma_italien", "True"},
          {"cb_france_louis", "False"},
          {"popup_sans_avec_controles", "1"},
          {"popup_prescription_unique_multiple", "0"},
          {"popup_prescription_unique", "1"}},
         1,
         9,
         64 + 512,
         512},
        {"no popup keys: first rows", {{"cb_ebu_sans", "True"}}, 0, 8, 2 + 256, 256},
        {"coding row outside the popup: nothing forced",
         {{"popup_sans_avec_controles", "0"},
          {"popup_prescription_unique_multiple", "0"},
          {"popup_prescription_unique", "12"}},
         0,
         0,
         0,
         0},
        // The coding row names prescription 0, whose box no objective of several
        // prescriptions forces: only the file's boxes end ticked.
        {"damaged type: several kept while the other popup says alone",
         {{"cb_ecma_allemand", "True"},
          {"cb_ecma_anglais", "True"},
          {"popup_sans_avec_controles", "0"},
          {"popup_prescription_unique_multiple", "7"},
          {"popup_prescription_unique", "8"}},
         2,
         0,
         4 + 8,
         0},
    };
    // A fresh page per case keeps one import from shaping the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        objectif::initialise();
        page = std::make_unique<csp_objectif>();
        page->ouvrir();
        // Start from "several prescriptions" with EBU with accents as coding prescription.
        choisirPrescription(0);
        // Under type 2, box 0 is freed, so it can be unticked below.
        typeDeux();
        // With no box ticked, any box ticked after the import comes from the file.
        cocher(0, false);
        // "memo" imports only the given keys into a page that already shows another objective.
        importer("memo", c.cles);

        EXPECT_EQ(objectif::Objectif_type, c.type);
        EXPECT_EQ(objectif::Prescription_unique, c.unique);
        EXPECT_EQ(masqueAffiche(), c.masque);
        EXPECT_EQ(masqueGlobal(), c.masque);
        EXPECT_EQ(objectif::Recap_prescriptions_oui, c.masque);
        // In case two, the file unticks cb_france_louis, but row 1 makes prescription 9 the coding
        // prescription, so box 9 ends ticked and disabled (512).
        EXPECT_EQ(masqueForce(), c.force);
        EXPECT_EQ(page->popup_prescription_unique()->isHidden(), c.type == 2);
        EXPECT_EQ(page->gb_prescriptions()->isHidden(), c.type == 0);
    }
}

// Exports the objective into an empty dictionary: ten boxes from cb_ebu_avec (key 0) to
// cb_france_louis (key 9), then three popup keys, the last being popup_prescription_unique.
TEST_F(ObjectivePage, ExportWritesTheThirteenKeys)
{
    typeDeux();
    cocher(2, true);
    ParameterDictionary& table = *parametres_v2::dictionnaire_parametres();
    table.clear();
    page->import_export_parametres("init", "export");
    // Ten box keys plus three popup keys.
    EXPECT_EQ(table.count(), 13);
    EXPECT_EQ(table.keyAt(0), "objectif_cb_ebu_avec");
    EXPECT_EQ(table.keyAt(9), "objectif_cb_france_louis");
    EXPECT_EQ(table.keyAt(12), "objectif_popup_prescription_unique");
    EXPECT_EQ(table.value("objectif_popup_prescription_unique_multiple"), "1");
    // Row 0 of the coding prescription popup, the default.
    EXPECT_EQ(table.value("objectif_popup_prescription_unique"), "0");
    EXPECT_TRUE(page->bt_annuler()->isEnabled()) << "an export commits nothing";
}

// An "init" import commits its objective, and a later "memo" import does not. Going back therefore
// returns to the launch objective: type 1 with box 6 and box 8 (64 + 256).
TEST_F(ObjectivePage, OnlyTheLaunchImportIsCommitted)
{
    // Row 0 of the coding popup names prescription 8, so box 8 is forced beside box 6.
    importer("init", {{"cb_ecma_italien", "True"},
                      {"popup_sans_avec_controles", "1"},
                      {"popup_prescription_unique_multiple", "0"},
                      {"popup_prescription_unique", "0"}});
    // The launch import committed, so there is nothing to go back to.
    EXPECT_FALSE(page->bt_annuler()->isEnabled());

    // A state file brings another objective; "Annuler" returns to the launch one.
    importer("memo", {{"popup_sans_avec_controles", "0"},
                      {"popup_prescription_unique_multiple", "1"},
                      {"cb_ebu_avec", "True"}});
    EXPECT_EQ(objectif::Objectif_type, 2);
    EXPECT_FALSE(page->bt_annuler()->isEnabled()) << "an import keeps the button's state";
    AlertResponder alertes;
    alertes.answer("OK");
    // bt_annuler stayed disabled after the "memo" import; only this change enables it, so the
    // click below reaches the revert question.
    cocher(3, true); // a user change enables the button
    page->bt_annuler()->click();
    EXPECT_EQ(objectif::Objectif_type, 1);
    // The "memo" objective is dropped and the launch objective comes back.
    EXPECT_EQ(masqueAffiche(), 64 + 256);
}

// After a state or objective file, an objective that cannot be used brings its page forward
// with the message its validation gives; nothing is committed or reverted. After the
// preferences, and for a valid objective, nothing happens.
TEST_F(ObjectivePage, AnInvalidObjectiveFromAFileBringsItsPageForward)
{
    // Filled by the replaced page-switch hook with every requested content index.
    QList<int> demandees;
    // This hook records requests without running the fixture's validation, which could commit, so
    // the checks on the type, the count and the button are not disturbed.
    ShellPorts::setPageSwitch([&](int contenu, int) { demandees << contenu; });
    const struct
    {
        const char* quoi;
        const char* source;
        Cles cles;
        // Points to the expected alert text; nullptr means no alert and no page request.
        const QString* message; // none: nothing happens
    } cases[] = {
        {"several, no box",
         "memo",
         {{"popup_prescription_unique_multiple", "1"}, {"cb_france_antoine", "False"}},
         &kInvalideDeux},
        {"checked against nothing",
         "memo",
         {{"popup_sans_avec_controles", "1"}, {"popup_prescription_unique", "0"}},
         &kInvalideUn},
        {"several, two boxes",
         "memo",
         {{"popup_prescription_unique_multiple", "1"},
          {"cb_ebu_avec", "True"},
          {"cb_ebu_sans", "True"}},
         nullptr},
        {"several, no box, from the preferences",
         "pref",
         {{"popup_prescription_unique_multiple", "1"},
          {"cb_ebu_avec", "False"},
          {"cb_ebu_sans", "False"}},
         nullptr},
    };
    // Cases run on the same page, one after another; each takes a snapshot after its own import
    // and compares with it after maj_depuis.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quoi);
        // Always imported as "memo"; c.source is passed only to maj_depuis.
        importer("memo", c.cles);
        // Snapshot taken before maj_depuis, to show that it neither commits nor reverts.
        const int type = objectif::Objectif_type;
        const int nombre = objectif::Nb_prescriptions_oui;
        const bool annuler = page->bt_annuler()->isEnabled();
        demandees.clear();
        AlertResponder alertes;
        // For an invalid objective from a "memo" source, the page asks for content 0 and shows its
        // validation message once; a "pref" source never reacts.
        page->maj_depuis(c.source);
        if (c.message) {
            EXPECT_EQ(demandees, QList<int>{0});
            ASSERT_EQ(alertes.calls().size(), 1);
            EXPECT_EQ(alertes.calls().at(0).texte, *c.message);
        } else {
            EXPECT_TRUE(demandees.isEmpty());
            EXPECT_TRUE(alertes.calls().isEmpty());
        }
        EXPECT_EQ(objectif::Objectif_type, type);
        EXPECT_EQ(objectif::Nb_prescriptions_oui, nombre);
        EXPECT_EQ(page->bt_annuler()->isEnabled(), annuler);
    }
}

// A damaged objective file (boxes 5 and 6, coding row 8, a one-or-several row out of range)
// restored onto a page that shows several prescriptions adds no prescription.
TEST_F(ObjectivePage, DamagedObjectiveFileAddsNoPrescription)
{
    // Writes an objective file whose only boxes are 5 and 6 (32 + 64) and whose one-or-several row
    // 7 does not exist, then restores it through bt_restaurer with the file dialog answered by
    // that path.
    TestFolders dossiers;
    ensemble_fichiers_drop::Initialize();
    const QString fichier = dossiers.root() + "/abime.objectif_punctavo";
    ParameterDictionary& table = *parametres_v2::dictionnaire_parametres();
    table.clear();
    table.setValue("objectif_cb_ecma_francais", "True");
    table.setValue("objectif_cb_ecma_italien", "True");
    // A row outside the popup.
    table.setValue("objectif_popup_prescription_unique_multiple", "7");
    table.setValue("objectif_popup_prescription_unique", "8");
    ASSERT_TRUE(parametres_v2::exporte_xml(fichier));
    table.clear();
    // The file dialog returns the written file without showing anything.
    bibliotheque_v2::setFileDialogRunnerForTests(
        [&](const bibliotheque_v2::FileDialogRequest&) { return fichier; });
    // Connects the settings level to this page, so restoring the file reaches
    // import_export_parametres.
    parametres_v2::registerLevel(nullptr, [this](const QString& nature, const QString& sens) {
        page->import_export_parametres(nature, sens);
    });

    // Type 2 with box 8 unticked, so any box ticked after the restore comes from the file.
    typeDeux();
    cocher(8, false);
    AlertResponder alertes;
    page->bt_restaurer()->click();
    EXPECT_EQ(objectif::Objectif_type, 2);
    // Only the file's boxes end ticked, with nothing forced and no prescription added.
    EXPECT_EQ(masqueAffiche(), 32 + 64);
    EXPECT_EQ(objectif::Nb_prescriptions_oui, 2);
    EXPECT_EQ(masqueForce(), 0);
}

// An invalid objective imported at launch is not committed, so teste_valide_saisie(true) falls
// back to the default objective.
TEST_F(ObjectivePage, InvalidLaunchObjectiveIsNotCommitted)
{
    importer("init", {{"popup_sans_avec_controles", "0"},
                      {"popup_prescription_unique_multiple", "1"},
                      {"cb_france_antoine", "False"},
                      {"cb_ebu_avec", "True"}});
    EXPECT_EQ(objectif::Objectif_type, 2);
    EXPECT_EQ(objectif::Nb_prescriptions_oui, 1);
    AlertResponder alertes;
    // With nothing committed, the silent revert gives type 0 with box 8 forced.
    EXPECT_FALSE(page->teste_valide_saisie(true));
    EXPECT_EQ(objectif::Objectif_type, 0) << "back to the default objective";
    EXPECT_EQ(masqueAffiche(), 256);
}

// Saving first validates: an invalid objective gives its alert and opens no dialog. A valid one
// opens the save dialog, writes the file and commits it; restoring the file then brings back its
// type and boxes.
TEST_F(ObjectivePage, SavingAndRestoringAnObjectiveFile)
{
    TestFolders dossiers;
    ensemble_fichiers_drop::Initialize();
    QList<bibliotheque_v2::FileDialogRequest> dialogues;
    const QString fichier = dossiers.root() + "/mon.objectif_punctavo";
    bibliotheque_v2::setFileDialogRunnerForTests(
        [&](const bibliotheque_v2::FileDialogRequest& demande) {
            dialogues << demande;
            return fichier;
        });
    // Registers this page as the only settings level, so the file holds just its thirteen keys.
    parametres_v2::registerLevel(nullptr, [this](const QString& nature, const QString& sens) {
        page->import_export_parametres(nature, sens);
    });

    // Invalid: the message, and neither dialog nor file.
    typeDeux();
    cocher(8, false);
    // Marks the dictionary, so the test can see below that an invalid save writes nothing into it.
    parametres_v2::dictionnaire_parametres()->setValue("autre_cle", "1");
    {
        AlertResponder alertes;
        page->bt_enregistrer()->click();
        ASSERT_EQ(alertes.calls().size(), 1);
        EXPECT_EQ(alertes.calls()[0].texte, kInvalideDeux);
    }
    EXPECT_TRUE(dialogues.isEmpty());
    // Only the marker key remains, so no export took place.
    EXPECT_EQ(parametres_v2::dictionnaire_parametres()->count(), 1);

    cocher(4, true);
    cocher(6, true);
    {
        AlertResponder alertes;
        page->bt_enregistrer()->click();
        ASSERT_EQ(dialogues.size(), 1);
        EXPECT_EQ(dialogues[0].kind, bibliotheque_v2::FileDialogRequest::Kind::SaveFile);
        // The suggested name is a fixed prefix with nothing after it.
        EXPECT_EQ(dialogues[0].suggestedName, "Objectif de ");
        ASSERT_EQ(alertes.calls().size(), 1);
        EXPECT_TRUE(alertes.calls()[0].texte.contains("correctement enregistr"));
    }
    // A successful save leaves nothing to go back to.
    EXPECT_FALSE(page->bt_annuler()->isEnabled()) << "saving commits";

    // Switching to one independent prescription leaves a different objective on screen before the
    // restore.
    choisir(page->popup_prescription_unique_multiple(), k_une);
    ASSERT_EQ(objectif::Objectif_type, 0);
    {
        AlertResponder alertes;
        page->bt_restaurer()->click();
        ASSERT_EQ(dialogues.size(), 2);
        EXPECT_EQ(dialogues[1].kind, bibliotheque_v2::FileDialogRequest::Kind::OpenFile);
        ASSERT_EQ(alertes.calls().size(), 1);
        // Only this page takes part in the walk here, so its thirteen keys are the whole state.
        EXPECT_TRUE(alertes.calls()[0].texte.contains("totalement"));
    }
    // The restored file brings back type 2 with boxes 4 and 6 (16 + 64), two prescriptions.
    EXPECT_EQ(objectif::Objectif_type, 2);
    EXPECT_EQ(masqueAffiche(), 16 + 64);
    EXPECT_EQ(objectif::Nb_prescriptions_oui, 2);
}

// Uses real keyboard and mouse input on a shown window: the OK button blocks an invalid objective
// and requests no page, while Return on a valid one requests page 1 in mode 1 and commits.
TEST_F(ObjectivePage, ClickingThroughToTheTextPage)
{
    QWidget fenetre;
    // The page must be inside an exposed window for the mouse and key events to reach it.
    page->setParent(&fenetre);
    fenetre.resize(640, 400);
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));

    // Several prescriptions, only the Antoine box left ticked.
    RaisingPopupMenu* multiple = page->popup_prescription_unique_multiple();
    multiple->setFocus();
    // Down moves the one-or-several popup to row 1, several prescriptions.
    QTest::keyClick(multiple, Qt::Key_Down);
    ASSERT_EQ(objectif::Objectif_type, 2);
    // Two clicks tick and then untick the Spanish box, leaving only box 8.
    QTest::mouseClick(page->cb_ecma_espagnol(), Qt::LeftButton, {}, QPoint(8, 10));
    QTest::mouseClick(page->cb_ecma_espagnol(), Qt::LeftButton, {}, QPoint(8, 10));
    EXPECT_EQ(masqueGlobal(), 256);
    {
        AlertResponder alertes;
        // A single box under type 2 is invalid: one alert, and the hook records no page.
        QTest::mouseClick(page->bt_ok(), Qt::LeftButton);
        ASSERT_EQ(alertes.shownCalls().size(), 1);
        EXPECT_EQ(alertes.calls()[0].texte, kInvalideDeux);
        EXPECT_TRUE(pagesMontrees.isEmpty());
    }
    // A third click ticks the Spanish box again, giving two prescriptions.
    QTest::mouseClick(page->cb_ecma_espagnol(), Qt::LeftButton, {}, QPoint(8, 10));
    EXPECT_EQ(objectif::Nb_prescriptions_oui, 2);
    {
        AlertResponder alertes;
        page->cb_ecma_espagnol()->setFocus();
        // Return on a box acts like OK here: the objective validates silently, the page switch is
        // recorded, and the objective is committed.
        QTest::keyClick(page->cb_ecma_espagnol(), Qt::Key_Return);
        EXPECT_TRUE(alertes.calls().isEmpty());
    }
    EXPECT_EQ(pagesMontrees, QList<int>{1});
    EXPECT_EQ(modes.last(), 1);
    EXPECT_FALSE(page->bt_annuler()->isEnabled());
    // Detaching before the window is destroyed lets the unique_ptr alone delete the page, since a
    // parent deletes its children.
    page->setParent(nullptr);
}

// For looking at the page on a real display: PUNCTAVO_OBJECTIVE_LOOK=<type 0, 1 or 2> shows
// the page alone at 640 x 400 with an objective of that type for five seconds.
TEST_F(ObjectivePage, ShownForALook)
{
    // Skipped unless the variable is set; "1" ticks box 5 under type 1, "2" ticks boxes 5 and 6
    // under type 2 with box 8 unticked, and any other value shows the default objective.
    const QByteArray type = qgetenv("PUNCTAVO_OBJECTIVE_LOOK");
    if (type.isEmpty())
        GTEST_SKIP() << "set PUNCTAVO_OBJECTIVE_LOOK to 0, 1 or 2 to look at the page";
    QWidget fenetre;
    fenetre.setPalette(QColor(0xF1, 0xF1, 0xF1));
    fenetre.setAutoFillBackground(true);
    fenetre.setGeometry(0, 0, 640, 400);
    page->setParent(&fenetre);
    // The variable's raw bytes are compared with "1" and "2" directly.
    if (type == "1") {
        typeUn();
        cocher(5, true);
    } else if (type == "2") {
        typeDeux();
        cocher(5, true);
        cocher(6, true);
        cocher(8, false);
    }
    fenetre.show();
    QTest::qWait(5000);
    // Detached for the same reason as in ClickingThroughToTheTextPage: only the fixture's
    // unique_ptr deletes the page.
    page->setParent(nullptr);
}
