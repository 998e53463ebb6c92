#pragma once

#include "FontWindowFixtures.h"
#include "TestObjective.h"

#include <QFont>
#include <QList>
#include <QString>
#include <memory>

#include <gtest/gtest.h>

class csp_creer_un;
class QWidget;

// The text from UTF-8.
QString u8(const char* utf8);
// The font the result area shows its first character in.
QFont resultFont(const csp_creer_un& page);

// Every test starts from the start-up objective, with the engine's questions put in the alert
// dialog as the program connects them, and leaves the globals as it found them. The desktop's
// fonts are a fake that lists both Braille fonts as installed, so that no test asks to install
// them or writes outside its temporary folders.
class TextPageTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    FakeFontSystem& fonts() { return *m_fonts; }

private:
    std::unique_ptr<FakeFontSystem> m_fonts;
};

// A test with the text page made and opened, 640 x 400, in a window of its own.
class OpenedTextPageTest : public TextPageTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    csp_creer_un& page() { return *m_page; }
    // Types the text into the input as the user would (the input's own change event runs).
    void type(const QString& text);
    // Hands the current objective globals over to the page.
    void handOver();

private:
    QWidget* m_window = nullptr;
    csp_creer_un* m_page = nullptr;
};
