/*
 * Makes the three tab pages and fills a PagesOnglets record with lambdas that call each page, so
 * the shell reaches the pages only through the record. Tests may install their own maker, which
 * fabrique_pages_onglets then answers in place of fabriquer_pages_onglets.
 */
#include "shell/PagesOnglets.h"

#include "pages/objective/csp_objectif.h"
#include "pages/text/csp_creer_un.h"
#include "shell/csp_version.h"

namespace {
FabriquePagesOnglets& fabriqueInstallee()
{
    static FabriquePagesOnglets fabrique;
    return fabrique;
}
} // namespace

PagesOnglets fabriquer_pages_onglets(QWidget* panneau)
{
    PagesOnglets pages;

    // Each lambda holds the page's raw pointer, so a slot is only usable while that page lives.
    auto* objectif = new csp_objectif(panneau);
    pages.sp_objectif = objectif;
    pages.teste_valide_saisie = [objectif](bool fermeture) {
        return objectif->teste_valide_saisie(fermeture);
    };
    pages.objectif_invalide = [objectif] { return objectif->message_invalide(); };
    pages.import_export_objectif = [objectif](const QString& n, const QString& s) {
        objectif->import_export_parametres(n, s);
    };
    pages.maj_depuis_objectif = [objectif](const QString& source) { objectif->maj_depuis(source); };

    auto* texte = new csp_creer_un(panneau);
    pages.sp_creer_un = texte;
    pages.maj_objectif = [texte] { texte->maj_objectif(); };
    pages.montrer_creer_un = [texte] { texte->montrer(); };
    pages.import_export_creer_un = [texte](const QString& n, const QString& s) {
        texte->import_export_parametres(n, s);
    };

    auto* version = new csp_version(panneau);
    pages.sp_version = version;
    pages.montrer_version = [version] { version->montrer(); };
    pages.import_export_version = [version](const QString& n, const QString& s) {
        version->import_export_parametres(n, s);
    };
    pages.acquiert_version_web = [version] { version->acquiert_version_web(); };
    pages.prevenir_version_web = [version] { return version->prevenir_version_web(); };
    // Every slot is filled here, so the shell's empty-slot behaviour applies only to a maker that
    // leaves some slots empty.
    return pages;
}

void definir_fabrique_pages_onglets(FabriquePagesOnglets fabrique)
{
    fabriqueInstallee() = std::move(fabrique);
}

FabriquePagesOnglets fabrique_pages_onglets()
{
    if (fabriqueInstallee()) {
        return fabriqueInstallee();
    }
    // With no maker installed, or after an empty one was installed, the program's own function
    // answers.
    return &fabriquer_pages_onglets;
}
