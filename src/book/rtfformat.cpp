// The RTF book: one document for a word processor. The text is plain ASCII
// (every other character escaped) apart from the pictures' bytes, which stand
// in the text as the characters 0..255; each flush writes the text as Latin-1
// and CR LF after it.

#include "book/bookfile.h"
#include "book/bookformat.h"
#include "book/bookphotos.h"
#include "book/nameindex.h"
#include "book/sourcenotes.h"
#include "book/textcoding.h"
#include "language/ordinals.h"

using namespace Qt::StringLiterals;

namespace potomnik {

namespace {

const QString CrLf = u"\r\n"_s;
// An empty line of the entries' spacing.
const QString SpacingLine = u"{\\f36\\fs22\\lbr3\\insrsid1779615 \\line }"_s;
const QString ChildTabs = u"\\pard \\tqr\\tx1100 \\tqr\\tx1650 \\tql\\tx1800 \\li1800\\fi-1800 "_s;

// The book's faces: a serif for the text (\f0) and a sans serif for the
// headings (\f1), each with its classification, pitch and PANOSE number, and a
// face every word processor has in its place; a system without either gets a
// face of the same kind.
const QString FontTable =
    u"{\\fonttbl {\\f0\\froman\\fcharset0\\fprq2{\\*\\panose 02040503050406030204}Cambria"
    "{\\*\\falt Times New Roman};}"
    "{\\f1\\fswiss\\fcharset0\\fprq2{\\*\\panose 020f0502020204030204}Calibri{\\*\\falt Arial};}}"_s;
// The styles a word processor uses when it builds the index anew: the names
// with the numbers at the right margin after a dotted leader, and the initial
// letters in the heading face.
const QString IndexLineFormat = u"\\s1\\ql \\fi-283\\li283\\tqr\\tldot\\tx4228 "_s;
const QString IndexLetterFormat = u"\\s2\\ql \\sb240\\sa60\\keepn "_s;
const QString StyleSheet = u"{\\stylesheet{\\ql \\f0\\lang1045 \\snext0 Normal;}{"_s + IndexLineFormat
    + u"\\f0\\fs22\\lang1045 \\sbasedon0 \\snext0 index 1;}{"_s + IndexLetterFormat
    + u"\\b\\f1\\fs24\\lang1045 \\sbasedon0 \\snext1 index heading;}}"_s;
// The line under the title that tells how to read the entries.
const QString Legend = u"Liczba przed imieniem i nazwiskiem oraz (nr …) przy dziecku to numer osoby "
                       "w księdze; znak » przed dzieckiem odsyła do jego własnego wpisu."_s;

class RtfFormat final : public BookFormat {
public:
    RtfFormat(const AppSettings &settings, SourceNotes &notes, BookPhotos &photos)
        : m_settings(settings), m_notes(notes), m_photos(photos)
    {
    }

    QString NowaLinia() const override { return u"\\line "_s; }
    QString text(const QString &plain) const override { return KodujRTF(plain); }

    QString note(NoteKind kind, const QString &plain) const override
    {
        switch (kind) {
        case NoteKind::Event:
            // The space after the control word keeps the next sentence, which
            // follows on the same line, apart from the note.
            return u"\\line \\i "_s + KodujRTF(plain) + u"\\i0  "_s;
        case NoteKind::Communion:
            return u"\\line \\i "_s + KodujRTF(plain) + u"\\i0 \\line "_s;
        case NoteKind::General:
            break;
        }
        return u"\\line \\line \\i "_s + KodujRTF(plain) + u"\\i0 "_s;
    }

    QString sourceMark(const QString &source) override
    {
        if (!m_settings.WastawZrodla || source.isEmpty())
            return {};
        return u"{\\super "_s + QString::number(m_notes.SourceNoteNumber(source)) + u'}';
    }

    QString indexEntry(const QString &label) const override
    {
        m_index.add(label);
        return u"{\\v {\\xe {\\v {\\f0\\fs20 "_s + KodujRTF(label) + u"}}}}"_s;
    }

    QString photo(qint32 index) override { return m_photos.WstawFoto(index); }
    QString photoLead() const override { return SpacingLine; }

    QString pageLink(const QString &name, qint32) const override { return name; }
    QString personLink(const QString &name, const PersonLink &) const override { return name; }

    void begin(BookOutput &output, const QString &path, const BookFrame &frame,
               QString &buffer) override
    {
        output.create(m_file, path);
        buffer += u"{\\rtf1\\ansi\\ansicpg1252\\uc1 \\deff0\\deflang1045 "_s + FontTable;
        buffer += CrLf
            + u"{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;\\red0\\green255\\blue255;"
              "\\red0\\green255\\blue0;\\red255\\green0\\blue255;\\red255\\green0\\blue0;"
              "\\red255\\green255\\blue0;\\red255\\green255\\blue255;\\red0\\green0\\blue128;"
              "\\red0\\green128\\blue128;\\red0\\green128\\blue0;\\red128\\green0\\blue128;"
              "\\red128\\green0\\blue0;\\red128\\green128\\blue0;\\red128\\green128\\blue128;"
              "\\red192\\green192\\blue192;}"_s;
        buffer += CrLf + StyleSheet;
        buffer += CrLf
            + u"\\paperw11903\\paperh16836\\psz9\\horzdoc\\margl1440\\margr1440\\margt1440\\margb1440"_s;
        const QString footerRule = u" \\pard \\pard\\tqc \\tx4511\\tqr \\tx9023\\brdrt\\brdrs\\brdrw15\\brsp150"_s;
        // Everything that follows, the footers too, is Polish.
        const QString polish = u"\\lang1045"_s;
        if (m_settings.RoznaStopka) {
            buffer += u"\\facingp\\widowctrl\\ftnbj\\ftnrestart\\aftnnar\\sbknone\\endnhere"_s
                + polish;
            buffer += CrLf + u"{\\footerr"_s + footerRule;
            buffer += u"{\\f0\\fs14 "_s + KodujRTF(frame.today) + u'}';
            // Without an author the middle of the footer stays empty.
            buffer += u"{\\f0\\fs14 \\tab "_s
                + (frame.author.trimmed().isEmpty()
                       ? QString()
                       : KodujRTF(u"Autor opracowania: "_s + frame.author.trimmed()))
                + u'}';
            buffer += u"{\\f0\\fs14 \\tab Strona \\chpgn \\par}}"_s;
            buffer += CrLf + u"{\\footerl"_s + footerRule;
            buffer += u"{\\f0\\fs14 Strona \\chpgn }"_s;
            buffer += u"{\\f0\\fs14 \\tab "_s + KodujRTF(frame.title) + u'}';
            buffer += u"{\\f0\\fs14 \\tab "_s + KodujRTF(frame.today) + u" \\par}}"_s;
        } else {
            buffer += u"\\widowctrl\\ftnbj\\ftnrestart\\aftnnar\\sbknone\\endnhere"_s + polish;
            buffer += CrLf + u"{\\footer"_s + footerRule;
            buffer += u"{\\f0\\fs14 "_s + KodujRTF(frame.today) + u'}';
            buffer += u"{\\f0\\fs14 \\tab Potomkowie "_s + KodujRTF(frame.ancestorGenitive) + u'}';
            buffer += u"{\\f0\\fs14 \\tab Strona \\chpgn \\par}}"_s;
        }
        buffer += CrLf + u"{\\qc \\b\\f1\\fs52"_s + KodujRTF(frame.title) + u"\\par}"_s;
        // How to read the numbers and marks of the entries.
        buffer += CrLf + u"{\\qc \\sb120 \\i\\f0\\fs18 "_s + KodujRTF(Legend) + u"\\par}"_s;
        buffer += CrLf + u"{\\b\\f0\\fs32 \\par}"_s;
        buffer += CrLf + u"{\\b\\f0\\fs27 \\par}"_s;
        if (m_settings.Statystyki) {
            const QString newPage = CrLf + u"\\par \\page \\par {\\b\\f0\\fs27 \\par}"_s;
            buffer += frame.introduction + newPage;
            if (m_settings.MiejsceNaWstep)
                buffer += newPage;
        }
        buffer += CrLf + u"{\\qc \\b\\f1\\fs27 Pokolenie pierwsze\\par"_s;
        buffer += CrLf + u"}{\\b\\f0\\fs9 \\par}"_s;
    }

    void flush(QString &buffer) override
    {
        if (buffer.isEmpty())
            return;
        writeLine(buffer);
        buffer.clear();
    }

    void generationHeading(qint32 C, qint32, QString &buffer) override
    {
        sourcesList(buffer, true);
        buffer += CrLf + u"\\par \\pard \\page \\par {\\b\\f0\\fs27 \\par"_s;
        buffer += CrLf + u"}{\\qc \\b\\f1\\fs27 Pokolenie "_s + KodujRTF(generationOrdinal(C)) + u"\\par"_s;
        buffer += CrLf + u"}{\\b\\f0\\fs9 \\par}"_s;
    }

    void end(QString &buffer) override
    {
        sourcesList(buffer, false);
        if (m_settings.MiejsceNaSkorowidz) {
            // The index page begins a section of its own, so that the index
            // can have two columns under a heading across the page.
            buffer += u"\\par \\sect \\sectd \\sbkpage\\endnhere \\pard \\par "_s;
            buffer += u"\\pard \\qc \\li0\\ri0\\widctlpar\\aspalpha\\aspnum\\faauto\\adjustright"
                      "\\rin0\\lin0\\itap0\\pararsid5056806 "_s;
            buffer += u"{\\f1\\fs47 "_s;
            buffer += u"\\i \\ul Indeks Nazwisk \\ul0 \\i0 "_s + NowaLinia() + u" \\par }"_s;
            buffer += u"{\\b\\f0\\fs21 \\par}"_s;
            writeIndex(buffer);
        }
        writeLine(buffer);
        buffer.clear();
        writeLine(u"}"_s);
        m_file.close();
    }

    void abandon() override { m_file.abandon(); }
    bool carriesPhotos() const override { return true; }

    QString fullEntry(qint32 number, const QString &photo, const QString &indexLabel,
                      const QString &name, const QString &, const QString &przodkowie) const override
    {
        m_index.enterEntry(number);
        return SpacingLine + u" \\par "_s + photo
            + u"\\par \\pard\\pard\\tqr \\tx989\\tql \\tx1061\\tqr \\tx1853\\tql \\tx1997\\li1997\\fi-1997"_s
            + u"\\pard\\tqr \\tx528\\tql \\tx557\\li557\\fi-557 {\\f0\\fs22 \\tab "_s
            + QString::number(number) + u".}"_s + indexEntry(indexLabel)
            + u"{\\ql \\b\\f0\\fs22 \\tab "_s + name + u"}{\\ql \\f0\\fs22{ "_s + przodkowie;
    }

    QString privateEntry(qint32 number) const override
    {
        return SpacingLine + u" \\par "_s
            + u"\\pard\\tqr \\tx528\\tql \\tx557\\li557\\fi-557 {\\f0\\fs22 \\tab "_s
            + QString::number(number) + u". }"_s + u"{\\ql \\b\\f0\\fs22 \\tab "_s
            + KodujRTF(u"Dane prywatne"_s) + u'}';
    }

    QString descriptionEnd() const override { return u"}}"_s; }

    QString introOpen() const override
    {
        return CrLf + u"{\\b\\f0\\fs27 \\par}"_s + CrLf + u"{\\b\\f0\\fs27 \\par}"_s + CrLf
            + u"{\\f0\\fs32 \\tab "_s;
    }
    QString introBreak() const override { return CrLf + u"{\\b\\f0\\fs27 \\par}"_s; }
    QString introParagraph() const override
    {
        return CrLf + u"{\\b\\f0\\fs27 \\par}{\\b\\f0\\fs27 \\par}"_s;
    }
    QString introClose() const override { return CrLf + u"\\par}"_s; }

    QString marriageSeparator() const override { return u"\\par "_s; }

    QString marriageHeading(const QString &spouseIndexLabel, bool full) const override
    {
        if (full)
            return indexEntry(spouseIndexLabel) + u"{\\f0\\fs22 \\par }"_s
                + u"\\pard\\li557\\fi0 {\\ql \\f0\\fs22 "_s;
        return indexEntry(spouseIndexLabel)
            + u"{\\f0\\fs22 \\par}\\pard\\tqr \\tx989\\tql \\tx1061\\tqr \\tx1853\\tql \\tx1997"
              "\\li1997\\fi-1997 "_s
            + u"{\\f0\\fs22 \\tab}{\\f0\\fs22 \\tab}{\\f0\\fs22 \\tab}{\\ql \\f0\\fs22 \\tab "_s;
    }
    QString marriageHeadingUnnamed() const override { return u"{\\ql \\f0\\fs22}"_s; }

    QString spouseName(const QString &name, const QString &) const override
    {
        return u' ' + name;
    }
    QString spouseGroupOpen() const override { return u"{"_s; }

    QString childrenBlockOpen(bool full) const override
    {
        return (full ? SpacingLine : QString()) + u"{\\f0\\fs22 \\par }"_s
            + u"\\pard\\li557\\fi0 {\\ql \\f0\\fs22 "_s;
    }
    QString childrenBlockClose() const override { return u":}"_s; }
    QString childrenNoteClose() const override { return u"}"_s; }

    QString childLead() const override { return SpacingLine; }

    QString childPrivate(qint32 number, qint32 n, const QString &label) const override
    {
        return u"{\\f0\\fs22 \\par}"_s + ChildTabs
            + columns(number, n, u". "_s, label.chopped(label.endsWith(u' ') ? 1 : 0))
            + u"{\\ql \\b\\f0\\fs22 "_s + KodujRTF(u" - Dane prywatne"_s) + u'}';
    }

    QString childCrossReference(qint32 number, qint32 n, const QString &label,
                                const QString &name, const PersonLink &,
                                const QString &summary) const override
    {
        return u"{\\f0\\fs22 \\par }"_s
            + u"\\pard \\tql\\tx125 \\tqr\\tx1100 \\tqr\\tx1650\\tql\\tx1800 \\li1800\\fi-1700 "_s
            + u"{\\f0\\fs22 \\u187\\'3f}"_s + columns(number, n, u"."_s, label)
            + u"{\\ql \\b\\f0\\fs22 "_s + name + u"}{\\ql \\f0\\fs22{ "_s + summary + u"}}"_s;
    }

    QString childInline(qint32 number, qint32 n, const QString &label, const QString &name,
                        const QString &, const QString &indexLabel) const override
    {
        return indexEntry(indexLabel) + u"{\\f0\\fs22 \\par}"_s + ChildTabs
            + columns(number, n, u". "_s, label) + u"{\\ql \\b\\f0\\fs22 "_s + name
            + u"}{\\ql \\f0\\fs22{ "_s;
    }

private:
    // The book number, the Roman place in the list and "Syn"/"Córka", each at
    // its tab stop.
    static QString columns(qint32 number, qint32 n, const QString &afterRoman,
                           const QString &label)
    {
        return u"{\\f0\\fs22 \\tab (nr "_s + QString::number(number) + u")}{\\f0\\fs22 \\tab "_s
            + Rzymska(n) + afterRoman + u"}{\\f0\\fs22 \\tab "_s + label + u'}';
    }

    // The numbered sources of the chapter that ends, then a fresh numbering.
    void sourcesList(QString &buffer, bool atHeading)
    {
        if (!m_notes.cited() || !m_settings.WastawZrodla)
            return;
        if (atHeading)
            buffer += CrLf;
        buffer += SpacingLine + u" \\par \\par "_s;
        buffer += CrLf
            + u"\\par \\pard \\ql \\li0\\ri0\\widctlpar\\brdrt\\brdrs\\brdrw10\\brsp20 "
              "\\aspalpha\\aspnum\\faauto\\adjustright\\rin0\\lin0\\rtlgutter\\itap0 "_s;
        buffer += CrLf + u"{\\f0\\fs22 \\b "_s + KodujRTF(u"Źródła:"_s) + u"\\b0 "_s;
        const QStringList &entries = m_notes.entries();
        for (qsizetype i = 1; i < entries.size(); ++i)
            buffer += NowaLinia() + QString::number(i) + u". "_s + KodujRTF(entries[i]);
        buffer += CrLf + u" \\par}"_s;
        m_notes.reset();
    }

    // The index field: the word processor builds the index from the entries
    // anew when it updates its fields, with page numbers; until then the
    // field shows the index made here, with the numbers of the entries. Each
    // line of it goes into the file as it is made.
    void writeIndex(QString &buffer)
    {
        if (m_index.isEmpty())
            return;
        buffer += u"\\pard \\qc \\sa240 {\\i\\f0\\fs18 "_s
            + KodujRTF(u"Liczby przy nazwiskach to numery wpisów, w których osoba występuje."_s)
            + u"\\par}"_s;
        // The index in two columns, in a section of its own on the same page.
        buffer += CrLf + u"\\sect \\sectd \\sbknone\\cols2\\colsx567\\endnhere \\pard \\ql "_s;
        buffer += CrLf + u"{\\field{\\*\\fldinst { INDEX \\\\e \"\\tab \" \\\\h \"A\" \\\\z \"1045\" }}"
                         "{\\fldrslt {"_s;
        writeLine(buffer);
        buffer.clear();
        for (const NameIndex::Letter &letter : m_index.letters()) {
            if (!letter.letter.isEmpty())
                buffer += u"\\pard "_s + IndexLetterFormat + u"{\\b\\f1\\fs24 "_s
                    + KodujRTF(letter.letter) + u"}\\par"_s;
            for (const NameIndex::Line &line : letter.lines) {
                buffer += u"\\pard "_s + IndexLineFormat + u"{\\f0\\fs22 "_s + KodujRTF(line.name)
                    + u"\\tab "_s;
                for (size_t i = 0; i < line.entries.size(); ++i)
                    buffer += (i ? u", "_s : QString()) + QString::number(line.entries[i]);
                buffer += u"}\\par"_s;
                writeLine(buffer);
                buffer.clear();
            }
        }
        buffer += u"}}}\\pard "_s;
    }

    void writeLine(const QString &line)
    {
        QByteArray bytes = line.toLatin1();
        bytes += "\r\n";
        m_file.write(bytes);
    }

    const AppSettings &m_settings;
    SourceNotes &m_notes;
    BookPhotos &m_photos;
    BookFile m_file;
    // The names of the index entries written so far, with their entries.
    mutable NameIndex m_index;
};

} // namespace

std::unique_ptr<BookFormat> makeRtfFormat(const AppSettings &settings, SourceNotes &notes,
                                          BookPhotos &photos)
{
    return std::make_unique<RtfFormat>(settings, notes, photos);
}

} // namespace potomnik
