#pragma once

#include <QString>

// The base address of the maker's web site as the program uses it (the About page's link, the
// version query and download page, the documentation pages): the build's setting
// (bibliotheque_v2::www_debug_final), unless the environment variable PUNCTAVO_WEB_BASE names
// a plain http address on this machine (127.0.0.1, ::1 or localhost), which tests use to keep
// the program off the network. Any other value is ignored.
namespace WebBase {

QString adresse();
// The override a value of PUNCTAVO_WEB_BASE gives, "" when it is not a loopback http
// address; a missing final "/" is added.
QString loopbackOverride(const QString& valeur);

} // namespace WebBase
