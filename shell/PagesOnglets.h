#pragma once

#include <QString>
#include <functional>

class classe_page;
class QWidget;

// The three tab pages of the tab container and what the shell asks of them. The objective,
// text and version pages live in their own libraries, which know nothing of the shell: the
// function that makes them (fabriquer_pages_onglets) fills this record, and the shell only
// goes through it. A page not made yet is null and its slots are empty: the container's panel
// page stays empty, an empty check counts as a valid objective and an empty action does
// nothing.
struct PagesOnglets
{
    classe_page* sp_objectif = nullptr; // page code 0
    classe_page* sp_creer_un = nullptr; // page code 1
    classe_page* sp_version = nullptr;  // page code 4

    // Objective page: whether the objective shown is valid. fermeture false commits a valid
    // objective and explains an invalid one; true silently reverts an invalid one.
    std::function<bool(bool fermeture)> teste_valide_saisie;
    // Objective page: why the objective cannot be used, "" when it can; nothing is committed.
    std::function<QString()> objectif_invalide;
    // Text page: takes over a changed objective.
    std::function<void()> maj_objectif;
    // Each time the text or version tab is shown.
    std::function<void()> montrer_creer_un;
    std::function<void()> montrer_version;
    // The settings walk of each page, and the objective page's notice of where they came from.
    std::function<void(const QString& nature, const QString& sens)> import_export_objectif;
    std::function<void(const QString& nature, const QString& sens)> import_export_creer_un;
    std::function<void(const QString& nature, const QString& sens)> import_export_version;
    std::function<void(const QString& source)> maj_depuis_objectif;
    // Version page: the launch's online check (no wait window), and whether it found a newer
    // version the user must be told of.
    std::function<void()> acquiert_version_web;
    std::function<bool()> prevenir_version_web;
};

// Makes the tab pages as children of the tab container's panel and returns them with their
// slots filled. The program's own function until the tests install theirs.
using FabriquePagesOnglets = std::function<PagesOnglets(QWidget* panneau)>;

// The pages the program makes: the objective, text and version pages.
PagesOnglets fabriquer_pages_onglets(QWidget* panneau);

// Tests install a maker of stand-in pages; an empty function restores the program's.
void definir_fabrique_pages_onglets(FabriquePagesOnglets fabrique);
FabriquePagesOnglets fabrique_pages_onglets();
