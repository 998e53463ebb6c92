// The user's flows through the real pages: saving and restoring the program's state and an
// objective, quitting and starting again, and leaving the objective page with an invalid
// objective by every road.
#include "TestClock.h"
#include "TestFolders.h"
#include "controls/AlertResponder.h"
#include "controls/ShellPorts.h"
#include "controls/st_lien.h"
#include "engine/braille.h"
#include "pages/globales_generiques.h"
#include "pages/objective/ObjectiveRules.h"
#include "pages/objective/csp_objectif.h"
#include "pages/objective/globales_specifiques.h"
#include "pages/text/ObjectiveSummary.h"
#include "pages/text/csp_creer_un.h"
#include "platform/CrLabel.h"
#include "platform/CrToolTip.h"
#include "platform/FontSystem.h"
#include "platform/RaisingCheckBox.h"
#include "platform/RaisingPopupMenu.h"
#include "platform/RaisingTextArea.h"
#include "shell/PagesOnglets.h"
#include "shell/app.h"
#include "shell/cp_accueil.h"
#include "shell/cp_onglets.h"
#include "shell/w_formation.h"
#include "shell/w_main.h"
#include "support/bibliotheque_v2.h"
#include "support/ensemble_fichiers_drop.h"
#include "support/parametres_v2.h"
#include "support/w_web.h"
#include "tabstrip/CustomTabPanelTabs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QToolTip>
#include <gtest/gtest.h>
#include <memory>

namespace gs = globales_specifiques;

namespace {
QString u8(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Both Braille fonts installed, so that the displays in a Braille font need no question.
class InstalledFonts : public FontSystem
{
public:
    InstalledFonts() { FontSystem::setForTests(this); }
    ~InstalledFonts() override { FontSystem::setForTests(nullptr); }
    QStringList installedFamilies() override
    {
        return {u8("Ponctil View 24"), u8("Ponctil Embo 24")};
    }
    QString machineFontsFolder() override { return {}; }
    QString userFontsFolder() override { return {}; }
    bool notify(const QString&, const QStringList&) override { return true; }
    bool openFolder(const QString&) override { return true; }
};

// One run of the program over the folders given: the real tab pages, the shell's ports
// connected as at start-up, no web server reached, the file dialogs answered with `choisi`.
class Program
{
public:
    explicit Program(const TestFolders& folders) : folders(folders)
    {
        gs::initialise();
        globales_generiques::Changement_interne = 0;
        braille::create_arrays();
        ensemble_fichiers_drop::Initialize();
        w_web().resetForTests();
        w_web().setConnectionTestForTests([](std::function<void(bool)> answer) { answer(false); });
        bibliotheque_v2::setFileDialogRunnerForTests(
            [this](const bibliotheque_v2::FileDialogRequest&) { return choisi; });
        definir_fabrique_pages_onglets({});
        window = std::make_unique<class w_main>();
        ShellPorts::setMainWindow([this] { return static_cast<QWidget*>(window.get()); });
        ShellPorts::setPageSwitch(
            [this](int contenu, int mode) { window->montrer(contenu, mode); });
        application = std::make_unique<app>([this]() -> class w_main& { return *window; });
        application->setSortie([this] { ++exits; });
        application->installe_menus(*window->barre_menus());
    }
    ~Program()
    {
        application.reset();
        window.reset();
        ShellPorts::setPageSwitch({});
        ShellPorts::setMainWindow({});
        bibliotheque_v2::setFileDialogRunnerForTests({});
        w_web().resetForTests();
        w_web().setConnectionTestForTests({});
        parametres_v2::releaseDictionary();
        braille::release_arrays();
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void launch()
    {
        application->Open();
        if (!application->lancement_termine) {
            application->termine_lancement();
        }
    }

    // Files handed to the program: opened once the launch is over.
    void hand(const QStringList& files) { application->setDocuments(files); }

    class w_main& fenetre() { return *window; }
    csp_objectif& objectif() { return *static_cast<csp_objectif*>(window->page(0)); }
    csp_creer_un& texte() { return *static_cast<csp_creer_un*>(window->page(1)); }
    CustomTabPanelTabs& onglets()
    {
        return *window->p_onglets->findChild<CustomTabPanelTabs*>(QStringLiteral("bt_onglets"));
    }
    QString ongletDevant() { return onglets().caption(onglets().value()); }

    // The objective as the user sets it on its page: several prescriptions (type 2) or one
    // coding prescription alone or checked against the ticked ones (types 0 and 1).
    void choisirObjectif(int type, int codage, const QList<int>& cochees)
    {
        csp_objectif& page = objectif();
        page.popup_prescription_unique_multiple()->setListIndex(type == 2 ? 1 : 0);
        if (type != 2) {
            page.popup_sans_avec_controles()->setListIndex(type);
            RaisingPopupMenu* unique = page.popup_prescription_unique();
            for (int rang = 0; rang < unique->rowCount(); ++rang) {
                if (unique->rowTag(rang).toInt() == codage) {
                    unique->setListIndex(rang);
                }
            }
        }
        for (int k = 0; k < gs::k_nb_prescriptions; ++k) {
            RaisingCheckBox* box = page.case_prescription(k);
            if (box->isEnabled()) {
                box->setValue(cochees.contains(k));
            }
        }
    }

    const TestFolders& folders;
    TestClock clock;
    QString choisi;
    int exits = 0;

private:
    std::unique_ptr<class w_main> window;
    std::unique_ptr<app> application;
};

// Unticks every prescription box a settings file holds.
void untickEveryBox(const QString& fichier)
{
    QFile file(fichier);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString xml = QString::fromUtf8(file.readAll());
    file.close();
    const QRegularExpression ticked(QStringLiteral("<(objectif_cb_\\w+)>True<"));
    ASSERT_TRUE(xml.contains(ticked));
    xml.replace(ticked, QStringLiteral("<\\1>False<"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(xml.toUtf8());
}

struct Objective
{
    int type;
    int recap;
    int unique;
};

Objective current()
{
    return {gs::Objectif_type, gs::Recap_prescriptions_oui, gs::Prescription_unique};
}

bool operator==(const Objective& a, const Objective& b)
{
    return a.type == b.type && a.recap == b.recap && a.unique == b.unique;
}

std::ostream& operator<<(std::ostream& out, const Objective& o)
{
    return out << "type " << o.type << " recap " << o.recap << " unique " << o.unique;
}

const QString k_texte = u8("Doliprane\r500\u00A0mg \xF0\x9F\x98\x80\rx");

// A first run that validates several prescriptions (0 and 2) by going to the text page, does
// there what `onTextPage` says, and quits with the welcome page skipped at the next start; the
// objective validated.
Objective
firstRunValidatingSeveralPrescriptions(const TestFolders& folders,
                                       const std::function<void(Program&)>& onTextPage = {})
{
    Program p(folders);
    p.launch();
    p.fenetre().montrer(0, 0);
    p.choisirObjectif(2, -1, {0, 2});
    p.fenetre().montrer(1, 0);
    const Objective valide = current();
    if (onTextPage) {
        onTextPage(p);
    }
    p.fenetre().p_accueil->bt_lancement->setValue(true);
    p.fenetre().menu_item(QStringLiteral("menu_quitter"))->trigger();
    return valide;
}
} // namespace

class UserFlowsAudit : public testing::TestWithParam<std::tuple<int, int, QList<int>>>
{
protected:
    // The program launched, the test's objective validated by going to the text page, and
    // there a text with CR line ends, a no-break space and an emoji, shown in row 1.
    void preparer(Program& p)
    {
        const auto& [type, codage, cochees] = GetParam();
        p.launch();
        p.fenetre().montrer(0, 0);
        p.choisirObjectif(type, codage, cochees);
        p.fenetre().montrer(1, 0);
        ASSERT_EQ(p.fenetre().contenu_courant, 1);
        p.texte().ch_entree()->setText(k_texte);
        p.texte().popup_affichage()->setListIndex(1);
    }

    TestFolders folders;
    AlertResponder alerts;
    InstalledFonts fonts;
};

// A state file brings back the objective, the text and the display; an objective file only
// the objective. The text page's summary follows the objective restored.
TEST_P(UserFlowsAudit, StateAndObjectiveFilesBringBackWhatWasSaved)
{
    Program p(folders);
    ASSERT_NO_FATAL_FAILURE(preparer(p));
    const Objective sauve = current();
    const QString resume = p.texte().st_objectif()->text();

    p.choisi = QDir(folders.root()).filePath(QStringLiteral("etat.punctavo"));
    p.fenetre().menu_item(QStringLiteral("menu_enregistrer_memo"))->trigger();
    ASSERT_TRUE(QFileInfo::exists(p.choisi));
    p.fenetre().montrer(0, 0);
    const QString fichierObjectif =
        QDir(folders.root()).filePath(QStringLiteral("objectif.objectif_punctavo"));
    p.choisi = fichierObjectif;
    p.objectif().findChild<QAbstractButton*>(QStringLiteral("bt_enregistrer"))->click();
    ASSERT_TRUE(QFileInfo::exists(fichierObjectif));

    // Everything changed.
    const auto changerTout = [&] {
        p.fenetre().montrer(0, 0);
        p.choisirObjectif(0, 5, {});
        p.fenetre().montrer(1, 0);
        ASSERT_EQ(p.fenetre().contenu_courant, 1);
        ASSERT_FALSE(current() == sauve);
        p.texte().ch_entree()->setText(u8("autre"));
        p.texte().popup_affichage()->setListIndex(0);
    };
    changerTout();
    ASSERT_TRUE(p.fenetre().drop_clic_fichier(QDir(folders.root()).filePath("etat.punctavo")));
    EXPECT_EQ(current(), sauve);
    EXPECT_EQ(p.texte().ch_entree()->text(), k_texte);
    EXPECT_EQ(p.texte().popup_affichage()->listIndex(), 1);
    EXPECT_EQ(p.texte().st_objectif()->text(), resume);
    ASSERT_FALSE(alerts.calls().isEmpty());
    EXPECT_EQ(alerts.calls().last().texte,
              u8("Le paramétrage du logiciel a été totalement restauré !"));

    changerTout();
    p.texte().popup_affichage()->setListIndex(2);
    ASSERT_TRUE(p.fenetre().drop_clic_fichier(fichierObjectif));
    EXPECT_EQ(current(), sauve);
    EXPECT_EQ(p.texte().ch_entree()->text(), u8("autre"));
    EXPECT_EQ(p.texte().popup_affichage()->listIndex(), 2);
    // The file holds the objective only, fewer values than the program's state.
    EXPECT_EQ(alerts.calls().last().texte,
              u8("Le paramétrage du logiciel a été partiellement restauré !"));
    EXPECT_EQ(p.texte().st_objectif()->text(), resume);
}

// Quitting writes the preferences; the next start brings back the objective, the text, the
// display, the open tabs and the page shown, with the summary of that objective at once.
TEST_P(UserFlowsAudit, QuitAndStartAgainBringsBackEverything)
{
    Objective sauve{};
    QString resume;
    {
        Program p(folders);
        ASSERT_NO_FATAL_FAILURE(preparer(p));
        sauve = current();
        resume = p.texte().st_objectif()->text();
        // The welcome page skipped at the next start.
        p.fenetre().p_accueil->bt_lancement->setValue(true);
        p.fenetre().menu_item(QStringLiteral("menu_quitter"))->trigger();
        ASSERT_EQ(p.exits, 1);
    }
    {
        Program p(folders);
        p.launch();
        EXPECT_EQ(current(), sauve);
        EXPECT_EQ(p.texte().ch_entree()->text(), k_texte);
        EXPECT_EQ(p.texte().popup_affichage()->listIndex(), 1);
        EXPECT_EQ(p.texte().st_objectif()->text(), resume);
        EXPECT_FALSE(p.texte().st_objectif()->text().contains(u8("previsu")));
        EXPECT_EQ(p.onglets().tabCount(), 2);
        EXPECT_EQ(p.fenetre().contenu_courant, 1);
        EXPECT_EQ(p.ongletDevant(), u8("Créer un texte en braille"));
    }
}

INSTANTIATE_TEST_SUITE_P(Objectives, UserFlowsAudit,
                         testing::Values(std::make_tuple(2, -1, QList<int>{0, 2}),
                                         std::make_tuple(1, 9, QList<int>{0}),
                                         std::make_tuple(0, 0, QList<int>{})));

// Every road out of the objective page is refused while its objective is invalid: the page's
// message, the objective tab in front; the quit goes back silently to the objective validated
// last, here the one of the preferences.
TEST(UserFlowsAuditNavigation, AnInvalidObjectiveKeepsItsPageByEveryRoad)
{
    TestFolders folders;
    AlertResponder alerts;
    InstalledFonts fonts;
    const Objective valide = firstRunValidatingSeveralPrescriptions(folders);
    {
        Program p(folders);
        p.launch();
        ASSERT_EQ(current(), valide);
        p.fenetre().montrer(0, 0);
        ASSERT_EQ(p.fenetre().contenu_courant, 0);
        // Several prescriptions with only one ticked.
        p.objectif().case_prescription(2)->setValue(false);
        const QString message = ObjectiveRules::messageInvalide(2, 1);
        ASSERT_FALSE(message.isEmpty());
        const QString objectifTitre = u8("Voir ou redéfinir l'objectif");

        struct Road
        {
            const char* name;
            std::function<void()> leave;
        } roads[] = {
            {"text tab", [&] { p.onglets().setValue(1); }},
            {"objective tab's close box", [&] { p.onglets().removeTab(0); }},
            {"menu Créer un texte", [&] { p.fenetre().menu_item("menu_creer_texte")->trigger(); }},
            {"menu Version", [&] { p.fenetre().menu_item("menu_version")->trigger(); }},
            {"menu À propos", [&] { p.fenetre().menu_item("menu_apropos")->trigger(); }},
            {"page's link",
             [&] {
                 emit p.objectif()
                     .findChild<st_lien*>(QStringLiteral("lien_creer_texte"))
                     ->Action();
             }},
            {"OK",
             [&] { p.objectif().findChild<QAbstractButton*>(QStringLiteral("bt_ok"))->click(); }},
            {"self-training topic",
             [&] {
                 w_formation().popup_formation->setListIndex(1);
                 EXPECT_EQ(w_formation().popup_formation->listIndex(), 0);
             }},
        };
        w_formation::brancher_ports();
        w_formation().montrer();
        for (const Road& road : roads) {
            const qsizetype avant = alerts.calls().size();
            road.leave();
            EXPECT_EQ(p.fenetre().contenu_courant, 0) << road.name;
            EXPECT_EQ(p.ongletDevant(), objectifTitre) << road.name;
            EXPECT_EQ(p.onglets().tabCount(), 2) << road.name;
            ASSERT_EQ(alerts.calls().size(), avant + 1) << road.name;
            EXPECT_EQ(alerts.calls().last().texte, message) << road.name;
        }
        p.fenetre().menu_item(QStringLiteral("menu_quitter"))->trigger();
        EXPECT_EQ(current(), valide);
        w_formation().cacher();
        ShellPorts::setSelfTrainingVisible({});
        ShellPorts::setSelfTrainingRefresh({});
        ShellPorts::setSelfTrainingUpdate({});
        ShellPorts::setSelfTrainingStep({});
        ShellPorts::setSelfTrainingArrows({});
        delete &w_formation();
    }
    Program suivant(folders);
    suivant.launch();
    EXPECT_EQ(current(), valide);
}

// At the first start, without preferences, the text page reached straight from the welcome
// page (menu "Créer un texte") already names the objective.
TEST(UserFlowsAuditFirstStart, TextPageNamesTheObjectiveAtOnce)
{
    TestFolders folders;
    AlertResponder alerts;
    InstalledFonts fonts;
    Program p(folders);
    p.launch();
    ASSERT_EQ(p.fenetre().contenu_courant, 5);
    p.fenetre().menu_item(QStringLiteral("menu_creer_texte"))->trigger();
    ASSERT_EQ(p.fenetre().contenu_courant, 1);
    EXPECT_EQ(p.texte().st_objectif()->text(), ObjectiveSummary::courant());
    EXPECT_FALSE(p.texte().st_objectif()->text().contains(u8("previsu")))
        << p.texte().st_objectif()->text().toStdString();
}

// The open tabs and the page shown come back at the next start, and a tab closed before the
// quit comes back in its place with the objective named.
TEST(UserFlowsAuditTabs, TabsAndPageComeBackAtTheNextStart)
{
    TestFolders folders;
    AlertResponder alerts;
    InstalledFonts fonts;
    QString resume;
    {
        Program p(folders);
        p.launch();
        p.fenetre().montrer(0, 0);
        p.choisirObjectif(1, 9, {0});
        p.fenetre().montrer(4, 0);
        resume = ObjectiveSummary::courant();
        p.onglets().removeTab(1);
        ASSERT_EQ(p.onglets().tabCount(), 2);
        ASSERT_EQ(p.fenetre().contenu_courant, 4);
        p.fenetre().p_accueil->bt_lancement->setValue(true);
        p.fenetre().menu_item(QStringLiteral("menu_quitter"))->trigger();
    }
    Program p(folders);
    p.launch();
    EXPECT_EQ(p.fenetre().contenu_courant, 4);
    ASSERT_EQ(p.onglets().tabCount(), 2);
    EXPECT_EQ(p.onglets().caption(0), u8("Voir ou redéfinir l'objectif"));
    EXPECT_EQ(p.onglets().caption(1), u8("Version"));
    p.fenetre().menu_item(QStringLiteral("menu_creer_texte"))->trigger();
    EXPECT_EQ(p.fenetre().contenu_courant, 1);
    EXPECT_EQ(p.ongletDevant(), u8("Créer un texte en braille"));
    EXPECT_EQ(p.onglets().tabCount(), 3);
    EXPECT_EQ(p.texte().st_objectif()->text(), resume);
}

// At the first start the objective the program starts with is the one a quit goes back to
// when the objective page shows an invalid one; the one validated later in the run replaces
// it.
TEST(UserFlowsAuditFirstStart, QuitGoesBackToTheObjectiveValidatedLast)
{
    TestFolders folders;
    AlertResponder alerts;
    InstalledFonts fonts;
    Objective depart{};
    {
        Program p(folders);
        p.launch();
        depart = current();
        p.fenetre().montrer(0, 0);
        p.choisirObjectif(2, -1, {3});
        p.fenetre().menu_item(QStringLiteral("menu_quitter"))->trigger();
        EXPECT_EQ(current(), depart);
    }
    Objective valide{};
    {
        Program p(folders);
        p.launch();
        EXPECT_EQ(current(), depart);
        p.fenetre().montrer(0, 0);
        p.choisirObjectif(1, 2, {0, 4});
        p.fenetre().montrer(1, 0);
        valide = current();
        p.fenetre().montrer(0, 0);
        p.choisirObjectif(2, -1, {});
        p.fenetre().menu_item(QStringLiteral("menu_quitter"))->trigger();
    }
    Program p(folders);
    p.launch();
    EXPECT_EQ(current(), valide);
}

// A state file whose objective cannot be used (several prescriptions, no box ticked), restored
// while the text page shows, by the menu, by a drop or as a file handed to the program: the
// objective page comes forward with the message "OK" would give, and the quit writes the
// objective validated last, which the next start brings back.
TEST(UserFlowsAuditRestore, AnInvalidObjectiveNeverReachesTheTextPageNorThePreferences)
{
    TestFolders folders;
    AlertResponder alerts;
    InstalledFonts fonts;
    const QString fichier = QDir(folders.root()).filePath(QStringLiteral("invalide.punctavo"));
    const Objective valide = firstRunValidatingSeveralPrescriptions(folders, [&](Program& p) {
        p.choisi = fichier;
        p.fenetre().menu_item(QStringLiteral("menu_enregistrer_memo"))->trigger();
    });
    ASSERT_NO_FATAL_FAILURE(untickEveryBox(fichier));
    const QString message = ObjectiveRules::messageInvalide(2, 0);
    ASSERT_FALSE(message.isEmpty());

    const struct
    {
        const char* name;
        std::function<void(Program&)> beforeLaunch;
        std::function<void(Program&)> afterLaunch;
    } roads[] = {
        {"menu", [](Program&) {},
         [&](Program& p) {
             p.choisi = fichier;
             p.fenetre().menu_item(QStringLiteral("menu_ouvrir_memo"))->trigger();
         }},
        {"drop", [](Program&) {},
         [&](Program& p) { ASSERT_TRUE(p.fenetre().drop_clic_fichier(fichier)); }},
        {"handed to the program", [&](Program& p) { p.hand({fichier}); },
         [](Program&) { QCoreApplication::processEvents(); }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        {
            Program p(folders);
            road.beforeLaunch(p);
            p.launch();
            ASSERT_EQ(current(), valide);
            p.fenetre().montrer(1, 0);
            ASSERT_EQ(p.fenetre().contenu_courant, 1);
            const qsizetype avant = alerts.calls().size();
            road.afterLaunch(p);
            EXPECT_EQ(gs::Objectif_type, 2);
            EXPECT_EQ(gs::Nb_prescriptions_oui, 0);
            EXPECT_EQ(p.fenetre().contenu_courant, 0);
            EXPECT_EQ(p.ongletDevant(), u8("Voir ou redéfinir l'objectif"));
            // The restore's report first, then why the objective cannot be used.
            ASSERT_EQ(alerts.calls().size(), avant + 2);
            EXPECT_EQ(alerts.calls().at(avant).texte,
                      u8("Le paramétrage du logiciel a été totalement restauré !"));
            EXPECT_EQ(alerts.calls().at(avant + 1).texte, message);
            // The text page stays out of reach.
            p.fenetre().menu_item(QStringLiteral("menu_creer_texte"))->trigger();
            EXPECT_EQ(p.fenetre().contenu_courant, 0);
            p.fenetre().menu_item(QStringLiteral("menu_quitter"))->trigger();
            EXPECT_EQ(current(), valide);
        }
        Program suivant(folders);
        suivant.launch();
        EXPECT_EQ(current(), valide);
        EXPECT_EQ(suivant.fenetre().contenu_courant, 0) << "the page shown at the quit comes back";
    }
}

// Preferences that an earlier version wrote with an objective that cannot be used (several
// prescriptions, no box ticked), the text page shown at that quit: the launch brings the
// objective page forward with the message "OK" would give, the text page stays out of reach,
// and the quit writes the objective the program starts with, the only one validated since.
TEST(UserFlowsAuditLaunch, AnInvalidObjectiveInThePreferencesNeverReachesTheTextPage)
{
    TestFolders folders;
    AlertResponder alerts;
    InstalledFonts fonts;
    Objective depart{};
    {
        Program p(folders);
        p.launch();
        depart = current();
    }
    firstRunValidatingSeveralPrescriptions(folders);
    ASSERT_NO_FATAL_FAILURE(
        untickEveryBox(parametres_v2::fi_preferences(QStringLiteral("import"))));
    {
        Program p(folders);
        const qsizetype avant = alerts.calls().size();
        p.launch();
        EXPECT_EQ(gs::Objectif_type, 2);
        EXPECT_EQ(gs::Nb_prescriptions_oui, 0);
        EXPECT_EQ(p.fenetre().contenu_courant, 0);
        ASSERT_EQ(alerts.calls().size(), avant + 1);
        EXPECT_EQ(alerts.calls().at(avant).texte, ObjectiveRules::messageInvalide(2, 0));
        for (const char* route : {"menu_creer_texte", "menu_version"}) {
            p.fenetre().menu_item(QString::fromLatin1(route))->trigger();
            EXPECT_EQ(p.fenetre().contenu_courant, 0) << route;
        }
        p.fenetre().menu_item(QStringLiteral("menu_quitter"))->trigger();
    }
    Program p(folders);
    p.launch();
    EXPECT_EQ(current(), depart);
    p.fenetre().montrer(1, 0);
    EXPECT_EQ(p.fenetre().contenu_courant, 1);
}

// With the contextual help on, every tooltip of every page, as Qt shows it, fits within a
// screen 1280 pixels wide: the long help texts are wrapped.
TEST(UserFlowsAuditHelp, EveryTooltipOfEveryPageFitsA1280PixelScreen)
{
    TestFolders folders;
    AlertResponder alerts;
    InstalledFonts fonts;
    Program p(folders);
    p.launch();
    ShellPorts::setContextualHelp([] { return true; });
    p.fenetre().maj_aide_contextuelle();

    for (const int code : {0, 1, 4, 5, 6, 7}) {
        classe_page* page = p.fenetre().page(code);
        ASSERT_NE(page, nullptr) << code;
        QList<QWidget*> widgets = page->findChildren<QWidget*>();
        widgets.prepend(page);
        QSize widest;
        QString widestText;
        for (QWidget* widget : widgets) {
            if (widget->toolTip().isEmpty()) {
                continue;
            }
            QToolTip::showText(QPoint(0, 0), widget->toolTip(), widget);
            const QWidget* label = nullptr;
            for (const QWidget* shown : QApplication::topLevelWidgets()) {
                if (shown->inherits("QTipLabel") && shown->isVisible()) {
                    label = shown;
                }
            }
            ASSERT_NE(label, nullptr) << widget->objectName().toStdString();
            if (label->width() > widest.width()) {
                widest = label->size();
                widestText = widget->toolTip();
            }
        }
        EXPECT_LE(widest.width(), 1280) << code << ": " << widestText.toStdString();
        EXPECT_LE(widest.width(), CrToolTip::wrapWidth + 40) << code;
        EXPECT_LE(widest.height(), 1024) << code;
    }
    QToolTip::hideText();
    ShellPorts::setContextualHelp({});
}
