/*
 * Tests the welcome page of the main window in its three modes: choice (0), self-training (1) and
 * expert (2). Each test builds a fresh SelfTrainingFixture and reaches the page through
 * f.fenetre().p_accueil. It drives the page with its selection methods or with simulated clicks
 * and keys. It then checks the title, the body text and the visible bottom-row controls, plus the
 * alerts recorded in f.alerts and the URLs recorded in f.web.opened. bottomRow turns the row into
 * a list of object names so a whole layout can be compared in one assertion.
 */
#include "SelfTrainingFixture.h"
#include "controls/st_centre.h"
#include "controls/st_lien.h"
#include "platform/CrLabel.h"
#include "platform/RaisingCheckBox.h"
#include "platform/RaisingPopupMenu.h"
#include "shell/cp_accueil.h"
#include "support/bibliotheque_v2.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// The page's bottom row as the user sees it: the visible buttons and link, "*" marking the
// default button.
QStringList bottomRow(const cp_accueil& page)
{
    // Built in the fixed order of the list below, so two rows compare equal exactly when the same
    // controls are visible and the same one is default.
    QStringList row;
    for (QWidget* control : QList<QWidget*>{page.bt_formation, page.lien_maj, page.bt_expert,
                                            page.bt_ok, page.bt_lancement}) {
        // isVisibleTo asks about visibility relative to the page, so the answer does not depend on
        // whether the window itself is on screen.
        if (control->isVisibleTo(&page)) {
            // lien_maj and any other non-button control give a null pointer here, so they never
            // get the "*" mark; a visible default bt_ok gives "*bt_ok".
            const auto* bouton = qobject_cast<QPushButton*>(control);
            row << (bouton && bouton->isDefault() ? QStringLiteral("*") : QString()) +
                       control->objectName();
        }
    }
    return row;
}
} // namespace

TEST(WelcomePage, ModesShowTheirTextsAndButtons)
{
    SelfTrainingFixture f;
    cp_accueil& page = *f.fenetre().p_accueil;
    // The window starts on content 5; the OK clicks in later tests are checked against this value.
    ASSERT_EQ(f.fenetre().contenu_courant, 5);

    // One row per mode: its number, the member that selects it, the expected second title line and
    // the expected bottom row.
    struct Mode
    {
        int mode;
        void (cp_accueil::*selection)();
        QString titreFin; // the title's second line
        QStringList row;
    } modes[] = {
        {2,
         &cp_accueil::selectionne_expert,
         QStringLiteral("le mode expert de Punctavo Medica"),
         {QStringLiteral("*bt_ok"), QStringLiteral("bt_lancement")}},
        {1,
         &cp_accueil::selectionne_formation,
         QStringLiteral("le mode d'autoformation de Punctavo Medica"),
         {QStringLiteral("*bt_ok"), QStringLiteral("bt_lancement")}},
        {0,
         &cp_accueil::selectionne_init,
         QStringLiteral("Punctavo Medica"),
         {QStringLiteral("bt_formation"), QStringLiteral("lien_maj"), QStringLiteral("bt_expert"),
          QStringLiteral("bt_lancement")}},
    };
    // The launch shows the choice first.
    EXPECT_EQ(page.mode(), 0);
    // modes[2] is the choice entry, so before any selection the page must already show the choice
    // row.
    EXPECT_EQ(bottomRow(page), modes[2].row);
    // Expert, then self-training, then choice, so each selection starts from a different mode and
    // the loop ends back on the choice.
    for (const Mode& m : modes) {
        (page.*m.selection)();
        EXPECT_EQ(page.mode(), m.mode);
        // The title is two lines joined by a carriage return, the first line shared by all modes.
        EXPECT_EQ(page.st_titre->text(), QStringLiteral("Bienvenue dans\r") + m.titreFin);
        // Compared with the static corps so the long bodies are written once, in the page.
        EXPECT_EQ(page.st_message->Text, cp_accueil::corps(m.mode));
        EXPECT_EQ(bottomRow(page), m.row) << m.mode;
    }
    // "OK" takes the place of "Mode expert".
    EXPECT_EQ(page.bt_ok->geometry(), page.bt_expert->geometry());

    // The choice names the running version and the link to the history; the other modes
    // point to the menu item, French quotes and colon with no-break spaces.
    EXPECT_TRUE(cp_accueil::corps(0).contains(
        QStringLiteral("à la version 2.11, nous vous conseillons de cliquer le lien "
                       "«\u00A0Mise à jour\u00A0»")));
    // Both non-choice modes end on the same menu reference and never mention the update link.
    for (const int mode : {1, 2}) {
        EXPECT_TRUE(cp_accueil::corps(mode).endsWith(
            QStringLiteral("«\u00A0Aide\u00A0:\u00A0Mode d'autoformation\u00A0».")));
        EXPECT_FALSE(cp_accueil::corps(mode).contains(QStringLiteral("Mise à jour")));
    }
    EXPECT_EQ(page.bt_expert->toolTip(),
              QStringLiteral("Cliquez sur ce bouton pour aller à l'étape suivante"));
    // The link's URL goes to the browser recorder instead of a real browser.
    QTest::mouseClick(page.lien_maj, Qt::LeftButton);
    // Exactly one URL is opened, the history page built by documentationAddress.
    EXPECT_EQ(f.web.opened, QStringList{bibliotheque_v2::documentationAddress(
                                QStringLiteral("historique.html"))});
}

TEST(WelcomePage, SelfTrainingButtonThenOk)
{
    SelfTrainingFixture f;
    cp_accueil& page = *f.fenetre().p_accueil;
    // The self-training button shows the self-training window and switches the page to mode 1.
    QTest::mouseClick(page.bt_formation, Qt::LeftButton);
    EXPECT_TRUE(f.formation().isVisible());
    EXPECT_EQ(page.mode(), 1);
    // The welcome page's own text in the self-training window, without steps.
    EXPECT_EQ(f.formation().st_message->Text, cp_accueil::message_formation_accueil());

    // "OK", by a click or Return, explains and stays.
    QTest::mouseClick(page.bt_ok, Qt::LeftButton);
    // Return reaches bt_ok because it is the default button in this mode.
    QTest::keyClick(&page, Qt::Key_Return);
    // One message per press; neither press may leave the page.
    ASSERT_EQ(f.alerts.calls().size(), 2);
    for (const AlertCall& call : f.alerts.calls()) {
        EXPECT_EQ(call.operation, AlertOperation::Message);
        EXPECT_EQ(call.texte, QStringLiteral("Choisissez ce que vous voulez faire dans le menu de "
                                             "la fenêtre «\u00A0Autoformation\u00A0» ou fermez "
                                             "la pour travailler en mode «\u00A0expert\u00A0»"
                                             "\u00A0!"));
        // No key and no beeps, so the message is plain and always shown.
        EXPECT_TRUE(call.clef.isEmpty());
        EXPECT_EQ(call.nb_bips, 0);
    }
    // The window is still on the welcome page after both presses.
    EXPECT_EQ(f.fenetre().contenu_courant, 5);

    // Leaving the mode turns the page to the expert presentation, whose "OK" leaves the page.
    f.formation().cacher();
    // Hiding the self-training window alone turns the page to expert.
    EXPECT_EQ(page.mode(), 2);
    // Setting the previous tab makes the OK click's destination visible in contenu_courant.
    f.fenetre().contenu_onglet_precedent = 1;
    QTest::mouseClick(page.bt_ok, Qt::LeftButton);
    EXPECT_EQ(f.fenetre().contenu_courant, 1);
    // In expert mode OK adds no alert.
    EXPECT_EQ(f.alerts.calls().size(), 2);
}

TEST(WelcomePage, ExpertButtonLeavesTheSelfTrainingWindowAlone)
{
    SelfTrainingFixture f;
    cp_accueil& page = *f.fenetre().p_accueil;
    // The expert button switches to mode 2 without showing the self-training window or checking
    // its menu item.
    QTest::mouseClick(page.bt_expert, Qt::LeftButton);
    EXPECT_EQ(page.mode(), 2);
    EXPECT_FALSE(f.formation().isVisible());
    EXPECT_FALSE(f.fenetre().menu_item(QStringLiteral("menu_formation"))->isChecked());

    // Choosing "Quitter le mode d'autoformation" on the welcome page also means expert.
    page.selectionne_formation();
    f.formation().montrer();
    // Setting the popup's list index picks the quit item named above; the page must go to expert
    // and the window must hide.
    f.formation().popup_formation->setListIndex(9);
    EXPECT_EQ(page.mode(), 2);
    EXPECT_FALSE(f.formation().isVisible());
}

TEST(WelcomePage, LaunchBoxMirroredInTheSelfTrainingWindow)
{
    SelfTrainingFixture f;
    RaisingCheckBox& accueil = *f.fenetre().p_accueil->bt_lancement;
    RaisingCheckBox& formation = *f.formation().bt_lancement;
    EXPECT_EQ(formation.text(), accueil.text());
    // The spies count each box's action signal separately, to prove every change reaches both
    // boxes exactly once.
    QSignalSpy accueilActions(&accueil, &RaisingCheckBox::action);
    QSignalSpy formationActions(&formation, &RaisingCheckBox::action);

    struct Step
    {
        RaisingCheckBox* clicked;
        bool value;
    } steps[] = {{&accueil, true}, {&accueil, false}, {&formation, true}, {&formation, false}};
    int expectedActions = 0;
    for (const Step& s : steps) {
        QTest::mouseClick(s.clicked, Qt::LeftButton);
        ++expectedActions;
        EXPECT_EQ(accueil.value(), s.value);
        EXPECT_EQ(formation.value(), s.value);
        // Each change passes once through each box.
        EXPECT_EQ(accueilActions.size(), expectedActions);
        EXPECT_EQ(formationActions.size(), expectedActions);
    }

    // A state file does not carry the box; the preferences do.
    accueil.setValue(true);
    // Exporting with the box set, then clearing it and importing, must not bring back the true
    // value.
    f.fenetre().p_accueil->import_export_parametres(QStringLiteral("memo"),
                                                    QStringLiteral("export"));
    accueil.setValue(false);
    f.fenetre().p_accueil->import_export_parametres(QStringLiteral("memo"),
                                                    QStringLiteral("import"));
    // The self-training box stays false, so the import set the value neither in the page's box nor
    // through the mirror.
    EXPECT_FALSE(formation.value());
}

// Whatever changed the page's texts and buttons while the main window was in the background
// (another program, a dialog), the current mode shows again when the window is active again.
TEST(WelcomePage, ComingBackToTheWindowShowsTheCurrentModeAgain)
{
    SelfTrainingFixture f;
    class w_main& fenetre = f.fenetre();
    cp_accueil& page = *fenetre.p_accueil;
    // A second shown window that takes the activation away from the main window.
    QWidget other;
    other.show();
    const QStringList choice{QStringLiteral("bt_formation"), QStringLiteral("lien_maj"),
                             QStringLiteral("bt_expert"), QStringLiteral("bt_lancement")};
    const QStringList ok{QStringLiteral("*bt_ok"), QStringLiteral("bt_lancement")};
    const struct
    {
        void (cp_accueil::*selection)();
        QStringList row;
    } modes[] = {{&cp_accueil::selectionne_init, choice},
                 {&cp_accueil::selectionne_formation, ok},
                 {&cp_accueil::selectionne_expert, ok}};
    for (const auto& m : modes) {
        // The main window is active while a mode is selected, so the selection is what the page
        // must bring back.
        QApplication::setActiveWindow(&fenetre);
        (page.*m.selection)();
        const int mode = page.mode();
        // Failures in this iteration are tagged with the mode number.
        SCOPED_TRACE(mode);
        QApplication::setActiveWindow(&other);
        // The title, the body, the visibility of four controls and the default flag are all
        // scrambled; bt_lancement is left alone.
        page.st_titre->setText(QStringLiteral("autre titre"));
        page.st_message->Text = QStringLiteral("autre texte");
        for (QWidget* control :
             QList<QWidget*>{page.bt_formation, page.lien_maj, page.bt_expert, page.bt_ok}) {
            control->setVisible(!control->isVisibleTo(&page));
        }
        page.bt_ok->setDefault(!page.bt_ok->isDefault());
        // Reactivating the main window must restore everything for the mode recorded above.
        QApplication::setActiveWindow(&fenetre);
        EXPECT_EQ(page.mode(), mode);
        EXPECT_EQ(page.st_titre->text(), cp_accueil::titre(mode));
        EXPECT_EQ(page.st_message->Text, cp_accueil::corps(mode));
        EXPECT_EQ(bottomRow(page), m.row);
    }
}
