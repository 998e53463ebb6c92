#include "shell/cp_accueil.h"

#include "platform/PixelFont.h"
#include "platform/RaisingCheckBox.h"
#include "support/bibliotheque_v2.h"
#include "support/parametres_v2.h"

RaisingCheckBox* cp_accueil::case_lancement(QWidget* parent, const QRect& place)
{
    auto* box = new RaisingCheckBox(QStringLiteral("ne pas afficher au démarrage"), parent);
    box->setObjectName(QStringLiteral("bt_lancement"));
    box->setFont(PixelFont::interface(13));
    box->setSetRule(RaisingCheckBox::SetRule::RaiseOnChange);
    box->setGeometry(place);
    return box;
}

cp_accueil::cp_accueil(QWidget* parent)
    : classe_page(parent), bt_lancement(case_lancement(this, QRect(10, 390, 210, 19)))
{
    setObjectName(QStringLiteral("cp_accueil"));
    resize(640, 430);
    connect(bt_lancement, &RaisingCheckBox::action, this,
            [this] { emit bt_lancement_Action(bt_lancement->value()); });
}

void cp_accueil::import_export_parametres(const QString& nature, const QString& sens)
{
    if (bibliotheque_v2::isWord(nature, "init")) {
        parametres_v2::parametre_checkbox(bt_lancement, sens, QStringLiteral("accueil"));
    }
}
