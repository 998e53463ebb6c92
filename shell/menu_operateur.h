#pragma once

#include <QMenuBar>

class QAction;

// The program's menu bar: "&Fichier", "Édition", "Braille", "Gestion" and "Aide", every item
// named after its command (menu_apropos, menu_aide_contextuelle...) and always enabled. The
// check marks of menu_aide_contextuelle (the contextual help) and menu_formation (the
// self-training mode) are set by the program only. The application binds the commands to
// their handlers by item name.
class menu_operateur : public QMenuBar
{
    Q_OBJECT

public:
    explicit menu_operateur(QWidget* parent = nullptr);

    // The item of that name in any menu, or null; the separators of the "Fichier" menu are
    // all named menu_separation.
    QAction* item(const QString& nom) const;

private:
    QMenu* menu(const QString& nom, const QString& libelle);
    QAction* ajoute(QMenu* menu, const QString& nom, const QString& libelle,
                    const QKeySequence& raccourci = {});
    QAction* ajouteCoche(QMenu* menu, const QString& nom, const QString& libelle);
    void separation(QMenu* menu, const QString& nom);
};
