#pragma once

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <exception>
#include <functional>
#include <optional>

class HandedOverDocuments;
class menu_operateur;
class w_main;

// The application object: the launch behind the splash, the documents handed over by the
// system, the quit that saves the preferences, the errors nothing else caught, the menu
// commands and the application's own setting (the contextual help, section "globale").
// One per run, reached through App(); Qt's application object itself is
// PunctavoApplication, which hands it the events.
class app : public QObject
{
    Q_OBJECT

public:
    // fenetre: the main window the application drives (the program's single one by default).
    explicit app(std::function<class w_main&()> fenetre = {});
    ~app() override;

    // False until the launch has ended, True from then on.
    bool lancement_termine = false;

    // The launch, once, from inside the event loop: wait cursor, the main window up with its
    // splash, the launch work, then the first page after at least 120 ticks from the showing
    // of the window (or at once when the work took that long, or at a click on the splash).
    void Open();
    void acquiert_lancement();
    // Ends the splash and shows the first page; only the first call counts.
    void termine_lancement();
    // A file handed over by the system: opened like a drop (state and objective files).
    void OpenDocument(const QString& fichier);
    // Files named on the command line, opened once the launch has ended.
    void setDocuments(const QStringList& fichiers);
    // Files a later start of the program handed over: the main window comes to the front, and
    // they open like those of the command line, once nothing else is under way.
    void documents_remis(const QStringList& fichiers);
    // The quit's own work: an invalid objective, shown or not, is silently reverted, then the
    // preferences are written (not when the quit came before they were read). Never cancels.
    bool CancelClose();
    // Every quit request (menu, main window's close box, the system): the quit's work once,
    // then the program ends; a wait on the network is abandoned, and nothing of the launch
    // runs afterwards.
    void demande_fermeture();
    bool fermeture_demandee() const { return fermeture; }
    // The application's level of the settings walk: the contextual-help item's check mark
    // under globale_aide, the preferences only.
    void import_export_specifiques(const QString& nature, const QString& sens);
    // Binds the menu commands to their handlers, by item name; the Edit commands go to the
    // focused text control. While the program waits on the network, only "Quitter" and the
    // main window's close box act (QuitDuringWaits).
    void installe_menus(menu_operateur& menus);

    // Traces the report of an error no handler caught; the event is abandoned. Always true.
    static bool UnhandledException(std::exception_ptr erreur);
    // The report, "" for an error of a kind the report does not know.
    static QString rapport_exception(std::exception_ptr erreur);
    // Delivers an event through `livraison`; an error it throws is reported and the event
    // abandoned (false), and the program goes on.
    static bool livrer(const std::function<bool()>& livraison);

    // The moment the program was built; a new value at each call.
    static QDateTime BuildDate();

    // The splash's timer period for the launch work's duration in ticks, none when the splash
    // has lasted its 120 ticks already and the first page is due at once.
    static std::optional<int> periode_timer_lancement(qint64 ticks_ecoules);

    // The launch's choice of the first page.
    struct Depart
    {
        int contenu_a_lancer;
        int contenu_onglet_precedent;
        bool alerte_version; // the newer-version alert is shown over the welcome page
    };
    static Depart choix_depart(bool preferences_lues, bool ne_pas_afficher,
                               int contenu_onglet_precedent, bool prevenir_version_web);

    // The text of the newer-version alert.
    static QString alerte_version();

    // What ends the event loop once the quit's work is done (tests replace it).
    void setSortie(std::function<void()> fin) { sortie = std::move(fin); }

signals:
    // The launch has ended: the first page is shown.
    void lancement_fini();

private:
    class w_main& fenetre() const;
    void montrer_page(int contenu);
    void bascule_aide_contextuelle();
    void bascule_formation();
    // The two state commands; in self-training mode both lead to the state page instead.
    void menu_ouvrir_memo();
    void menu_enregistrer_memo();
    bool mode_formation() const;

    std::function<class w_main&()> fenetreFournie;
    std::function<void()> sortie;
    HandedOverDocuments* documents;
    bool fermeture = false;
    bool preferences_lues = false;
};

// The application object, or null before it exists or once it has gone.
app* App();
