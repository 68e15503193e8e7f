// The TXT book: one plain text file, each flush one line. In Windows-1250
// with CR LF line ends, every character the code page lacks written in Latin
// letters; or, when the user asks for it, in UTF-8 with a byte-order mark and
// LF line ends, every character as it is.

#include "book/bookfile.h"
#include "book/bookformat.h"
#include "book/transliteration.h"

using namespace Qt::StringLiterals;

namespace potomnik {

namespace {

// Line breaks inside the built text are CR LF; the UTF-8 flush turns them into LF.
const QString CrLf = u"\r\n"_s;
// The line under the title that tells how to read the entries.
const QString Legend = u"Liczba przed imieniem i nazwiskiem oraz (num …) przy dziecku to numer osoby "
                       "w księdze; znak >> przed dzieckiem odsyła do jego własnego wpisu."_s;

// Builds the book as plain text: marks, photos and links add nothing or fall back to the bare
// name.
class TxtFormat final : public BookFormat {
public:
    TxtFormat(const AppSettings &settings, bool utf8) : m_settings(settings), m_utf8(utf8) {}

    QString NowaLinia() const override { return CrLf; }
    QString text(const QString &plain) const override { return plain; }

    // An event starts on a new line, a communion also ends with a line break, and a general note
    // follows an empty line.
    QString note(NoteKind kind, const QString &plain) const override
    {
        switch (kind) {
        case NoteKind::Event:
            return CrLf + plain;
        case NoteKind::Communion:
            return CrLf + plain + CrLf;
        case NoteKind::General:
            break;
        }
        return CrLf + CrLf + plain;
    }

    // The TXT book has no source list, index or photos, so these marks are empty.
    QString sourceMark(const QString &) override { return {}; }
    QString indexEntry(const QString &) const override { return {}; }
    QString photo(qint32) override { return {}; }
    QString photoLead() const override { return {}; }
    // Without links, the name stands alone.
    QString pageLink(const QString &name, qint32) const override { return name; }
    QString personLink(const QString &name, const PersonLink &) const override { return name; }

    void begin(BookOutput &output, const QString &path, const BookFrame &frame,
               QString &buffer) override
    {
        output.create(m_file, path);
        // The byte-order mark goes straight to the file before any buffered text, and only in
        // UTF-8 mode.
        if (m_utf8)
            m_file.write("\xEF\xBB\xBF");
        // Only fills the buffer; the title reaches the file at the first flush.
        buffer += CrLf + frame.title + CrLf + Legend + CrLf + CrLf;
        // The introduction and its dashed rule appear only when statistics are enabled in the
        // settings.
        if (m_settings.Statystyki)
            buffer += frame.introduction + CrLf + CrLf + CrLf + CrLf + u"---------------"_s;
        buffer += CrLf + u"Pokolenie pierwsze"_s;
    }

    void flush(QString &buffer) override
    {
        // An empty buffer writes nothing, not even a line end, so a flush with no text adds no
        // empty line.
        if (buffer.isEmpty())
            return;
        if (m_utf8) {
            // The text is made with CR LF; every line break, user text's
            // too, is written as LF.
            buffer += CrLf;
            // Order matters: CR LF is replaced first, then any lone CR. So "a\r\nb\rc" plus the
            // appended CR LF becomes "a\nb\nc\n"; replacing CR first would turn every CR LF into
            // two LFs.
            buffer.replace(CrLf, u"\n"_s).replace(u'\r', u'\n');
            m_file.write(buffer.toUtf8());
        } else {
            // Fits the text to the code page (transliterating what it lacks), then encodes it;
            // breaks inside user text pass through unchanged.
            m_file.write(m_text.encoded(buffer));
            // Written as raw bytes after the encoded text, so every flush ends one line.
            m_file.write("\r\n");
        }
        buffer.clear();
    }

    void generationHeading(qint32 C, qint32, QString &buffer) override
    {
        buffer += CrLf + CrLf + u"---------------"_s + CrLf + u"Pokolenie "_s
            + generationOrdinal(C);
    }

    void end(QString &buffer) override
    {
        // The remaining text is flushed before closing, otherwise the last lines would be lost.
        flush(buffer);
        m_file.close();
    }

    void abandon() override { m_file.abandon(); }

    QString fullEntry(qint32 number, const QString &, const QString &, const QString &name,
                      const QString &, const QString &przodkowie) const override
    {
        // For example, number 12 and "Jan Kowalski" give "12.", two spaces, the name, a space,
        // then the ancestors.
        return CrLf + CrLf + QString::number(number) + u". "_s + u' ' + name + u' ' + przodkowie;
    }

    QString privateEntry(qint32 number) const override
    {
        return CrLf + CrLf + QString::number(number) + u". "_s + u"Dane prywatne"_s;
    }

    QString descriptionEnd() const override { return {}; }

    QString introOpen() const override { return CrLf + CrLf; }
    QString introBreak() const override { return CrLf; }
    QString introParagraph() const override { return CrLf + CrLf; }
    QString introClose() const override { return {}; }

    QString marriageSeparator() const override { return CrLf; }
    QString marriageHeading(const QString &, bool) const override { return CrLf + CrLf; }
    QString marriageHeadingUnnamed() const override { return {}; }
    QString spouseName(const QString &name, const QString &) const override
    {
        return u' ' + name;
    }
    QString spouseGroupOpen() const override { return {}; }
    QString childrenBlockOpen(bool) const override { return CrLf + CrLf; }
    QString childrenBlockClose() const override { return u":"_s; }

    QString childLead() const override { return {}; }

    QString childPrivate(qint32 number, qint32 n, const QString &label) const override
    {
        // The trailing space of the label is cut because " - Dane prywatne" brings its own: "syn "
        // becomes "syn".
        return CrLf + u"   "_s + columns(number, n, label.chopped(label.endsWith(u' ') ? 1 : 0))
            + u" - Dane prywatne"_s;
    }

    QString childCrossReference(qint32 number, qint32 n, const QString &label,
                                const QString &name, const PersonLink &,
                                const QString &summary) const override
    {
        // The >> replaces the three-space indent and points the reader to the child's own entry.
        return CrLf + u">> "_s + columns(number, n, label) + name + u' ' + summary;
    }

    QString childInline(qint32 number, qint32 n, const QString &label, const QString &name,
                        const QString &, const QString &) const override
    {
        return CrLf + u"   "_s + columns(number, n, label) + name + u' ';
    }

private:
    // The person's number in the book, a tab, then the child's ordinal: number 12, child 3 and
    // "syn " give "(num 12)", a tab, "3. syn ".
    static QString columns(qint32 number, qint32 n, const QString &label)
    {
        return u"(num "_s + QString::number(number) + u")\t"_s + QString::number(n) + u". "_s
            + label;
    }

    const AppSettings &m_settings;
    const bool m_utf8;
    BookFile m_file;
    // Holds the code-page table and the transliterators, which are made at first need and reused
    // on every flush of this book.
    Windows1250Text m_text;
};

} // namespace

// The UTF-8 choice comes from the user options and is fixed for the whole book.
std::unique_ptr<BookFormat> makeTxtFormat(const AppSettings &settings, const UserOptions &options)
{
    return std::make_unique<TxtFormat>(settings, options.TxtUtf8);
}

} // namespace potomnik
