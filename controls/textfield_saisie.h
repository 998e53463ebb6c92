#pragma once

#include <QLineEdit>

class QMenu;
class QMimeData;

// A single-line entry field that keeps line ends out of its text and does its own clipboard
// work: its own French context menu (Couper, Copier, Coller, Effacer, Tout sélectionner),
// pastes of the clipboard's Unicode text, and drops of text and of local ".txt" files. Every
// paste and drop loses its CRs and LFs; any other change loses its CRs before users hear of it
// through TextChange.
//
// The application's Edit menu hands its paste command to the field that has the focus through
// pasteIntoFocusedField(); the paste key sequence and the middle-click paste of the X11
// selection are handled by the field itself.
class textfield_saisie : public QLineEdit
{
    Q_OBJECT

public:
    explicit textfield_saisie(QWidget* parent = nullptr);

    // The Edit menu's paste command: pastes into the focused field when it is one of this
    // class and answers true; false (nothing done) otherwise, for the menu's own paste.
    static bool pasteIntoFocusedField();

    // The selection as the program counts it: its start is the caret when nothing is selected.
    int selStart() const;
    int selLength() const;
    void setSelStart(int start); // also empties the selection
    void setSelLength(int length);

    // The context menu as it would be shown now; the caller owns it.
    QMenu* createContextMenu();

    // Whether a drop of this data would be taken: the first item, a local regular ".txt" file,
    // or text when the data carries no file at all.
    static bool acceptsDrop(const QMimeData* data);

signals:
    void Open();
    void TextChange();

protected:
    // Runs after every change of the text once CRs are out of it; raises TextChange.
    virtual void textChangeEvent();

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The middle-click paste of the X11 selection's data, at the caret.
    void collerSelection(const QMimeData* selection);
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void onTextChanged();
    void coller();
    void inserer_sans_eol(QString texte);
    void copier();
    void couper();
    void effacer();
    void selectAllText();

    int memo_selstart = 0;
    int memo_sellength = 0;
    bool opened = false;
};
