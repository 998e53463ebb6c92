#include "platform/CrToolTip.h"

#include "platform/LineEnds.h"

#include <QFont>
#include <QTextLayout>
#include <QTextOption>
#include <QToolTip>
#include <QWidget>

void CrToolTip::set(QWidget* widget, const QString& crText)
{
    if (crText.isEmpty()) {
        widget->setToolTip(QString());
        return;
    }
    // As rich text that keeps blanks and breaks its lines where they are given, Qt shows any
    // text as written; a plain tooltip would be taken for markup as soon as it holds a tag.
    QStringList escaped;
    for (const QString& line : lines(crText, QToolTip::font(), wrapWidth)) {
        escaped << line.toHtmlEscaped();
    }
    widget->setToolTip(QStringLiteral("<p style=\"white-space:pre\">") +
                       escaped.join(QStringLiteral("<br>")) + QStringLiteral("</p>"));
}

QStringList CrToolTip::lines(const QString& crText, const QFont& font, int width)
{
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QStringList shown;
    for (const QString& part : LineEnds::toSystem(crText).split(QLatin1Char('\r'))) {
        if (part.isEmpty()) {
            shown << QString();
            continue;
        }
        QTextLayout layout(part, font);
        layout.setTextOption(wrapping);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            QString text = part.mid(line.textStart(), line.textLength());
            if (line.textStart() + line.textLength() < part.size()) {
                // The blanks where a part is wrapped end the line unseen.
                while (text.endsWith(QLatin1Char(' '))) {
                    text.chop(1);
                }
            }
            shown << text;
        }
        layout.endLayout();
    }
    return shown;
}
