#include "AboutPictures.h"

#include "PictureWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {
const QColor darkRed(0x78, 0x00, 0x00);
const QColor paper(0xF2, 0xF2, 0xF2);
// The sizes at which the icon theme receives each icon.
constexpr int iconSizes[] = {48, 64, 128, 256};

// Dots 1-2-3 down the left column, 4-5-6 down the right one.
void drawCell(QPainter& painter, QPointF topLeft, double pitch, double radius, int bits,
              const QColor& raised, const QColor& flat)
{
    for (int dot = 0; dot < 6; ++dot) {
        const QPointF centre(topLeft.x() + (dot / 3) * pitch, topLeft.y() + (dot % 3) * pitch);
        const bool isRaised = bits & (1 << dot);
        painter.setBrush(isRaised ? raised : flat);
        painter.drawEllipse(centre, isRaised ? radius : radius * 0.45,
                            isRaised ? radius : radius * 0.45);
    }
}

// The logo on its 64-pixel grid: a red rounded square with the letter p in Braille (dots 1, 2,
// 3, 4), white on red.
void drawLogoMark(QPainter& painter)
{
    QRadialGradient glow(QPointF(24, 20), 60);
    glow.setColorAt(0.0, QColor(0xA8, 0x20, 0x20));
    glow.setColorAt(1.0, darkRed);
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    drawCell(painter, QPointF(22, 16), 16, 6, 0x0F, Qt::white, QColor(0xC8, 0x60, 0x60));
}
} // namespace

QImage drawAboutBackdrop()
{
    QImage image(640, 430, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, 430);
    sky.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF));
    sky.setColorAt(1.0, paper);
    painter.fillRect(image.rect(), sky);

    // A band on the left with the product's name in Braille, large and soft: "punctavo".
    QLinearGradient band(0, 0, 120, 0);
    band.setColorAt(0.0, QColor(0xE9, 0xDE, 0xDE));
    band.setColorAt(1.0, QColor(0xF7, 0xF2, 0xF2));
    painter.fillRect(QRect(0, 0, 120, 430), band);
    painter.setPen(Qt::NoPen);
    const int word[] = {0x0F, 0x25, 0x1D, 0x09, 0x1E, 0x01, 0x27, 0x15}; // p u n c t a v o
    for (int i = 0; i < 8; ++i) {
        drawCell(painter, QPointF(38, 24 + i * 50), 15, 5.5, word[i], QColor(0xB0, 0x70, 0x70),
                 QColor(0xDD, 0xC8, 0xC8));
    }

    // A thin rule under the texts' area and one above the web address.
    painter.setPen(QPen(QColor(0xC8, 0xA0, 0xA0), 1));
    painter.drawLine(150, 300, 600, 300);
    painter.drawLine(447, 372, 608, 372);

    // A medicine box in outline, far right and faint, clear of the texts.
    painter.setPen(QPen(QColor(0xD8, 0xC0, 0xC0), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(520, 40, 90, 60), 6, 6);
    painter.drawLine(520, 58, 610, 58);
    painter.setPen(Qt::NoPen);
    drawCell(painter, QPointF(540, 68), 7, 2.6, 0x0F, QColor(0xC0, 0x90, 0x90), paper);
    drawCell(painter, QPointF(560, 68), 7, 2.6, 0x25, QColor(0xC0, 0x90, 0x90), paper);
    painter.end();
    return image;
}

QImage drawLogo(int size, const QColor& background)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 64-pixel grid.
    painter.scale(size / 64.0, size / 64.0);
    drawLogoMark(painter);
    painter.end();
    return image;
}

QImage drawDocumentIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 64-pixel grid: a sheet with its top right corner folded down, the logo on it.
    painter.scale(size / 64.0, size / 64.0);
    const double left = 9, top = 2, right = 55, bottom = 62, fold = 14;
    QPainterPath sheet;
    sheet.moveTo(left, top);
    sheet.lineTo(right - fold, top);
    sheet.lineTo(right, top + fold);
    sheet.lineTo(right, bottom);
    sheet.lineTo(left, bottom);
    sheet.closeSubpath();
    QLinearGradient paperShade(0, top, 0, bottom);
    paperShade.setColorAt(0.0, Qt::white);
    paperShade.setColorAt(1.0, paper);
    const QPen edge(QColor(0x8C, 0x7C, 0x7C), 1.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter.setPen(edge);
    painter.setBrush(paperShade);
    painter.drawPath(sheet);
    QPainterPath corner;
    corner.moveTo(right - fold, top);
    corner.lineTo(right - fold, top + fold);
    corner.lineTo(right, top + fold);
    corner.closeSubpath();
    painter.setBrush(QColor(0xE2, 0xD6, 0xD6));
    painter.drawPath(corner);
    // The logo at half size, in the sheet's lower part.
    painter.translate(16, 24);
    painter.scale(0.5, 0.5);
    drawLogoMark(painter);
    painter.end();
    return image;
}

bool writeAboutPictures(const QString& folder)
{
    // The logo stands on the grey of the dialogs that show it.
    return writePicture(drawAboutBackdrop(), folder, QStringLiteral("apropos.jpg")) &&
           writePicture(drawLogo(64, paper), folder, QStringLiteral("Icone_64.jpg"), 100);
}

QList<IconFile> drawIcons()
{
    QList<IconFile> icons;
    for (const int size : iconSizes) {
        const QString sizeFolder = QStringLiteral("%1x%1/").arg(size);
        icons.append({sizeFolder + QStringLiteral("apps/punctavo-medica.png"),
                      drawLogo(size, Qt::transparent)});
        const QImage document = drawDocumentIcon(size);
        for (const char* mimeType :
             {"application-x-punctavo-state", "application-x-punctavo-goal"}) {
            icons.append(
                {sizeFolder + QStringLiteral("mimetypes/%1.png").arg(QLatin1String(mimeType)),
                 document});
        }
    }
    return icons;
}

bool writeIcons(const QString& themeFolder)
{
    for (const IconFile& icon : drawIcons()) {
        const QFileInfo place(QDir(themeFolder).filePath(icon.path));
        if (!QDir().mkpath(place.path()) ||
            !writePicture(icon.image, place.path(), place.fileName())) {
            return false;
        }
    }
    return true;
}
