// The fonts installed through the font window are used at once: they are written into a
// temporary user's fonts folder, added to this run's font database as the program does, and
// each Braille character drawn in them shows exactly the dots of its pattern.

#include "FontWindowFixtures.h"
#include "controls/AlertResponder.h"
#include "pages/text/w_polices.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <gtest/gtest.h>

using namespace CellProbe;

TEST(FontWindowRendering, InstalledFontsDrawTheDotsOfEachPattern)
{
    const QString view = QStringLiteral("Ponctil View 24");
    const QString embo = QStringLiteral("Ponctil Embo 24");
    FakeFontSystem fonts;
    fonts.denyMachineFolder();
    // Registered as the program does; the system's font cache is left alone.
    fonts.onNotify = [](const QString&, const QStringList& files) {
        return FontSystem::registerWithApplication(files);
    };
    AlertResponder alerts;
    class w_polices window;
    QuestionAnswerer answerer(window, QStringLiteral("bt_installer"));
    ASSERT_TRUE(window.verifie_exporte_installe_polices({view, embo},
                                                        QStringLiteral("Punctavo Medica"), {}));
    EXPECT_TRUE(alerts.calls().isEmpty());
    ASSERT_EQ(fonts.notifications.size(), 1);
    EXPECT_TRUE(fonts.notifications.first().second.first().startsWith(fonts.user));

    fonts.families = QFontDatabase::families();
    EXPECT_TRUE(window.verifie_polices_au_lancement({view, embo}));

    for (const QString& family : {view, embo}) {
        const QFont font = brailleFont(family);
        ASSERT_EQ(QFontInfo(font).family(), family);
        for (int bits = 0; bits < 64; ++bits) {
            SCOPED_TRACE(family.toStdString() + ", pattern " + std::to_string(bits));
            const QImage cell = draw(font, 0x2800 + bits);
            for (int dot = 0; dot < 6; ++dot) {
                const int ink = inkAround(cell, centreOf(cell, dot));
                if (bits & (1 << dot)) {
                    EXPECT_NEAR(ink, kRaisedArea, kRaisedArea * 0.15) << "dot " << dot + 1;
                } else {
                    EXPECT_LT(ink, kRaisedArea / 4) << "dot " << dot + 1;
                }
            }
        }
    }
}
