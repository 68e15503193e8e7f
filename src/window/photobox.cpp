/*
 * Keeps one image and paints it in the box: showFile and showImage replace it and queue a repaint,
 * and paintEvent draws the white ground and border, then the image in the rectangle pictureRect
 * gives.
 */
#include "window/photobox.h"

#include "book/picturefit.h"

#include <QImageReader>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace potomnik {

PhotoBox::PhotoBox(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"picOsoba"_s);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

void PhotoBox::clear()
{
    m_image = QImage();
    update();
}

bool PhotoBox::showFile(const QString &path)
{
    QImageReader reader(path);
    // Applies the orientation stored in the file's metadata so a turned photo is drawn upright; a
    // failed read gives a null image, which empties the box.
    reader.setAutoTransform(true);
    showImage(reader.read());
    return !m_image.isNull();
}

void PhotoBox::showImage(const QImage &image)
{
    m_image = image;
    update();
}

QRectF PhotoBox::pictureRect() const
{
    if (m_image.isNull())
        return {};
    // The inner area is inset by one pixel so the picture never covers the border paintEvent
    // draws.
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    return Miniatura(QSizeF(m_image.size()), QSizeF(inner.size())).translated(inner.topLeft());
}

void PhotoBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (m_image.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(pictureRect(), m_image);
}

} // namespace potomnik
