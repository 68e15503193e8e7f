/*
 * Builds the book's format object for the chosen kind, and gives the lower-case ordinal word of a
 * generation that the headings write.
 */
#include "book/bookformat.h"

#include "language/ordinals.h"

namespace potomnik {

QString generationOrdinal(qint32 C)
{
    return Porzadkowy(C, 1).toLower();
}

std::unique_ptr<BookFormat> makeBookFormat(BookFormatKind kind, const AppSettings &settings,
                                           SourceNotes &notes, BookPhotos &photos,
                                           const UserOptions &options)
{
    switch (kind) {
    case BookFormatKind::Html:
        return makeHtmlFormat(settings);
    case BookFormatKind::Txt:
        return makeTxtFormat(settings, options);
    case BookFormatKind::Web:
        return makeWebFormat(settings, photos);
    case BookFormatKind::Rtf:
        break;
    }
    // BookFormatKind::Rtf, and any value the switch does not list, lands here, so RTF is the
    // fallback format.
    return makeRtfFormat(settings, notes, photos);
}

} // namespace potomnik
