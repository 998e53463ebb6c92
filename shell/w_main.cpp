/*
 * Builds the main window and routes every page switch, self-training walk command and settings
 * exchange by page code. The constructor makes the tab container, the welcome, state and About
 * pages, links the welcome box to its copy in the self-training window, and leaves the About page
 * up as code 6. montrer is the one path for switching: it checks the code against k_codes,
 * validates the objective before leaving page 0, hides the old page, shows the new one, then
 * refreshes the self-training window. page and pageAffichee map a code to its classe_page and to
 * its widget; the tab codes 0, 1 and 4 share one widget. Window-state changes hide and restore the
 * self-training window along with this one.
 */
#include "shell/w_main.h"

#include "controls/ShellPorts.h"
#include "controls/w_alerte.h"
#include "platform/MouseCursor.h"
#include "platform/RaisingCheckBox.h"
#include "platform/SingleInstances.h"
#include "platform/ToolWindowActivation.h"
#include "shell/app.h"
#include "shell/cp_accueil.h"
#include "shell/cp_apropos.h"
#include "shell/cp_formation_memo.h"
#include "shell/cp_onglets.h"
#include "shell/menu_operateur.h"
#include "shell/w_formation.h"
#include "support/bibliotheque_v2.h"
#include "support/ensemble_fichiers_drop.h"
#include "support/parametres_v2.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLayout>
#include <QMimeData>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace {
constexpr int k_largeur = 640;
constexpr int k_hauteur = 430;
// The assigned page codes, in the order maj_formation and maj_aide_contextuelle visit their pages;
// 2 and 3 have no page.
constexpr int k_codes[] = {0, 1, 4, 5, 6, 7};
constexpr int k_page_texte = 1;

bool estOnglet(int code)
{
    // Codes shown inside the tab container's single widget; 5, 6 and 7 are whole-window pages.
    return code == 0 || code == 1 || code == 4;
}

bool estAssigne(int code)
{
    return std::find(std::begin(k_codes), std::end(k_codes), code) != std::end(k_codes);
}

// The first local file of a drag, "" when it carries none.
QString premierFichier(const QMimeData* donnees)
{
    if (!donnees || !donnees->hasUrls() || donnees->urls().isEmpty()) {
        return {};
    }
    const QUrl url = donnees->urls().constFirst();
    // A remote URL also gives "", so only local files can be dropped.
    return url.isLocalFile() ? url.toLocalFile() : QString();
}
} // namespace

w_main::w_main()
    : QMainWindow(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      timer(new QTimer(this)), menus(new menu_operateur(this))
{
    setObjectName(QStringLiteral("w_main"));
    // The self-training window, a floating window of this one, leaves it active.
    new ToolWindowActivation(this);
    setWindowTitle(QStringLiteral("Punctavo Medica"));
    setMenuBar(menus);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, QColor(0xF1, 0xF1, 0xF1));
    setPalette(fond);
    setAutoFillBackground(true);

    auto* contenu = new QWidget(this);
    contenu->setObjectName(QStringLiteral("contenu"));
    contenu->setFixedSize(k_largeur, k_hauteur);
    setCentralWidget(contenu);
    // With SetFixedSize the window takes the content's 640 x 430 plus the menu bar and cannot be
    // resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    timer->setObjectName(QStringLiteral("timer_lancement"));
    // A one-second single shot; when it fires, timer_lancement_Action ends the launch.
    timer->setInterval(1000);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, &w_main::timer_lancement_Action);

    // placer reads the self-training window's width, so that window is made here, before the
    // pages, if it does not exist yet.
    placer();

    // Each page is made hidden and opened; only the About page is shown, which matches
    // contenu_courant 6.
    p_onglets = new cp_onglets(*this, contenu);
    p_onglets->hide();
    p_onglets->ouvrir();
    p_accueil = new cp_accueil(contenu);
    p_accueil->hide();
    p_accueil->ouvrir();
    p_formation_memo = new cp_formation_memo(contenu);
    p_formation_memo->hide();
    p_formation_memo->ouvrir();
    // The welcome page's box and its copy in the self-training window follow each other; each
    // raises its action only on a real change, so the copying stops after one pass.
    class w_formation& formation = w_formation();
    formation.attacher(*this);
    connect(p_accueil, &cp_accueil::bt_lancement_Action, formation.bt_lancement,
            [&formation](bool valeur) { formation.bt_lancement->setValue(valeur); });
    connect(&formation, &w_formation::bt_lancement_Action, p_accueil,
            [this](bool valeur) { p_accueil->bt_lancement->setValue(valeur); });
    p_apropos = new cp_apropos(contenu);
    p_apropos->show();
    p_apropos->ouvrir();
    // With 6 as the current code, montrer(6, ...) does nothing and the first switch elsewhere
    // hides the About page.
    contenu_courant = 6;
}

void w_main::placer()
{
    const QScreen* ecran = QGuiApplication::primaryScreen();
    if (!ecran) {
        return;
    }
    move(placement(ecran->availableGeometry(), w_formation().width()));
}

QPoint w_main::placement(const QRect& zone, int largeur_formation)
{
    // Example: on a 1920 x 1080 area at the origin with a 300-pixel self-training window, decalage
    // is (300 + 30) / 2 = 165, left is (1920 - 640) / 2 - 165 = 475 and top is (1080 - 430) / 2 =
    // 325. On an 800-pixel-wide area, left would be 80 - 165 = -85 and is clamped to 0.
    const int decalage = (largeur_formation + 30) / 2;
    const int gauche = zone.x() + (zone.width() - k_largeur) / 2 - decalage;
    return {std::max(gauche, zone.x()), zone.y() + (zone.height() - k_hauteur) / 2};
}

void w_main::montrer(int contenu, int mode_formation)
{
    if (!estAssigne(contenu)) {
        bibliotheque_v2::msgdebug(QStringLiteral("Erreur %1 dans w_main.montrer").arg(contenu));
        return;
    }
    // Asking for the page already shown also skips the self-training refresh.
    if (contenu == contenu_courant) {
        return;
    }
    const PagesOnglets& pages = p_onglets->pages();
    // Leaving the objective page itself is checked further down by teste_valide_saisie instead.
    if (contenu == k_page_texte && contenu_courant != 0) {
        // An objective that cannot be used, such as one that preferences written by an
        // earlier version hold, never reaches the text page: its own page comes forward and
        // says why, as when the user leaves it.
        const QString pourquoi = pages.objectif_invalide ? pages.objectif_invalide() : QString();
        if (!pourquoi.isEmpty()) {
            // The nested call goes to code 0, which is not the text page, so it cannot come back
            // here.
            montrer(0, mode_formation);
            w_alerte().message(pourquoi, QString(), 0);
            return;
        }
    }
    if (contenu_courant == 0) {
        // An invalid entry keeps the objective page up: the switch stops, and the refresh uses
        // mode 1 instead of the caller's mode_formation.
        if (pages.teste_valide_saisie && !pages.teste_valide_saisie(false)) {
            ShellPorts::updateSelfTraining(1);
            return;
        }
        if (pages.maj_objectif) {
            pages.maj_objectif();
        }
    }
    // Only tab codes are remembered, so contenu_onglet_precedent keeps a tab code for the export
    // to save while a whole-window page is up.
    if (estOnglet(contenu_courant)) {
        contenu_onglet_precedent = contenu_courant;
    }
    // Between two tab codes the same container is hidden and shown again; p_onglets->montrer then
    // picks the tab.
    if (QWidget* quittee = pageAffichee(contenu_courant)) {
        quittee->hide();
    }
    MouseCursor::setApplication(CursorKind::Standard);
    if (contenu == 6) {
        MouseCursor::setApplication(CursorKind::PointingHand);
    }
    // It cannot be null here: estAssigne passed, and every code in k_codes maps to a widget.
    pageAffichee(contenu)->show();
    if (estOnglet(contenu)) {
        p_onglets->montrer(contenu);
    }
    contenu_courant = contenu;
    ShellPorts::updateSelfTraining(mode_formation);
}

QWidget* w_main::pageAffichee(int contenu) const
{
    switch (contenu) {
    case 5:
        return p_accueil;
    case 6:
        return p_apropos;
    case 7:
        return p_formation_memo;
    default:
        // Codes 2 and 3, like any unknown code, give null.
        return estOnglet(contenu) ? p_onglets : nullptr;
    }
}

classe_page* w_main::page(int contenu) const
{
    classe_page* trouvee = nullptr;
    switch (contenu) {
    case 0:
        trouvee = p_onglets->sp_objectif();
        break;
    case 1:
        trouvee = p_onglets->sp_creer_un();
        break;
    case 4:
        trouvee = p_onglets->sp_version();
        break;
    case 5:
        trouvee = p_accueil;
        break;
    case 6:
        trouvee = p_apropos;
        break;
    case 7:
        trouvee = p_formation_memo;
        break;
    default:
        bibliotheque_v2::msgdebug(QStringLiteral("Erreur %1 dans w_main.page").arg(contenu));
        return nullptr;
    }
    // The tab container may not have made this tab's page yet.
    if (!trouvee) {
        // A tab page not made yet.
        bibliotheque_v2::msgdebug(QStringLiteral("Exception dans w_main.page"));
    }
    return trouvee;
}

void w_main::maj_formation(const QString& commande)
{
    // A non-empty command goes only to the page shown; "" resets each assigned page, and pages
    // that page() returns as null are skipped.
    if (!commande.isEmpty()) {
        if (classe_page* affichee = page(contenu_courant)) {
            affichee->maj_formation(commande);
        }
        return;
    }
    for (const int code : k_codes) {
        if (classe_page* p = page(code)) {
            p->maj_formation(QString());
        }
    }
}

void w_main::maj_aide_contextuelle()
{
    for (const int code : k_codes) {
        if (classe_page* p = page(code)) {
            p->maj_aide_contextuelle();
        }
    }
}

void w_main::import_export_parametres(const QString& nature, const QString& sens)
{
    // Only the "init" exchange reads or writes main/contenu; other natures go straight to the
    // pages.
    if (bibliotheque_v2::isWord(nature, "init")) {
        if (bibliotheque_v2::isWord(sens, "import")) {
            parametres_v2::parametre_integer(contenu_onglet_precedent, sens, QStringLiteral("main"),
                                             QStringLiteral("contenu"));
            // A stored code that is not a tab code falls back to the objective page, 0.
            if (!estOnglet(contenu_onglet_precedent)) {
                contenu_onglet_precedent = 0;
            }
        } else if (bibliotheque_v2::isWord(sens, "export")) {
            // While a whole-window page is up, the last tab page is saved instead. For example,
            // with 7 shown after tab 1, the value 1 is saved, so the import always gets a tab code
            // back.
            qint32 valeur = contenu_courant > 4 ? contenu_onglet_precedent : contenu_courant;
            parametres_v2::parametre_integer(valeur, sens, QStringLiteral("main"),
                                             QStringLiteral("contenu"));
        }
    }
    p_accueil->import_export_parametres(nature, sens);
    p_onglets->import_export_parametres(nature, sens);
}

void w_main::maj_depuis(const QString& source)
{
    p_onglets->maj_depuis(source);
}

bool w_main::drop_clic_fichier(const QString& fichier)
{
    // A missing path or a non-regular file such as a directory is refused before its kind is
    // looked up.
    if (fichier.isEmpty() || !QFileInfo(fichier).isFile()) {
        return false;
    }
    const FileType* genre = ensemble_fichiers_drop::kindOf(fichier);
    const FileType* etat = ensemble_fichiers_drop::type_etat();
    const FileType* objectif = ensemble_fichiers_drop::type_objectif();
    if (!genre || !etat || !objectif) {
        return false;
    }
    // Only the state and objective kinds are opened, with names compared ignoring case; any other
    // known kind returns false.
    if (genre->Name().compare(etat->Name(), Qt::CaseInsensitive) != 0 &&
        genre->Name().compare(objectif->Name(), Qt::CaseInsensitive) != 0) {
        return false;
    }
    parametres_v2::importe_fichier_memo(fichier);
    return true;
}

void w_main::accepter_depots()
{
    setAcceptDrops(true);
}

QAction* w_main::menu_item(const QString& nom) const
{
    return menus->item(nom);
}

void w_main::timer_lancement_Action()
{
    timer->stop();
    // Without an application object the launch is not ended.
    if (app* application = App()) {
        application->termine_lancement();
    }
}

void w_main::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) {
        return;
    }
    class w_formation& formation = w_formation();
    // The minimisee flags make each change act once, since WindowStateChange also arrives for
    // other state changes. The self-training window is hidden only if it is visible, and only then
    // is it marked to come back when the window is restored.
    if (isMinimized() && !minimisee) {
        if (formation.isVisible()) {
            formation.hide();
            formation.minimisee = true;
        }
        minimisee = true;
    } else if (!isMinimized() && minimisee) {
        if (formation.minimisee) {
            formation.show();
            formation.minimisee = false;
        }
        minimisee = false;
    }
}

void w_main::closeEvent(QCloseEvent* event)
{
    if (app* application = App()) {
        application->demande_fermeture();
    }
    event->accept();
}

void w_main::dragEnterEvent(QDragEnterEvent* event)
{
    // kindOf decides the drag; drop_clic_fichier later accepts only state and objective files
    // among them.
    if (ensemble_fichiers_drop::kindOf(premierFichier(event->mimeData()))) {
        event->acceptProposedAction();
    }
}

void w_main::dropEvent(QDropEvent* event)
{
    const QString fichier = premierFichier(event->mimeData());
    if (fichier.isEmpty()) {
        return;
    }
    event->acceptProposedAction();
    // Restoring may ask the user things: after the drag has ended.
    QTimer::singleShot(0, this, [this, fichier] { drop_clic_fichier(fichier); });
}

class w_main& w_main()
{
    static QPointer<class w_main> instance;
    return SingleInstances::get(instance);
}
