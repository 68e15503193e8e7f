// The web book: a folder holding a start page, one page per generation (a
// large generation cut into parts), the index of persons, one stylesheet and
// the portraits; HTML5 in UTF-8 that reads as well on a phone as on a wide
// screen and prints. Every text of the person goes through the HTML escape.

#include "book/bookfile.h"
#include "book/bookformat.h"
#include "book/bookphotos.h"
#include "book/webfolder.h"
#include "book/textcoding.h"
#include "book/webpages.h"
#include "book/webportraits.h"
#include "language/ordinals.h"

#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;

namespace potomnik {

namespace {

// A generation goes on on a page of its own after so many entries or persons
// told, so that no page grows past a few hundred kilobytes.
constexpr qint32 PageEntries = 500;
// Both limits reach the plan through pageLimits, and whichever is reached first cuts the page.
constexpr qint32 PagePersons = 400;

// A numbered source of one page, with where it is cited: the first citation
// in each entry that cites it.
struct PageSource {
    QString text;
    struct Citation {
        qint32 entry;
        QString anchor;
    };
    // There is at most one citation per entry: sourceMark adds one only when the entry number
    // differs from the last one kept.
    std::vector<Citation> citations;
};

// Writes one file per planned page. begin writes the stylesheet, the start page and the index
// files, then opens the first page; generationHeading and nextPart close the current page and open
// the next; end closes the last. Entry text is appended to the caller's buffer, and flush writes
// it to the open page file. openPage resets the per-page anchors, sources and citation counter.
class WebFormat final : public BookFormat {
public:
    WebFormat(const AppSettings &settings, BookPhotos &photos)
        : m_settings(settings), m_photos(photos),
          m_portraits([this](const QString &name, const QByteArray &bytes) {
              if (!m_portraitFolder) {
                  m_output->createFolder(filePath(WebPortraits::folder()));
                  m_portraitFolder = true;
              }
              m_output->writeWhole(filePath(name), bytes);
          })
    {
    }

    QString NowaLinia() const override { return u"<br>"_s; }
    QString text(const QString &plain) const override { return htmlText(plain); }

    QString note(NoteKind kind, const QString &plain) const override
    {
        QString body = htmlText(plain.trimmed());
        // Every kind of line end becomes <br> after escaping, so the inserted tags are not escaped
        // themselves.
        body.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n').replace(u"\n"_s, u"<br>"_s);
        return (kind == NoteKind::General ? u"<span class=\"notatka ogolna\">"_s
                                          : u"<span class=\"notatka\">"_s)
            + body + u"</span>"_s;
    }

    QString sourceMark(const QString &source) override
    {
        // With WastawZrodla unset or an empty source, no mark is written and the source gets no
        // number.
        if (!m_settings.WastawZrodla || source.isEmpty())
            return {};
        auto it = m_sourceNumbers.constFind(source);
        if (it == m_sourceNumbers.cend()) {
            // Numbers are per page and start at 1 in the order sources are first cited, so the
            // third new source on a page links to #z3.
            it = m_sourceNumbers.insert(source, qint32(m_sources.size()) + 1);
            m_sources.push_back({source, {}});
        }
        const qint32 number = *it;
        // Each mark gets a fresh anchor (c1, c2 and so on) so the source list can link back to
        // this exact place.
        const QString anchor = u"c"_s + QString::number(++m_citations);
        std::vector<PageSource::Citation> &citations = m_sources[size_t(number - 1)].citations;
        // Only the first citation within an entry is kept for the back links; m_entry is set by
        // fullEntry.
        if (citations.empty() || citations.back().entry != m_entry)
            citations.push_back({m_entry, anchor});
        const QString n = QString::number(number);
        return u"<sup><a href=\"#z"_s + n + u"\" id=\""_s + anchor + u"\">"_s + n
            + u"</a></sup>"_s;
    }

    QString indexEntry(const QString &) const override { return {}; }

    QString photo(qint32 index) override
    {
        const QString file = m_photos.portraitFile(index);
        if (file.isEmpty())
            return {};
        QString problem;
        // A portrait that cannot be added is reported to m_photos with its reason and left out of
        // the entry.
        const std::optional<WebPortrait> portrait = m_portraits.add(file, &problem);
        if (!portrait) {
            m_photos.leftOut(index, file, problem);
            return {};
        }
        m_photos.placed(file);
        const PersonRecord &p = m_photos.persons()[size_t(index)];
        // simplified() closes the gaps left by empty name parts, and an empty result gives the alt
        // text "Portret".
        const QString name = QString(p.FirstName + u' ' + p.OtherNames + u' ' + p.Surname).simplified();
        return u"<figure class=\"portret\"><img src=\""_s + portrait->name + u"\" width=\""_s
            + QString::number(portrait->size.width()) + u"\" height=\""_s
            + QString::number(portrait->size.height()) + u"\" alt=\""_s
            + htmlText(name.isEmpty() ? u"Portret"_s : name)
            + u"\" loading=\"lazy\"></figure>\n"_s;
    }
    QString photoLead() const override { return {}; }

    QString pageLink(const QString &name, qint32 page) const override
    {
        // A generation page link always leads to the first part of that generation.
        return u"<a href=\""_s + web::pageFile(page, 0) + u"\">"_s + name + u"</a>"_s;
    }

    QString personLink(const QString &name, const PersonLink &link) const override
    {
        // A person with no anchor in the plan stays plain text, so no link points to a place that
        // is not written.
        if (!link.anchored)
            return name;
        return u"<a href=\""_s + web::personHref(link) + u"\">"_s + name + u"</a>"_s;
    }
    QString ancestorLink(const QString &name, const PersonLink &link) const override
    {
        return personLink(name, link);
    }

    void begin(BookOutput &output, const QString &path, const BookFrame &frame,
               QString &buffer) override
    {
        m_output = &output;
        // siteFolder throws before anything is written when the folder may not be replaced.
        m_folder = siteFolder(path);
        output.createFolder(m_folder);
        m_frame = web::pageFrame(frame);
        m_pages = frame.pages;
        // At least one page must exist, so openPage(0) has a page to open.
        if (m_pages.empty())
            m_pages.push_back(BookPage{});
        // The start page and index files are written whole from the frame before any generation
        // page is begun.
        output.writeWhole(filePath(u"styl.css"_s), NaUTF8(web::styleSheet()));
        output.writeWhole(filePath(u"index.html"_s), NaUTF8(web::startPage(frame)));
        for (const web::SiteFile &file : web::indexFiles(frame))
            output.writeWhole(filePath(file.name), file.bytes);
        openPage(0, buffer);
    }

    void flush(QString &buffer) override
    {
        if (buffer.isEmpty())
            return;
        // The buffer is written as UTF-8 and emptied, and callers keep appending to the same
        // buffer.
        m_page.write(NaUTF8(buffer));
        buffer.clear();
    }

    void generationHeading(qint32 C, qint32, QString &buffer) override
    {
        // Looks ahead from the current page for the first part of generation C.
        size_t next = m_at + 1;
        while (next < m_pages.size()
               && !(m_pages[next].generation == C && m_pages[next].part == 0))
            ++next;
        if (next >= m_pages.size()) {
            // A generation the plan did not foresee gets a page of its own.
            m_pages.insert(m_pages.begin() + qsizetype(m_at + 1), BookPage{C, 0, 0, 0});
            next = m_at + 1;
        }
        closePage(buffer);
        openPage(next, buffer);
    }

    void nextPart(QString &buffer) override
    {
        // Past the last planned page, entries stay on the current page.
        if (m_at + 1 >= m_pages.size())
            return;
        closePage(buffer);
        openPage(m_at + 1, buffer);
    }

    PageLimits pageLimits() const override { return {PageEntries, PagePersons}; }

    void end(QString &buffer) override { closePage(buffer); }

    void abandon() override { m_page.abandon(); }

    bool linksPersons() const override { return true; }
    bool carriesPhotos() const override { return true; }

    QString fullEntry(qint32 number, const QString &photo, const QString &, const QString &name,
                      const QString &id, const QString &przodkowie) const override
    {
        // Remembered so that citations in this entry record its number for the back links; the
        // member is mutable because this method is const.
        m_entry = number;
        return u"<article class=\"wpis\""_s + idAttribute(id) + u">\n"_s + photo
            + u"<p class=\"glowa\"><span class=\"nr\">"_s + QString::number(number)
            + u".</span> <strong>"_s + name + u"</strong> "_s + przodkowie;
    }

    QString privateEntry(qint32 number) const override
    {
        return u"<article class=\"wpis prywatny\">\n<p class=\"glowa\"><span class=\"nr\">"_s
            + QString::number(number)
            + u".</span> <strong>Dane prywatne</strong></p>\n</article>\n"_s;
    }

    QString descriptionEnd() const override { return {}; }
    QString entryEnd() const override { return u"\n</article>\n"_s; }

    QString introOpen() const override { return u"<p>"_s; }
    QString introBreak() const override { return u"</p>\n<p>"_s; }
    QString introParagraph() const override { return u"</p>\n<p>"_s; }
    QString introClose() const override { return u"</p>"_s; }

    QString marriageSeparator() const override { return {}; }
    QString marriageHeading(const QString &, bool full) const override
    {
        return full ? u"\n<p class=\"malzenstwo\">"_s : u"\n<p class=\"malzenstwo dziecka\">"_s;
    }
    QString marriageHeadingUnnamed() const override { return u"\n<p class=\"malzenstwo\">"_s; }

    QString spouseName(const QString &name, const QString &id) const override
    {
        return u" <b"_s + idAttribute(id) + u'>' + name + u"</b>"_s;
    }
    QString spouseGroupOpen() const override { return {}; }
    QString childrenBlockOpen(bool full) const override
    {
        return full ? u"\n<p class=\"dzieci\">"_s : u"\n<p class=\"dzieci dziecka\">"_s;
    }
    QString childrenBlockClose() const override { return u":"_s; }

    QString childLead() const override { return {}; }

    QString childPrivate(qint32 number, qint32 n, const QString &label) const override
    {
        return u"\n<p class=\"dziecko\">"_s + columns(number, n) + label.trimmed()
            + u" – <b>Dane prywatne</b>"_s;
    }

    QString childCrossReference(qint32 number, qint32 n, const QString &label,
                                const QString &name, const PersonLink &link,
                                const QString &summary) const override
    {
        return u"\n<p class=\"dziecko odsylacz\">"_s + columns(number, n) + label
            + personLink(u"<b>"_s + name + u"</b>"_s, link) + u' ' + summary;
    }

    QString childInline(qint32 number, qint32 n, const QString &label, const QString &name,
                        const QString &id, const QString &) const override
    {
        return u"\n<p class=\"dziecko\""_s + idAttribute(id) + u'>' + columns(number, n) + label
            + u"<b>"_s + name + u"</b> "_s;
    }

private:
    // A file of the site; name is one of the program's own safe names.
    QString filePath(const QString &name) const { return m_folder + u'/' + name; }

    // The place in the children list and the book's number.
    static QString columns(qint32 number, qint32 n)
    {
        // The place n in the children list comes through Rzymska, followed by the book number:
        // number 42 gives "(nr 42)".
        return u"<span class=\"lp\">"_s + Rzymska(n) + u".</span> <span class=\"nr\">(nr "_s
            + QString::number(number) + u")</span> "_s;
    }

    // The anchor of a person, on the first place of the page that tells it.
    QString idAttribute(const QString &id) const
    {
        // An id gets its anchor at its first place on a page only, and later mentions on that page
        // get none, so ids stay unique. openPage clears the set, so a person told on two pages is
        // anchored on each.
        if (id.isEmpty() || m_anchors.contains(id))
            return {};
        m_anchors.insert(id);
        return u" id=\""_s + web::personAnchor(id) + u'"';
    }

    QString title(size_t at) const
    {
        // Counts the pages of this generation so that a single-page generation gets no part number
        // in its title.
        qint32 parts = 0;
        for (const BookPage &page : m_pages)
            parts += page.generation == m_pages[at].generation ? 1 : 0;
        return htmlText(web::pageTitle(m_pages[at], parts));
    }

    void openPage(size_t at, QString &buffer)
    {
        m_at = at;
        // Source numbers, citation anchors, person anchors and the entry number all restart on
        // each page.
        m_anchors.clear();
        m_sources.clear();
        m_sourceNumbers.clear();
        m_citations = 0;
        m_entry = 0;
        const BookPage &page = m_pages[at];
        // The file name comes from the same pageFile as personHref, so links built from the plan
        // match the files written.
        m_output->create(m_page, filePath(web::pageFile(page.generation, page.part)));
        const QString heading = title(at);
        // The navigation is built from m_pages as it stands at this moment.
        buffer += web::pageBegin(m_frame, heading + u" – "_s + m_frame.bookTitle,
                                 web::pageNavigation(m_pages, at))
            + u"<h1>"_s + heading + u"</h1>\n"_s;
    }

    // The page's sources, its navigation and end, written and the page closed.
    void closePage(QString &buffer)
    {
        // A page whose entries cited nothing gets no source section.
        if (!m_sources.empty()) {
            buffer += u"<section class=\"zrodla\">\n<h2>Źródła</h2>\n<ol>\n"_s;
            for (size_t i = 0; i < m_sources.size(); ++i) {
                const PageSource &source = m_sources[i];
                buffer += u"<li id=\"z"_s + QString::number(i + 1) + u"\">"_s
                    + htmlText(source.text);
                for (size_t k = 0; k < source.citations.size(); ++k) {
                    const PageSource::Citation &c = source.citations[k];
                    // The first back link reads "↑ wpis N" with the class powrot, and later ones
                    // only ", N". A source cited in entries 12 and 15 gives "↑ wpis 12, 15".
                    buffer += (k > 0 ? u", <a href=\"#"_s : u" <a class=\"powrot\" href=\"#"_s)
                        + c.anchor + (k > 0 ? u"\">"_s : u"\">↑ wpis "_s)
                        + QString::number(c.entry) + u"</a>"_s;
                }
                buffer += u"</li>\n"_s;
            }
            buffer += u"</ol>\n</section>\n"_s;
        }
        buffer += web::pageEnd(m_frame, web::pageNavigation(m_pages, m_at));
        // The closing HTML is flushed before the file is closed, so nothing is left in the buffer
        // for the next page.
        flush(buffer);
        m_page.close();
    }

    const AppSettings &m_settings;
    BookPhotos &m_photos;
    BookOutput *m_output = nullptr;
    QString m_folder;
    // Set once the portrait folder has been created.
    bool m_portraitFolder = false;
    WebPortraits m_portraits;
    web::PageFrame m_frame;
    std::vector<BookPage> m_pages;
    // The index in m_pages of the page being written.
    size_t m_at = 0;
    BookFile m_page;
    // The page being written: the anchors on it so far (an id names one
    // place of a page), its sources, the entry being written.
    mutable QSet<QString> m_anchors;
    mutable qint32 m_entry = 0;
    std::vector<PageSource> m_sources;
    QHash<QString, qint32> m_sourceNumbers;
    qint32 m_citations = 0;
};

} // namespace

std::unique_ptr<BookFormat> makeWebFormat(const AppSettings &settings, BookPhotos &photos)
{
    // The only way to get this format; the class stays in this file's anonymous namespace.
    return std::make_unique<WebFormat>(settings, photos);
}

} // namespace potomnik
