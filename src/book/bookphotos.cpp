/*
 * Turns a person's portrait file into an RTF picture for the book. BookPhotos finds the file,
 * asking the user when it is missing. preparePicture measures the picture, works out a print
 * density from the chosen photo size and gets the bytes: PNG and unturned JPEG as they are,
 * anything else re-encoded as JPEG. rtfPicture wraps the bytes in a framed paragraph. Missing
 * paths, files that cannot be read and the warnings already given are remembered across calls, so
 * each file is searched for or read once and each warning is shown once.
 */
#include "book/bookphotos.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QtEndian>

#include <cmath>

using namespace Qt::StringLiterals;

namespace potomnik {

namespace {

// A Portrait value that means the person deliberately has no photograph; portraitFile treats it
// like an empty one.
const QString NoPortrait = u"-puste-"_s;

// JPEG quality of pictures that are encoded again (turned or converted).
constexpr int JpegQuality = 90;

// The frame's position: at the left or the right margin, at the paragraph's top.
QString framePosition(const AppSettings &settings)
{
    return settings.FotoPoLewej ? u"\\posxl"_s : u"\\posxr"_s;
}

// Rounds to the nearest twip (1440 per inch); qint64 keeps pixels*1440 from overflowing. Example:
// 600 px at 300 dpi gives (864000+150)/300 = 2880 twips, two inches.
qint32 twips(int pixels, qint16 density)
{
    return qint32((qint64(pixels) * 1440 + density / 2) / density);
}

} // namespace

// JPEG has no alpha channel, so a transparent image is first painted onto white. Returns an empty
// array when encoding fails, which preparePicture reports as a failure.
QByteArray jpegBytes(const QImage &image, int quality)
{
    QImage flat = image;
    if (image.hasAlphaChannel()) {
        flat = QImage(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter painter(&flat);
        painter.drawImage(0, 0, image);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    if (!writer.write(flat))
        return {};
    return bytes;
}

// The longer side of the picture is matched to its millimetre limit, and a square picture uses the
// height. Example: 1200×1800 px with Hmm = 60 gives 1800 / (60/25.4) = 762 dpi. A result outside
// 1..32767, which qint16 cannot hold, or a non-positive size gives nullopt.
std::optional<qint16> photoDensity(QSize pixels, qint32 Wmm, qint32 Hmm)
{
    if (pixels.width() <= 0 || pixels.height() <= 0)
        return std::nullopt;
    const bool landscape = pixels.height() < pixels.width();
    const int side = landscape ? pixels.width() : pixels.height();
    const qint32 millimetres = landscape ? Wmm : Hmm;
    if (millimetres <= 0)
        return std::nullopt;
    const float inches = float(double(millimetres) / 25.4);
    // nearbyint rounds a half to the even neighbour.
    const double density = std::nearbyint(double(side) / double(inches));
    if (density < 1 || density > 32767)
        return std::nullopt;
    return qint16(density);
}

// Rebuilds the JPEG with one JFIF APP0 segment carrying the density for both axes. The first two
// bytes (the start marker) are kept, every APP0–APP15 segment before the first other marker is
// dropped, and the rest is copied from P. Input shorter than 4 bytes gives an empty result.
QByteArray PrzygotujJPEG(const QByteArray &jpeg, qint16 density)
{
    const qsizetype L = jpeg.size();
    if (L < 4)
        return {};
    const auto at = [&jpeg](qsizetype i) { return quint8(jpeg[i]); };

    // P: the first marker that does not begin an application segment (APP0 to
    // APP15), skipping the segments that do by their lengths.
    qsizetype P = L - 1;
    for (qsizetype i = 1; i <= L - 2; ++i) {
        if (at(i) != 0xFF)
            continue;
        if (at(i + 1) == 0xFF)
            ++i; // a fill byte
        if (i + 1 >= L)
            break;
        const quint8 M = at(i + 1);
        if (M < 0xE0 || M > 0xEF) {
            P = i;
            break;
        }
        // Adding the segment length (which counts its own two bytes) puts i on the segment's last
        // byte; the loop's ++i then lands on the next marker.
        if (i + 3 >= L)
            break;
        i += at(i + 2) * 256 + at(i + 3);
    }

    const char d1 = char(quint16(density) >> 8);
    const char d2 = char(quint16(density) & 0xFF);
    const char header[18] = {'\xFF', '\xE0', 0, 16, 'J', 'F', 'I', 'F', 0,
                             1,      1,      1, d1, d2, d1, d2, 0,   0};
    QByteArray out;
    // 2 kept bytes + 18 header bytes + the tail from P.
    out.reserve(20 + L - P);
    out.append(jpeg.left(2));
    out.append(header, sizeof header);
    out.append(jpeg.mid(P));
    return out;
}

// On failure returns nullopt and, when problem is given, a Polish reason for the warning. A PNG
// gets no density header; its printed size comes only from the twips computed below.
std::optional<BookPicture> preparePicture(const QString &path, qint32 FotoSzer, qint32 FotoWys,
                                          QString *problem)
{
    const auto fail = [problem](const QString &why) -> std::optional<BookPicture> {
        if (problem)
            *problem = why;
        return std::nullopt;
    };

    // The name's suffix is tried first, then the content.
    QImageReader reader(path);
    const QByteArray format = reader.format();
    const bool png = format == "png";
    // A JPEG keeps its bytes unless its Exif orientation turns it.
    const bool keptJpeg =
        format == "jpeg" && reader.transformation() == QImageIOHandler::TransformationNone;
    const QSize declared = reader.size();

    BookPicture picture;
    QImage image;
    // An invalid declared size drops even a PNG or kept JPEG into full decoding; its bytes are
    // still taken from the file below.
    if ((png || keptJpeg) && declared.isValid()) {
        // Measured from the header: a large scan needs no memory for its pixels.
        picture.pixels = declared;
    } else {
        reader.setAutoTransform(true);
        image = reader.read();
        if (image.isNull()) {
            switch (reader.error()) {
            case QImageReader::FileNotFoundError:
                return fail(u"nie ma takiego pliku"_s);
            case QImageReader::DeviceError:
                return fail(u"nie można odczytać pliku"_s);
            default:
                // A header that could be read but an image that could not means damage or excess
                // size; no header at all means the file is not an image.
                return fail(declared.isValid()
                                ? u"obrazu nie da się odczytać (jest uszkodzony albo za duży)"_s
                                : u"plik nie jest obrazem"_s);
            }
        }
        picture.pixels = image.size();
    }
    const std::optional<qint16> density = photoDensity(picture.pixels, FotoSzer, FotoWys);
    if (!density)
        return fail(u"przy wybranym rozmiarze zdjęcia jego rozdzielczość wychodzi poza zakres "
                    u"od 1 do 32767 punktów na cal"_s);

    QByteArray bytes;
    if (png || keptJpeg) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return fail(u"nie można odczytać pliku"_s);
        bytes = file.readAll();
    } else {
        bytes = jpegBytes(image, JpegQuality);
        if (bytes.isEmpty())
            return fail(u"nie udało się zapisać obrazu jako JPEG"_s);
    }
    if (png) {
        picture.bytes = bytes;
        picture.png = true;
    } else {
        picture.bytes = PrzygotujJPEG(bytes, *density);
    }
    picture.widthTwips = twips(picture.pixels.width(), *density);
    picture.heightTwips = twips(picture.pixels.height(), *density);
    return picture;
}

// tag is the first four digest bytes read big-endian as a signed number; a digest shorter than
// four bytes leaves the default tag. uid is the whole digest in hex.
BlipId blipIdOfDigest(const QByteArray &md5)
{
    BlipId id;
    if (md5.size() >= 4)
        id.tag = qFromBigEndian<qint32>(md5.constData());
    id.uid = QString::fromLatin1(md5.toHex());
    return id;
}

BlipId blipIdOf(const QByteArray &bytes)
{
    return blipIdOfDigest(QCryptographicHash::hash(bytes, QCryptographicHash::Md5));
}

// The picture sits in a frame at the chosen margin, with 284 twips between it and the text. The
// bytes follow \bin raw, one character per byte, after the byte count that tells the reader how
// many to take. The border, when FotoRamka is set, is 20 twips on each side.
QString rtfPicture(const BookPicture &picture, const AppSettings &settings)
{
    const BlipId blip = blipIdOf(picture.bytes);
    QString rtf;
    rtf.reserve(picture.bytes.size() + 1024);
    rtf += uR"({\f0\fs22 \par}{\f72\fs22\insrsid8532477 \par })"_s;
    rtf += uR"(\pard \ql \li0\ri0\widctlpar\pvpara)"_s;
    rtf += framePosition(settings);
    // The frame as wide as the picture: without it a word processor may make
    // the frame as wide as the page and put the text below the picture.
    rtf += u"\\posy0\\absw"_s + QString::number(picture.widthTwips);
    rtf += uR"(\dxfrtext284\dfrmtxtx284\dfrmtxty0)"_s;
    rtf += uR"(\faauto\adjustright\rin0\lin0\itap0\pararsid5913545)"_s;
    rtf += uR"({\f72\insrsid8532477\charrsid8532477{\*\shppict)"_s;
    rtf += uR"({\pict{\*\picprop\shplid1025{\sp{\sn shapeType}{\sv 75}}{\sp{\sn fFlipH}{\sv 0}})"_s
           uR"({\sp{\sn fFlipV}{\sv 0}}{\sp{\sn fLine}{\sv 0}}{\sp{\sn fLayoutInCell}{\sv 1}}})"_s;
    if (settings.FotoRamka)
        rtf += uR"(\brdrt\brdrs\brdrw20 \brdrl\brdrs\brdrw20 \brdrb\brdrs\brdrw20 \brdrr\brdrs\brdrw20 )"_s;
    rtf += uR"(\picscalex100\picscaley100\piccropl0\piccropr0\piccropt0\piccropb0)"_s;
    // The printed size for word processors that do not read the JFIF density.
    rtf += u"\\picwgoal"_s + QString::number(picture.widthTwips) + u"\\pichgoal"_s
           + QString::number(picture.heightTwips);
    rtf += picture.png ? u"\\pngblip"_s : u"\\jpegblip"_s;
    rtf += u"\\bliptag"_s + QString::number(blip.tag) + u"{\\*\\blipuid "_s + blip.uid + u'}';
    rtf += u"\\bin"_s + QString::number(picture.bytes.size());
    rtf += QString::fromLatin1(picture.bytes);
    rtf += uR"(}}{\nonshppict}}{\f72\insrsid8532477\pard})"_s;
    return rtf;
}

// A bordered placeholder of the photo size for a portrait that could not be found. Millimetres ×57
// approximate twips (40 mm → 2280). The negative \absh fixes the frame's height exactly.
QString rtfEmptyFrame(const AppSettings &settings)
{
    return uR"({\f0\fs22\insrsid8532477 \par }\pard \ql \li0\ri0\widctlpar\pvpara)"_s
           + framePosition(settings) + u"\\absh-"_s + QString::number(settings.FotoWys * 57)
           + u"\\absw"_s + QString::number(settings.FotoSzer * 57)
           + uR"(\dxfrtext284\dfrmtxtx284\dfrmtxty0\faauto\adjustright\rin0\lin0\itap0\pararsid15281324)"_s
           + uR"({\f36\insrsid7547180 \par }{\f72\insrsid8532477\pard})"_s;
}

BookPhotos::BookPhotos(const AppSettings &settings, UserInterface &ui,
                       std::vector<PersonRecord> &BookPersons, PhotoLocator locator,
                       std::function<void(const QString &)> warn)
    : m_settings(settings), m_ui(ui), m_persons(BookPersons), m_locator(std::move(locator)),
      m_warn(std::move(warn))
{
}

// Empty when photos are off, no portrait is named, or the file cannot be read. The empty frame
// appears only for a named portrait that was not found, and only with Fotopuste set.
QString BookPhotos::WstawFoto(qint32 numO)
{
    bool missing = false;
    const QString file = portraitFile(numO, &missing);
    if (!file.isEmpty())
        return picture(numO, file);
    return missing && m_settings.Fotopuste ? rtfEmptyFrame(m_settings) : QString();
}

// A path found in the search folder, or picked by the user, is stored back into the person so
// later calls go straight to it. After a pick the loop checks the new path again. Declining or
// giving no file records the path as missing; m_missing counts distinct missing paths.
QString BookPhotos::portraitFile(qint32 numO, bool *missing)
{
    if (missing)
        *missing = false;
    if (!m_settings.DodajFotki || numO < 0 || size_t(numO) >= m_persons.size())
        return {};
    for (;;) {
        const QString S = m_persons[size_t(numO)].Portrait;
        if (S.isEmpty() || S.startsWith(u"http"_s) || S == NoPortrait)
            return {};

        QString file = m_locator.existingFile(S);
        if (file.isEmpty()) {
            file = m_locator.searchFolderMatch(S);
            if (!file.isEmpty())
                m_persons[size_t(numO)].Portrait = file;
        }
        if (!file.isEmpty())
            return file;

        if (m_ui.askYesNo(u"błąd programu"_s,
                          u"Zdjęcia nie znaleziono.\r\nCzy chcesz odszukać je ręcznie?"_s)) {
            const QString picked = ZnajdzFoto(m_ui, S, m_persons, m_locator);
            if (!picked.isEmpty()) {
                m_persons[size_t(numO)].Portrait = picked;
                continue;
            }
        }
        m_missingPaths.insert(S);
        m_missing = int(m_missingPaths.size());
        if (missing)
            *missing = true;
        return {};
    }
}

void BookPhotos::placed(const QString &file)
{
    if (m_settings.PokazujFotki)
        m_ui.showPhoto(file);
    ++m_embedded;
}

// The warning text includes the file, the person's Id and the problem, so a repeat is warned only
// once. Each person sharing a bad file still gets one warning.
void BookPhotos::leftOut(qint32 numO, const QString &file, const QString &problem)
{
    const QString warning = u"Pominięto zdjęcie „%1” osoby %2: %3."_s.arg(
        QDir::toNativeSeparators(file), m_persons[size_t(numO)].Id, problem);
    if (!m_warned.contains(warning)) {
        m_warned.insert(warning);
        if (m_warn)
            m_warn(warning);
    }
}

// A file that failed once is kept with its problem and not read again; later calls only warn.
QString BookPhotos::picture(qint32 numO, const QString &file)
{
    auto unreadable = m_unreadable.constFind(file);
    if (unreadable == m_unreadable.constEnd()) {
        QString problem;
        if (const std::optional<BookPicture> picture =
                preparePicture(file, m_settings.FotoSzer, m_settings.FotoWys, &problem)) {
            placed(file);
            return rtfPicture(*picture, m_settings);
        }
        unreadable = m_unreadable.insert(file, problem);
    }
    leftOut(numO, file, *unreadable);
    return {};
}

} // namespace potomnik
