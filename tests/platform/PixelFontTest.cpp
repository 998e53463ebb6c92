/*
 * Checks PixelFont and, through it, the fixed layouts of the program. Sizes are given in pixels,
 * and the name System stands for the interface font kg_police. Families that are not installed
 * fall back to that font, and the application default reaches every widget kind. The last tests
 * check that every fixed caption, and the three tabs, fit the room their controls give them in the
 * interface font. captionRoom works out that room from the control's kind and width with the
 * current style's metrics, and captionWidth measures a caption with fractional metrics rounded up.
 */
#include "platform/PixelFont.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <cmath>
#include <gtest/gtest.h>
#include <numeric>

TEST(PixelFont, SizesArePixelsAndSystemIsTheInterfaceFont)
{
    struct Case
    {
        QString name;
        double size;
        int pixels;
    };
    // Sizes are rounded to whole pixels, halves up: 31.2 gives 31 and 19.5 gives 20, while 0 gives
    // the 1-pixel minimum. "System" and "system" both name kg_police, as does an empty name.
    const Case cases[] = {{QStringLiteral("System"), 13, 13},
                          {QStringLiteral("system"), 31.2, 31},
                          {QString(), 19.5, 20},
                          {kg_police, 0, 1}};
    for (const Case& c : cases) {
        const QFont font = PixelFont::make(c.name, c.size, true);
        EXPECT_EQ(font.pixelSize(), c.pixels);
        // Every case resolves to kg_police, whatever name it gives, and keeps the bold asked for.
        EXPECT_EQ(font.family(), kg_police);
        EXPECT_TRUE(font.bold());
    }
}

TEST(PixelFont, TheInterfaceFontIsInstalled)
{
    // Widths are the same on every machine only if the interface font is the font really used.
    for (const bool bold : {false, true}) {
        // QFontInfo reports the font actually matched, not the one asked for, so this fails when
        // kg_police is not installed and another face stands in for it.
        const QFontInfo info(PixelFont::interface(13, bold));
        EXPECT_EQ(info.family(), kg_police);
        EXPECT_EQ(info.pixelSize(), 13);
        EXPECT_EQ(info.bold(), bold);
    }
}

// A family that is not installed gives way to the interface font, not to the face fontconfig
// would offer in its place (for "Comic Sans MS" on Debian, a calligraphic italic).
TEST(PixelFont, MissingFamilyFallsBackToTheInterfaceFont)
{
    const QString installed = QStringLiteral("DejaVu Sans");
    // The installed family must be present, so that the first case shows a real family being kept
    // as asked.
    ASSERT_TRUE(QFontDatabase::families().contains(installed));
    const QString missing = QStringLiteral("Comic Sans MS");
    const struct
    {
        QString name;
        QString resolved;
    } cases[] = {
        {installed, installed},
        {QStringLiteral("Aucune Police De Ce Nom"), kg_police},
        {missing, QFontDatabase::families().contains(missing) ? missing : kg_police},
        {QStringLiteral("System"), kg_police},
    };
    for (const auto& c : cases) {
        const QFont font = PixelFont::makeOrInterface(c.name, 13);
        EXPECT_EQ(QFontInfo(font).family(), c.resolved) << c.name.toStdString();
        EXPECT_EQ(QFontInfo(font).pixelSize(), 13) << c.name.toStdString();
    }
}

TEST(PixelFont, EveryKindOfWidgetUsesTheInterfaceFontByDefault)
{
    // Set before the widgets below are made. Qt may keep fonts per widget class, so buttons, check
    // boxes, labels, combo boxes and menus are each checked.
    PixelFont::setApplicationDefault();
    QPushButton button;
    QCheckBox box;
    QLabel label;
    QComboBox popup;
    QMenu menu;
    for (const QWidget* widget :
         std::initializer_list<const QWidget*>{&button, &box, &label, &popup, &menu}) {
        const QFontInfo info(widget->font());
        EXPECT_EQ(info.family(), kg_police) << widget->metaObject()->className();
        // Each widget must get standardSize, the size the application default is expected to use.
        EXPECT_EQ(info.pixelSize(), PixelFont::standardSize) << widget->metaObject()->className();
    }
}

namespace {
// How much of a control's width its caption may take.
enum class Kind
{
    Label,        // a label or a link label: the whole width
    CheckBox,     // the width less the box and the gap after it
    PopupMenu,    // the field left of the arrow
    PushButton,   // the width less the button's frame and margins
    MenuButton,   // a push button that also draws a menu arrow
    GroupBox,     // the title, inset from both ends of the frame
    AnswerButton, // an answer of the alert dialog: at its minimum width as long as the caption
                  // leaves half the button's height on each side
    Link = Label,
};

// Gives the pixels of a control's width that its caption may use. For a push button it is the
// width less twice the sum of the style's button margin and default frame width.
int captionRoom(Kind kind, int width)
{
    const QStyle* style = QApplication::style();
    const int buttonMargins = 2 * (style->pixelMetric(QStyle::PM_ButtonMargin) +
                                   style->pixelMetric(QStyle::PM_DefaultFrameWidth));
    switch (kind) {
    case Kind::Label:
        return width;
    // The check box indicator and the spacing after it, both from the style, come off the width.
    case Kind::CheckBox:
        return width - style->pixelMetric(QStyle::PM_IndicatorWidth) -
               style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    case Kind::PopupMenu: {
        QStyleOptionComboBox option;
        // Measures a non-editable combo of that width and 20 pixels high; the style's edit-field
        // rectangle is the room for the shown item.
        option.rect = QRect(0, 0, width, 20);
        option.editable = false;
        return style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField)
            .width();
    }
    case Kind::PushButton:
        return width - buttonMargins;
    case Kind::MenuButton:
        // A menu button loses the width of its menu indicator as well as the push button's
        // margins.
        return width - buttonMargins - style->pixelMetric(QStyle::PM_MenuButtonIndicator);
    case Kind::GroupBox:
        // The title is inset by 8 pixels at each end.
        return width - 2 * 8;
    case Kind::AnswerButton:
        // 30 pixels come off, so an 80-wide answer button leaves 50 for its caption.
        return width - 20 * 3 / 2;
    }
    // Reached only for a value outside the listed kinds.
    return 0;
}

// The captions of the fixed layouts, as the user reads them, with the size and weight they are
// drawn in and the width of their control.
struct FixedCaption
{
    // The control's name, as page then control. It is used only in failure messages.
    const char* control;
    Kind kind;
    const char* caption;
    // The caption's pixel size and weight are given here; width is the control's full width in
    // pixels, from which captionRoom subtracts.
    int size;
    bool bold;
    int width;
};
// A popup menu is listed once per item, since its field must hold whichever item is chosen.
const FixedCaption kFixedCaptions[] = {
    {"w_alerte.cb_ne_plus", Kind::CheckBox, "ne plus afficher", 13, false, 148},
    {"w_alerte.lien_un", Kind::Link, "lien", 13, true, 38},
    {"w_alerte.bt_un", Kind::AnswerButton, "OK", 13, true, 80},
    {"w_alerte.bt_deux", Kind::AnswerButton, "Annuler", 13, true, 80},
    {"accueil.bt_formation", Kind::PushButton, "Mode d'autoformation", 13, true, 170},
    {"accueil.bt_lancement", Kind::CheckBox, "ne pas afficher au démarrage", 13, false, 210},
    {"accueil.bt_expert", Kind::PushButton, "Mode expert", 13, true, 103},
    {"accueil.bt_ok", Kind::PushButton, "OK", 13, true, 103},
    {"accueil.lien_maj", Kind::Link, "Mise à jour", 13, true, 104},
    {"formation_memo.st_titre", Kind::Label, "Enregistrer l'état du logiciel",
     PixelFont::standardSize, true, 610},
    {"formation_memo.bt_enregistrer", Kind::PushButton, "Enregistrer l'état du logiciel sous\u2026",
     PixelFont::standardSize, true, 310},
    {"formation_memo.bt_restaurer", Kind::PushButton,
     "Restaurer un état enregistré du logiciel\u2026", PixelFont::standardSize, true, 310},
    {"formation_memo.lien_revenir", Kind::Link, "Revenir vers l'onglet précédent", 13, true, 282},
    {"version.st_version_executee", Kind::Label, "Version du logiciel en exécution",
     PixelFont::standardSize, true, 243},
    {"version.st_version_dispo", Kind::Label, "Dernière version disponible",
     PixelFont::standardSize, true, 204},
    {"version.lien_historique", Kind::Link, "Historique des versions", 13, true, 170},
    {"version.lien_telecharger", Kind::Link, "Télécharger la dernière version", 13, true, 216},
    {"version.cb_prevenir_une_fois", Kind::CheckBox,
     "ne prévenir qu'une seule fois à chaque nouvelle version", PixelFont::standardSize, false,
     377},
    {"objectif.gb_utilisables", Kind::GroupBox, "Caractères utilisables", 13, true, 255},
    {"objectif.st_chiffres", Kind::Label, "chiffres", 13, true, 209},
    {"objectif.st_minuscules", Kind::Label, "minuscules", 13, true, 209},
    {"objectif.st_majuscules", Kind::Label, "majuscules", 13, true, 209},
    {"objectif.st_minuscules_accentuees", Kind::Label, "minuscules accentuées", 13, true, 209},
    {"objectif.st_majuscules_accentuees", Kind::Label, "majuscules accentuées", 13, true, 209},
    {"objectif.cb_france_louis", Kind::CheckBox, "État français CBFU, chiffres « Louis Braille »",
     13, true, 311},
    {"objectif.cb_france_antoine", Kind::CheckBox, "État français CBFU, chiffres « Antoine »", 13,
     true, 311},
    {"objectif.cb_ecma_anglais", Kind::CheckBox, "ECMA/IADD/BANA, langue anglaise", 13, true, 311},
    {"objectif.cb_ecma_espagnol", Kind::CheckBox, "ECMA/IADD/BANA, langue espagnole", 13, true,
     311},
    {"objectif.cb_ecma_francais", Kind::CheckBox, "ECMA/IADD/BANA, langue française", 13, true,
     311},
    {"objectif.cb_ecma_allemand", Kind::CheckBox, "ECMA/IADD/BANA, langue allemande", 13, true,
     311},
    {"objectif.cb_ecma_italien", Kind::CheckBox, "ECMA/IADD/BANA, langue italienne", 13, true, 311},
    {"objectif.cb_ecma_neerlandais", Kind::CheckBox, "ECMA/IADD/BANA, langue néerlandaise", 13,
     true, 311},
    {"objectif.cb_ebu_avec", Kind::CheckBox, "EBU, avec accents", 13, true, 311},
    {"objectif.cb_ebu_sans", Kind::CheckBox, "EBU, sans accents", 13, true, 311},
    {"objectif.st_titre", Kind::Label, "Voir ou redéfinir l'objectif", 24, true, 610},
    {"objectif.lien_prescription", Kind::Link, "À propos des prescriptions\u2026", 13, true, 201},
    {"objectif.st_creer", Kind::Label, "créer un texte braille pour boîte de médicament :", 13,
     true, 347},
    {"objectif.lien_creer_texte", Kind::Link, "Créer un texte braille", 13, true, 148},
    {"objectif.bt_ok", Kind::PushButton, "OK", 13, true, 70},
    {"objectif.bt_enregistrer", Kind::PushButton, "Enregistrer l'objectif", 13, true, 168},
    {"objectif.bt_restaurer", Kind::PushButton, "Restaurer un objectif", 13, true, 168},
    {"objectif.bt_annuler", Kind::PushButton, "Annuler", PixelFont::standardSize, false, 70},
    {"objectif.popup_prescription_unique_multiple", Kind::PopupMenu,
     "répondant à une seule prescription :", 13, true, 289},
    {"objectif.popup_prescription_unique_multiple", Kind::PopupMenu,
     "répondant à plusieurs prescriptions :", 13, true, 289},
    {"objectif.popup_sans_avec_controles", Kind::PopupMenu,
     "indépendamment des autres prescriptions", 13, true, 568},
    {"objectif.popup_sans_avec_controles", Kind::PopupMenu,
     "avec une information acceptable par une ou plusieurs autres prescriptions :", 13, true, 568},
    {"objectif.popup_prescription_unique", Kind::PopupMenu,
     "État français CBFU, chiffres « Antoine »", 13, true, 317},
    {"objectif.popup_prescription_unique", Kind::PopupMenu,
     "État français CBFU, chiffres « Louis Braille »", 13, true, 317},
    {"objectif.popup_prescription_unique", Kind::PopupMenu, "ECMA/IADD/BANA, langue allemande", 13,
     true, 317},
    {"objectif.popup_prescription_unique", Kind::PopupMenu, "ECMA/IADD/BANA, langue anglaise", 13,
     true, 317},
    {"objectif.popup_prescription_unique", Kind::PopupMenu, "ECMA/IADD/BANA, langue espagnole", 13,
     true, 317},
    {"objectif.popup_prescription_unique", Kind::PopupMenu, "ECMA/IADD/BANA, langue française", 13,
     true, 317},
    {"objectif.popup_prescription_unique", Kind::PopupMenu, "ECMA/IADD/BANA, langue italienne", 13,
     true, 317},
    {"objectif.popup_prescription_unique", Kind::PopupMenu, "ECMA/IADD/BANA, langue néerlandaise",
     13, true, 317},
    {"objectif.popup_prescription_unique", Kind::PopupMenu, "EBU, avec accents", 13, true, 317},
    {"objectif.popup_prescription_unique", Kind::PopupMenu, "EBU, sans accents", 13, true, 317},
    {"creer_un.st_titre", Kind::Label, "Créer un texte braille pour boîte de médicament", 24, true,
     614},
    {"creer_un.bt_creer", Kind::PushButton, "Créer", 13, true, 70},
    {"creer_un.st_resultat", Kind::Label, "Résultat", 13, true, 60},
    {"creer_un.bt_export", Kind::PushButton, "Exporter la police", 13, true, 140},
    {"creer_un.bt_voir", Kind::PushButton, "Voir la police", 13, true, 113},
    {"creer_un.bt_abreviations", Kind::MenuButton, "Abréviations", 13, true, 111},
    {"creer_un.st_entree", Kind::Label, "Texte à coder", 13, true, 116},
    {"creer_un.lien_objectif", Kind::Link, "Voir ou redéfinir cet objectif", 13, true, 193},
    {"creer_un.lien_caracteres", Kind::Link, "Voir les caractères utilisables", 13, true, 202},
    {"creer_un.popup_affichage", Kind::PopupMenu, "matrices de points", 13, true, 267},
    {"creer_un.popup_affichage", Kind::PopupMenu, "police braille de prévisualisation", 13, true,
     267},
    {"creer_un.popup_affichage", Kind::PopupMenu, "police braille d'embossage", 13, true, 267},
};

int captionWidth(const QString& caption, int size, bool bold)
{
    // The fractional advance is rounded up, so a caption over by a fraction of a pixel fails
    // rather than being rounded into fitting.
    return static_cast<int>(
        std::ceil(QFontMetricsF(PixelFont::interface(size, bold)).horizontalAdvance(caption)));
}
} // namespace

TEST(PixelFont, EveryFixedCaptionFitsItsControl)
{
    for (const FixedCaption& c : kFixedCaptions) {
        const QString caption = QString::fromUtf8(c.caption);
        // For example, "OK" on an 80-wide answer button must be at most 50 pixels wide in bold
        // 13-pixel type.
        EXPECT_LE(captionWidth(caption, c.size, c.bold), captionRoom(c.kind, c.width))
            << c.control << ": " << caption.toStdString();
    }
}

TEST(PixelFont, TheThreeTabsFitTheStripSideBySide)
{
    // A tab is as long as its bold 13-pixel caption plus its two 10-pixel ends, its 14-pixel
    // close box and 7 pixels of air; neighbours overlap by one end. The strip is 636 long.
    const char* const captions[] = {"Voir ou redéfinir l'objectif", "Créer un texte en braille",
                                    "Version"};
    constexpr int endWidth = 10;
    // Each tab adds 10 + 14 + 10 + 7 = 41 pixels to its caption.
    constexpr int allowance = endWidth + 14 + endWidth + 7;
    // The sum starts at −20 for three tabs, the two overlaps of one 10-pixel end each.
    int length = -endWidth * (static_cast<int>(std::size(captions)) - 1);
    for (const char* caption : captions) {
        length += captionWidth(QString::fromUtf8(caption), 13, true) + allowance;
    }
    // The total is the three caption widths plus 3 × 41 − 20 = 103 pixels, and must not exceed the
    // strip's 636.
    EXPECT_LE(length, 636);
}
