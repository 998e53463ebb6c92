#pragma once

#include "pages/classe_page.h"

#include <QRect>

class RaisingCheckBox;

// The welcome page (page code 5), over the whole main window. This form carries the box "ne
// pas afficher au démarrage", which the preferences keep and the launch reads to skip the page.
class cp_accueil : public classe_page
{
    Q_OBJECT

public:
    explicit cp_accueil(QWidget* parent = nullptr);

    // Section "accueil", the preferences only: the box under accueil_bt_lancement.
    void import_export_parametres(const QString& nature, const QString& sens);

    RaisingCheckBox* bt_lancement;

    // A box "ne pas afficher au démarrage" at that place: the page's own and the
    // self-training window's copy, which raise their action only on a real change.
    static RaisingCheckBox* case_lancement(QWidget* parent, const QRect& place);

signals:
    // bt_lancement's action, for the self-training window's copy to follow.
    void bt_lancement_Action(bool valeur);
};
