/*
 * Tests the text page's abbreviation feature. It covers the fixed table of fourteen terms with
 * their tags and types, the question text and buttons built for each type, and the path through
 * the page. On that path, the abbreviation button opens a popup menu, the chosen term raises an
 * alert, and the accepted abbreviation is inserted into the input. Menus and alerts are answered
 * by hooks (RuntimePopupMenu::setChooserForTests, AlertResponder) that are set before the click
 * and cleared after it, so no user is needed. Inputs are written and read back with markers for
 * the caret and the selection.
 */
#include "TextPageFixtures.h"

#include "controls/AlertResponder.h"
#include "pages/text/AbbreviationTable.h"
#include "pages/text/ResultTextArea.h"
#include "pages/text/csp_creer_un.h"
#include "platform/CodePoints.h"
#include "platform/CrLabel.h"
#include "platform/RaisingTextArea.h"
#include "platform/RuntimePopupMenu.h"
#include "support/bibliotheque_v2.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Table = AbbreviationTable;

// Terms are kept in alphabetical order; tags hold one or more comma-separated abbreviations, and
// type is 0, 1 or 2.
TEST(AbbreviationTableTest, FourteenTermsInOrder)
{
    const struct
    {
        const char* item;
        const char* tags;
        int type;
    } expected[] = {
        {"action retardée", "sr", 2},
        {"décilitres", "dl", 1},
        {"grammes", "g", 0},
        {"intramusculaire", "im", 2},
        {"intraveineux", "iv", 2},
        {"litres", "l", 0},
        {"microgrammes", "mcg,mkg", 2},
        {"milligrammes", "mg", 2},
        {"millilitres", "ml", 1},
        {"millions d'unités internationales", "miu", 1},
        {"pour cent %", "pc,pz", 2},
        {"pour mille ‰", "pm", 1},
        {"sous-cutané", "sc", 2},
        {"unités internationales", "ie,iu,ui", 2},
    };
    const QList<Table::Row> rows = Table::rows();
    // Asserting the count first stops the loop from reading past expected when the table grows or
    // shrinks.
    ASSERT_EQ(rows.size(), std::size(expected));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows.at(i).item, u8(expected[i].item));
        EXPECT_EQ(rows.at(i).tags, u8(expected[i].tags));
        EXPECT_EQ(rows.at(i).type, expected[i].type);
    }
}

// One tag gives a Choice with that tag, Annuler and an empty third button. Two tags fill all three
// buttons. Three tags turn into an Information with no buttons, asking for manual entry.
TEST(AbbreviationTableTest, QuestionOfEachKindOfProposal)
{
    const struct
    {
        const char* item;
        const char* tags;
        int type;
        Table::Question::Kind kind;
        const char* texte;
        QStringList buttons;
    } cases[] = {
        {"grammes",
         "g",
         0,
         Table::Question::Kind::Choice,
         "Pour exprimer « grammes », les prescriptions EBU proposent que l'abréviation « g » soit "
         "systématiquement utilisée.\r\rInsérez cette abréviation automatiquement ou annulez  !",
         {"g", "Annuler", ""}},
        {"décilitres",
         "dl",
         1,
         Table::Question::Kind::Choice,
         "Pour exprimer « décilitres », les prescriptions EBU proposent qu'une abréviation "
         "correspondant à la langue de distribution du médicament soit utilisée, par exemple « dl "
         "».\r\rInsérez cette abréviation automatiquement ou annulez  !",
         {"dl", "Annuler", ""}},
        {"intraveineux",
         "iv",
         2,
         Table::Question::Kind::Choice,
         "Pour exprimer « intraveineux », les prescriptions EBU proposent d'utiliser l'abréviation "
         "« iv » ou une abréviation correspondant à la langue de distribution du "
         "médicament.\r\rInsérez cette abréviation automatiquement ou annulez  !",
         {"iv", "Annuler", ""}},
        {"pour cent %",
         "pc,pz",
         2,
         Table::Question::Kind::Choice,
         "Pour exprimer « pour cent % », les prescriptions EBU proposent d'utiliser une des "
         "abréviations « pc\u00A0» ou «\u00A0pz\u00A0» ou une abréviation correspondant à la "
         "langue de distribution du médicament.\r\rInsérez une de ces abréviations "
         "automatiquement ou annulez  !",
         {"pc", "pz", "Annuler"}},
        {"unités internationales",
         "ie,iu,ui",
         2,
         Table::Question::Kind::Information,
         "Pour exprimer « unités internationales », les prescriptions EBU proposent d'utiliser une "
         "des abréviations « ie\u00A0» ou «\u00A0iu\u00A0» ou «\u00A0ui » ou une abréviation "
         "correspondant à la langue de distribution du médicament !\r\rSaisissez cette "
         "abréviation manuellement  !",
         {"", "", ""}},
    };
    for (const auto& c : cases) {
        const Table::Question q = Table::question(u8(c.item), u8(c.tags), c.type);
        EXPECT_EQ(q.kind, c.kind) << c.item;
        EXPECT_EQ(q.texte, u8(c.texte)) << c.item;
        EXPECT_EQ(QStringList({q.bouton1, q.bouton2, q.bouton3}), c.buttons) << c.item;
    }
}

// A type 0 term with two tags, a type 1 or 2 term with none, and an unknown type 3 all ask
// nothing. The trace messages name k_ab_type_absolu, k_ab_type_local and k_ab_type_ou_local for
// the first three, and type 3 traces nothing.
TEST(AbbreviationTableTest, TagsThatDoNotFitTheirTypeAskNothing)
{
    QStringList traces;
    bibliotheque_v2::definir_recepteur_trace([&](const QString& t) { traces.append(t); });
    EXPECT_EQ(Table::question(u8("x"), u8("a,b"), 0).kind, Table::Question::Kind::None);
    EXPECT_EQ(Table::question(u8("x"), u8(""), 1).kind, Table::Question::Kind::None);
    EXPECT_EQ(Table::question(u8("x"), u8(""), 2).kind, Table::Question::Kind::None);
    EXPECT_EQ(Table::question(u8("x"), u8("a"), 3).kind, Table::Question::Kind::None);
    // The receiver captures traces by reference, so it must be removed before the list goes out of
    // scope.
    bibliotheque_v2::definir_recepteur_trace({});
    EXPECT_EQ(traces, QStringList({u8("défaut d'abréviation avec k_ab_type_absolu"),
                                   u8("défaut d'abréviation avec k_ab_type_local"),
                                   u8("pas d'abréviation avec k_ab_type_ou_local")}));
}

// Through the page: the menu item chosen, the answer given, and the input afterwards with its
// selection ([ and ] mark the selection, | the caret).
struct InsertionCase
{
    const char* name;
    const char* before;
    const char* item;
    const char* answer; // "" : no question expected to insert
    QStringList buttons;
    const char* after;
};

// Lets gtest print only the case name instead of the raw bytes of the struct.
void PrintTo(const InsertionCase& c, std::ostream* out)
{
    *out << c.name;
}

class AbbreviationInsertion : public OpenedTextPageTest,
                              public testing::WithParamInterface<InsertionCase>
{
protected:
    // Sets the input from the marked text; the input counts its selection in characters.
    void setMarked(const QString& marked)
    {
        QString text = marked;
        // A caret marks an empty selection at its place; otherwise the text between the brackets
        // is selected, as in "12[xy]", which gives text "12xy" with start 2 and length 2.
        qsizetype start = text.indexOf(u'|');
        qsizetype length = 0;
        if (start >= 0) {
            text.remove(start, 1);
        } else {
            start = text.indexOf(u'[');
            length = text.indexOf(u']') - start - 1;
            text.remove(u'[').remove(u']');
        }
        page().ch_entree()->setText(text);
        // The prefix is counted in code points, so in "\U0001F600 5|" the caret at UTF-16 position
        // 4 becomes character 3.
        page().ch_entree()->setSelection(static_cast<int>(text.left(start).toUcs4().size()),
                                         static_cast<int>(length));
    }
    QString marked()
    {
        RaisingTextArea* entree = page().ch_entree();
        QString text = entree->text();
        // The input reports its start in characters, so it is mapped back to a UTF-16 index before
        // the markers are inserted.
        const qsizetype start = CodePoints::unitIndex(text, entree->selStart());
        const qsizetype length = entree->selLength();
        if (length == 0) {
            return text.insert(start, u'|');
        }
        // The closing bracket goes in first so that the start index is still valid for the opening
        // one.
        return text.insert(start + length, u']').insert(start, u'[');
    }
};

TEST_P(AbbreviationInsertion, InsertsTheAcceptedAbbreviation)
{
    const InsertionCase& c = GetParam();
    setMarked(u8(c.before));
    QString menuItems;
    // The chooser records every menu entry, each followed by '/', and returns the one matching the
    // case's item, or null if none matches.
    RuntimePopupMenu::setChooserForTests([&](QMenu& menu, QPoint) -> QAction* {
        QAction* chosen = nullptr;
        for (QAction* action : menu.actions()) {
            menuItems += action->text() + u'/';
            if (action->text() == u8(c.item)) {
                chosen = action;
            }
        }
        return chosen;
    });
    AlertResponder responder;
    // The responder clicks the button with this caption when the alert appears.
    responder.answer(u8(c.answer));
    QTest::mouseClick(page().bt_abreviations(), Qt::LeftButton);
    // Clears the hook so that later tests get a real menu.
    RuntimePopupMenu::setChooserForTests({});

    // The first three entries show that the menu follows the table's order.
    EXPECT_TRUE(menuItems.startsWith(u8("action retardée/décilitres/grammes/")));
    ASSERT_EQ(responder.shownCalls().size(), 1);
    // The empty third button from the question is not shown, so a single-tag alert has only two
    // captions.
    EXPECT_EQ(responder.shownCalls().at(0).captions, c.buttons);
    EXPECT_EQ(marked(), u8(c.after));
}

// A blank goes before the abbreviation only after a digit with no space, and never for litres or
// milligrammes. The inserted text replaces any selection and ends up selected, while cancelling or
// an information alert leaves the input as it was.
const InsertionCase kInsertions[] = {
    {"blank_after_a_digit", "2|", "grammes", "g", {"g", "Annuler"}, "2[ g]"},
    {"litres_never_get_a_blank", "5|", "litres", "l", {"l", "Annuler"}, "5[l]"},
    {"milligrammes_never_get_a_blank", "500|", "milligrammes", "mg", {"mg", "Annuler"}, "500[mg]"},
    {"no_blank_after_a_letter", "x|", "grammes", "g", {"g", "Annuler"}, "x[g]"},
    {"no_second_blank", "10 |", "grammes", "g", {"g", "Annuler"}, "10 [g]"},
    {"empty_input", "|", "intraveineux", "iv", {"iv", "Annuler"}, "[iv]"},
    {"second_of_two_replaces_the_selection",
     "10 [mg]",
     "microgrammes",
     "mkg",
     {"mcg", "mkg", "Annuler"},
     "10 [mkg]"},
    {"digit_before_the_selection", "12[xy]", "intraveineux", "iv", {"iv", "Annuler"}, "12[ iv]"},
    {"percent_offers_two", "|", "pour cent %", "pc", {"pc", "pz", "Annuler"}, "[pc]"},
    {"local_example", "5|", "décilitres", "dl", {"dl", "Annuler"}, "5[ dl]"},
    {"three_abbreviations_only_inform", "10|", "unités internationales", "OK", {"OK"}, "10|"},
    {"cancel_leaves_the_input", "2[0]", "grammes", "Annuler", {"g", "Annuler"}, "2[0]"},
    {"after_a_character_outside_the_bmp",
     "\U0001F600 5|",
     "grammes",
     "g",
     {"g", "Annuler"},
     "\U0001F600 5[ g]"},
};

// Each instance is named after its case so that failures point to the edge case.
INSTANTIATE_TEST_SUITE_P(EdgeCases, AbbreviationInsertion, testing::ValuesIn(kInsertions),
                         [](const auto& info) { return std::string(info.param.name); });

// When the menu is dismissed without a choice, no alert appears and the input is untouched.
TEST_F(OpenedTextPageTest, NoChoiceInTheMenuAsksNothing)
{
    page().ch_entree()->setText(u8("2"));
    RuntimePopupMenu::setChooserForTests([](QMenu&, QPoint) -> QAction* { return nullptr; });
    AlertResponder responder;
    QTest::mouseClick(page().bt_abreviations(), Qt::LeftButton);
    RuntimePopupMenu::setChooserForTests({});
    EXPECT_TRUE(responder.calls().isEmpty());
    EXPECT_EQ(page().ch_entree()->text(), u8("2"));
}

// The menu opens at the button's right edge, 4 pixels below its top, in global coordinates; Space
// activates the button just as a click does.
TEST_F(OpenedTextPageTest, MenuOpensBesideTheButton)
{
    QPoint shownAt;
    RuntimePopupMenu::setChooserForTests([&](QMenu&, QPoint at) -> QAction* {
        shownAt = at;
        return nullptr;
    });
    QPushButton* button = page().bt_abreviations();
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    RuntimePopupMenu::setChooserForTests({});
    EXPECT_EQ(shownAt, button->mapToGlobal(QPoint(button->width(), 4)));
}

// A result is created first so that the insertion can be seen to clear both the output and its
// status.
TEST_F(OpenedTextPageTest, InsertionClearsTheResult)
{
    setObjective(0, 0);
    handOver();
    type(u8("5"));
    {
        AlertResponder responder;
        page().bt_creer_Action();
    }
    ASSERT_FALSE(page().ch_sortie()->text().isEmpty());
    RuntimePopupMenu::setChooserForTests([](QMenu& menu, QPoint) {
        // Entry 2 is grammes because the menu follows the table's order.
        return menu.actions().at(2); // grammes
    });
    AlertResponder responder;
    responder.answer(u8("g"));
    QTest::mouseClick(page().bt_abreviations(), Qt::LeftButton);
    RuntimePopupMenu::setChooserForTests({});
    EXPECT_EQ(page().ch_entree()->text(), u8("5 g"));
    EXPECT_TRUE(page().ch_sortie()->text().isEmpty());
    EXPECT_TRUE(page().st_sortie()->text().isEmpty());
}

} // namespace
