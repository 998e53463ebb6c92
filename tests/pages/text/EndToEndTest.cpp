#include "TextPageFixtures.h"

#include "controls/AlertResponder.h"
#include "pages/objective/PrescriptionTable.h"
#include "pages/objective/csp_objectif.h"
#include "pages/text/ResultTextArea.h"
#include "pages/text/csp_creer_un.h"
#include "pages/text/w_polices.h"
#include "platform/CrLabel.h"
#include "platform/RaisingPopupMenu.h"
#include "platform/RaisingTextArea.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The user's whole road: an objective chosen on the objective page, a real label typed, the
// engine's question answered in the alert dialog, and the Braille text read.
TEST_F(TextPageTest, LabelCodedInThePreviewBrailleFont)
{
    QWidget window;
    auto* objectif = new csp_objectif(&window);
    auto* texte = new csp_creer_un(&window);
    objectif->ouvrir();
    texte->ouvrir();
    window.show();

    // EBU with accents, on its own; leaving the page commits it and hands it over.
    RaisingPopupMenu* coding = objectif->popup_prescription_unique();
    coding->setListIndex(PrescriptionTable::rangDeIndex(0));
    ASSERT_TRUE(objectif->teste_valide_saisie(false));
    texte->maj_objectif();
    EXPECT_EQ(texte->st_objectif()->text(), u8("selon la prescription : \rEBU, avec accents"));

    texte->popup_affichage()->setListIndex(1);
    texte->ch_entree()->setFocus();
    QTest::keyClicks(texte->ch_entree(), u8("Doliprane 1 000 mg, comprim"));
    QTest::sendKeyEvent(QTest::Click, texte->ch_entree(), Qt::Key_Eacute, u8("é"), Qt::NoModifier);
    QTest::keyClick(texte->ch_entree(), Qt::Key_Return);
    QTest::keyClicks(texte->ch_entree(), u8("Voie orale, 2,5 ml"));
    ASSERT_EQ(texte->ch_entree()->text(), u8("Doliprane 1 000 mg, comprimé\rVoie orale, 2,5 ml"));

    AlertResponder responder;
    responder.answer(u8("un séparateur de millier"));
    QTest::mouseClick(texte->bt_creer(), Qt::LeftButton);

    const QList<AlertCall> shown = responder.shownCalls();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown.at(0).captions, QStringList({u8("un séparateur de millier"), u8("un espace")}));
    EXPECT_TRUE(shown.at(0).texte.contains(u8("«\u00A0…1 000…\u00A0»")))
        << shown.at(0).texte.toStdString();
    EXPECT_EQ(shown.at(1).clef, u8("1")); // the advice of the preview font
    EXPECT_EQ(responder.pendingAnswers(), 0);

    const QString braille = texte->ch_sortie()->text();
    // Doliprane, the number sign, 1, dot 3 for the thousands, 000, mg, the comma, comprim, é as
    // 4 and e, the line end, and so on.
    EXPECT_EQ(braille, u8("⠙⠕⠇⠊⠏⠗⠁⠝⠑⠀⠼⠁⠄⠚⠚⠚⠀⠍⠛⠂⠀⠉⠕⠍⠏⠗⠊⠍⠈⠑\r⠧⠕⠊⠑⠀⠕⠗⠁⠇⠑⠂⠀⠼⠃⠂⠑⠀⠍⠇"));
    for (const QChar c : braille) {
        EXPECT_TRUE(c == u'\r' || (c.unicode() >= 0x2800 && c.unicode() <= 0x283F))
            << int(c.unicode());
    }
    EXPECT_EQ(texte->st_sortie()->text(),
              u8("Copiez ou glissez le texte braille dans votre document de mise en page puis\r"
                 "appliquez-lui la police « Ponctil View 24 » en corps 24 et interligne 28,35."));
}

// For looking at the page on a real display: PUNCTAVO_TEXTPAGE_LOOK=<display row 0, 1 or 2>
// shows the page alone at 640 x 400 with a label coded in that display, for five seconds. A
// Braille display's font is installed through the page, answering "Installer", into a
// temporary user's fonts folder.
TEST_F(TextPageTest, ShownForALook)
{
    const QByteArray row = qgetenv("PUNCTAVO_TEXTPAGE_LOOK");
    if (row.isEmpty()) {
        GTEST_SKIP() << "set PUNCTAVO_TEXTPAGE_LOOK to 0, 1 or 2 to look at the page";
    }
    fonts().families.clear();
    fonts().denyMachineFolder();
    fonts().onNotify = [](const QString&, const QStringList& files) {
        return FontSystem::registerWithApplication(files);
    };
    QuestionAnswerer answerer(w_polices(), QStringLiteral("bt_installer"));
    QWidget window;
    window.setPalette(QColor(0xF1, 0xF1, 0xF1));
    window.setAutoFillBackground(true);
    window.setGeometry(0, 0, 640, 400);
    auto* page = new csp_creer_un(&window);
    page->ouvrir();
    setObjective(1, 0, {8});
    page->maj_objectif();
    page->ch_entree()->setText(u8("Doliprane 1 000 mg, comprimé sécable\rVoie orale, 2,5 ml\t"
                                  "Boîte de 16 comprimés"));
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    AlertResponder responder;
    page->popup_affichage()->setListIndex(row.toInt());
    page->bt_creer_Action();
    QTest::qWait(5000);
}

} // namespace
