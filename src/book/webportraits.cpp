/*
 * Turns picture files into web-book portraits: add keys each file by its canonical path, or its
 * absolute path when that is empty, and answers repeat requests from the cache of made or failed
 * pictures. A new file goes through readScaled, which decodes it upright and no larger than
 * WebPortraitBox, and is then encoded as JPEG at PortraitQuality. A failure is remembered with its
 * reason. A success gets a unique safe name under folder(), its bytes go to the writer, and it is
 * cached.
 */
#include "book/webportraits.h"

#include "book/bookphotos.h"
#include "book/webfolder.h"

#include <QFileInfo>
#include <QImageReader>

using namespace Qt::StringLiterals;

namespace potomnik {

namespace {

constexpr int PortraitQuality = 85;

// The picture read, turned upright and no larger than the box; the reader
// decodes a large JPEG at a fraction of its size straight away.
QImage readScaled(const QString &file, QString *problem)
{
    QImageReader reader(file);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (stored.isValid()) {
        // The reader reports the size as stored, but the box applies to the picture as shown, and
        // setScaledSize takes the stored orientation: a 4000×3000 file turned 90° is shown as
        // 3000×4000, fits the box at 360×480, and is asked for as 480×360.
        const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
        const QSize shown = turned ? stored.transposed() : stored;
        if (shown.width() > WebPortraitBox.width() || shown.height() > WebPortraitBox.height()) {
            const QSize fitted = shown.scaled(WebPortraitBox, Qt::KeepAspectRatio);
            reader.setScaledSize(turned ? fitted.transposed() : fitted);
        }
    }
    QImage image = reader.read();
    if (image.isNull()) {
        if (problem) {
            switch (reader.error()) {
            case QImageReader::FileNotFoundError:
                *problem = u"nie ma takiego pliku"_s;
                break;
            case QImageReader::DeviceError:
                *problem = u"nie można odczytać pliku"_s;
                break;
            // A size that could be read means the format was recognised but decoding failed; with
            // no size, the file was not taken for an image at all.
            default:
                *problem = stored.isValid()
                    ? u"obrazu nie da się odczytać (jest uszkodzony albo za duży)"_s
                    : u"plik nie jest obrazem"_s;
                break;
            }
        }
        return {};
    }
    // A reader that cannot scale as it decodes leaves it to us.
    if (image.width() > WebPortraitBox.width() || image.height() > WebPortraitBox.height())
        image = image.scaled(WebPortraitBox, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

} // namespace

std::optional<WebPortrait> WebPortraits::add(const QString &file, QString *problem)
{
    const QFileInfo info(file);
    const QString key = info.canonicalFilePath().isEmpty() ? info.absoluteFilePath()
                                                           : info.canonicalFilePath();
    // A failed file is cached as well, so it is not read again and gives the same reason each
    // time.
    if (const auto made = m_made.constFind(key); made != m_made.cend())
        return *made;
    if (const auto failed = m_failed.constFind(key); failed != m_failed.cend()) {
        if (problem)
            *problem = *failed;
        return std::nullopt;
    }

    QString why;
    const QImage image = info.isFile() ? readScaled(file, &why) : QImage();
    if (!info.isFile())
        why = u"to nie jest zwykły plik"_s;
    const QByteArray bytes = image.isNull() ? QByteArray() : jpegBytes(image, PortraitQuality);
    // Empty bytes come either from a read that failed, which already left its reason, or from the
    // JPEG encoding, which did not.
    if (bytes.isEmpty()) {
        if (why.isEmpty())
            why = u"nie udało się zapisać obrazu jako JPEG"_s;
        m_failed.insert(key, why);
        if (problem)
            *problem = why;
        return std::nullopt;
    }

    // The picture's own name, made safe; a number after it when another
    // picture has taken it.
    const QString base = safeFileName(info.completeBaseName());
    QString name = base;
    // When "jan" is taken the name becomes "jan-2", then "jan-3".
    for (int n = 2; m_names.contains(name); ++n)
        name = base + u'-' + QString::number(n);
    m_names.insert(name);
    WebPortrait portrait{folder() + u'/' + name + u".jpg"_s, image.size()};
    // The writer is called before the portrait is cached, so if it throws, a later add of the file
    // makes it again.
    m_write(portrait.name, bytes);
    m_made.insert(key, portrait);
    return portrait;
}

} // namespace potomnik
