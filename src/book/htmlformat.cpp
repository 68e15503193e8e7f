// The HTML book: a frameset page at the chosen path, and beside it a folder of
// pages (the start page, the name list, one page per generation), all UTF-8.

#include "book/bookfile.h"
#include "book/bookformat.h"
#include "book/pagesfolder.h"
#include "book/textcoding.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace potomnik {

namespace {

const QString MetaLanguage = u"<meta http-equiv='Content-Language' content='pl'>"_s;
const QString MetaCharset = u"<meta http-equiv='Content-Type' content='text/html; charset=utf-8'>"_s;

// For example, generation 3 gives "pokolenie3.htm". Every generation page and every link to one is
// named through this function.
QString pageName(qint32 generation)
{
    return u"pokolenie"_s + QString::number(generation) + u".htm"_s;
}

QString anchorHref(const PersonLink &link)
{
    // A person's link is their generation page plus the anchor made from their id, for example
    // "pokolenie3.htm#" followed by anchorName of the id.
    return pageName(link.page) + u'#' + anchorName(link.id);
}

class HtmlFormat final : public BookFormat {
public:
    explicit HtmlFormat(const AppSettings &settings) : m_settings(settings) {}

    QString NowaLinia() const override { return u"<BR>"_s; }
    QString text(const QString &plain) const override { return htmlText(plain); }

    QString note(NoteKind kind, const QString &plain) const override
    {
        QString body = htmlText(plain);
        // Windows and old Mac line ends are both turned into "\n" first, so the next replace sees
        // one kind of break.
        body.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
        // Each line after the first is indented by three non-breaking spaces to line up with the
        // first.
        body.replace(u"\n"_s, u"<BR>&nbsp;&nbsp;&nbsp;"_s);
        const QString block = u"<BR><i>&nbsp;&nbsp;&nbsp;"_s + body + u"</i>"_s;
        // An event note follows its line directly, a communion note adds a break after itself, and
        // a general note adds a break before itself.
        switch (kind) {
        case NoteKind::Event:
            return block;
        case NoteKind::Communion:
            return block + u"<BR>"_s;
        case NoteKind::General:
            break;
        }
        return u"<BR>"_s + block;
    }

    // The HTML book has no source marks, index entries or photos, so these parts give empty text.
    QString sourceMark(const QString &) override { return {}; }
    QString indexEntry(const QString &) const override { return {}; }
    QString photo(qint32) override { return {}; }
    QString photoLead() const override { return {}; }

    QString pageLink(const QString &name, qint32 page) const override
    {
        return u"<a target='opis' href='"_s + pageName(page) + u"'>"_s + name + u"</a>"_s;
    }

    QString personLink(const QString &name, const PersonLink &link) const override
    {
        // A person without an anchor in the book is shown as plain text rather than a dead link.
        if (!link.anchored)
            return name;
        return u"<a target='opis' href='"_s + anchorHref(link) + u"' >"_s + name + u"</a>"_s;
    }

    void begin(BookOutput &output, const QString &path, const BookFrame &frame,
               QString &buffer) override
    {
        // Kept for generationHeading, which opens later pages through the same output; begin must
        // therefore run first.
        m_output = &output;
        m_ancestorGenitive = htmlText(frame.ancestorGenitive);
        // The pages folder is made first, since folderLink and every pagePath below depend on its
        // name.
        makePagesFolder(output, path);
        const QString folderLink = linkPath(m_pagesFolderName);

        // The frameset gives 15% of the width to the 'spis' frame (the name list) and the rest to
        // 'opis' (the text). All links in the book target 'opis'.
        output.writeWhole(
            path,
            NaUTF8(u"<html><head>"_s + MetaCharset + u"<title>"_s + htmlText(frame.title)
                   + u"</title></head>"_s + u"<frameset cols='15%,*'>"_s
                   + u"<frame name='spis' src='"_s + folderLink + u"/spis.htm' target='_self'>"_s
                   + u"<frame name='opis' src='"_s + folderLink + u"/start.htm' target='_self'>"_s
                   + u"<noframes><body>"_s
                   + u"<p>Ta strona używa ramek, ale twoja przeglądarka nie obsługuje ich.</p>"_s
                   + u"</body></noframes></frameset></html>"_s));

        output.writeWhole(
            pagePath(u"start.htm"_s),
            NaUTF8(u"<html><head>"_s + MetaLanguage + MetaCharset + StylHTML()
                   + u"<title>Księga potomków "_s + m_ancestorGenitive + u"</title>"_s
                   + u"</head><body bgcolor='#CCFFCC'>"_s
                   + u"<BR><p align='center'><b><u><font size='6'>"_s + u"Księga potomków "_s
                   + m_ancestorGenitive + u"</font></u></b></p>"_s + u"<BR><BR>"_s
                   + (m_settings.Statystyki ? frame.introduction : QString())
                   + u"</body></html>"_s));

        // The name list keeps the order of frame.nameList and links each name to its anchor on its
        // generation page.
        QString list = u"<html><head>"_s + MetaLanguage + MetaCharset + u"<title>spis</title>"_s
            + StylHTML() + u"</head><body bgcolor='#FFFFCC'>"_s
            + u"<p align='center'><b><font size='5'>"_s
            + u"<a target='opis' href='start.htm'>Start</a>"_s + u"</font></b></p><hr>"_s;
        for (const NameListLine &line : frame.nameList) {
            list += u"<a target='opis' href='"_s + anchorHref(line.link) + u"' >"_s
                + htmlText(line.name) + u"</a><br> "_s;
        }
        list += u"</body></html>"_s;
        output.writeWhole(pagePath(u"spis.htm"_s), NaUTF8(list));

        output.create(m_page, pagePath(pageName(1)));
        buffer += pageHead() + u"Pokolenie pierwsze"_s;
        // The last generation page is G-1, so a link forward from page 1 exists only when G > 2.
        if (frame.G > 2)
            buffer += u"<a target='opis' href='"_s + pageName(2) + u"' > &gt;</a>"_s;
        buffer += u"</font></b></p>"_s;
    }

    void flush(QString &buffer) override
    {
        // An empty buffer writes nothing, so flushing after an entry of kind None costs nothing.
        if (buffer.isEmpty())
            return;
        m_page.write(NaUTF8(buffer));
        buffer.clear();
    }

    void generationHeading(qint32 C, qint32 G, QString &buffer) override
    {
        // Closes the current page at once, so any text still in the buffer would land on the new
        // page. The run flushes after every entry to avoid this.
        m_page.write("</body></html>");
        m_page.close();
        m_output->create(m_page, pagePath(pageName(C)));
        buffer += pageHead();
        buffer += u"<a target='opis' href='"_s + pageName(C - 1) + u"' >&lt; </a>"_s;
        buffer += u"Pokolenie "_s + htmlText(generationOrdinal(C));
        // For example, with G = 5 page 3 links back to 2 and on to 4, while page 4 has only a back
        // link.
        if (C < G - 1)
            buffer += u"<a target='opis' href='"_s + pageName(C + 1) + u"' > &gt;</a>"_s;
        buffer += u"</font></b></p>"_s;
    }

    void end(QString &buffer) override
    {
        // Flushes first so the last entries reach the page before it is closed.
        flush(buffer);
        m_page.write("</body></html>");
        m_page.close();
    }

    void abandon() override { m_page.abandon(); }

    FileNames fileNames() const override { return m_names; }
    bool linksPersons() const override { return true; }

    QString fullEntry(qint32 number, const QString &, const QString &, const QString &name,
                      const QString &id, const QString &przodkowie) const override
    {
        return u"<BR><BR>"_s + QString::number(number) + u". "_s + u" <a name='"_s
            + anchorName(id) + u"'>"_s + u"<b>"_s + name + u"</b></a> "_s + przodkowie;
    }

    QString privateEntry(qint32 number) const override
    {
        return u"<BR><BR>"_s + QString::number(number) + u". "_s + u"<b>"_s
            + u"Dane prywatne"_s + u"</b>"_s;
    }

    QString descriptionEnd() const override { return {}; }

    QString introOpen() const override { return u"<BR><BR>"_s; }
    QString introBreak() const override { return u"<br>"_s; }
    QString introParagraph() const override { return u"<BR><BR>"_s; }
    QString introClose() const override { return {}; }

    QString marriageSeparator() const override { return NowaLinia(); }
    QString marriageHeading(const QString &, bool) const override { return u"<BR>"_s; }
    QString marriageHeadingUnnamed() const override { return {}; }

    QString spouseName(const QString &name, const QString &id) const override
    {
        return u"<a name='"_s + anchorName(id) + u"'><b> "_s + name + u"</b></a>"_s;
    }
    QString spouseGroupOpen() const override { return {}; }
    QString childrenBlockOpen(bool) const override { return NowaLinia() + NowaLinia(); }
    QString childrenBlockClose() const override { return u":"_s; }

    QString childLead() const override { return {}; }

    QString childPrivate(qint32 number, qint32 n, const QString &label) const override
    {
        // Drops one trailing space from the label, because " - " follows it here. For example,
        // "syn " becomes "syn".
        return columns(number, n, label.chopped(label.endsWith(u' ') ? 1 : 0)) + u" - "_s
            + u"<b>"_s + u"Dane prywatne"_s + u"</b>"_s;
    }

    QString childCrossReference(qint32 number, qint32 n, const QString &label,
                                const QString &name, const PersonLink &link,
                                const QString &summary) const override
    {
        return columns(number, n, label) + personLink(name, link) + u' ' + summary;
    }

    QString childInline(qint32 number, qint32 n, const QString &label, const QString &name,
                        const QString &id, const QString &) const override
    {
        return columns(number, n, label) + u"<a name='"_s + anchorName(id) + u"'>"_s + u"<b>"_s
            + name + u"</b></a> "_s;
    }

private:
    QString columns(qint32 number, qint32 n, const QString &label) const
    {
        // For example, book number 12 as the third child with label "syn " gives a break, then
        // "(num 12)", a tab and "3. syn ".
        return NowaLinia() + u"(num "_s + QString::number(number) + u")\t"_s + QString::number(n)
            + u". "_s + label;
    }

    QString pageHead() const
    {
        return u"<html><head>"_s + MetaLanguage + MetaCharset + u"<title>Księga potomków "_s
            + m_ancestorGenitive + u"</title>"_s + StylHTML()
            + u"</head><body bgcolor='#CCFFCC'>"_s + u"<p align='center'><b><font size='5'>"_s
            + u"<BR>"_s;
    }

    // The pages go into a folder beside the frameset page, named after it.
    // A book written again replaces its own folder, so that no page of the
    // earlier book (a living person it named, say) stays beside the new one.
    void makePagesFolder(BookOutput &output, const QString &path)
    {
        const QFileInfo info(path);
        m_names.NazwaPC = info.fileName();
        // The extension is cut at the last dot: "ksiega.htm" gives "ksiega", and a name with no
        // dot is kept whole.
        const qsizetype dot = m_names.NazwaPC.lastIndexOf(u'.');
        m_names.NazwaP = dot >= 0 ? m_names.NazwaPC.left(dot) : m_names.NazwaPC;
        const PagesFolderChoice choice = potomnik::choosePagesFolder(path, m_names.NazwaP);
        m_pagesFolderName = choice.name;
        m_pagesFolder = info.absoluteDir().filePath(m_pagesFolderName);
        // choice.replaced tells the output that an existing folder of this name is to be replaced.
        output.createFolder(m_pagesFolder, choice.replaced);
        // NazwaF ends with a separator and uses the platform's native separators.
        m_names.NazwaF = QDir::toNativeSeparators(m_pagesFolder + u'/');
    }

    QString pagePath(const QString &name) const { return m_pagesFolder + u'/' + name; }

    const AppSettings &m_settings;
    BookOutput *m_output = nullptr;
    FileNames m_names;
    QString m_pagesFolderName;
    QString m_pagesFolder;
    QString m_ancestorGenitive;
    // The page of the generation being written. begin opens it, generationHeading replaces it, and
    // end or abandon finishes it.
    BookFile m_page;
};

} // namespace

std::unique_ptr<BookFormat> makeHtmlFormat(const AppSettings &settings)
{
    return std::make_unique<HtmlFormat>(settings);
}

} // namespace potomnik
