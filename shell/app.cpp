/*
 * Runs the application-level work: the launch behind the splash, the quit, the menu commands and
 * error reports. Open shows the main window, runs acquiert_lancement (preferences, the web version
 * query, the first page chosen by choix_depart), then either arms the window's launch timer or
 * calls termine_lancement at once. termine_lancement shows the first page and releases the held
 * documents. demande_fermeture sets the fermeture flag that the launch steps and documents_remis
 * check, so nothing of the launch runs after a quit.
 */
#include "shell/app.h"

#include "controls/w_alerte.h"
#include "pages/globales_generiques.h"
#include "platform/CheckMarkAction.h"
#include "platform/Clock.h"
#include "platform/MouseCursor.h"
#include "platform/RaisingCheckBox.h"
#include "shell/EditCommands.h"
#include "shell/HandedOverDocuments.h"
#include "shell/QuitDuringWaits.h"
#include "shell/cp_accueil.h"
#include "shell/cp_onglets.h"
#include "shell/menu_operateur.h"
#include "shell/w_formation.h"
#include "shell/w_main.h"
#include "support/bibliotheque_v2.h"
#include "support/parametres_v2.h"
#include "support/w_web.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QTimer>
#include <any>
#include <regex>
#include <variant>

namespace {

// Set by the constructor and cleared by the destructor only when it still points to that object.
app* instanceCourante = nullptr;

// The splash lasts at least this long from the showing of the main window.
constexpr qint64 k_ticks_splash = 120;

// The kinds of error the report explains, in the order they are tested.
enum class Genre
{
    IllegalCast,
    NilObject,
    OutOfBounds,
    OutOfMemory,
    RegEx,
    Inconnu,
};

// Rethrows the error and classifies it by the first matching catch; anything not listed, including
// a throw of a non-standard type, is Inconnu.
Genre genre(std::exception_ptr erreur)
{
    try {
        std::rethrow_exception(erreur);
    } catch (const std::bad_cast&) {
        return Genre::IllegalCast;
    } catch (const std::bad_variant_access&) {
        return Genre::IllegalCast;
    } catch (const std::bad_function_call&) {
        return Genre::NilObject;
    } catch (const std::bad_optional_access&) {
        return Genre::NilObject;
    } catch (const std::bad_weak_ptr&) {
        return Genre::NilObject;
    } catch (const std::out_of_range&) {
        return Genre::OutOfBounds;
    } catch (const std::bad_alloc&) {
        return Genre::OutOfMemory;
    } catch (const std::regex_error&) {
        return Genre::RegEx;
    } catch (...) {
        return Genre::Inconnu;
    }
}

// The explanation of a kind, "" for a kind the report does not know.
QString explication(Genre genre)
{
    // Inconnu yields an empty text, which rapport_exception takes as "no report".
    switch (genre) {
    case Genre::IllegalCast:
        return QStringLiteral("IllegalCastException : You attempted to recast an object and sent "
                              "it a message its real class can not accept.");
    case Genre::NilObject:
        return QStringLiteral("NilObjectException : An attempt was made to access an object that "
                              "does not exist.");
    case Genre::OutOfBounds:
        return QStringLiteral(
            "OutOfBoundsException : An attempt was made to read from or write to a value, "
            "character, or element outside the bounds of the object or data type, i.e., you "
            "tried to access an array element that does not exist.");
    case Genre::OutOfMemory:
        return QStringLiteral(
            "OutOfMemoryException : Raised in certain cases when you run out of memory, for "
            "example when there is not enough memory to complete an operation.");
    case Genre::RegEx:
        return QStringLiteral(
            "RegExException : You used an incorrect syntax in a regular expression.");
    case Genre::Inconnu:
        break;
    }
    return {};
}

QDate dateDeCompilation()
{
    // __DATE__ pads a single-digit day with a second blank; simplified collapses it so the "d"
    // format matches, and the C locale reads the English month abbreviation whatever the system
    // language.
    return QLocale::c().toDate(QString::fromLatin1(__DATE__).simplified(),
                               QStringLiteral("MMM d yyyy"));
}

QTime heureDeCompilation()
{
    return QTime::fromString(QString::fromLatin1(__TIME__), QStringLiteral("hh:mm:ss"));
}

} // namespace

app* App()
{
    return instanceCourante;
}

// The documents helper calls OpenDocument for each file it releases. Two settings levels are
// registered, the application's own and the main window's, and a restore of settings refreshes the
// window.
app::app(std::function<class w_main&()> fenetre)
    : fenetreFournie(std::move(fenetre)),
      documents(
          new HandedOverDocuments([this](const QString& fichier) { OpenDocument(fichier); }, this))
{
    setObjectName(QStringLiteral("app"));
    // App() returns this object from here on, before any launch step.
    instanceCourante = this;
    parametres_v2::registerLevel(this, [this](const QString& nature, const QString& sens) {
        import_export_specifiques(nature, sens);
    });
    parametres_v2::registerLevel(this, [this](const QString& nature, const QString& sens) {
        this->fenetre().import_export_parametres(nature, sens);
    });
    parametres_v2::setRestoreListener(
        [this](const QString& source) { this->fenetre().maj_depuis(source); });
}

app::~app()
{
    // The listener captures this, so it is removed before the object goes.
    parametres_v2::setRestoreListener({});
    if (instanceCourante == this) {
        instanceCourante = nullptr;
    }
}

class w_main& app::fenetre() const
{
    // Without a provider, the program's single main window is used.
    return fenetreFournie ? fenetreFournie() : ::w_main();
}

void app::Open()
{
    // A quit that came before the launch started leaves it undone.
    if (fermeture) {
        return;
    }
    MouseCursor::setApplication(CursorKind::Wait);
    class w_main& principale = fenetre();
    principale.show();
    // Measured after the window shows, so the launch work's time counts toward the splash's 120
    // ticks.
    const qint64 t0 = Clock::ticks();
    acquiert_lancement();
    MouseCursor::setApplication(CursorKind::Standard);
    // acquiert_lancement may run the event loop while waiting on the network, so a quit may have
    // come meanwhile.
    if (fermeture) {
        return;
    }
    if (const std::optional<int> periode = periode_timer_lancement(Clock::ticks() - t0)) {
        principale.timer_lancement()->setInterval(*periode);
        principale.timer_lancement()->setSingleShot(true);
        principale.timer_lancement()->start();
    } else {
        // The work took 120 ticks or more: the first page comes at once.
        termine_lancement();
    }
}

void app::acquiert_lancement()
{
    class w_main& principale = fenetre();
    principale.accepter_depots();
    const bool lues = parametres_v2::importe_preferences();
    // Set even when no preferences file was read, so from here a quit writes the preferences.
    preferences_lues = true;
    principale.maj_depuis(lues ? QStringLiteral("pref") : QStringLiteral("init"));

    const PagesOnglets& pages = principale.p_onglets->pages();
    // The page may provide no query; then no network wait happens.
    if (pages.acquiert_version_web) {
        // Waits on the network with the event loop running: a quit may come meanwhile.
        pages.acquiert_version_web();
        if (fermeture) {
            return;
        }
    }
    // Without a provided check, no newer version is announced.
    const bool prevenir = pages.prevenir_version_web && pages.prevenir_version_web();
    const Depart depart = choix_depart(lues, principale.p_accueil->bt_lancement->value(),
                                       principale.contenu_onglet_precedent, prevenir);
    principale.contenu_a_lancer = depart.contenu_a_lancer;
    // The alert shows over the welcome page, and the previous tab becomes the Version page (4), as
    // choix_depart set it.
    if (depart.alerte_version) {
        w_alerte().message(alerte_version(), QString(), 0);
        principale.contenu_onglet_precedent = depart.contenu_onglet_precedent;
    }
}

void app::termine_lancement()
{
    // Both the timer and a click on the splash lead here; only the first call counts, and none
    // after a quit.
    if (lancement_termine || fermeture) {
        return;
    }
    class w_main& principale = fenetre();
    // Stopped so that a timer still armed when a click ended the splash does not fire later.
    principale.timer_lancement()->stop();
    lancement_termine = true;
    principale.montrer(principale.contenu_a_lancer, 0);

    const QDateTime compilation = BuildDate();
    bibliotheque_v2::msgdebug(QStringLiteral("Compilation en debug de la version") +
                              bibliotheque_v2::eol(1) + QStringLiteral(" du ") +
                              QLocale::system().toString(compilation.date(), QLocale::ShortFormat) +
                              bibliotheque_v2::eol(1) + QStringLiteral(" à ") +
                              QLocale::system().toString(compilation.time(), QLocale::LongFormat));
    emit lancement_fini();
    // Files held during the launch are released only now.
    documents->launchEnded();
}

void app::OpenDocument(const QString& fichier)
{
    fenetre().drop_clic_fichier(fichier);
}

void app::setDocuments(const QStringList& fichiers)
{
    documents->add(fichiers);
}

void app::documents_remis(const QStringList& fichiers)
{
    if (fermeture) {
        return;
    }
    class w_main& principale = fenetre();
    // A hidden window is not brought up by the handover; a minimised one is restored first.
    if (principale.isVisible()) {
        if (principale.isMinimized()) {
            principale.showNormal();
        }
        principale.raise();
        principale.activateWindow();
    }
    documents->add(fichiers);
}

bool app::CancelClose()
{
    // An invalid objective goes back silently to the one validated last, whichever page
    // shows, so that the preferences never keep an objective that cannot be used.
    const PagesOnglets& pages = fenetre().p_onglets->pages();
    if (pages.teste_valide_saisie) {
        pages.teste_valide_saisie(true);
    }
    // Before the preferences were read, writing them would replace the user's with the
    // controls' first values.
    if (preferences_lues) {
        parametres_v2::exporte_preferences();
    }
    // The quit always proceeds.
    return false;
}

void app::demande_fermeture()
{
    if (fermeture) {
        return;
    }
    // Set first, so a close event raised during the quit's own work returns at once.
    fermeture = true;
    fenetre().timer_lancement()->stop();
    documents->stop();
    // A wait on the network under way ends at once, without a message.
    w_web::abandonner();
    CancelClose();
    // A provided end replaces the event-loop exit.
    if (sortie) {
        sortie();
    } else {
        QCoreApplication::exit(0);
    }
}

void app::import_export_specifiques(const QString& nature, const QString& sens)
{
    // Only the "init" pass carries the contextual-help setting; any other nature does nothing.
    if (!bibliotheque_v2::isWord(nature, "init")) {
        return;
    }
    QAction* aide = fenetre().menu_item(QStringLiteral("menu_aide_contextuelle"));
    if (!aide) {
        return;
    }
    if (bibliotheque_v2::isWord(sens, "import")) {
        // valeur starts false and is passed so that import fills it from the settings, while
        // export writes the item's current check mark.
        bool valeur = false;
        parametres_v2::parametre_boolean(valeur, sens, QStringLiteral("globale"),
                                         QStringLiteral("aide"));
        aide->setChecked(valeur);
        // The help display is refreshed only when the setting turns it on.
        if (valeur) {
            fenetre().maj_aide_contextuelle();
        }
    } else {
        bool valeur = aide->isChecked();
        parametres_v2::parametre_boolean(valeur, sens, QStringLiteral("globale"),
                                         QStringLiteral("aide"));
    }
}

void app::installe_menus(menu_operateur& menus)
{
    // A missing item is skipped without error, so a menu without that command still installs.
    const auto relier = [this, &menus](const char* nom, auto gestionnaire) {
        if (QAction* item = menus.item(QString::fromLatin1(nom))) {
            connect(item, &QAction::triggered, this, gestionnaire);
        }
    };
    // Check-mark commands are bound through their chosen signal; an item that is not a
    // CheckMarkAction gets no connection.
    const auto relierCoche = [this, &menus](const char* nom, auto gestionnaire) {
        if (auto* item = qobject_cast<CheckMarkAction*>(menus.item(QString::fromLatin1(nom)))) {
            connect(item, &CheckMarkAction::chosen, this, gestionnaire);
        }
    };
    // page(n) builds a handler that shows content n.
    const auto page = [this](int contenu) { return [this, contenu] { montrer_page(contenu); }; };

    relier("menu_apropos", page(6));
    relier("menu_version", page(4));
    relierCoche("menu_formation", &app::bascule_formation);
    relierCoche("menu_aide_contextuelle", &app::bascule_aide_contextuelle);
    relier("menu_creer_texte", page(1));
    relier("menu_ouvrir_memo", &app::menu_ouvrir_memo);
    relier("menu_enregistrer_memo", &app::menu_enregistrer_memo);
    relier("menu_documentation",
           [] { bibliotheque_v2::lance_documentation_html(QStringLiteral("index.html")); });
    relier("menu_definir_objectif", page(0));
    relier("menu_quitter", &app::demande_fermeture);
    if (QAction* quitter = menus.item(QStringLiteral("menu_quitter"))) {
        // Parented to the application, so it lives as long as the application; it follows each
        // network wait's start and end.
        auto* pendantAttentes = new QuitDuringWaits(fenetre(), menus, *quitter, this);
        connect(&w_web(), &w_web::attente, pendantAttentes, &QuitDuringWaits::attente);
    }

    const struct
    {
        const char* nom;
        EditCommands::Command commande;
    } edition[] = {
        {"EditCut", EditCommands::Command::Cut},
        {"EditCopy", EditCommands::Command::Copy},
        {"EditPaste", EditCommands::Command::Paste},
        {"EditClear", EditCommands::Command::Clear},
        {"EditSelectAll", EditCommands::Command::SelectAll},
    };
    for (const auto& item : edition) {
        // The command is copied into the handler, since the loop variable does not outlive the
        // loop.
        const EditCommands::Command commande = item.commande;
        relier(item.nom, [commande] { EditCommands::applyToFocused(commande); });
    }
}

void app::montrer_page(int contenu)
{
    class w_main& principale = fenetre();
    if (principale.minimisee) {
        principale.showNormal();
    }
    // A minimised main window is restored before the page shows.
    principale.montrer(contenu, 1);
}

bool app::mode_formation() const
{
    const class w_formation& formation = w_formation();
    // Training mode still counts while its window is minimised.
    return formation.isVisible() || formation.minimisee;
}

void app::bascule_formation()
{
    class w_main& principale = fenetre();
    class w_formation& formation = w_formation();
    if (mode_formation()) {
        formation.cacher();
        // Content 5 is the welcome page; its selection follows the training mode in both
        // directions.
        if (principale.contenu_courant == 5) {
            principale.p_accueil->selectionne_expert();
        }
        return;
    }
    if (principale.minimisee) {
        principale.showNormal();
    }
    formation.montrer();
    if (principale.contenu_courant == 5) {
        principale.p_accueil->selectionne_formation();
    }
}

void app::menu_ouvrir_memo()
{
    if (mode_formation()) {
        // In training mode, both state commands show content 7 instead.
        montrer_page(7);
        return;
    }
    parametres_v2::choisit_importe_fichier_memo(nullptr);
}

void app::menu_enregistrer_memo()
{
    if (mode_formation()) {
        montrer_page(7);
        return;
    }
    class w_main& principale = fenetre();
    // Only on content 0 does an invalid entry stop the save; on other pages the state is saved as
    // is.
    if (principale.contenu_courant == 0) {
        const PagesOnglets& pages = principale.p_onglets->pages();
        if (pages.teste_valide_saisie && !pages.teste_valide_saisie(false)) {
            return;
        }
    }
    parametres_v2::exporte_fichier_memo(QStringLiteral("tout"));
}

void app::bascule_aide_contextuelle()
{
    QAction* aide = fenetre().menu_item(QStringLiteral("menu_aide_contextuelle"));
    if (!aide) {
        return;
    }
    // The handler flips the check mark itself, then refreshes the contextual help.
    aide->setChecked(!aide->isChecked());
    fenetre().maj_aide_contextuelle();
}

QString app::rapport_exception(std::exception_ptr erreur)
{
    const QString texte = explication(genre(erreur));
    if (texte.isEmpty()) {
        return {};
    }
    // A non-zero Stade_debug is reported; otherwise the report explains how to set it.
    const QString stade =
        globales_generiques::Stade_debug != 0
            ? QStringLiteral("Stade_debug = %1").arg(globales_generiques::Stade_debug)
            : QStringLiteral("ATTENTION : pour préciser l'endroit de l'exception, affectez la "
                             "globale Stade_debug = 1 puis 2, etc au long des sources "
                             "suspectés");
    return QStringLiteral("Exception reportée dans app.EventHandler.UnhandledException") +
           bibliotheque_v2::eol(2) + stade + bibliotheque_v2::eol(2) + texte;
}

bool app::UnhandledException(std::exception_ptr erreur)
{
    const QString rapport = rapport_exception(erreur);
    if (!rapport.isEmpty()) {
        bibliotheque_v2::msgdebug(rapport);
    }
    // The result is true whether or not a report was traced.
    return true;
}

bool app::livrer(const std::function<bool()>& livraison)
{
    try {
        // Any throw, of any type, is caught, reported, and the event counts as not handled.
        return livraison();
    } catch (...) {
        UnhandledException(std::current_exception());
        return false;
    }
}

QDateTime app::BuildDate()
{
    // Built from the compiler's date and time texts; the time zone is not recorded.
    return QDateTime(dateDeCompilation(), heureDeCompilation());
}

std::optional<int> app::periode_timer_lancement(qint64 ticks_ecoules)
{
    const qint64 restant = k_ticks_splash - ticks_ecoules;
    if (restant <= 0) {
        return std::nullopt;
    }
    // Converts the remaining ticks to milliseconds at 60 ticks per second: 30 ticks of work leave
    // 90, and 90 × 100 / 6 = 1500 ms.
    return static_cast<int>(static_cast<double>(restant * 100) / 6.0);
}

app::Depart app::choix_depart(bool preferences_lues, bool ne_pas_afficher,
                              int contenu_onglet_precedent, bool prevenir_version_web)
{
    constexpr int k_accueil = 5;
    constexpr int k_version = 4;
    // By default the welcome page (5) starts and the previous tab is kept.
    Depart depart{k_accueil, contenu_onglet_precedent, false};
    // The welcome page is skipped only when preferences were read and its "do not show" box is
    // checked; then the previous tab starts.
    if (preferences_lues && ne_pas_afficher) {
        depart.contenu_a_lancer = contenu_onglet_precedent;
    }
    // An announcement over the welcome page becomes an alert with the Version page as previous
    // tab; otherwise the Version page (4) replaces the first page, e.g. previous tab 2 with the
    // box checked gives first page 4, previous tab 2, no alert.
    if (prevenir_version_web) {
        if (depart.contenu_a_lancer == k_accueil) {
            depart.alerte_version = true;
            depart.contenu_onglet_precedent = k_version;
        } else {
            depart.contenu_a_lancer = k_version;
        }
    }
    return depart;
}

QString app::alerte_version()
{
    return QStringLiteral(
        "Attention, ce logiciel n'est pas exécuté dans sa version la plus récente\u00A0!\r\r"
        "Pour plus d'information, dirigez-vous vers l'onglet «\u00A0Version\u00A0»\u00A0!");
}
