/*
 * Tests how the shell copes with errors thrown inside event handlers, what the error report
 * contains, the build date, and the About page. app::livrer wraps an event delivery, turns a
 * thrown error into a false result, and hands recognised error types to the trace receiver
 * installed through bibliotheque_v2. The About page tests check line texts and positions, widget
 * geometry and rendered ink, then use ShellFixture to click the page during and after the launch.
 */
#include "shell/app.h"
#include "ShellFixture.h"
#include "pages/globales_generiques.h"
#include "shell/cp_apropos.h"
#include "shell/w_main.h"
#include "support/bibliotheque_v2.h"

#include <QImage>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {
// An object whose event handler throws the error it is given.
class Thrower : public QObject
{
public:
    // The action run on each User event, replaced before each delivery.
    std::function<void()> toss;
    int handled = 0;

protected:
    // The counter is raised before toss runs, so deliveries that throw are counted too.
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User) {
            ++handled;
            toss();
        }
        return QObject::event(e);
    }
};

const QString k_debut =
    QStringLiteral("Exception reportée dans app.EventHandler.UnhandledException");
} // namespace

TEST(Application, ErrorInAnEventHandlerIsReportedAndTheProgramGoesOn)
{
    QStringList traces;
    // The receiver captures the local list by reference, which is why it is cleared at the end of
    // the test.
    bibliotheque_v2::definir_recepteur_trace([&](const QString& t) { traces << t; });
    Thrower thrower;
    const auto deliver = [&thrower] {
        return app::livrer([&thrower] {
            QEvent event(QEvent::User);
            return QCoreApplication::sendEvent(&thrower, &event);
        });
    };
    struct Case
    {
        std::function<void()> toss;
        const char* explanation; // "" : not traced
    };
    // The four standard errors are each reported under their own name; calling an empty
    // std::function throws std::bad_function_call. A runtime_error and a thrown int are caught but
    // not traced.
    const Case cases[] = {
        {[] { throw std::out_of_range("x"); }, "OutOfBoundsException : "},
        {[] { throw std::bad_cast(); }, "IllegalCastException : "},
        {[] { std::function<void()>()(); }, "NilObjectException : "},
        {[] { throw std::bad_alloc(); }, "OutOfMemoryException : "},
        {[] { throw std::runtime_error("x"); }, ""},
        {[] { throw 42; }, ""},
    };
    for (const Case& c : cases) {
        traces.clear();
        thrower.toss = c.toss;
        EXPECT_FALSE(deliver());
        if (*c.explanation) {
            ASSERT_EQ(traces.size(), 1);
            // The report is the fixed header, a blank line made of two carriage returns, then the
            // warning.
            EXPECT_TRUE(traces.at(0).startsWith(k_debut + QStringLiteral("\r\rATTENTION : ")));
            EXPECT_TRUE(
                traces.at(0).contains(QStringLiteral("\r\r") + QLatin1String(c.explanation)));
        } else {
            EXPECT_TRUE(traces.isEmpty());
        }
    }
    // The next event is delivered as usual.
    thrower.toss = [] {};
    EXPECT_TRUE(deliver());
    // Six throwing deliveries plus the final plain one give 7.
    EXPECT_EQ(thrower.handled, 7);
    bibliotheque_v2::definir_recepteur_trace({});
}

TEST(Application, ReportNamesTheDebugStage)
{
    // The global stage is reset right after the call, so later tests see 0.
    globales_generiques::Stade_debug = 3;
    const QString rapport = app::rapport_exception(std::make_exception_ptr(std::out_of_range("x")));
    globales_generiques::Stade_debug = 0;
    EXPECT_TRUE(rapport.startsWith(k_debut + QStringLiteral("\r\rStade_debug = 3\r\rOutOfBounds")))
        << rapport.toStdString();
}

TEST(Application, BuildDateIsANewValueEachTime)
{
    QDateTime premiere = app::BuildDate();
    const QDateTime seconde = app::BuildDate();
    EXPECT_TRUE(premiere.isValid());
    // Two calls agree, and shifting the copy by a day leaves what the next call returns unchanged.
    EXPECT_EQ(premiere, seconde);
    premiere = premiere.addDays(1);
    EXPECT_NE(premiere, app::BuildDate());
}

TEST(AboutPage, TextsAndPlaces)
{
    const QList<cp_apropos::Ligne> lignes = cp_apropos::lignes(QDate(2015, 10, 20));
    ASSERT_EQ(lignes.size(), 3);
    EXPECT_EQ(lignes.at(0).texte, QStringLiteral("Punctavo Medica"));
    EXPECT_EQ(lignes.at(0).base, QPoint(150, 200));
    EXPECT_EQ(lignes.at(0).taille, 31.2);
    EXPECT_EQ(lignes.at(1).texte, QStringLiteral("version 2.11"));
    EXPECT_EQ(lignes.at(1).base, QPoint(150, 250));
    EXPECT_EQ(lignes.at(1).taille, 23.4);
    EXPECT_EQ(lignes.at(2).texte, QStringLiteral("du 20 octobre 2015"));
    EXPECT_EQ(lignes.at(2).base, QPoint(150, 275));
    EXPECT_EQ(lignes.at(2).taille, 19.5);
    // The month is written in French, and the day has no leading zero.
    EXPECT_EQ(cp_apropos::lignes(QDate(2016, 2, 3)).at(2).texte,
              QStringLiteral("du 3 février 2016"));

    cp_apropos page;
    EXPECT_EQ(page.size(), QSize(640, 430));
    EXPECT_EQ(page.canvas_fond()->geometry(), QRect(0, 0, 640, 430));
    EXPECT_EQ(page.st_lien_web()->geometry(), QRect(447, 380, 161, 30));
    EXPECT_FALSE(page.st_lien_web()->text().isEmpty());
    // The step stays at −1 until ouvrir() runs.
    EXPECT_EQ(page.derniere_etape(), -1);
    page.ouvrir();
    EXPECT_EQ(page.derniere_etape(), 0);
    EXPECT_TRUE(page.message_formation(0).isEmpty());

    // The name's ink stands on its baseline at y 200 (it has no descender), from x 150 on.
    const QImage image = page.grab().toImage();
    // The right and bottom bounds are exclusive, and a pixel darker than grey 60 counts as ink.
    const auto inkIn = [&image](int left, int right, int top, int bottom) {
        for (int x = left; x < right; ++x) {
            for (int y = top; y < bottom; ++y) {
                if (qGray(image.pixel(x, y)) < 60) {
                    return true;
                }
            }
        }
        return false;
    };
    EXPECT_TRUE(inkIn(150, 400, 190, 200));
    // Rows 202 to 211 lie just below the baseline, where a name with no descender leaves no ink.
    EXPECT_FALSE(inkIn(150, 400, 202, 212));
    EXPECT_FALSE(inkIn(100, 149, 170, 280));
}

TEST(AboutPage, ClickAfterTheLaunchLeadsBackToTheLastTab)
{
    ShellFixture f;
    f.pages.ticksVersion = 200;
    f.application().Open();
    class w_main& w = f.fenetre();
    w.montrer(0, 0);
    w.montrer(1, 0);
    w.montrer(5, 0);
    w.montrer(6, 1);
    // Updates from the tab changes above are dropped, so only the click's own update is counted.
    f.selfTrainingUpdates.clear();
    // A click on the background returns to tab 1 and sends a single self-training update, for 1.
    QTest::mouseClick(w.p_apropos->canvas_fond(), Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(w.contenu_courant, 1);
    EXPECT_EQ(f.selfTrainingUpdates, QList<int>{1});
}

TEST(AboutPage, WebLabelDeclinedDuringTheLaunch)
{
    ShellFixture f;
    f.pages.ticksVersion = 30;
    f.application().Open();
    // The launch timer must still be running, so the click lands during the launch.
    ASSERT_TRUE(f.fenetre().timer_lancement()->isActive());
    // Declined, the press reaches the picture beneath, which ends the splash.
    QTest::mouseClick(f.fenetre().p_apropos->st_lien_web(), Qt::LeftButton);
    // The splash ends, and no alert is raised.
    EXPECT_TRUE(f.application().lancement_termine);
    EXPECT_TRUE(f.alerts.calls().isEmpty());
}
