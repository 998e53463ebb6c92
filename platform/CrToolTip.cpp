#include "platform/CrToolTip.h"

#include "platform/LineEnds.h"

#include <QStringList>
#include <QWidget>

void CrToolTip::set(QWidget* widget, const QString& crText)
{
    if (crText.isEmpty()) {
        widget->setToolTip(QString());
        return;
    }
    // As rich text that keeps blanks and breaks its lines where the text does, Qt shows any
    // text as written; a plain tooltip would be taken for markup as soon as it holds a tag.
    const QStringList lines = LineEnds::toSystem(crText).split(QLatin1Char('\r'));
    QStringList escaped;
    for (const QString& line : lines) {
        escaped << line.toHtmlEscaped();
    }
    widget->setToolTip(QStringLiteral("<p style=\"white-space:pre\">") +
                       escaped.join(QStringLiteral("<br>")) + QStringLiteral("</p>"));
}
