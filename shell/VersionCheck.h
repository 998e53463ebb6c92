#pragma once

#include <QString>
#include <optional>

// What the Version page knows of versions, without a screen: the state of this run's query to
// the web server, the reading of the server's reply, the rule that decides whether the launch
// announces a newer version, and what the page says about it.
//
// Versions compare as decimal numbers (2.9 is newer than 2.11). The state of the query:
// 0 not asked yet, or no connection at the last attempt; -1 a connection existed but no usable
// reply came back; any other value the published version. Once it is -1 or a version it stays
// so for the run.
class VersionCheck
{
public:
    // The running program's version as it is shown.
    static QString versionLogiciel();

    // A version text as a comparable number: ".beta" counts as ".00", reading stops where the
    // number does, and a whole number gets 0.0099 added, so that 3, 3.0 and 3.beta are equal,
    // above 3.0098 and below 3.01. A text without a leading number reads 0.0099.
    static double string_to_num_betacompatible(const QString& texte);

    // The address of the query: base (ending with "/") + serveur/version.html?cp=<product
    // code>&plateforme=mac.
    static QString adresseRequete(const QString& base);

    // The version number a reply gives, as it is to be shown (without its trailing line end),
    // or none when the reply is not exactly "version", "=" and a positive version number cut by
    // single blanks ("version" and "=" in any letter case; the number made of digits and
    // points, optionally ending with ".beta").
    static std::optional<QString> numeroRecu(const QString& reponse);

    VersionCheck();

    double version_executee() const { return executee; }
    double version_disponible() const { return disponible; }
    double derniere_version_disponible_observee() const { return derniereObservee; }
    bool prevenir_version_web() const { return prevenir; }

    // The settings' last-seen version.
    void setDerniereVersionObservee(double version) { derniereObservee = version; }

    // Whether the server is still to be asked (nothing asked yet, or no connection last time).
    bool aDemander() const { return disponible == 0; }
    // A connection was found: the reply is awaited, and counts as refused until one is taken.
    void connexionTrouvee();
    // Takes the server's reply (after connexionTrouvee). An accepted reply becomes the
    // published version and the last one seen. The launch is told to announce it when the
    // running version is older and either it is newer than a version seen before (announced
    // once) or prevenirUneFois is false (announced at every launch). Returns the number to
    // show, none for a refused reply.
    std::optional<QString> prendreReponse(const QString& reponse, bool prevenirUneFois);

    bool nouvelleVersion() const { return executee < disponible; }

    // The page's title.
    QString titre() const;

    // What the status part of the page shows.
    struct Statut
    {
        QString message;
        bool lienTelecharger;
    };
    Statut statut() const;

private:
    double executee;
    double disponible = 0;
    double derniereObservee = 0;
    bool prevenir = false;
};
