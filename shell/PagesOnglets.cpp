#include "shell/PagesOnglets.h"

namespace {
FabriquePagesOnglets& fabriqueInstallee()
{
    static FabriquePagesOnglets fabrique;
    return fabrique;
}
} // namespace

PagesOnglets fabriquer_pages_onglets(QWidget*)
{
    return {};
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
    return &fabriquer_pages_onglets;
}
