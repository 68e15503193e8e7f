/*
 * Shows a QLabel as a bold, underlined dark-blue link with a hand cursor. It emits clicked on a
 * left-button release inside it, or on Return, Enter or Space while it has focus. The tag is a
 * number the owner stores and reads back.
 */
#include "window/linklabel.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace potomnik {

LinkLabel::LinkLabel(QWidget *parent) : QLabel(parent)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 192));
    setPalette(p);
    QFont f = font();
    f.setBold(true);
    f.setUnderline(true);
    setFont(f);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the label cancels the press, and no signal is sent.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
        || event->key() == Qt::Key_Space) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

} // namespace potomnik
