/*
 * Builds one test's program around the shell. The constructor points the library's trace,
 * self-training and tab-page-factory ports at the fixture's lists and at StandInPages::make, then
 * creates the main window and the app, which reaches the window through a getter. The destructor
 * undoes this in reverse order. make puts three StandInPage objects under the given panel and
 * returns callbacks that append to one journal and read the StandInPages flags when called. The
 * preference helpers write a flat XML file under the test folders and read it back as text.
 */
#include "ShellFixture.h"

#include "controls/ShellPorts.h"
#include "shell/app.h"
#include "shell/w_main.h"
#include "support/bibliotheque_v2.h"
#include "support/ensemble_fichiers_drop.h"
#include "support/parametres_v2.h"

#include <QDir>
#include <QFile>

namespace {
// A page that takes part in the walk with one explained control.
class StandInPage : public classe_page
{
public:
    // The object name is both the page text given to the walk and the prefix of its one control's
    // label; the fixed size and child geometry give that control a place on screen.
    StandInPage(const QString& nom, QWidget* parent) : classe_page(parent)
    {
        setObjectName(nom);
        resize(640, 400);
        bouton = new QWidget(this);
        bouton->setGeometry(10, 10, 50, 20);
    }
    void init_formation_page(QString& texte, QString&) override { texte = objectName(); }
    void init_formation_controles() override
    {
        // For example, the objective page labels its control "csp_objectif 1".
        ajout_controle_formation(bouton, objectName() + QStringLiteral(" 1"), QString());
    }
    QWidget* bouton;
};
} // namespace

PagesOnglets StandInPages::make(QWidget* panneau)
{
    objectif = new StandInPage(QStringLiteral("csp_objectif"), panneau);
    texte = new StandInPage(QStringLiteral("csp_creer_un"), panneau);
    version = new StandInPage(QStringLiteral("csp_version"), panneau);
    PagesOnglets pages;
    pages.sp_objectif = objectif;
    pages.sp_creer_un = texte;
    pages.sp_version = version;
    // objectifValide is read on each call, so a test can flip it after make; the bool prints as 0
    // or 1, giving "teste_valide_saisie(0)".
    pages.teste_valide_saisie = [this](bool fermeture) {
        journal << QStringLiteral("teste_valide_saisie(%1)").arg(fermeture);
        return objectifValide;
    };
    pages.maj_objectif = [this] { journal << QStringLiteral("maj_objectif"); };
    pages.montrer_creer_un = [this] { journal << QStringLiteral("montrer texte"); };
    pages.montrer_version = [this] { journal << QStringLiteral("montrer version"); };
    // Builds one import/export recorder per page; the captured literal has static storage, so the
    // pointer outlives make, e.g. "objectif memo export".
    const auto niveau = [this](const char* page) {
        return [this, page](const QString& nature, const QString& sens) {
            journal << QStringLiteral("%1 %2 %3").arg(QLatin1String(page), nature, sens);
        };
    };
    pages.import_export_objectif = niveau("objectif");
    pages.import_export_creer_un = niveau("texte");
    pages.import_export_version = niveau("version");
    pages.maj_depuis_objectif = [this](const QString& source) {
        journal << QStringLiteral("maj_depuis ") + source;
    };
    // Advances the attached test clock by ticksVersion, then runs the test's hook, so a test can
    // act while the online check is under way.
    pages.acquiert_version_web = [this] {
        journal << QStringLiteral("acquiert_version_web");
        if (clock) {
            clock->advanceTicks(ticksVersion);
        }
        if (duringVersionCheck) {
            duringVersionCheck();
        }
    };
    pages.prevenir_version_web = [this] { return prevenirVersion; };
    return pages;
}

ShellFixture::ShellFixture()
{
    // Gives the version-check callback the fixture's clock to advance.
    pages.clock = &clock;
    ensemble_fichiers_drop::Initialize();
    // The ports are set before the window and app are constructed.
    bibliotheque_v2::definir_recepteur_trace([this](const QString& t) { traces << t; });
    ShellPorts::setSelfTrainingUpdate([this](int raz) { selfTrainingUpdates << raz; });
    definir_fabrique_pages_onglets([this](QWidget* panneau) { return pages.make(panneau); });
    window = std::make_unique<class w_main>();
    // The app gets the window through a lambda returning a reference rather than through the
    // pointer.
    application_ = std::make_unique<app>([this]() -> class w_main& { return *window; });
    application_->setSortie([this] { ++exits; });
    application_->installe_menus(*window->barre_menus());
}

ShellFixture::~ShellFixture()
{
    // The app goes before the window it reaches through its getter; the ports are then emptied so
    // the next fixture starts from none.
    application_.reset();
    window.reset();
    definir_fabrique_pages_onglets({});
    ShellPorts::setSelfTrainingUpdate({});
    bibliotheque_v2::definir_recepteur_trace({});
    parametres_v2::releaseDictionary();
}

QString ShellFixture::preferences() const
{
    // The same file that writePreferences writes through a path relative to the test folders,
    // under Documents.
    return QDir(folders.documents())
        .filePath(QStringLiteral(".Punctavo Medica/Punctavo Medica_2_11.prefs"));
}

void ShellFixture::writePreferences(const QList<QPair<QString, QString>>& keys) const
{
    // Each pair becomes one element named by its key, e.g. {"onglets_contenu", "4,0"} gives "
    // <onglets_contenu>4,0</onglets_contenu>".
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<punctavo_medica>\n";
    for (const auto& [key, value] : keys) {
        xml += "  <" + key.toUtf8() + ">" + value.toUtf8() + "</" + key.toUtf8() + ">\n";
    }
    xml += "</punctavo_medica>\n";
    folders.write(QStringLiteral("Documents/.Punctavo Medica/Punctavo Medica_2_11.prefs"), xml);
}

QString ShellFixture::readPreferences() const
{
    QFile file(preferences());
    // A missing or unreadable file gives an empty string.
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}
