#include "SelfTrainingFixture.h"
#include "controls/fleche_droite.h"
#include "controls/fleche_gauche.h"
#include "controls/st_centre.h"
#include "controls/st_lien.h"
#include "pages/objective/PrescriptionTable.h"
#include "pages/objective/csp_objectif.h"
#include "pages/objective/globales_specifiques.h"
#include "platform/RaisingCheckBox.h"
#include "platform/RaisingPopupMenu.h"
#include "platform/ToolWindowActivation.h"
#include "shell/cp_accueil.h"
#include "shell/cp_onglets.h"
#include "support/bibliotheque_v2.h"
#include "support/ensemble_fichiers_drop.h"
#include "tabstrip/CustomTabPanelTabs.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {
const QString k_indice = QStringLiteral("\r\rNaviguez avec les flèches ci-dessous !");

QAction* menuFormation(class w_main& fenetre)
{
    return fenetre.menu_item(QStringLiteral("menu_formation"));
}

// The arrows as "moins plus", each "on" or "off".
QString arrows(const class w_formation& w)
{
    return QStringLiteral("%1 %2").arg(w.bt_moins->isEnabled() ? "on" : "off",
                                       w.bt_plus->isEnabled() ? "on" : "off");
}

// Gives the focus to a window as the window system does, and waits until Qt has taken it in.
bool activate(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 5000);
}

// The user's choice of a topic row.
void choose(class w_formation& w, int row)
{
    w.popup_formation->setListIndex(row);
}

// The frame band around a control, as the page draws it.
QRect band(const classe_page& page, const QWidget& control)
{
    return QRect(control.mapTo(&page, QPoint(0, 0)), control.size()).adjusted(-4, -4, 4, 4);
}

// Whether the page's picture shows the frame's colour in the band on at least one side.
bool frameDrawn(classe_page& page, const QRect& cadre)
{
    const QImage image = page.grab().toImage();
    const QPoint c = cadre.center();
    for (const QPoint p : {QPoint(c.x(), cadre.top() + 2), QPoint(c.x(), cadre.bottom() - 2),
                           QPoint(cadre.left() + 2, c.y()), QPoint(cadre.right() - 2, c.y())}) {
        if (image.rect().contains(p) && image.pixelColor(p) == QColor(0x7F, 0x00, 0x00)) {
            return true;
        }
    }
    return false;
}
} // namespace

TEST(SelfTrainingWindow, PlacementBesideTheMainWindowAndWithinTheScreen)
{
    const QSize fenetre(300, 430);
    struct Case
    {
        QRect principale; // left, top, width, height of the main window
        QRect ecran;      // the screen's available area
        QPoint attendu;
    } cases[] = {
        // To the left of the main window, 10 pixels apart.
        {{400, 100, 640, 430}, {0, 0, 1600, 1000}, {90, 100}},
        // No room on the left: to the right, 10 pixels apart, at the main window's top.
        {{200, 100, 640, 430}, {0, 22, 1600, 800}, {850, 100}},
        {{155, 100, 640, 430}, {0, 0, 1105, 1024}, {805, 100}}, // just fits
        // No room on either side, more room below: at the bottom of the screen.
        {{155, 100, 640, 430}, {0, 22, 1104, 800}, {10, 382}},
        // No room on either side, more room above: just above the main window.
        {{200, 600, 640, 430}, {0, 22, 1024, 1000}, {10, 138}},
        // More room below, and enough of it: just below the main window.
        {{0, 0, 640, 430}, {0, 0, 900, 1024}, {10, 456}},
        // More room above but not enough: at the top of the screen.
        {{200, 400, 640, 430}, {0, 0, 1024, 840}, {10, 26}},
        // Beside a main window that reaches below the screen: pulled up onto it.
        {{400, 100, 640, 430}, {0, 0, 1024, 500}, {90, 70}},
        // A screen lower than the window: its top edge shows.
        {{200, 300, 640, 430}, {0, 22, 1024, 400}, {10, 22}},
        // The main window on a second screen, on the right of the first.
        {{1700, 100, 640, 430}, {1600, 0, 1280, 1000}, {2350, 100}},
        {{1700, 100, 640, 430}, {1600, 0, 1024, 1000}, {1610, 556}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(w_formation::placement(c.principale, fenetre, c.ecran), c.attendu)
            << c.principale.x() << "," << c.principale.y();
    }
}

// The main window where the program opens it on common screens, and the self-training window
// beside it, on the screen and clear of it.
TEST(SelfTrainingWindow, PlacedClearOfTheMainWindowOnCommonScreens)
{
    const QSize fenetre(300, 430);
    struct Case
    {
        QRect ecran;
        QPoint attendu;
    } cases[] = {
        {{0, 0, 1280, 1024}, {805, 297}}, // on the right
        {{0, 0, 1366, 768}, {848, 169}},  // on the right
        {{0, 27, 1366, 741}, {848, 182}}, // on the right, under a panel
        {{0, 0, 1920, 1080}, {165, 325}}, // on the left
        {{0, 0, 800, 600}, {10, 160}},    // no room beside: at the bottom, over it
    };
    for (const Case& c : cases) {
        const QRect principale(w_main::placement(c.ecran, fenetre.width()), QSize(640, 430));
        const QRect place(w_formation::placement(principale, fenetre, c.ecran), fenetre);
        EXPECT_EQ(place.topLeft(), c.attendu) << c.ecran.width() << "x" << c.ecran.height();
        EXPECT_TRUE(c.ecran.contains(place)) << c.ecran.width() << "x" << c.ecran.height();
        if (c.ecran.width() > 640 + 10 + 300) {
            EXPECT_FALSE(place.intersects(principale))
                << c.ecran.width() << "x" << c.ecran.height();
        }
    }
}

TEST(SelfTrainingWindow, EnteringOnTheWelcomePageAndLeaving)
{
    SelfTrainingFixture f;
    class w_formation& w = f.formation();
    ASSERT_EQ(f.fenetre().contenu_courant, 5);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Autoformation Punctavo Medica"));
    EXPECT_FALSE(w.isVisible());

    w.montrer();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(menuFormation(f.fenetre())->isChecked());
    const QScreen* ecran = f.fenetre().screen();
    EXPECT_EQ(w.geometry().topLeft(),
              w_formation::placement(f.fenetre().geometry(), w.size(), ecran->availableGeometry()));
    // The welcome page has no row and no registered control: its text without the hint.
    EXPECT_EQ(w.popup_formation->listIndex(), -1);
    EXPECT_EQ(w.st_message->Text, cp_accueil::message_formation_accueil());
    EXPECT_EQ(arrows(w), QStringLiteral("off off"));
    EXPECT_FALSE(w.st_lien_savoir_plus->isVisible());

    // The close box only hides it and leaves the mode; coming back does not place it again.
    w.move(w.pos() + QPoint(37, 41));
    const QPoint laissee = w.pos();
    EXPECT_FALSE(w.close());
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(menuFormation(f.fenetre())->isChecked());
    w.montrer();
    EXPECT_EQ(w.pos(), laissee);
}

// A floating window of the main window: while it has the focus, the main window's tab strip
// looks active, also after a page chosen here, and the menu shortcuts work.
TEST(SelfTrainingWindow, FloatsOverTheMainWindowWhichStaysActive)
{
    SelfTrainingFixture f;
    class w_formation& w = f.formation();
    class w_main& fenetre = f.fenetre();
    EXPECT_EQ(w.parentWidget(), &fenetre);
    EXPECT_EQ(w.windowType(), Qt::Tool);
    fenetre.montrer(0, 0);
    const CustomTabPanelTabs& strip = *fenetre.p_onglets->bt_onglets();
    ASSERT_TRUE(activate(&fenetre));
    EXPECT_TRUE(strip.isEnabled());

    w.montrer();
    ASSERT_TRUE(activate(&w));
    EXPECT_TRUE(strip.isEnabled());
    EXPECT_TRUE(ToolWindowActivation::isActive(&strip));
    choose(w, 5); // "Vérifier la version de ce logiciel"
    ASSERT_EQ(fenetre.contenu_courant, 4);
    EXPECT_TRUE(strip.isEnabled());

    QTest::keyClick(w.popup_formation, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(f.exits, 1);
}

TEST(SelfTrainingWindow, TopicPopupDrivesThePages)
{
    SelfTrainingFixture f;
    class w_formation& w = f.formation();
    w.montrer();
    ASSERT_EQ(w.popup_formation->rowCount(), 10);

    struct Step
    {
        int row;      // chosen by the user
        int page;     // shown afterwards
        int selected; // the row selected afterwards
    } steps[] = {
        {0, 0, 0},            // "Voir ou redéfinir l'objectif"
        {2, 0, 0},            // a separator puts the row of the page shown back
        {1, 1, 1},            // "Créer un texte braille"
        {4, 1, 1}, {3, 7, 3}, // "Enregistrer l'état du logiciel"
        {6, 7, 3}, {5, 4, 5}, // "Vérifier la version de ce logiciel"
        {8, 4, 5},
    };
    for (const Step& s : steps) {
        choose(w, s.row);
        EXPECT_EQ(f.fenetre().contenu_courant, s.page) << s.row;
        EXPECT_EQ(w.popup_formation->listIndex(), s.selected) << s.row;
        EXPECT_FALSE(w.popup_changed_interne);
    }
    for (const int separator : {2, 4, 6, 8}) {
        EXPECT_EQ(w.popup_formation->rowText(separator), QStringLiteral("-"));
        EXPECT_EQ(w.popup_formation->rowTag(separator).toInt(), -1);
    }
    // A tab page shows its introduction with the hint; the walk can go forward only.
    choose(w, 0);
    EXPECT_EQ(w.st_message->Text, QStringLiteral("csp_objectif") + k_indice);
    EXPECT_EQ(arrows(w), QStringLiteral("off on"));

    choose(w, 7); // "Consulter la documentation"
    EXPECT_EQ(f.web.opened,
              QStringList{bibliotheque_v2::documentationAddress(QStringLiteral("index.html"))});
    EXPECT_EQ(w.popup_formation->listIndex(), 0);
    EXPECT_EQ(f.fenetre().contenu_courant, 0);

    // The main window refuses to leave an invalid objective: the row of the page stays.
    f.pages.objectifValide = false;
    choose(w, 1);
    EXPECT_EQ(f.fenetre().contenu_courant, 0);
    EXPECT_EQ(w.popup_formation->listIndex(), 0);
    f.pages.objectifValide = true;

    // Leaving the mode resets every page's walk.
    w.bt_plus->Action();
    ASSERT_EQ(f.pages.objectif->stade_formation(), 1);
    choose(w, 9); // "Quitter le mode d'autoformation"
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(menuFormation(f.fenetre())->isChecked());
    EXPECT_EQ(f.pages.objectif->stade_formation(), 0);
    EXPECT_FALSE(f.pages.objectif->affichage_formation());
}

TEST(SelfTrainingWindow, ArrowsWalkThePageShownBetweenItsEnds)
{
    SelfTrainingFixture f;
    class w_formation& w = f.formation();
    f.fenetre().montrer(0, 1);
    w.montrer();
    classe_page& page = *f.pages.objectif;
    QWidget& bouton = *page.findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    EXPECT_EQ(w.popup_formation->listIndex(), 0);
    EXPECT_EQ(arrows(w), QStringLiteral("off on"));
    EXPECT_TRUE(page.cadre_formation().isEmpty()); // the introduction has no control

    QTest::mouseClick(w.bt_plus, Qt::LeftButton);
    EXPECT_EQ(page.stade_formation(), 1);
    EXPECT_EQ(w.st_message->Text, QStringLiteral("csp_objectif 1"));
    EXPECT_EQ(arrows(w), QStringLiteral("on off"));
    EXPECT_EQ(page.cadre_formation(), band(page, bouton));

    // The last step: the disabled forward arrow does nothing.
    QTest::mouseClick(w.bt_plus, Qt::LeftButton);
    EXPECT_EQ(page.stade_formation(), 1);

    // A control hidden meanwhile is skipped at the next refresh: past the last, the walk goes
    // back to the introduction.
    bouton.hide();
    w.maj(2);
    EXPECT_EQ(page.stade_formation(), 0);
    EXPECT_EQ(arrows(w), QStringLiteral("off on"));
    bouton.show();

    QTest::mouseClick(w.bt_plus, Qt::LeftButton);
    QTest::mouseClick(w.bt_moins, Qt::LeftButton);
    EXPECT_EQ(page.stade_formation(), 0);
    EXPECT_EQ(arrows(w), QStringLiteral("off on"));

    // Each page keeps its place while the mode is on.
    QTest::mouseClick(w.bt_plus, Qt::LeftButton);
    choose(w, 1);
    EXPECT_EQ(f.pages.texte->stade_formation(), 0);
    choose(w, 0);
    EXPECT_EQ(page.stade_formation(), 1);
    EXPECT_EQ(w.st_message->Text, QStringLiteral("csp_objectif 1"));
}

TEST(SelfTrainingWindow, MessageHintAndDocumentationLink)
{
    SelfTrainingFixture f;
    class w_formation& w = f.formation();
    w.show();
    struct Case
    {
        int fleches;
        QString documentation;
        QString texte;
        bool lien;
        QString fleches_vues;
    } cases[] = {
        {0, QString(), QStringLiteral("a"), false, QStringLiteral("off off")},
        {1, QStringLiteral("page.html"), QStringLiteral("a") + k_indice, false,
         QStringLiteral("off on")},
        {2, QStringLiteral("page.html"), QStringLiteral("a"), true, QStringLiteral("on on")},
        {3, QString(), QStringLiteral("a"), false, QStringLiteral("on off")},
        // An unknown state leaves the arrows as they were.
        {7, QString(), QStringLiteral("a"), false, QStringLiteral("on off")},
        {3, QStringLiteral("page.html#b"), QStringLiteral("a"), true, QStringLiteral("on off")},
    };
    for (const Case& c : cases) {
        w.message = QStringLiteral("a");
        w.fleches = c.fleches;
        w.nom_fichier_documentation = c.documentation;
        w.maj_autres();
        EXPECT_EQ(w.st_message->Text, c.texte) << c.fleches;
        EXPECT_EQ(w.st_lien_savoir_plus->isVisible(), c.lien) << c.fleches;
        EXPECT_EQ(arrows(w), c.fleches_vues) << c.fleches;
    }
    QTest::mouseClick(w.st_lien_savoir_plus, Qt::LeftButton);
    EXPECT_EQ(f.web.opened,
              QStringList{bibliotheque_v2::documentationAddress(QStringLiteral("page.html#b"))});
    w.hide();
}

TEST(SelfTrainingWindow, MinimisedAndRestoredWithTheMainWindow)
{
    SelfTrainingFixture f;
    class w_formation& w = f.formation();
    f.fenetre().montrer(0, 1);
    w.montrer();
    w.bt_plus->Action();

    f.fenetre().setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.minimisee);
    EXPECT_TRUE(menuFormation(f.fenetre())->isChecked()); // still in the mode

    f.fenetre().setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.minimisee);
    EXPECT_EQ(f.pages.objectif->stade_formation(), 1);
    EXPECT_EQ(w.st_message->Text, QStringLiteral("csp_objectif 1"));

    // Leaving the mode while minimised: restoring does not bring the window back.
    f.fenetre().setWindowState(Qt::WindowMinimized);
    w.cacher();
    EXPECT_FALSE(w.minimisee);
    f.fenetre().setWindowState(Qt::WindowNoState);
    EXPECT_FALSE(w.isVisible());
}

// The whole walk over the program's objective, text and version pages, as the user makes it from
// the topic popup and the arrows: every step's text is the page's own, the frame surrounds the
// control of the page's table in table order, and hidden controls are skipped.
TEST(SelfTrainingWindow, WalkOverTheObjectiveTextAndVersionPages)
{
    TestFolders folders;
    AlertResponder alerts;
    globales_specifiques::initialise();
    ensemble_fichiers_drop::Initialize();
    w_web().resetForTests();
    w_web().setConnectionTestForTests([](std::function<void(bool)> answer) { answer(false); });
    // The program's own tab pages.
    definir_fabrique_pages_onglets({});
    auto fenetre = std::make_unique<class w_main>();
    w_formation::brancher_ports();
    fenetre->show();

    struct PageWalk
    {
        int row;
        int code;
        QStringList controls; // the page's table, in walk order
    } walks[] = {
        {0,
         0,
         {"lien_creer_texte", "popup_prescription_unique_multiple", "popup_prescription_unique",
          "popup_sans_avec_controles", "gb_prescriptions", "gb_utilisables", "bt_annuler", "bt_ok",
          "bt_enregistrer", "bt_restaurer", "lien_prescription"}},
        {1,
         1,
         {"lien_objectif", "lien_caracteres", "ch_entree", "bt_abreviations", "popup_affichage",
          "bt_export", "bt_voir", "ch_sortie", "st_sortie", "bt_creer"}},
        {5,
         4,
         {"ch_version_executee", "ch_version_disponible", "st_message_disponible",
          "lien_historique", "lien_telecharger", "cb_prevenir_une_fois"}},
    };

    class w_formation& w = w_formation();
    w.montrer();
    for (const PageWalk& walk : walks) {
        choose(w, walk.row);
        ASSERT_EQ(fenetre->contenu_courant, walk.code);
        classe_page& page = *fenetre->page(walk.code);
        ASSERT_EQ(page.derniere_etape(), walk.controls.size()) << walk.code;
        if (walk.code == 0) {
            // An objective the text page accepts: EBU with accents on its own.
            static_cast<csp_objectif&>(page).popup_prescription_unique()->setListIndex(
                PrescriptionTable::rangDeIndex(0));
        }
        EXPECT_EQ(w.st_message->Text, page.message_formation(0) + k_indice);
        EXPECT_EQ(arrows(w), QStringLiteral("off on"));

        QStringList visites;
        for (const QString& nom : walk.controls) {
            if (!page.findChild<QWidget*>(nom)->isHidden()) {
                visites << nom;
            }
        }
        ASSERT_FALSE(visites.isEmpty());
        // The objective and text pages hide some of their controls in their first state.
        EXPECT_EQ(visites.size() < walk.controls.size(), walk.code != 4) << walk.code;
        for (const QString& nom : visites) {
            QTest::mouseClick(w.bt_plus, Qt::LeftButton);
            const QWidget& control = *page.findChild<QWidget*>(nom);
            const int etape = page.stade_formation();
            EXPECT_EQ(etape, walk.controls.indexOf(nom) + 1) << nom.toStdString();
            EXPECT_EQ(w.st_message->Text, page.message_formation(etape)) << nom.toStdString();
            EXPECT_FALSE(w.st_message->Text.isEmpty()) << nom.toStdString();
            EXPECT_EQ(page.cadre_formation(), band(page, control)) << nom.toStdString();
            EXPECT_TRUE(frameDrawn(page, page.cadre_formation())) << nom.toStdString();
            const bool derniere = nom == visites.last();
            EXPECT_EQ(arrows(w), derniere && etape == page.derniere_etape()
                                     ? QStringLiteral("on off")
                                     : QStringLiteral("on on"))
                << nom.toStdString();
        }
        // Back to the introduction, through the same controls.
        for (qsizetype i = visites.size() - 2; i >= 0; --i) {
            QTest::mouseClick(w.bt_moins, Qt::LeftButton);
            EXPECT_EQ(page.stade_formation(), walk.controls.indexOf(visites.at(i)) + 1);
        }
        QTest::mouseClick(w.bt_moins, Qt::LeftButton);
        EXPECT_EQ(page.stade_formation(), 0);
        EXPECT_EQ(arrows(w), QStringLiteral("off on"));
        EXPECT_TRUE(page.cadre_formation().isEmpty());
    }
    w.cacher();
    delete &w;
    ShellPorts::setSelfTrainingVisible({});
    ShellPorts::setSelfTrainingRefresh({});
    ShellPorts::setSelfTrainingUpdate({});
    ShellPorts::setSelfTrainingStep({});
    ShellPorts::setSelfTrainingArrows({});
    fenetre.reset();
    w_web().resetForTests();
    w_web().setConnectionTestForTests({});
}
