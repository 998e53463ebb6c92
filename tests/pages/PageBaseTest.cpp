/*
 * Checks the self-training walk of classe_page through a page subclass whose steps are an
 * introduction plus one explained button per step. SelfTrainingRecorder installs hooks in
 * ShellPorts and in the trace receiver, so each test can read what the walk sent: the message and
 * its documentation anchor, the arrow value, and the traces. Each test builds the recorder before
 * the page, calls ouvrir, and then drives maj_formation with "+", "-", "=", another command or an
 * empty one. It then compares the step, the arrow value, the highlighted frame (its geometry and
 * its painted pixels) and the contextual-help tooltips with what they should be.
 */
#include "controls/ShellPorts.h"
#include "pages/classe_page.h"
#include "support/bibliotheque_v2.h"

#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// What the walk writes into the self-training window, and the contextual-help switch.
class SelfTrainingRecorder
{
public:
    // The hooks capture this, so the recorder must outlive every page that can call them; each
    // test therefore declares it before its page, so that it is destroyed after the page.
    SelfTrainingRecorder()
    {
        // The self-training step hook receives the step's text and its documentation anchor; the
        // tests compare them with message_formation and with the introduction's anchor.
        ShellPorts::setSelfTrainingStep([this](const QString& texte, const QString& doc) {
            message = texte;
            documentation = doc;
        });
        // The arrow value the walk sends; WalkTable expects 1 on the introduction, 3 on the last
        // step and 2 in between, and PageWithoutControls expects 0.
        ShellPorts::setSelfTrainingArrows([this](int f) { fleches = f; });
        // The contextual-help switch returns the current value of aide, so a test sets aide first
        // and then calls maj_aide_contextuelle to apply it.
        ShellPorts::setContextualHelp([this] { return aide; });
        // Traces are appended in order; NotOpenedYet and ContextualHelpTooltips compare the whole
        // list.
        bibliotheque_v2::definir_recepteur_trace([this](const QString& t) { traces << t; });
    }
    // Resetting every hook to an empty function means no later test calls into this destroyed
    // recorder.
    ~SelfTrainingRecorder()
    {
        ShellPorts::setSelfTrainingStep({});
        ShellPorts::setSelfTrainingArrows({});
        ShellPorts::setContextualHelp({});
        bibliotheque_v2::definir_recepteur_trace({});
    }

    // "(avant)" is a sentinel that shows whether the step hook was ever called; NotOpenedYet
    // expects it untouched.
    QString message = QStringLiteral("(avant)");
    QString documentation = QStringLiteral("(avant)");
    // -1 means no arrow value was ever sent, which keeps it distinct from the 0 sent for a page
    // without controls.
    int fleches = -1;
    // Read by the contextual-help hook on each call, so flipping it between calls changes the next
    // result.
    bool aide = false;
    // Filled only when the page reports an error or an exception through the trace receiver.
    QStringList traces;
};

// A page with an introduction and the given number of explained push buttons, the second
// one placed inside a group box, and one control that takes no part in the walk.
class WalkPage : public classe_page
{
public:
    // The buttons go in controles in creation order, and init_formation_controles registers them
    // in that order, so button i becomes step i + 1.
    explicit WalkPage(int boutons, QWidget* parent = nullptr) : classe_page(parent)
    {
        // The size matters for FrameShapes and for the grabbed image, which must contain the whole
        // frame.
        resize(640, 400);
        // With no layout, the group box's children are placed in its own coordinates: B2 at (30,
        // 70) sits at (230, 170) in the page, which FrameGeometry checks.
        groupe = new QGroupBox(this);
        groupe->setGeometry(200, 100, 200, 120);
        for (int i = 0; i < boutons; ++i) {
            // Only B2 (i == 1) is parented to the group box, so the frame has to map the control's
            // rectangle into the page.
            auto* bouton = new QPushButton(QStringLiteral("B%1").arg(i + 1),
                                           i == 1 ? static_cast<QWidget*>(groupe) : this);
            // Button i is at (20 + 10i, 30 + 40i), 80 x 20: B1 at (20, 30), B2 at (30, 70) inside
            // the group, B3 at (40, 110).
            bouton->setGeometry(20 + 10 * i, 30 + 40 * i, 80, 20);
            controles.append(bouton);
        }
        // The label gets its own tooltip and is never registered, so the tests can check that
        // contextual help leaves unregistered controls alone.
        libre = new QLabel(QStringLiteral("libre"), this);
        libre->setToolTip(QStringLiteral("sienne"));
    }

    // The journal records what the page passes in; OpeningSequence expects both strings empty. The
    // values written back become step 0's text, with a CR inside, and the introduction's
    // documentation anchor.
    void init_formation_page(QString& texte, QString& documentation) override
    {
        // Logged before the strings are overwritten, so the journal shows what the caller passed
        // in.
        journal << QStringLiteral("page:%1%2").arg(texte, documentation);
        texte = QStringLiteral("Introduction\rsur deux lignes");
        documentation = QStringLiteral("intro.html#debut");
    }
    // Each control gets "Explication n" for step n and no documentation, so only step 0 has an
    // anchor.
    void init_formation_controles() override
    {
        journal << QStringLiteral("controles");
        for (int i = 0; i < controles.size(); ++i) {
            ajout_controle_formation(controles.at(i), QStringLiteral("Explication %1").arg(i + 1),
                                     QString());
        }
    }
    // Logging the tooltip at the moment Open runs lets OpeningSequence show that the tooltips are
    // already set by then.
    void Open() override { journal << QStringLiteral("open:") + toolTip(); }
    // Lets a test register a control outside init_formation_controles, before or after ouvrir.
    void ajouter(QWidget* controle, const QString& texte)
    {
        ajout_controle_formation(controle, texte, QString());
    }

    QList<QWidget*> controles;
    QGroupBox* groupe;
    QLabel* libre;
    QStringList journal;
};

// A single button page inside a parent window with a grey palette: the test checks the call order,
// the step count, the starting state and the inherited background.
TEST(PageBase, OpeningSequence)
{
    SelfTrainingRecorder recorder;
    recorder.aide = true;
    QWidget fenetre;
    QPalette fond = fenetre.palette();
    fond.setColor(QPalette::Window, QColor(0xF1, 0xF1, 0xF1));
    fenetre.setPalette(fond);
    auto* page = new WalkPage(3, &fenetre);

    // Before ouvrir, no step exists yet, so the last step is reported as -1.
    EXPECT_EQ(page->derniere_etape(), -1);
    // Each hook in the journal appears once, so the second ouvrir does not run the opening
    // sequence again.
    page->ouvrir();
    page->ouvrir(); // a second call changes nothing
    // The introduction arrives empty; the tooltips are set before the page's own Open.
    EXPECT_EQ(page->journal, QStringList({QStringLiteral("page:"), QStringLiteral("controles"),
                                          QStringLiteral("open:") + page->toolTip()}));
    // Non-empty because aide was true during the opening.
    EXPECT_FALSE(page->toolTip().isEmpty());
    EXPECT_EQ(page->derniere_etape(), 3);
    EXPECT_EQ(page->stade_formation(), 0);
    EXPECT_FALSE(page->affichage_formation());
    EXPECT_EQ(page->message_formation(0), QStringLiteral("Introduction\rsur deux lignes"));
    EXPECT_EQ(page->message_formation(3), QStringLiteral("Explication 3"));
    // The page is expected to fill its background with the parent window's colour (0xF1F1F1).
    EXPECT_TRUE(page->autoFillBackground());
    EXPECT_EQ(page->palette().color(QPalette::Window), QColor(0xF1, 0xF1, 0xF1));
}

// A table of single commands run on a four-button page (steps 0 to 4); hidden is applied after
// reaching start, so only the command under test meets the hidden controls.
TEST(PageBase, WalkTable)
{
    struct Case
    {
        const char* name;
        // Step n is controles[n - 1], hence the index etape - 1 below.
        QList<int> hidden; // 1-based steps whose control is hidden
        int start;         // reached by "+" from the introduction, controls all shown
        const char* commande;
        int stade;
        int fleches;
        bool affichage;
    };
    const Case cases[] = {
        {"next", {}, 1, "+", 2, 2, true},
        {"next to last", {}, 3, "+", 4, 3, true},
        {"last stays", {}, 4, "+", 4, 3, true},
        {"previous", {}, 2, "-", 1, 2, true},
        {"back to intro", {}, 1, "-", 0, 1, true},
        {"intro stays", {}, 0, "-", 0, 1, true},
        {"revalidate", {}, 2, "=", 2, 2, true},
        {"revalidate intro", {}, 0, "=", 0, 1, true},
        {"other command as =", {}, 2, "x", 2, 2, true},
        {"reset", {}, 3, "", 0, 1, false},
        {"skip hidden forward", {2}, 1, "+", 3, 2, true},
        {"skip hidden backward", {2}, 3, "-", 1, 2, true},
        {"revalidate hidden moves on", {2}, 2, "=", 3, 2, true},
        {"hidden last: forward ends on intro", {4}, 3, "+", 0, 1, true},
        {"hidden last: revalidate ends on intro", {4}, 4, "=", 0, 1, true},
        {"all hidden", {1, 2, 3, 4}, 0, "+", 0, 1, true},
        {"backward over hidden first", {1}, 2, "-", 0, 1, true},
    };
    // A fresh recorder and page per case keep one case's hooks and step from leaking into the
    // next.
    for (const Case& c : cases) {
        SelfTrainingRecorder recorder;
        WalkPage page(4);
        page.ouvrir();
        // Reaching start with "+" while every control is still shown gives the exact starting
        // step, checked just below.
        for (int i = 0; i < c.start; ++i) {
            page.maj_formation(QStringLiteral("+"));
        }
        ASSERT_EQ(page.stade_formation(), c.start) << c.name;
        for (int etape : c.hidden) {
            page.controles.at(etape - 1)->hide();
        }
        // "skip hidden forward": start 1, step 2 hidden, "+" goes to 3; "hidden last: forward ends
        // on intro": from 3, step 4 hidden, "+" wraps to 0.
        page.maj_formation(QString::fromLatin1(c.commande));
        EXPECT_EQ(page.stade_formation(), c.stade) << c.name;
        EXPECT_EQ(recorder.fleches, c.fleches) << c.name;
        EXPECT_EQ(page.affichage_formation(), c.affichage) << c.name;
        // The hook must have been called with the resulting step's message, whichever path was
        // taken.
        EXPECT_EQ(recorder.message, page.message_formation(c.stade)) << c.name;
        // Only the introduction carries a documentation anchor, so every other step sends an empty
        // one.
        EXPECT_EQ(recorder.documentation,
                  c.stade == 0 ? QStringLiteral("intro.html#debut") : QString())
            << c.name;
    }
}

// A deleted control is skipped like a hidden one: "+" from step 1 passes over step 2 to step 3,
// and "-" from step 3 returns to step 1.
TEST(PageBase, ControlGoneCountsAsHidden)
{
    SelfTrainingRecorder recorder;
    WalkPage page(3);
    page.ouvrir();
    page.maj_formation(QStringLiteral("+"));
    // Deleting the widget makes the page's registered pointer for step 2 point to a control that
    // no longer exists, which is the case under test.
    delete page.controles.at(1);
    page.maj_formation(QStringLiteral("+"));
    EXPECT_EQ(page.stade_formation(), 3);
    page.maj_formation(QStringLiteral("-"));
    EXPECT_EQ(page.stade_formation(), 1);
}

// With no registered controls, every command keeps step 0, sends arrow value 0 and the
// introduction's text, and draws no frame.
TEST(PageBase, PageWithoutControls)
{
    for (const char* commande : {"+", "-", "=", ""}) {
        SelfTrainingRecorder recorder;
        WalkPage page(0);
        page.ouvrir();
        page.maj_formation(QString::fromLatin1(commande));
        EXPECT_EQ(page.stade_formation(), 0) << commande;
        EXPECT_EQ(recorder.fleches, 0) << commande;
        EXPECT_EQ(recorder.message, QStringLiteral("Introduction\rsur deux lignes")) << commande;
        EXPECT_TRUE(page.cadre_formation().isEmpty()) << commande;
    }
}

// Calls made before ouvrir: the walk reports an error trace and leaves the step hook unused, and
// contextual help sets no tooltips.
TEST(PageBase, NotOpenedYet)
{
    SelfTrainingRecorder recorder;
    WalkPage page(2);
    // Without an opening, maj_formation sends arrow value 0, never calls the step hook, and traces
    // its error once.
    page.maj_formation(QStringLiteral("+"));
    EXPECT_EQ(recorder.fleches, 0);
    EXPECT_EQ(recorder.message, QStringLiteral("(avant)"));
    EXPECT_EQ(recorder.traces, QStringList{QStringLiteral("Erreur classe_page.maj_formation")});

    recorder.aide = true;
    // Before the opening there are no registered texts, so even with help on no tooltip appears.
    page.maj_aide_contextuelle();
    EXPECT_TRUE(page.toolTip().isEmpty());
    EXPECT_TRUE(page.controles.at(0)->toolTip().isEmpty());

    // A control registered before the opening would take the introduction's place.
    page.ajouter(page.libre, QStringLiteral("trop tôt"));
    // The label registered before the opening must not shift the steps: after ouvrir there are
    // still two steps and step 0 is still the introduction.
    page.ouvrir();
    EXPECT_EQ(page.derniere_etape(), 2);
    EXPECT_EQ(page.message_formation(0), QStringLiteral("Introduction\rsur deux lignes"));
}

// The frame is the control's rectangle mapped into the page and grown by 4 pixels on each side, so
// it is 8 wider and 8 higher: B1 (20, 30, 80, 20) gives (16, 26, 88, 28).
TEST(PageBase, FrameGeometry)
{
    SelfTrainingRecorder recorder;
    WalkPage page(3);
    page.ouvrir();
    // Step 0 has no control, so it has no frame.
    EXPECT_TRUE(page.cadre_formation().isEmpty()); // introduction
    page.maj_formation(QStringLiteral("+"));
    // B1 at (20, 30), 80 x 20: the band just outside it, 28 pixels high.
    EXPECT_EQ(page.cadre_formation(), QRect(16, 26, 88, 28));
    // On step 2 the frame belongs to B2, which sits inside the group box.
    page.maj_formation(QStringLiteral("+"));
    // B2 at (30, 70) inside the group box at (200, 100): its place within the page.
    EXPECT_EQ(page.cadre_formation(), QRect(226, 166, 88, 28));
    // The frame does not depend on the control's visibility, only the walk does.
    page.controles.at(1)->hide();
    // Hiding B2 changes only which step the walk can reach; the frame geometry stays the same.
    EXPECT_EQ(page.cadre_formation(), QRect(226, 166, 88, 28));
    // An empty command resets the walk to step 0, so the frame disappears.
    page.maj_formation(QString());
    EXPECT_TRUE(page.cadre_formation().isEmpty());
}

// Each kind of control is placed at (100, 80), 90 x 20, so its frame is (96, 76, 98, 28), and the
// grabbed image is sampled at fixed pixels to check the band's shape.
TEST(PageBase, FrameShapes)
{
    SelfTrainingRecorder recorder;
    const QColor rouge(0x7F, 0x00, 0x00);
    struct Case
    {
        const char* name;
        // Builds the control as a child of the page, so it is placed in page coordinates and
        // destroyed with the page.
        QWidget* (*make)(QWidget* page);
        bool squareCorner;
    };
    const Case cases[] = {
        {"push button", [](QWidget* p) -> QWidget* { return new QPushButton(p); }, false},
        {"label", [](QWidget* p) -> QWidget* { return new QLabel(p); }, true},
        {"group box", [](QWidget* p) -> QWidget* { return new QGroupBox(p); }, true},
    };
    // The page has no buttons of its own, so the control added after ouvrir becomes step 1.
    for (const Case& c : cases) {
        WalkPage page(0);
        page.resize(300, 200);
        QWidget* controle = c.make(&page);
        controle->setGeometry(100, 80, 90, 20);
        page.ouvrir();
        // Registering after ouvrir is accepted, unlike in NotOpenedYet, and makes this control
        // step 1.
        page.ajouter(controle, QStringLiteral("x"));
        page.maj_formation(QStringLiteral("+"));
        const QImage image = page.grab().toImage();
        const QRect cadre = page.cadre_formation();
        // The frame is (100 - 4, 80 - 4, 90 + 8, 20 + 8).
        ASSERT_EQ(cadre, QRect(96, 76, 98, 28)) << c.name;
        // The band's middle, on the left side and on the top side.
        EXPECT_EQ(QColor(image.pixel(97, 90)), rouge) << c.name;
        EXPECT_EQ(QColor(image.pixel(145, 77)), rouge) << c.name;
        // Nothing of the control itself is covered, nothing beyond the band drawn.
        EXPECT_NE(QColor(image.pixel(101, 90)), rouge) << c.name;
        EXPECT_NE(QColor(image.pixel(94, 90)), rouge) << c.name;
        // The outer corner pixel is drawn only for the label and the group box; the push button's
        // frame leaves it undrawn.
        EXPECT_EQ(QColor(image.pixel(96, 76)) == rouge, c.squareCorner) << c.name;
    }
}

// Same placement as in FrameShapes: the corner pixel (96, 76) stays bare, while (99, 77), three
// pixels in and one down, already carries the band.
TEST(PageBase, PopupFrameHasSmallRoundedCorners)
{
    SelfTrainingRecorder recorder;
    const QColor rouge(0x7F, 0x00, 0x00);
    WalkPage page(0);
    page.resize(300, 200);
    auto* popup = new QComboBox(&page);
    popup->setGeometry(100, 80, 90, 20);
    page.ouvrir();
    page.ajouter(popup, QStringLiteral("x"));
    page.maj_formation(QStringLiteral("+"));
    const QImage image = page.grab().toImage();
    EXPECT_NE(QColor(image.pixel(96, 76)), rouge);  // the very corner is rounded off
    EXPECT_EQ(QColor(image.pixel(99, 77)), rouge);  // two pixels in, the band is there
    EXPECT_EQ(QColor(image.pixel(145, 76)), rouge); // the straight sides are full
}

// Tooltips follow the contextual-help switch, change only for registered controls, ignore the
// walk, and are left as they were when reading the switch throws.
TEST(PageBase, ContextualHelpTooltips)
{
    SelfTrainingRecorder recorder;
    recorder.aide = true;
    WalkPage page(2);
    page.ouvrir();
    // Tooltips show the text as written, its CR as a line break.
    EXPECT_TRUE(page.toolTip().contains(QStringLiteral("Introduction<br>")))
        << page.toolTip().toStdString();
    EXPECT_TRUE(page.controles.at(1)->toolTip().contains(QStringLiteral("Explication 2")));
    // The label was never registered, so its own tooltip stays whatever the switch says.
    EXPECT_EQ(page.libre->toolTip(), QStringLiteral("sienne"));

    recorder.aide = false;
    // With help off, every registered control, including the page itself as step 0, loses its
    // tooltip.
    page.maj_aide_contextuelle();
    EXPECT_TRUE(page.toolTip().isEmpty());
    EXPECT_TRUE(page.controles.at(0)->toolTip().isEmpty());
    EXPECT_TRUE(page.controles.at(1)->toolTip().isEmpty());
    EXPECT_EQ(page.libre->toolTip(), QStringLiteral("sienne")); // never registered

    // The walk leaves the tooltips alone.
    recorder.aide = true;
    page.maj_aide_contextuelle();
    page.maj_formation(QStringLiteral("+"));
    EXPECT_TRUE(page.controles.at(0)->toolTip().contains(QStringLiteral("Explication 1")));

    // A switch that cannot be read: traced, and the tooltips stay as they were.
    ShellPorts::setContextualHelp([]() -> bool { throw std::runtime_error("menu parti"); });
    page.maj_aide_contextuelle();
    EXPECT_EQ(recorder.traces,
              QStringList{QStringLiteral("Exception dans classe_page : maj_aide_contextuelle")});
    EXPECT_TRUE(page.controles.at(0)->toolTip().contains(QStringLiteral("Explication 1")));
}

} // namespace
