#pragma once

#include "pages/classe_page.h"

#include <QDate>
#include <QList>
#include <QPoint>

class QLabel;

// The About page (page code 6), also the start-up splash: the picture "apropos.jpg" over the
// whole window, the product name, the version and the build date painted over it, and the
// web site's name, which opens the site once the launch has ended. A click on the picture
// ends the splash early, or, after the launch, leads back to the tab page last left.
class cp_apropos : public classe_page
{
    Q_OBJECT

public:
    explicit cp_apropos(QWidget* parent = nullptr);

    // One line painted over the picture: its text, its size and the start of its baseline.
    struct Ligne
    {
        QString texte;
        double taille;
        QPoint base;
    };
    // The three lines for a build date.
    static QList<Ligne> lignes(const QDate& date_compilation);

    QWidget* canvas_fond() const { return canvas; }
    QLabel* st_lien_web() const { return lien; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void canvas_fond_Paint();
    void canvas_fond_MouseDown();
    bool st_lien_web_MouseDown();

    QWidget* canvas;
    QLabel* lien;
};
