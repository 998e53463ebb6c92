#pragma once

#include "pages/classe_page.h"
#include "shell/VersionCheck.h"

class CrLabel;
class RaisingCheckBox;
class st_lien;
class textfield_resultat;

// The Version tab (page code 4): the running version, the newest one the maker's web server
// publishes, whether this copy is up to date, links to the version history and the download
// page, and the choice to hear of a newer version at every launch or once per version.
//
// The server is asked at most once per run once a connection exists: by the launch
// (acquiert_version_web, no wait window while the launch runs), else by the first showing of
// the tab (montrer). The launch then reads prevenir_version_web to announce a newer version.
class csp_version : public classe_page
{
    Q_OBJECT

public:
    explicit csp_version(QWidget* parent = nullptr);

    CrLabel* st_titre() const { return titre; }
    CrLabel* st_version_executee() const { return libelleExecutee; }
    textfield_resultat* ch_version_executee() const { return champExecutee; }
    CrLabel* st_version_dispo() const { return libelleDisponible; }
    textfield_resultat* ch_version_disponible() const { return champDisponible; }
    CrLabel* st_message_disponible() const { return message; }
    st_lien* lien_historique() const { return historique; }
    st_lien* lien_telecharger() const { return telecharger; }
    RaisingCheckBox* cb_prevenir_une_fois() const { return prevenirUneFois; }

    void ch_version_executee_Open();
    // Opens the version history in the browser (after the connection test).
    void lien_historique_Action();
    // Opens the download page in the browser (after the connection test).
    void lien_telecharger_Action();

    // Brings the status up to date, asking the server first when it has not answered yet.
    void montrer();
    // Section "version", the preferences only: the box and the last version seen.
    void import_export_parametres(const QString& nature, const QString& sens);
    // Asks the server for the newest version, unless it has answered this run already, and
    // sets the title and the available version. Shows neither wait window nor message while
    // the launch runs.
    void acquiert_version_web();

    // True once a query has found a newer version the launch must announce.
    bool prevenir_version_web() const { return verification.prevenir_version_web(); }
    double version_executee() const { return verification.version_executee(); }
    double version_disponible() const { return verification.version_disponible(); }
    double derniere_version_disponible_observee() const
    {
        return verification.derniere_version_disponible_observee();
    }

protected:
    void init_formation_page(QString& texte_formation, QString& nom_documentation) override;
    void init_formation_controles() override;

private:
    CrLabel* titre;
    CrLabel* libelleExecutee;
    textfield_resultat* champExecutee;
    CrLabel* libelleDisponible;
    textfield_resultat* champDisponible;
    CrLabel* message;
    st_lien* historique;
    st_lien* telecharger;
    RaisingCheckBox* prevenirUneFois;

    VersionCheck verification;
};
