/*
 * Turns a progress fraction and a message into the shown text and paints it over a navy bar:
 * PokazPostep stores both, paints at once and emits shown, and paintEvent reads the stored state
 * through barShare.
 */
#include "window/statusline.h"

#include <QPainter>

#include <cmath>

using namespace Qt::StringLiterals;

namespace potomnik {

namespace {

const QColor Navy(0, 0, 128);

} // namespace

int statusPercent(float fraction)
{
    // Half up: 0.004 gives floor(0.9) = 0, raised to 1; 0.996 gives floor(100.1) = 100, lowered to
    // 99.
    int p = int(std::floor(100.0f * fraction + 0.5f));
    if (p == 0)
        p = 1;
    if (p == 100)
        p = 99;
    return p;
}

QString statusText(float fraction, const QString &text, bool withPercent)
{
    const QString percent = QString::number(statusPercent(fraction)) + u'%';
    // With fraction 0.5, the message "Zapis " and withPercent the text is "Zapis 50%"; an empty
    // message shows "Postęp 50%" whatever withPercent says.
    if (!text.isEmpty() && withPercent)
        return text + percent;
    if (text.isEmpty())
        return u"Postęp "_s + percent;
    return text;
}

StatusLine::StatusLine(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"picStatus"_s);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void StatusLine::PokazPostep(float fraction, const QString &text, bool withPercent)
{
    m_fraction = fraction;
    m_text = statusText(fraction, text, withPercent);
    setAccessibleDescription(m_text);
    // repaint paints before returning instead of queueing, so the bar moves even while a long task
    // keeps the event loop busy.
    repaint();
    emit shown(m_fraction, m_text);
}

float StatusLine::barShare() const
{
    // The negated test also sends NaN and negatives to 0; a fraction above 1, such as 100, fills
    // the whole width.
    if (!(m_fraction > 0.0f))
        return 0.0f;
    return std::min(m_fraction, 1.0f);
}

QSize StatusLine::sizeHint() const
{
    return {400, fontMetrics().height() + 8};
}

QSize StatusLine::minimumSizeHint() const
{
    return {100, fontMetrics().height() + 8};
}

void StatusLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect box = rect();
    painter.fillRect(box, Qt::white);
    // A 400-pixel box at share 0.25 gives a 100-pixel bar.
    const int barWidth = int(std::lround(double(box.width()) * double(barShare())));
    const QRect bar(0, 0, barWidth, box.height());
    painter.fillRect(bar, Navy);

    // The text in navy on white, and in white where the bar lies under it.
    painter.setPen(Navy);
    painter.setClipRect(QRect(barWidth, 0, box.width() - barWidth, box.height()));
    painter.drawText(box, Qt::AlignCenter, m_text);
    painter.setPen(Qt::white);
    painter.setClipRect(bar);
    painter.drawText(box, Qt::AlignCenter, m_text);
    painter.setClipping(false);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
}

} // namespace potomnik
