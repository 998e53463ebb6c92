/*
 * Tests the main window's menu bar: the first test checks each menu and item against tables of
 * names, captions, shortcuts and check marks, then triggers each item on a freshly launched
 * program and checks its effect. The second test covers how saving and restoring depend on the
 * page shown, the objective's validity and the self-training mode. The third test runs the edit
 * commands on whichever control has the focus. The helpers set the scene: `launch` opens the
 * program with empty logs, `DialogRecorder` cancels and records file dialogs, `FocusedControl`
 * gives a control the focus, and `withSelection` renders a selection as text.
 */
#include "ShellFixture.h"
#include "WebRecorders.h"
#include "controls/textfield_saisie.h"
#include "platform/RaisingTextArea.h"
#include "shell/app.h"
#include "shell/cp_accueil.h"
#include "shell/menu_operateur.h"
#include "shell/w_formation.h"
#include "shell/w_main.h"
#include "support/bibliotheque_v2.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
using bibliotheque_v2::FileDialogRequest;

// Clears the journal and the self-training updates after `Open`, so a test sees only what the
// command under test records.
void launch(ShellFixture& f)
{
    f.pages.ticksVersion = 200;
    f.application().Open();
    f.pages.journal.clear();
    f.selfTrainingUpdates.clear();
}

// The file dialogs the commands ask for; every one is cancelled.
struct DialogRecorder
{
    DialogRecorder()
    {
        // An empty string returned from the runner is how every dialog gets cancelled, so no
        // command goes on to read or write a file.
        bibliotheque_v2::setFileDialogRunnerForTests([this](const FileDialogRequest& request) {
            kinds << request.kind;
            return QString();
        });
    }
    // Removes the runner with the recorder, since the installed lambda captures `this` and would
    // otherwise outlive it.
    ~DialogRecorder() { bibliotheque_v2::setFileDialogRunnerForTests({}); }
    QList<FileDialogRequest::Kind> kinds;
};

// A window holding one control, active, the control focused.
struct FocusedControl
{
    explicit FocusedControl(QWidget* control)
    {
        // The layout, parented to `host`, reparents the control into it, so `host` owns and
        // deletes the control that callers create with `new`.
        auto* layout = new QVBoxLayout(&host);
        layout->addWidget(control);
        host.show();
        // Focus only reaches the control inside an active window; the destructor clears the active
        // window so the next case starts from none.
        QApplication::setActiveWindow(&host);
        control->setFocus();
    }
    ~FocusedControl() { QApplication::setActiveWindow(nullptr); }
    QWidget host;
};

// "a[bc]def": the text with the selection in brackets.
QString withSelection(QString text, int start, int length)
{
    // Example: "abcdef" with start 1 and length 2 becomes "abc]def" and then "a[bc]def". The
    // closing bracket goes in first so that `start` still points at the same character; a zero
    // length returns the text unchanged.
    if (length > 0) {
        text.insert(start + length, QLatin1Char(']'));
        text.insert(start, QLatin1Char('['));
    }
    return text;
}

QString withSelection(const QLineEdit& field)
{
    return withSelection(field.text(), field.selectionStart(), field.selectionLength());
}

QString withSelection(const RaisingTextArea& area)
{
    return withSelection(area.text(), area.selStart(), area.selLength());
}

void trigger(ShellFixture& f, const QString& item)
{
    // `ASSERT_NE` in a helper returns only from `trigger`, not from the calling test, so a missing
    // item is reported and its later checks simply fail.
    QAction* action = f.fenetre().menu_item(item);
    ASSERT_NE(action, nullptr) << item.toStdString();
    action->trigger();
}
} // namespace

TEST(Menus, EveryItemWithItsCaptionShortcutAndHandler)
{
    struct Item
    {
        const char* menu;
        const char* name;
        const char* caption; // "-": a separator
        const char* shortcut;
        bool checkMark;
        const char* handler;
    };
    // Rows in the exact order of the menus and their actions, across menus; a separator has "-" as
    // its caption and no handler.
    const Item items[] = {
        {"menu_fichier", "menu_enregistrer_memo", "Enregistrer l'état du logiciel sous…", "", false,
         "save"},
        {"menu_fichier", "menu_ouvrir_memo", "Restaurer un état enregistré du logiciel…", "", false,
         "restore"},
        {"menu_fichier", "menu_separation", "-", "", false, ""},
        {"menu_fichier", "menu_quitter", "&Quitter", "Ctrl+Q", false, "quit"},
        {"menu_edition", "EditCut", "Couper", "Ctrl+X", false, "edit"},
        {"menu_edition", "EditCopy", "&Copier", "Ctrl+C", false, "edit"},
        {"menu_edition", "EditPaste", "Coller", "Ctrl+V", false, "edit"},
        {"menu_edition", "EditClear", "Effacer", "", false, "edit"},
        {"menu_edition", "UntitledMenu0", "-", "", false, ""},
        {"menu_edition", "EditSelectAll", "Tout sélectionner", "Ctrl+A", false, "edit"},
        {"menu_braille", "menu_definir_objectif", "Voir ou redéfinir l'objectif", "", false,
         "page 0"},
        {"menu_braille", "menu_creer_texte", "Créer un texte braille", "", false, "page 1"},
        {"menu_gestion", "menu_version", "Vérifier la version de ce logiciel", "", false, "page 4"},
        {"menu_aide", "menu_formation", "Mode d'autoformation", "", true, "self-training"},
        {"menu_aide", "menu_aide_contextuelle", "Aide contextuelle", "", true, "contextual help"},
        {"menu_aide", "menu_documentation", "Consulter la documentation", "", false,
         "documentation"},
        {"menu_aide", "UntitledSeparator", "-", "", false, ""},
        {"menu_aide", "menu_apropos", "À propos…", "", false, "page 6"},
    };
    const QPair<const char*, const char*> menus[] = {
        {"menu_fichier", "&Fichier"}, {"menu_edition", "Édition"}, {"menu_braille", "Braille"},
        {"menu_gestion", "Gestion"},  {"menu_aide", "Aide"},
    };

    ShellFixture f;
    launch(f);
    menu_operateur& bar = *f.fenetre().barre_menus();
    ASSERT_EQ(bar.actions().size(), std::size(menus));
    qsizetype next = 0;
    for (qsizetype m = 0; m < bar.actions().size(); ++m) {
        QMenu* menu = bar.actions().at(m)->menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->objectName(), QLatin1String(menus[m].first));
        EXPECT_EQ(menu->title(), QString::fromUtf8(menus[m].second));
        for (QAction* action : menu->actions()) {
            ASSERT_LT(next, qsizetype(std::size(items))) << action->objectName().toStdString();
            const Item& item = items[next++];
            const std::string name = item.name;
            EXPECT_EQ(menu->objectName(), QLatin1String(item.menu)) << name;
            EXPECT_EQ(action->objectName(), QLatin1String(item.name)) << name;
            EXPECT_EQ(action->isSeparator() ? QStringLiteral("-") : action->text(),
                      QString::fromUtf8(item.caption))
                << name;
            // An empty shortcut string gives an empty `QKeySequence`, which matches an item with
            // no shortcut.
            EXPECT_EQ(action->shortcut(), QKeySequence(QLatin1String(item.shortcut))) << name;
            EXPECT_EQ(action->isCheckable(), item.checkMark) << name;
            // At launch no item is checked and every item is enabled.
            EXPECT_FALSE(action->isChecked()) << name;
            EXPECT_TRUE(action->isEnabled()) << name;
        }
    }
    EXPECT_EQ(next, qsizetype(std::size(items)));

    // Each handler, on a program fresh from its launch (the welcome page shown).
    for (const Item& item : items) {
        const QString handler = QLatin1String(item.handler);
        if (handler.isEmpty()) {
            continue;
        }
        const std::string name = item.name;
        // A new fixture `g` for each handler, so no command's effects reach the next one.
        ShellFixture g;
        launch(g);
        DialogRecorder dialogs;
        WebRecorders browser; // the connection test always finds the Internet
        auto* field = new QLineEdit(QStringLiteral("abcdef"));
        FocusedControl focus(field);
        // Selects "bc" in "abcdef" and puts "XY" on the clipboard, the state the edit effects
        // below start from.
        field->setSelection(1, 2);
        QApplication::clipboard()->setText(QStringLiteral("XY"));
        QAction* action = g.fenetre().menu_item(QLatin1String(item.name));

        action->trigger();
        if (handler.startsWith(QLatin1String("page "))) {
            // `mid(5)` takes the number after "page ", so "page 4" expects page 4. Each page
            // command also sends exactly one self-training update, with the value 1.
            EXPECT_EQ(g.fenetre().contenu_courant, handler.mid(5).toInt()) << name;
            EXPECT_EQ(g.selfTrainingUpdates, QList<int>{1}) << name;
        } else if (handler == QLatin1String("self-training")) {
            // On the welcome page, the page's choice follows: self-training, then expert.
            EXPECT_TRUE(w_formation().isVisible()) << name;
            EXPECT_TRUE(action->isChecked()) << name;
            EXPECT_EQ(g.fenetre().p_accueil->mode(), 1) << name;
            // The second trigger leaves self-training: the window hides, the check mark clears and
            // the welcome page switches to mode 2.
            action->trigger();
            EXPECT_FALSE(w_formation().isVisible()) << name;
            EXPECT_FALSE(action->isChecked()) << name;
            EXPECT_EQ(g.fenetre().p_accueil->mode(), 2) << name;
        } else if (handler == QLatin1String("contextual help")) {
            EXPECT_TRUE(action->isChecked()) << name;
            action->trigger();
            EXPECT_FALSE(action->isChecked()) << name;
        } else if (handler == QLatin1String("save")) {
            EXPECT_EQ(dialogs.kinds, QList{FileDialogRequest::Kind::SaveFile}) << name;
        } else if (handler == QLatin1String("restore")) {
            EXPECT_EQ(dialogs.kinds, QList{FileDialogRequest::Kind::OpenFile}) << name;
        } else if (handler == QLatin1String("documentation")) {
            ASSERT_EQ(browser.opened.size(), 1) << name;
            EXPECT_TRUE(
                browser.opened.at(0).endsWith(QLatin1String("utiliser/punctavo/index.html?lg=fr")))
                << browser.opened.at(0).toStdString();
        } else if (handler == QLatin1String("quit")) {
            EXPECT_EQ(g.exits, 1) << name;
        } else if (handler == QLatin1String("edit")) {
            // Per edit item, the field with its selection in brackets and then the clipboard. For
            // example, Paste replaces "bc" with "XY", leaving "aXYdef", and Clear removes "bc"
            // without touching the clipboard.
            const QMap<QString, QPair<QString, QString>> effects = {
                {"EditCut", {"adef", "bc"}},           {"EditCopy", {"a[bc]def", "bc"}},
                {"EditPaste", {"aXYdef", "XY"}},       {"EditClear", {"adef", "XY"}},
                {"EditSelectAll", {"[abcdef]", "XY"}},
            };
            EXPECT_EQ(withSelection(*field), effects.value(item.name).first) << name;
            EXPECT_EQ(QApplication::clipboard()->text(), effects.value(item.name).second) << name;
        } else {
            ADD_FAILURE() << "no check for " << name;
        }
        // Nothing else was asked for.
        if (handler != QLatin1String("save") && handler != QLatin1String("restore")) {
            EXPECT_TRUE(dialogs.kinds.isEmpty()) << name;
        }
        if (handler != QLatin1String("documentation")) {
            EXPECT_TRUE(browser.opened.isEmpty()) << name;
        }
        // `findChildren` covers the actions of every menu, so no command may leave any item
        // disabled after it returns.
        for (QAction* other : g.fenetre().barre_menus()->findChildren<QAction*>()) {
            EXPECT_TRUE(other->isEnabled()) << other->objectName().toStdString();
        }
        // `w_formation()` is reached outside the fixture, so it is hidden here so that the next
        // iteration starts with it closed.
        w_formation().hide();
    }
}

TEST(Menus, StateCommandsFollowTheObjectiveAndTheSelfTrainingMode)
{
    struct Case
    {
        const char* name;
        const char* item;
        int page;
        bool objectifValide;
        bool selfTraining;
        QList<FileDialogRequest::Kind> dialogs;
        int shown;
        QStringList journal;
    };
    using K = FileDialogRequest::Kind;
    // Each case sets the page, the objective's validity and the self-training mode, then expects
    // the dialogs, the page shown afterwards and the journal. For example, saving an invalid
    // objective on page 0 logs only the validity check and asks for no dialog. In self-training
    // mode, both commands show page 7 and ask for nothing.
    const Case cases[] = {
        {"save from the text page",
         "menu_enregistrer_memo",
         1,
         true,
         false,
         {K::SaveFile},
         1,
         {"objectif memo export", "texte memo export", "version memo export"}},
        {"save a valid objective",
         "menu_enregistrer_memo",
         0,
         true,
         false,
         {K::SaveFile},
         0,
         {"teste_valide_saisie(0)", "objectif memo export", "texte memo export",
          "version memo export"}},
        {"save an invalid objective",
         "menu_enregistrer_memo",
         0,
         false,
         false,
         {},
         0,
         {"teste_valide_saisie(0)"}},
        {"save in self-training mode", "menu_enregistrer_memo", 1, true, true, {}, 7, {}},
        {"restore", "menu_ouvrir_memo", 0, false, false, {K::OpenFile}, 0, {}},
        {"restore in self-training mode", "menu_ouvrir_memo", 4, true, true, {}, 7, {}},
    };
    for (const Case& c : cases) {
        ShellFixture f;
        launch(f);
        f.fenetre().montrer(c.page, 0);
        f.pages.objectifValide = c.objectifValide;
        w_formation().setVisible(c.selfTraining);
        DialogRecorder dialogs;
        // Cleared after `montrer`, so the journal holds only what the triggered command logs.
        f.pages.journal.clear();
        trigger(f, QLatin1String(c.item));
        EXPECT_EQ(dialogs.kinds, c.dialogs) << c.name;
        EXPECT_EQ(f.fenetre().contenu_courant, c.shown) << c.name;
        EXPECT_EQ(f.pages.journal, c.journal) << c.name;
        w_formation().hide();
    }
    // Self-training mode hidden with the minimised window: the window comes back first.
    ShellFixture f;
    launch(f);
    DialogRecorder dialogs;
    w_formation().show();
    // Minimising the main window with self-training on sets `minimisee` on the self-training
    // window. The restore command must first bring the main window back and then show page 7,
    // still without a dialog.
    f.fenetre().setWindowState(Qt::WindowMinimized);
    ASSERT_TRUE(w_formation().minimisee);
    trigger(f, QStringLiteral("menu_ouvrir_memo"));
    EXPECT_FALSE(f.fenetre().minimisee);
    EXPECT_EQ(f.fenetre().contenu_courant, 7);
    EXPECT_TRUE(dialogs.kinds.isEmpty());
    w_formation().hide();
}

TEST(Menus, EditCommandsActOnTheFocusedTextControl)
{
    // One fixture serves every case; each case brings its own focused control in a new host,
    // destroyed at the end of its iteration.
    ShellFixture f;
    launch(f);
    struct Case
    {
        const char* item;
        const char* clipboardBefore;
        const char* after;
        const char* clipboardAfter;
    };
    // Each on "a[bc]def" (the selection in brackets).
    const Case onEditable[] = {
        {"EditCut", "XY", "adef", "bc"},           {"EditCopy", "XY", "a[bc]def", "bc"},
        {"EditPaste", "X\nY", "aXYdef", "X\nY"},   {"EditClear", "XY", "adef", "XY"},
        {"EditSelectAll", "XY", "[abcdef]", "XY"},
    };
    // On "X\nY", the field's own paste drops the line end, giving "aXYdef".
    for (const Case& c : onEditable) {
        // The program's input field: its own paste keeps line ends out.
        auto* field = new textfield_saisie;
        FocusedControl focus(field);
        field->setText(QStringLiteral("abcdef"));
        field->setSelection(1, 2);
        QApplication::clipboard()->setText(QLatin1String(c.clipboardBefore));
        trigger(f, QLatin1String(c.item));
        EXPECT_EQ(withSelection(*field), QLatin1String(c.after)) << c.item;
        EXPECT_EQ(QApplication::clipboard()->text(), QLatin1String(c.clipboardAfter)) << c.item;
    }
    // The area holds "ab\rdef" with "b" selected. Its paste turns "X\nY" into "X\rY", and Select
    // All covers the "\r" too.
    const Case onArea[] = {
        {"EditCut", "XY", "a\rdef", "b"},
        {"EditCopy", "XY", "a[b]\rdef", "b"},
        {"EditPaste", "X\nY", "aX\rY\rdef", "X\nY"},
        {"EditClear", "XY", "a\rdef", "XY"},
        {"EditSelectAll", "XY", "[ab\rdef]", "XY"},
    };
    for (const Case& c : onArea) {
        auto* area = new RaisingTextArea;
        FocusedControl focus(area);
        area->setText(QStringLiteral("ab\rdef"));
        area->setSelection(1, 1);
        QApplication::clipboard()->setText(QLatin1String(c.clipboardBefore));
        trigger(f, QLatin1String(c.item));
        EXPECT_EQ(withSelection(*area), QLatin1String(c.after)) << c.item;
        EXPECT_EQ(QApplication::clipboard()->text(), QLatin1String(c.clipboardAfter)) << c.item;
    }
    // A read-only field is only copied from and selected; a button takes nothing.
    const Case onReadOnly[] = {
        {"EditCut", "XY", "a[bc]def", "XY"},       {"EditCopy", "XY", "a[bc]def", "bc"},
        {"EditPaste", "XY", "a[bc]def", "XY"},     {"EditClear", "XY", "a[bc]def", "XY"},
        {"EditSelectAll", "XY", "[abcdef]", "XY"},
    };
    // On a read-only field, Cut, Paste and Clear leave both the text and the clipboard as they
    // were. Copy still fills the clipboard, and Select All still selects.
    for (const Case& c : onReadOnly) {
        auto* field = new QLineEdit(QStringLiteral("abcdef"));
        field->setReadOnly(true);
        FocusedControl focus(field);
        field->setSelection(1, 2);
        QApplication::clipboard()->setText(QLatin1String(c.clipboardBefore));
        trigger(f, QLatin1String(c.item));
        EXPECT_EQ(withSelection(*field), QLatin1String(c.after)) << c.item;
        EXPECT_EQ(QApplication::clipboard()->text(), QLatin1String(c.clipboardAfter)) << c.item;
    }
    // With a button focused, no edit command changes the clipboard.
    auto* button = new QPushButton(QStringLiteral("OK"));
    FocusedControl focus(button);
    QApplication::clipboard()->setText(QStringLiteral("XY"));
    for (const char* item : {"EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"}) {
        trigger(f, QLatin1String(item));
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("XY")) << item;
    }
}
