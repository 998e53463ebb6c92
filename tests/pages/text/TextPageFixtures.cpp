/*
 * Fixtures for the text-page tests. TextPageTest clears the objective globals, the internal-change
 * flag and the engine's cells, connects the engine's questions to the alert, and fakes both
 * Braille fonts as installed; TearDown undoes it all. OpenedTextPageTest adds the opened page in a
 * window it owns.
 */
#include "TextPageFixtures.h"

#include "controls/EngineQuestions.h"
#include "engine/braille.h"
#include "pages/globales_generiques.h"
#include "pages/objective/globales_specifiques.h"
#include "pages/text/ResultTextArea.h"
#include "pages/text/csp_creer_un.h"
#include "platform/RaisingTextArea.h"
#include "platform/SingleInstances.h"

#include <QTest>
#include <QTextCursor>
#include <QWidget>

QString u8(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QFont resultFont(const csp_creer_un& page)
{
    QTextCursor cursor(page.ch_sortie()->document());
    // A cursor's char format is that of the character before its position, so position 1 gives the
    // first character's format.
    cursor.setPosition(1);
    return cursor.charFormat().font();
}

void TextPageTest::SetUp()
{
    globales_specifiques::initialise();
    globales_generiques::Changement_interne = 0;
    braille::tableau_matrices().clear();
    connectEngineQuestionsToAlert();
    m_fonts = std::make_unique<FakeFontSystem>();
    m_fonts->families = {u8("Ponctil View 24"), u8("Ponctil Embo 24")};
}

void TextPageTest::TearDown()
{
    // A fresh alert dialog for the next test: none of its silenced keys carries over.
    SingleInstances::releaseAll();
    braille::definir_questionneur({});
    braille::tableau_matrices().clear();
    globales_specifiques::initialise();
    m_fonts.reset();
}

void OpenedTextPageTest::SetUp()
{
    TextPageTest::SetUp();
    m_window = new QWidget;
    m_window->resize(640, 400);
    m_page = new csp_creer_un(m_window);
    m_page->ouvrir();
    m_window->show();
    m_window->activateWindow();
    // Waiting for activation lets focus and key events reach the page.
    EXPECT_TRUE(QTest::qWaitForWindowActive(m_window));
}

void OpenedTextPageTest::TearDown()
{
    // The page is the window's child, so deleting the window deletes it too, before the base
    // resets the globals.
    delete m_window;
    TextPageTest::TearDown();
}

void OpenedTextPageTest::type(const QString& text)
{
    m_page->ch_entree()->setFocus();
    m_page->ch_entree()->textCursor().insertText(text);
}

void OpenedTextPageTest::handOver()
{
    m_page->maj_objectif();
}
