/*
 * Paints the About page, which also serves as the start-up splash, and handles its clicks. A child
 * canvas covers the whole page, and a label shows the web site's host. An event filter on both
 * sends the canvas's paints and presses, and the label's presses, to private handlers. Painting
 * draws the picture, when there is one, and then the lines built by lignes. What a press does
 * depends on the main window's launch timer and on the application's lancement_termine flag.
 */
#include "shell/cp_apropos.h"

#include "platform/PixelFont.h"
#include "platform/ressources.h"
#include "shell/app.h"
#include "shell/w_main.h"
#include "support/WebBase.h"
#include "support/bibliotheque_v2.h"
#include "support/w_web.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QUrl>

cp_apropos::cp_apropos(QWidget* parent)
    : classe_page(parent), canvas(new QWidget(this)), lien(new QLabel(canvas))
{
    setObjectName(QStringLiteral("cp_apropos"));
    resize(640, 430);

    canvas->setObjectName(QStringLiteral("canvas_fond"));
    canvas->setGeometry(0, 0, 640, 430);
    canvas->setFocusPolicy(Qt::NoFocus);
    canvas->installEventFilter(this);

    lien->setObjectName(QStringLiteral("st_lien_web"));
    lien->setGeometry(447, 380, 161, 30);
    // Only the host part of the site's address is shown.
    lien->setText(QUrl(WebBase::adresse()).host());
    lien->setFont(PixelFont::make(kg_police, 18, true, false, true));
    lien->setAlignment(Qt::AlignCenter);
    lien->setWordWrap(false);
    lien->setTextFormat(Qt::PlainText);
    lien->setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette couleurs = lien->palette();
    couleurs.setColor(QPalette::WindowText, QColor(0x26, 0x26, 0x26));
    lien->setPalette(couleurs);
    // No fill, so the picture painted under the label stays visible around its text.
    lien->setAutoFillBackground(false);
    lien->installEventFilter(this);
}

// The version comes from a macro fixed at build time, and the date from middle_date. The baselines
// all start at x 150, at y 200, 250 and 275.
QList<cp_apropos::Ligne> cp_apropos::lignes(const QDate& date_compilation)
{
    return {
        {QStringLiteral("Punctavo Medica"), 31.2, QPoint(150, 200)},
        {QStringLiteral("version " PUNCTAVO_VERSION), 23.4, QPoint(150, 250)},
        {QStringLiteral("du ") + bibliotheque_v2::middle_date(date_compilation), 19.5,
         QPoint(150, 275)},
    };
}

bool cp_apropos::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == canvas && event->type() == QEvent::Paint) {
        canvas_fond_Paint();
        // The paint is consumed, so the canvas's own painting does not run over the picture.
        return true;
    }
    if (watched == canvas && event->type() == QEvent::MouseButtonPress) {
        canvas_fond_MouseDown();
        return true;
    }
    if (watched == lien && event->type() == QEvent::MouseButtonPress) {
        // Declined during the launch: the press then reaches the picture beneath.
        return st_lien_web_MouseDown();
    }
    return classe_page::eventFilter(watched, event);
}

void cp_apropos::canvas_fond_Paint()
{
    QPainter graphique(canvas);
    // Without a picture, only the text lines are drawn.
    if (const PictureRef fond = apropos()) {
        fond->draw(graphique, 0, 0);
    }
    graphique.setPen(QColor(0, 0, 0));
    for (const Ligne& ligne : lignes(app::BuildDate().date())) {
        graphique.setFont(PixelFont::make(QStringLiteral("System"), ligne.taille, true));
        graphique.drawText(ligne.base, ligne.texte);
    }
}

// While the launch timer runs, a click stops it and ends the launch at once. Once the launch has
// ended, a click returns to the last tab page. If the timer has stopped but the launch has not
// ended, the click does nothing.
void cp_apropos::canvas_fond_MouseDown()
{
    auto* fenetre = qobject_cast<class w_main*>(window());
    app* application = App();
    if (!fenetre || !application) {
        return;
    }
    QTimer* timer = fenetre->timer_lancement();
    if (timer->isActive()) {
        timer->stop();
        application->termine_lancement();
    } else if (application->lancement_termine) {
        fenetre->montrer(fenetre->contenu_onglet_precedent, 1);
    }
}

bool cp_apropos::st_lien_web_MouseDown()
{
    // The result tells eventFilter whether the press was consumed.
    const app* application = App();
    if (!application || !application->lancement_termine) {
        return false;
    }
    w_web().furete(WebBase::adresse(), 5);
    return true;
}
