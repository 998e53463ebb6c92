#pragma once

#include <QColor>
#include <QPolygon>
#include <QWidget>

// A drawn arrow button pointing right across its whole width, in EnabledColor or
// DisabledColor on BackColor. A press on an enabled arrow (anywhere in it) raises Action and
// then holds the interface for a tenth of a second, the cursor hidden meanwhile. The colours
// are plain stored values: the owner asks for the repaint. Open is raised once, when the
// control is first polished.
class fleche_droite : public QWidget
{
    Q_OBJECT

public:
    explicit fleche_droite(QWidget* parent = nullptr);

    QColor BackColor = QColor(Qt::white);
    QColor EnabledColor = QColor(Qt::black);
    QColor DisabledColor = QColor(0xBB, 0xBB, 0xBB);

    // The arrow's outline in control coordinates for a control of that size: pointing left
    // when direction is "left" (any letter case), right otherwise.
    static QPolygon contour(const QString& direction, int width, int height);

signals:
    void Action();
    void Open();

protected:
    QString direction = QStringLiteral("right");

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool opened = false;
};
