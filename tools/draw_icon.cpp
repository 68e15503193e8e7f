// Draws the program's icon: a small family tree (one ancestor, two children,
// four grandchildren) on a page of a book.
//   build/tools/draw_icon data/potomnik.png

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_icon FILE.png\n");
        return 2;
    }
    const int size = 256;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // The book: a cover with a light page on it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7a, 0x2e, 0x1f));
    p.drawRoundedRect(QRectF(20, 14, 216, 228), 18, 18);
    p.setBrush(QColor(0xfb, 0xf6, 0xe9));
    p.drawRoundedRect(QRectF(36, 26, 186, 204), 10, 10);
    p.setBrush(QColor(0xd9, 0xb8, 0x6c));
    p.drawRect(QRectF(28, 24, 8, 208));

    // The tree: lines from each person to its children.
    const QColor navy(0x1d, 0x2f, 0x6b);
    const QPointF root(129, 62);
    const QPointF children[] = {{88, 128}, {170, 128}};
    const QPointF grandchildren[] = {{64, 194}, {110, 194}, {148, 194}, {194, 194}};
    QPen line(navy, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(line);
    for (int i = 0; i < 2; ++i) {
        p.drawLine(root, children[i]);
        p.drawLine(children[i], grandchildren[2 * i]);
        p.drawLine(children[i], grandchildren[2 * i + 1]);
    }
    p.setPen(QPen(Qt::white, 5));
    p.setBrush(navy);
    p.drawEllipse(root, 22, 22);
    p.setBrush(QColor(0x2f, 0x6f, 0x3e));
    for (const QPointF &c : children)
        p.drawEllipse(c, 18, 18);
    p.setBrush(QColor(0xc2, 0x8a, 0x1c));
    for (const QPointF &g : grandchildren)
        p.drawEllipse(g, 15, 15);
    p.end();
    return image.save(QString::fromLocal8Bit(argv[1]), "PNG", 9) ? 0 : 1;
}
