// The formats of the family book. The narrative asks its format for every
// piece of markup and passes every text through the format's escape; it never
// asks which format it writes. Each format also owns its files: one RTF or TXT
// file, the HTML frameset with its pages, or the folder of a web site.
#pragma once

#include "app/settings.h"
#include "book/bookfile.h"
#include "book/outputpath.h"

#include <QString>
#include <QStringView>

#include <memory>
#include <vector>

namespace potomnik {

class BookPhotos;
class SourceNotes;

// Where a link to a person leads: the generation page (and its part, where a
// format cuts a generation into pages) and the person's id. Without an anchor
// the person is not told anywhere and gets no link.
struct PersonLink {
    qint32 page = 1;
    qint32 part = 0;
    QString id;
    bool anchored = false;
};

// One line of the name list: the name surname first, where the person is
// told, and for the web site's index the surname it is listed under, the
// years of its life ("1832–1898", "ur. 1938") and its number in the book.
struct NameListLine {
    QString name;
    PersonLink link;
    QString surname;
    QString years;
    qint32 number = 0;
};

// One page of the book's generations: the generation, the part of it (from
// 0), and the numbers of the first and the last entry on it (0 without
// entries).
struct BookPage {
    qint32 generation = 1;
    qint32 part = 0;
    qint32 firstNumber = 0;
    qint32 lastNumber = 0;
};

// What the beginning of a book shows.
struct BookFrame {
    QString title;            // "Księga potomków " and the ancestor in the genitive
    QString ancestorGenitive; // the ancestor's full name in the genitive
    QString today;            // "13 grudnia 2026"
    QString author;
    QString introduction;     // in the format already; empty without statistics
    qint32 G = 1;             // the deepest generation
    std::vector<NameListLine> nameList; // sorted; read by the HTML pages only
    std::vector<BookPage> pages;        // the generation pages, in order (web site)
    qint32 persons = 0;                 // the book's persons (web site's index)
};

// How much one page of a generation may hold before the generation goes on
// on a page of its own (0: no limit): entries, and persons told (each entry's
// person, its spouses, and every child of its children lists).
struct PageLimits {
    qint32 entries = 0;
    qint32 persons = 0;
};

// The notes of the person description.
enum class NoteKind {
    Event,     // christening and burial
    Communion, // first communion
    General,   // the person's own note
};

class BookFormat {
public:
    virtual ~BookFormat() = default;

    // --- Text ----------------------------------------------------------------
    // The line break inside the narrative.
    virtual QString NowaLinia() const = 0;
    // User text and the program's own words, escaped for the format.
    virtual QString text(const QString &plain) const = 0;
    // A note block of the person description (the note is user text).
    virtual QString note(NoteKind kind, const QString &plain) const = 0;
    // The superscript number of a cited source; empty where the format has none.
    virtual QString sourceMark(const QString &source) = 0;
    // The hidden index entry of a person; empty where the format has none.
    virtual QString indexEntry(const QString &label) const = 0;
    // The photograph of BookPersons[index] with what leads to it in a marriage;
    // empty where the format has none.
    virtual QString photo(qint32 index) = 0;
    virtual QString photoLead() const = 0;
    // A link to a page of the book (the ancestor in the introduction) and to a
    // person; the name is escaped already.
    virtual QString pageLink(const QString &name, qint32 page) const = 0;
    virtual QString personLink(const QString &name, const PersonLink &link) const = 0;
    // A name in the line of ancestors after an entry's name; the format may
    // make it a link.
    virtual QString ancestorLink(const QString &name, const PersonLink &link) const
    {
        Q_UNUSED(link);
        return name;
    }

    // --- Files ---------------------------------------------------------------
    // Creates the book's file(s) at path through output and puts the beginning
    // into buffer (some formats write part of it at once). Throws
    // BookWriteError. The files reach their places when the run commits the
    // output, after end().
    virtual void begin(BookOutput &output, const QString &path, const BookFrame &frame,
                       QString &buffer) = 0;
    // Writes the buffer out and empties it; an empty buffer writes nothing.
    virtual void flush(QString &buffer) = 0;
    // The heading of generation C (1 < C < G) with what ends the one before.
    virtual void generationHeading(qint32 C, qint32 G, QString &buffer) = 0;
    // The next part of the generation being written, where pageLimits() cut
    // it (the page before it ends).
    virtual void nextPart(QString &buffer) { Q_UNUSED(buffer); }
    virtual PageLimits pageLimits() const { return {}; }
    // The end of the book; writes and closes every file.
    virtual void end(QString &buffer) = 0;
    // Closes what is open after a failure, writing nothing more.
    virtual void abandon() = 0;
    // The HTML names (frameset file, its name without extension, pages folder
    // with a trailing separator); empty for the other formats.
    struct FileNames {
        QString NazwaPC;
        QString NazwaP;
        QString NazwaF;
    };
    virtual FileNames fileNames() const { return {}; }

    // What the format can show: links between persons (the pages of the book
    // then need to know where each person is told) and photographs.
    virtual bool linksPersons() const { return false; }
    virtual bool carriesPhotos() const { return false; }

    // --- Entries of the walk ----------------------------------------------------
    // The head of a person's own entry, up to the text of its description (the
    // name and the ancestor line are escaped already).
    virtual QString fullEntry(qint32 number, const QString &photo, const QString &indexLabel,
                              const QString &name, const QString &id,
                              const QString &przodkowie) const = 0;
    virtual QString privateEntry(qint32 number) const = 0;
    // What closes a person description.
    virtual QString descriptionEnd() const = 0;
    // What closes a full entry, after its marriages.
    virtual QString entryEnd() const { return {}; }

    // --- Introduction ------------------------------------------------------------
    virtual QString introOpen() const = 0;
    virtual QString introBreak() const = 0;     // after the first paragraph
    virtual QString introParagraph() const = 0; // between the later ones
    virtual QString introClose() const = 0;

    // --- Marriages -------------------------------------------------------------
    virtual QString marriageSeparator() const = 0;
    // The heading of a marriage with a named spouse (full: the person's own
    // entry; otherwise a child told in a children list) and without one.
    virtual QString marriageHeading(const QString &spouseIndexLabel, bool full) const = 0;
    virtual QString marriageHeadingUnnamed() const = 0;
    // The spouse's name (escaped) after the verb, with its anchor.
    virtual QString spouseName(const QString &name, const QString &id) const = 0;
    virtual QString spouseGroupOpen() const = 0;
    virtual QString childrenBlockOpen(bool full) const = 0;
    virtual QString childrenBlockClose() const = 0;
    // What closes a children block that holds a sentence in place of the list.
    virtual QString childrenNoteClose() const { return {}; }

    // --- Children lists ----------------------------------------------------------
    // n: the child's place in the list; label: "Syn " or "Córka " escaped.
    virtual QString childLead() const = 0;
    virtual QString childPrivate(qint32 number, qint32 n, const QString &label) const = 0;
    virtual QString childCrossReference(qint32 number, qint32 n, const QString &label,
                                        const QString &name, const PersonLink &link,
                                        const QString &summary) const = 0;
    virtual QString childInline(qint32 number, qint32 n, const QString &label,
                                const QString &name, const QString &id,
                                const QString &indexLabel) const = 0;
};

// The ordinal word of generation C in lower case, as the headings write it:
// "drugie", "dwudzieste trzecie".
QString generationOrdinal(qint32 C);

// The format of TypRap. RTF takes the sources and photographs of the run, the
// web site its photographs.
std::unique_ptr<BookFormat> makeRtfFormat(const AppSettings &settings, SourceNotes &notes,
                                          BookPhotos &photos);
std::unique_ptr<BookFormat> makeHtmlFormat(const AppSettings &settings);
std::unique_ptr<BookFormat> makeTxtFormat(const AppSettings &settings,
                                          const UserOptions &options = {});
std::unique_ptr<BookFormat> makeWebFormat(const AppSettings &settings, BookPhotos &photos);
// The format of the kind; only RTF uses the sources, RTF and the web site the
// photographs, only TXT the user's options.
std::unique_ptr<BookFormat> makeBookFormat(BookFormatKind kind, const AppSettings &settings,
                                           SourceNotes &notes, BookPhotos &photos,
                                           const UserOptions &options = {});

} // namespace potomnik
