// Photographs in an RTF book: the picture group of one person's photograph,
// the empty frame of a missing one, and the picture bytes with their printed
// size.
#pragma once

#include "app/settings.h"
#include "app/userinterface.h"
#include "book/photopaths.h"
#include "gedcom/records.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace potomnik {

// The dots per inch at which the longer side of a picture of these pixels
// prints at its maximum: for a landscape picture (height less than width) the
// width over Wmm in inches, otherwise the height over Hmm in inches; the
// millimetres-to-inches quotient in single precision, rounded half to even.
// Nothing when the result does not fit in 16 bits (signed), is zero, or the
// sizes are not positive.
std::optional<qint16> photoDensity(QSize pixels, qint32 Wmm, qint32 Hmm);

// A JPEG file's bytes with a new JFIF header for the density: the start-of-image
// marker, the 18-byte APP0 segment (JFIF 1.1, dots per inch, the density twice,
// no thumbnail), then the file from its first segment that is not an
// application segment. Every APP0..APP15 segment before that point is dropped.
// Empty for fewer than four bytes.
QByteArray PrzygotujJPEG(const QByteArray &jpeg, qint16 density);

// A picture ready to go into the book.
struct BookPicture {
    QByteArray bytes;   // JPEG with the density header, or PNG as it stands
    bool png = false;   // \pngblip instead of \jpegblip
    QSize pixels;       // as shown (after the Exif orientation)
    qint32 widthTwips = 0;  // printed size, 1440 to the inch
    qint32 heightTwips = 0;
};

// The picture as a JPEG file of the given quality, transparent areas on
// white; empty when it cannot be encoded.
QByteArray jpegBytes(const QImage &image, int quality);

// Reads the picture file and prepares it: a JPEG keeps its bytes (with the new
// header) unless an Exif orientation turns it, when it is turned and encoded
// again; a PNG is kept as it stands; any other format that Qt reads is
// converted to JPEG (transparent areas on white). A JPEG or PNG that is kept is
// measured from its header, not decoded. Nothing, with the reason in problem,
// when the file cannot be read as a picture or its density does not fit.
std::optional<BookPicture> preparePicture(const QString &path, qint32 FotoSzer, qint32 FotoWys,
                                          QString *problem = nullptr);

// The \bliptag and \blipuid that name a picture's bytes in RTF: uid is the MD5
// of the bytes as 32 lowercase hexadecimal digits, tag the first four bytes of
// that MD5 read big-endian as a signed number.
struct BlipId {
    qint32 tag = 0;
    QString uid;
};
BlipId blipIdOf(const QByteArray &bytes);
// The same from an MD5 digest (16 bytes).
BlipId blipIdOfDigest(const QByteArray &md5);

// The RTF picture paragraph of a prepared picture (the frame at the left or
// right margin, the border when FotoRamka is set, \picwgoal and \pichgoal, a
// \bliptag and \blipuid of its own from its bytes). The picture's bytes stand
// in the text as the characters 0..255 (QString::fromLatin1): the RTF book is
// written as Latin-1, so they reach the file byte for byte.
QString rtfPicture(const BookPicture &picture, const AppSettings &settings);

// The empty frame of the maximum size, where the user can paste a photograph.
QString rtfEmptyFrame(const AppSettings &settings);

// WstawFoto for one book run.
class BookPhotos {
public:
    // warn receives one text per photograph that had to be left out (a file
    // that is no picture, or too large for its printed size); it may be empty.
    BookPhotos(const AppSettings &settings, UserInterface &ui,
               std::vector<PersonRecord> &BookPersons, PhotoLocator locator,
               std::function<void(const QString &)> warn);

    // The RTF text of the photograph of BookPersons[numO]: the picture, the
    // empty frame of a missing photograph (Fotopuste), or empty text. A missing
    // file is looked for in the search folder first; then the person is asked
    // whether to look for it by hand (ZnajdzFoto on BookPersons).
    QString WstawFoto(qint32 numO);

    // The file of the photograph of BookPersons[numO], found as WstawFoto
    // finds it (with its question). Empty when the person has none, or when
    // the file stayed missing (then missing is set and the file is counted).
    QString portraitFile(qint32 numO, bool *missing = nullptr);
    // A photograph that goes into the book: shown in the window when
    // PokazujFotki is set, and counted.
    void placed(const QString &file);
    // A photograph that had to be left out, named once among the warnings.
    void leftOut(qint32 numO, const QString &file, const QString &problem);

    // The book's persons, whose photographs these are.
    const std::vector<PersonRecord> &persons() const { return m_persons; }

    int embedded() const { return m_embedded; }
    int missing() const { return m_missing; }

private:
    const AppSettings &m_settings;
    UserInterface &m_ui;
    std::vector<PersonRecord> &m_persons;
    PhotoLocator m_locator;
    std::function<void(const QString &)> m_warn;
    int m_embedded = 0;
    int m_missing = 0;
    QSet<QString> m_missingPaths;           // Portraits whose file stayed missing
    QHash<QString, QString> m_unreadable;   // file -> why it is no picture
    QSet<QString> m_warned;

    QString picture(qint32 numO, const QString &file);
};

} // namespace potomnik
