// Draws the portraits of the example family (examples/rodzina.ged): a stylised
// head-and-shoulders silhouette in an oval frame with the person's initials and
// years, toned like a photograph of the person's time. No real photographs.
//
//   draw_portraits OUTPUT_FOLDER
//
// Writes one small JPEG file for every portrait listed below; the names are the
// ones the FILE lines of rodzina.ged point to (portrety/<name>).

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

enum class Tone { Sepia, Grey, Colour };

struct Portrait {
    const char16_t *file;
    const char16_t *initials;
    const char16_t *years;
    bool woman;
    Tone tone;
    QRgb background; // the backdrop inside the frame (used as is for colour pictures)
    QRgb clothes;
};

constexpr int width = 120;
constexpr int height = 160;
constexpr int quality = 80;

const Portrait portraits[] = {
    {u"jan_kowalski.jpg", u"J. K.", u"1832–1898", false, Tone::Sepia, 0xffc9b28f, 0xff3b2a1c},
    {u"jozef_kowalski.jpg", u"J. K.", u"1856–1921", false, Tone::Sepia, 0xffbfa47e, 0xff2e2218},
    {u"andrzej_kowalski.jpg", u"A. K.", u"1882–1951", false, Tone::Sepia, 0xffd2bc98, 0xff403024},
    {u"jadwiga_kowalska.jpg", u"J. K.", u"1887–1960", true, Tone::Sepia, 0xffcdb591, 0xff4a3526},
    {u"tadeusz_kowalski.jpg", u"T. K.", u"1910–1978", false, Tone::Grey, 0xffb8b8b0, 0xff2a2a2e},
    {u"halina_sikorska.jpg", u"H. S.", u"1913–1989", true, Tone::Grey, 0xffc4c2bb, 0xff38343a},
    {u"krzysztof_kowalski.jpg", u"K. K.", u"1938–1989", false, Tone::Colour, 0xff9db4c8, 0xff2f3e55},
    {u"malgorzata_kowalska.jpg", u"M. K.", u"ur. 1941", true, Tone::Colour, 0xffd9b7a6, 0xff7a2f3a},
};

// Turns a colour into the tone of the picture: sepia or grey for old photographs.
QColor toned(QColor c, Tone tone)
{
    if (tone == Tone::Colour)
        return c;
    const int g = qGray(c.rgb());
    if (tone == Tone::Grey)
        return QColor(g, g, g);
    return QColor(qMin(255, g + 28), qMin(255, g + 12), qMax(0, g - 14));
}

QPainterPath shouldersPath(bool woman)
{
    QPainterPath p;
    const qreal top = woman ? 95 : 92;
    p.moveTo(12, 150);
    p.cubicTo(14, 116, 34, top + 6, 50, top);
    p.lineTo(70, top);
    p.cubicTo(86, top + 6, 106, 116, 108, 150);
    p.closeSubpath();
    return p;
}

QImage draw(const Portrait &pt)
{
    QImage img(width, height, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // Card around the oval.
    const QColor card = toned(QColor(0xffe9dfc9), pt.tone);
    p.fillRect(img.rect(), card);

    // Backdrop inside the oval, lighter in the middle like a studio light.
    const QRectF oval(10, 6, width - 20, 134);
    QRadialGradient light(oval.center() - QPointF(0, 20), 70);
    const QColor back = toned(QColor(pt.background), pt.tone);
    light.setColorAt(0, back.lighter(125));
    light.setColorAt(1, back.darker(115));
    QPainterPath ovalPath;
    ovalPath.addEllipse(oval);
    p.fillPath(ovalPath, light);

    p.save();
    p.setClipPath(ovalPath);
    const QColor clothes = toned(QColor(pt.clothes), pt.tone);
    const QColor skin = toned(QColor(0xffe8c4a4), pt.tone);
    const QColor hair = toned(pt.woman ? QColor(0xff5a3c28) : QColor(0xff3a2a20), pt.tone);

    // Shoulders and neck.
    p.setPen(Qt::NoPen);
    p.setBrush(skin.darker(108));
    p.drawRect(QRectF(53, 70, 14, 28));
    p.setBrush(clothes);
    p.drawPath(shouldersPath(pt.woman));
    if (pt.woman) {
        // A round neckline.
        p.setBrush(skin.darker(108));
        p.drawChord(QRectF(49, 84, 22, 20), 180 * 16, 180 * 16);
    } else {
        // Shirt and collar.
        QPainterPath shirt;
        shirt.moveTo(50, 92);
        shirt.lineTo(70, 92);
        shirt.lineTo(60, 108);
        shirt.closeSubpath();
        p.setBrush(toned(QColor(0xfff4f1ea), pt.tone));
        p.drawPath(shirt);
    }

    // Head with hair.
    if (pt.woman) {
        p.setBrush(hair);
        p.drawEllipse(QRectF(38, 24, 44, 54));
        p.drawEllipse(QRectF(50, 14, 20, 16)); // the bun
    } else {
        p.setBrush(hair);
        p.drawEllipse(QRectF(41, 24, 38, 34));
    }
    p.setBrush(skin);
    p.drawEllipse(QRectF(43, 30, 34, 44));
    if (!pt.woman) {
        // Parted hair over the forehead.
        QPainterPath fringe;
        fringe.moveTo(43, 48);
        fringe.cubicTo(44, 28, 76, 24, 77, 46);
        fringe.cubicTo(68, 36, 54, 34, 43, 48);
        p.setBrush(hair);
        p.drawPath(fringe);
    }
    p.restore();

    // Initials over the clothes, years on the card below the oval.
    p.setPen(toned(QColor(0xfff6efe0), pt.tone));
    QFont f(u"DejaVu Serif"_s);
    f.setPixelSize(13);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(20, 110, 80, 16), Qt::AlignCenter, QString::fromUtf16(pt.initials));
    f.setPixelSize(10);
    f.setBold(false);
    p.setFont(f);
    p.setPen(toned(QColor(0xff4a3a22), pt.tone));
    p.drawText(QRectF(10, 143, 100, 13), Qt::AlignCenter, QString::fromUtf16(pt.years));

    // The frame.
    QPen frame(toned(QColor(0xff8a6a3a), pt.tone), 3);
    p.setPen(frame);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(oval);
    p.setPen(QPen(toned(QColor(0xff5a4426), pt.tone), 1));
    p.drawRect(QRectF(1.5, 1.5, width - 3, height - 3));
    p.end();
    return img;
}

} // namespace

int main(int argc, char *argv[])
{
    // Drawing text needs a GUI application but never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        err << "Usage: draw_portraits OUTPUT_FOLDER\n";
        return 2;
    }
    const QDir out(args.at(1));
    if (!out.exists() && !QDir().mkpath(out.path())) {
        err << "Cannot create " << out.path() << '\n';
        return 1;
    }
    for (const Portrait &pt : portraits) {
        const QString path = out.filePath(QString::fromUtf16(pt.file));
        if (!draw(pt).save(path, "JPG", quality)) {
            err << "Cannot write " << path << '\n';
            return 1;
        }
    }
    return 0;
}
