/*
 * Builds the text of the web book's pages: the file names, titles and anchors of generation pages,
 * the shared head and foot with previous and next links, the start page with its contents list,
 * and the person index. indexFiles groups the name list by surname, cuts it into pages of at most
 * IndexPageLines lines, and links letters and parts across those pages. When the index is cut, it
 * also writes a script data file holding every name. The search script in each index page filters
 * the lists shown, or on a cut index loads that data file and searches all of it.
 */
#include "book/webpages.h"

#include "book/webfolder.h"
#include "book/textcoding.h"
#include "gedcom/personlist.h"
#include "language/plural.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace potomnik::web {

namespace {

const QString IndexFile = u"osoby.html"_s;
const QString SearchDataFile = u"osoby-szukaj.js"_s;

QString n(qint64 number)
{
    return QString::number(number);
}

// How many parts the generation of pages[at] has.
qint32 partsOf(const std::vector<BookPage> &pages, qint32 generation)
{
    // Never below 1, so a generation missing from pages still counts as one part.
    qint32 parts = 0;
    for (const BookPage &page : pages)
        parts += page.generation == generation ? 1 : 0;
    return std::max(parts, 1);
}

// "wpis 3", "wpisy 3–7"; empty for a page without entries.
QString entryNumbers(qint32 first, qint32 last)
{
    // A first of 0 or less means the page has no entries.
    if (first <= 0)
        return {};
    // (3, 3) gives "wpis 3", and (3, 7) gives "wpisy 3–7" with an en dash.
    if (last <= first)
        return u"wpis "_s + n(first);
    return u"wpisy "_s + n(first) + u'\u2013' + n(last);
}

QString indexPageFile(qsizetype part)
{
    // Part 0 is osoby.html, which every page header links to; part 1 is osoby-2.html.
    return part == 0 ? IndexFile : u"osoby-"_s + n(part + 1) + u".html"_s;
}

// The surname a line is listed under, letter case aside.
QString groupKey(const NameListLine &line)
{
    // Lower case, so "Nowak" and "NOWAK" fall into one group.
    return line.surname.trimmed().toLower();
}

// The first letter of a surname as the index shows it; empty without one.
QString letterOf(const QString &surname)
{
    const QString trimmed = surname.trimmed();
    // A surname that starts with a non-letter gets no letter and appears in no letter navigation.
    if (trimmed.isEmpty() || !trimmed.front().isLetter())
        return {};
    // A first letter outside the BMP takes both halves of its surrogate pair.
    return trimmed.left(trimmed.front().isHighSurrogate() ? 2 : 1).toUpper();
}

struct IndexGroup {
    QString surname; // as written in the first line
    QString letter;
    std::vector<const NameListLine *> lines;
};

// The lines grouped by surname in Polish alphabetical order, each group in
// the order of the list (by the whole name); the persons without a surname last.
std::vector<IndexGroup> groupsOf(const std::vector<NameListLine> &list)
{
    // The trimmed surnames feed polishOrder, whose results are used as indices into list.
    QStringList surnames;
    surnames.reserve(qsizetype(list.size()));
    for (const NameListLine &line : list)
        surnames.append(line.surname.trimmed());
    std::vector<IndexGroup> groups;
    IndexGroup unnamed;
    QHash<QString, size_t> at;
    for (qsizetype i : polishOrder(surnames)) {
        const NameListLine &line = list[size_t(i)];
        // Lines with an empty surname are collected apart and added as one group at the end.
        if (surnames[i].isEmpty()) {
            unnamed.lines.push_back(&line);
            continue;
        }
        const QString key = groupKey(line);
        auto it = at.constFind(key);
        if (it == at.cend()) {
            // Groups are created in the order their first line is met, so group order follows the
            // sorted surnames, and the first line's spelling becomes the heading.
            it = at.insert(key, groups.size());
            groups.push_back({surnames[i], letterOf(surnames[i]), {}});
        }
        groups[*it].lines.push_back(&line);
    }
    if (!unnamed.lines.empty()) {
        // The unnamed group has no letter, so the letter navigation never points to it.
        unnamed.surname = u"Bez nazwiska"_s;
        groups.push_back(std::move(unnamed));
    }
    return groups;
}

QString indexLine(const NameListLine &line)
{
    // The name and years are escaped; the href comes from the plan's link.
    QString li = u"<li><a href=\""_s + personHref(line.link) + u"\">"_s + htmlText(line.name)
        + u"</a>"_s;
    if (!line.years.isEmpty())
        li += u" <span class=\"lata\">"_s + htmlText(line.years) + u"</span>"_s;
    // A number of 0 or less is not shown.
    if (line.number > 0)
        li += u" <span class=\"nr\">nr "_s + n(line.number) + u"</span>"_s;
    return li + u"</li>\n"_s;
}

// One index page's share of the groups: whole groups, or the pieces of one
// group too large for a page.
struct IndexSlice {
    const IndexGroup *group;
    size_t from;
    size_t to;
};

std::vector<std::vector<IndexSlice>> indexPages(const std::vector<IndexGroup> &groups)
{
    // Starts with one empty page, so an empty list still yields one index page.
    std::vector<std::vector<IndexSlice>> pages(1);
    qsizetype lines = 0;
    for (const IndexGroup &group : groups) {
        size_t from = 0;
        while (from < group.lines.size()) {
            const size_t rest = group.lines.size() - from;
            // A group that does not fit next to the lines already on a page starts a new page. If
            // the limit were 100, a page with 60 lines and a group of 250 would give a new page
            // with 100 lines, another with 100, and a third starting with 50 that the next groups
            // can join.
            if (lines > 0 && lines + qsizetype(rest) > IndexPageLines) {
                pages.emplace_back();
                lines = 0;
            }
            // take never exceeds the room left, so no page holds more than IndexPageLines lines.
            const size_t take = std::min(rest, size_t(IndexPageLines - lines));
            pages.back().push_back({&group, from, from + take});
            lines += qsizetype(take);
            from += take;
        }
    }
    return pages;
}

// Every index page embeds this script. It reads each section's lines once, in lower case with
// accents removed and ł as l, and shows a line only when every typed word occurs in it. On a cut
// index (data-dane set) it searches the whole data file instead, loading it on the first search
// and running filter again when it arrives. While the file loads, the count is -1 and the counter
// shows a waiting text. It lists at most 200 results but counts all. The noun after the count is
// chosen by the last digits: 2–4 take the middle form, except for 12–14.
const char16_t SearchScript[] = uR"JS((function () {
  'use strict';
  var box = document.getElementById('szukaj');
  var counter = document.getElementById('licznik');
  var none = document.getElementById('brak');
  var index = document.getElementById('indeks');
  var found = document.getElementById('wyniki');
  var dataFile = index.getAttribute('data-dane');
  var navigation = document.querySelectorAll('nav.litery, nav.czesci');
  var most = 200;
  function plain(text) {
    return text.toLowerCase().normalize('NFD').replace(/[\u0300-\u036f]/g, '')
      .replace(/\u0142/g, 'l');
  }
  function matches(text, words) {
    for (var i = 0; i < words.length; i++)
      if (text.indexOf(words[i]) < 0) return false;
    return true;
  }
  function persons(count) {
    var tens = count % 100, ones = count % 10;
    if (count === 1) return 'osobę';
    if (ones >= 2 && ones <= 4 && (tens < 12 || tens > 14)) return 'osoby';
    return 'osób';
  }
  var groups = [];
  Array.prototype.forEach.call(index.querySelectorAll('section'), function (section) {
    var rows = [];
    Array.prototype.forEach.call(section.querySelectorAll('li'), function (li) {
      rows.push({ li: li, text: plain(li.textContent) });
    });
    groups.push({ section: section, rows: rows });
  });
  var loading = false;
  // A large index is cut into pages: its search reads every name from the
  // script file and shows what it finds in a list of its own.
  function searchAll(words) {
    var all = window.potomnikOsoby;
    if (!all) {
      if (!loading) {
        loading = true;
        var script = document.createElement('script');
        script.src = dataFile;
        script.onload = filter;
        document.head.appendChild(script);
      }
      return -1;
    }
    found.textContent = '';
    var total = 0;
    for (var i = 0; i < all.length; i++) {
      var p = all[i];
      if (p.text === undefined) p.text = plain(p[0] + ' ' + p[1] + ' nr ' + p[2]);
      if (!matches(p.text, words)) continue;
      if (++total > most) continue;
      var li = document.createElement('li');
      var link = document.createElement('a');
      link.href = p[3];
      link.textContent = p[0];
      li.appendChild(link);
      if (p[1]) {
        var years = document.createElement('span');
        years.className = 'lata';
        years.textContent = p[1];
        li.appendChild(document.createTextNode(' '));
        li.appendChild(years);
      }
      var number = document.createElement('span');
      number.className = 'nr';
      number.textContent = 'nr ' + p[2];
      li.appendChild(document.createTextNode(' '));
      li.appendChild(number);
      found.appendChild(li);
    }
    return total;
  }
  function filter() {
    var words = plain(box.value).split(/\s+/).filter(function (w) { return w !== ''; });
    var searching = words.length > 0;
    var total = 0;
    if (dataFile && searching) {
      total = searchAll(words);
      index.hidden = true;
      found.hidden = false;
    } else {
      index.hidden = false;
      found.hidden = true;
      groups.forEach(function (group) {
        var any = false;
        group.rows.forEach(function (row) {
          var shown = !searching || matches(row.text, words);
          row.li.hidden = !shown;
          if (shown) { any = true; total++; }
        });
        group.section.hidden = !any;
      });
    }
    Array.prototype.forEach.call(navigation, function (nav) { nav.hidden = searching; });
    if (!searching) counter.textContent = '';
    else if (total < 0) counter.textContent = 'Szukam…';
    else if (total > most) counter.textContent = 'Znaleziono ' + total + ' ' + persons(total) +
      ', pokazano pierwsze ' + most + '.';
    else counter.textContent = 'Znaleziono ' + total + ' ' + persons(total) + '.';
    none.hidden = !searching || total !== 0;
  }
  box.addEventListener('input', filter);
  // A text the browser kept in the box when the person came back.
  if (box.value) filter();
})();
)JS";

// The single styl.css for every page. [hidden] is forced to none so that the search script's
// hiding wins over other display rules. Screens narrower than 32rem get smaller indents, and print
// hides the navigation, the search box and the back links.
const char16_t StyleSheet[] = uR"CSS(/* Księga potomków: one stylesheet for every page. */
[hidden] { display: none !important; }
html { -webkit-text-size-adjust: 100%; text-size-adjust: 100%; }
body {
  margin: 0;
  padding: 0 1rem 2rem;
  font-family: "Noto Serif", "DejaVu Serif", Georgia, Cambria, "Times New Roman", serif;
  font-size: 1.0625rem;
  line-height: 1.55;
  color: #2b2724;
  background: #fcfbf7;
  overflow-wrap: break-word;
}
header, nav.kartki, main, footer { max-width: 44rem; margin-left: auto; margin-right: auto; }
a { color: #1f4f86; text-decoration: none; }
a:hover, a:focus { text-decoration: underline; }
header {
  display: flex; flex-wrap: wrap; justify-content: space-between; align-items: baseline;
  gap: .25rem 1.5rem; padding: .75rem 0 .5rem; border-bottom: 1px solid #d9d2c3;
}
header .tytul { font-style: italic; color: #2b2724; }
header nav a { margin-right: 1rem; }
header nav a:last-child { margin-right: 0; }
nav.kartki {
  display: flex; flex-wrap: wrap; justify-content: space-between; gap: .25rem 1rem;
  margin-top: .75rem; margin-bottom: .75rem; font-size: .95rem;
}
nav.kartki a[rel="next"] { margin-left: auto; text-align: right; }
h1 { font-size: 1.65rem; font-weight: normal; line-height: 1.25; margin: 1.25rem 0 .75rem; }
h2 { font-size: 1.2rem; font-weight: normal; line-height: 1.3; margin: 1.5rem 0 .5rem; }
p { margin: .45rem 0; }
.podtytul { color: #6a6157; }
.objasnienie { font-size: .92rem; font-style: italic; color: #6a6157; }
.wstep p { hyphens: auto; }
.nr, .lata { color: #6a6157; font-variant-numeric: tabular-nums; }
article.wpis { margin: 1.25rem 0; padding-top: .75rem; border-top: 1px solid #e7e1d5; }
article.wpis::after { content: ""; display: block; clear: both; }
p.glowa strong { font-size: 1.08em; }
figure.portret { float: right; width: 9rem; max-width: 36%; margin: .3rem 0 .5rem 1rem; }
figure.portret img {
  display: block; width: 100%; height: auto; border: 1px solid #cfc6b4; background: #fff;
}
.notatka {
  display: block; margin: .3rem 0 .3rem 1.5rem; text-indent: 0; font-style: italic; color: #4b453e;
}
p.malzenstwo { margin-top: .9rem; }
p.malzenstwo > br:first-child { display: none; }
p.malzenstwo.dziecka, p.dzieci.dziecka { margin-left: 2.5rem; }
p.dzieci { margin: .9rem 0 .3rem; font-style: italic; }
p.dziecko { margin: .25rem 0 .25rem 2.5rem; text-indent: -2.5rem; }
p.dziecko .lp {
  display: inline-block; box-sizing: border-box; min-width: 2.5rem; padding-right: .4rem;
  text-indent: 0; text-align: right;
}
p.dziecko.odsylacz .lp::before { content: "» "; color: #6a6157; }
sup { line-height: 0; font-size: .72em; }
section.zrodla { margin-top: 2.5rem; padding-top: .5rem; border-top: 1px solid #d9d2c3; font-size: .94rem; }
section.zrodla li { margin: .3rem 0; }
section.zrodla li:target, article:target, p:target, b:target { background: #fbf0c8; }
.powrot { margin-left: .25rem; }
ol.spis li { margin: .35rem 0; }
ol.czesci { list-style: none; padding-left: 1rem; margin: .2rem 0; }
footer {
  margin-top: 1.5rem; padding-top: .5rem; border-top: 1px solid #d9d2c3;
  font-size: .85rem; color: #6a6157;
}
.szukaj { margin: 1rem 0; }
.szukaj input {
  width: 100%; max-width: 24rem; box-sizing: border-box; font: inherit; padding: .45rem .6rem;
  border: 1px solid #b9b09e; border-radius: .3rem; background: #fff;
}
.szukaj output { display: block; font-size: .9rem; color: #6a6157; min-height: 1.4em; }
nav.litery, nav.czesci { margin: .75rem 0; line-height: 2; }
nav.litery a { display: inline-block; min-width: 1.6rem; text-align: center; }
nav.czesci a { margin-right: 1rem; white-space: nowrap; }
section.nazwisko h2 { border-bottom: 1px solid #e7e1d5; padding-bottom: .15rem; }
ul.osoby { list-style: none; padding: 0; margin: 0; }
ul.osoby li { padding: .12rem 0 .12rem 1.5rem; text-indent: -1.5rem; }
ul.osoby .lata, ul.osoby .nr { white-space: nowrap; margin-left: .35rem; }
@media (max-width: 32rem) {
  body { font-size: 1rem; padding: 0 .75rem 1.5rem; }
  h1 { font-size: 1.4rem; }
  figure.portret { width: 6.5rem; margin-left: .75rem; }
  p.dziecko { margin-left: 1.5rem; text-indent: -1.5rem; }
  p.malzenstwo.dziecka, p.dzieci.dziecka { margin-left: 1.5rem; }
  .notatka { margin-left: .75rem; }
}
@media print {
  body { background: #fff; color: #000; font-size: 11pt; padding: 0; }
  header nav, nav.kartki, .szukaj, nav.litery, nav.czesci, .powrot { display: none; }
  a { color: inherit; }
  article.wpis { border-top-color: #999; }
  p.glowa, h1, h2 { break-after: avoid; }
  figure.portret { break-inside: avoid; }
}
)CSS";

} // namespace

QString pageFile(qint32 generation, qint32 part)
{
    // Part 0 has no suffix and part 1 is the second file: generation 3, part 1 gives
    // pokolenie-3-2.html.
    if (part <= 0)
        return u"pokolenie-"_s + n(generation) + u".html"_s;
    return u"pokolenie-"_s + n(generation) + u'-' + n(part + 1) + u".html"_s;
}

QString pageTitle(const BookPage &page, qint32 parts)
{
    QString title = u"Pokolenie "_s + generationOrdinal(page.generation);
    // With parts set to 1 the part is left out, as the contents list does for a generation's main
    // link.
    if (parts > 1)
        title += u", część "_s + n(page.part + 1);
    return title;
}

QString personAnchor(const QString &id)
{
    // Person anchors and index letter anchors both go through anchorName.
    return anchorName(id);
}

QString personHref(const PersonLink &link)
{
    // The page and part come from the plan, so the href matches the file openPage created for that
    // page.
    return pageFile(link.page, link.part) + u'#' + personAnchor(link.id);
}

QString jsString(const QString &text)
{
    QString out = u"\""_s;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // Quotes and backslashes get a backslash, so the text cannot end the string.
        if (u == u'"' || u == u'\\') {
            out += u'\\';
            out += c;
        } else if (u < 0x20 || u == u'<' || u == u'>' || u == u'&' || u == 0x2028 || u == 0x2029) {
            out += u"\\u"_s + QString::number(u, 16).rightJustified(4, u'0');
        } else {
            out += c;
        }
    }
    return out + u'"';
}

QString styleSheet()
{
    // fromUtf16 on the array reads up to its terminating zero.
    return QString::fromUtf16(StyleSheet);
}

QString searchScript()
{
    return QString::fromUtf16(SearchScript);
}

PageFrame pageFrame(const BookFrame &frame)
{
    PageFrame page;
    // The title and footer are escaped here once, and pageBegin and pageEnd insert them as they
    // are.
    page.bookTitle = htmlText(frame.title);
    QString footer;
    if (!frame.author.trimmed().isEmpty())
        footer = u"Autor opracowania: "_s + frame.author.trimmed() + u" · "_s;
    page.footer = htmlText(footer + frame.today);
    return page;
}

QString pageBegin(const PageFrame &frame, const QString &title, const QString &navigation)
{
    // Every page carries SiteGeneratorMark early in its head, which is where isBookSite looks for
    // it in index.html.
    return u"<!DOCTYPE html>\n<html lang=\"pl\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"_s
        + QString::fromUtf16(SiteGeneratorMark) + u"\n<title>"_s + title
        + u"</title>\n<link rel=\"stylesheet\" href=\"styl.css\">\n</head>\n<body>\n"
          "<header>\n<a class=\"tytul\" href=\"index.html\">"_s
        + frame.bookTitle
        + u"</a>\n<nav class=\"menu\"><a href=\"index.html\">Spis treści</a> "
          "<a href=\"osoby.html\">Indeks osób</a></nav>\n</header>\n"_s
        + navigation + u"<main>\n"_s;
}

QString pageEnd(const PageFrame &frame, const QString &navigation)
{
    return u"</main>\n"_s + navigation + u"<footer>"_s + frame.footer
        + u"</footer>\n</body>\n</html>\n"_s;
}

QString pageNavigation(const std::vector<BookPage> &pages, size_t at)
{
    // The defaults apply at the ends: the first page goes back to the contents, and the last goes
    // forward to the index.
    QString before = u"<a rel=\"prev\" href=\"index.html\">‹ Spis treści</a>"_s;
    QString after = u"<a rel=\"next\" href=\"osoby.html\">Indeks osób ›</a>"_s;
    if (at > 0) {
        const BookPage &page = pages[at - 1];
        // A neighbour's title includes a part number only when its generation has several pages.
        before = u"<a rel=\"prev\" href=\""_s + pageFile(page.generation, page.part) + u"\">‹ "_s
            + htmlText(pageTitle(page, partsOf(pages, page.generation))) + u"</a>"_s;
    }
    if (at + 1 < pages.size()) {
        const BookPage &page = pages[at + 1];
        after = u"<a rel=\"next\" href=\""_s + pageFile(page.generation, page.part) + u"\">"_s
            + htmlText(pageTitle(page, partsOf(pages, page.generation))) + u" ›</a>"_s;
    }
    return u"<nav class=\"kartki\" aria-label=\"Strony księgi\">"_s + before + after
        + u"</nav>\n"_s;
}

QString startPage(const BookFrame &frame)
{
    const PageFrame page = pageFrame(frame);
    // The start page gets no page navigation.
    QString html = pageBegin(page, page.bookTitle, QString());
    html += u"<h1>"_s + page.bookTitle + u"</h1>\n<p class=\"podtytul\">"_s + page.footer
        + u"</p>\n<p class=\"objasnienie\">Liczba przed imieniem i nazwiskiem oraz (nr …) przy "
          "dziecku to numer osoby w księdze; znak » przed dzieckiem odsyła do jego własnego "
          "wpisu. Imiona i nazwiska w kolorze odsyłaczy prowadzą do miejsca, w którym osoba "
          "jest opisana, a numer przy zdarzeniu – do jego źródła.</p>\n"_s;
    if (!frame.introduction.isEmpty())
        html += u"<section class=\"wstep\">\n"_s + frame.introduction + u"\n</section>\n"_s;

    html += u"<nav aria-label=\"Spis treści\">\n<h2>Spis treści</h2>\n<ol class=\"spis\">\n"_s;
    // Consecutive pages with the same generation form one list item, and i jumps to end after each
    // run.
    for (size_t i = 0; i < frame.pages.size();) {
        const qint32 generation = frame.pages[i].generation;
        size_t end = i;
        qint32 first = 0;
        qint32 last = 0;
        while (end < frame.pages.size() && frame.pages[end].generation == generation) {
            const BookPage &p = frame.pages[end];
            if (p.firstNumber > 0) {
                // Pages without entries (firstNumber 0) do not affect the range, so parts holding
                // 1–500 and 501–640 give "wpisy 1–640".
                first = first > 0 ? std::min(first, p.firstNumber) : p.firstNumber;
                last = std::max(last, p.lastNumber);
            }
            ++end;
        }
        // The generation links to its first part and is titled without a part number.
        html += u"<li><a href=\""_s + pageFile(generation, 0) + u"\">"_s
            + htmlText(pageTitle(BookPage{generation, 0, 0, 0}, 1)) + u"</a>"_s;
        if (const QString numbers = entryNumbers(first, last); !numbers.isEmpty())
            html += u" <span class=\"nr\">"_s + numbers + u"</span>"_s;
        // Parts are listed only when the generation has more than one page.
        if (end - i > 1) {
            html += u"\n<ol class=\"czesci\">\n"_s;
            for (size_t k = i; k < end; ++k) {
                const BookPage &p = frame.pages[k];
                html += u"<li><a href=\""_s + pageFile(p.generation, p.part) + u"\">część "_s
                    + n(p.part + 1) + u"</a>"_s;
                if (const QString numbers = entryNumbers(p.firstNumber, p.lastNumber);
                    !numbers.isEmpty())
                    html += u" <span class=\"nr\">"_s + numbers + u"</span>"_s;
                html += u"</li>\n"_s;
            }
            html += u"</ol>"_s;
        }
        html += u"</li>\n"_s;
        i = end;
    }
    const qint64 listed = qint64(frame.nameList.size());
    // pluralWord picks the noun form that fits the count of listed persons.
    html += u"</ol>\n<p><a href=\"osoby.html\">Indeks osób</a> <span class=\"nr\">("_s + n(listed)
        + pluralWord(listed, u" osoba", u" osoby", u" osób") + u")</span></p>\n</nav>\n"_s;
    return html + pageEnd(page, QString());
}

std::vector<SiteFile> indexFiles(const BookFrame &frame)
{
    const PageFrame page = pageFrame(frame);
    const std::vector<IndexGroup> groups = groupsOf(frame.nameList);
    const std::vector<std::vector<IndexSlice>> pages = indexPages(groups);
    // A cut index adds part navigation, the data-dane attribute and the data file.
    const bool split = pages.size() > 1;

    // Where each letter begins: the page and the group.
    struct LetterPlace {
        QString letter;
        size_t page;
        const IndexGroup *group;
    };
    std::vector<LetterPlace> letters;
    for (size_t p = 0; p < pages.size(); ++p) {
        for (const IndexSlice &slice : pages[p]) {
            const QString &letter = slice.group->letter;
            // A letter is recorded where its first group begins (from == 0), once per run of
            // groups sharing that letter, so each letter link goes to the first page holding it.
            if (slice.from == 0 && !letter.isEmpty()
                && (letters.empty() || letters.back().letter != letter))
                letters.push_back({letter, p, slice.group});
        }
    }
    QHash<const IndexGroup *, QString> letterAnchors;
    QString letterLinks;
    for (const LetterPlace &place : letters) {
        const QString anchor = u"l-"_s + anchorName(place.letter);
        // Keyed by group, so only the first group of each letter gets the id.
        letterAnchors.insert(place.group, anchor);
        letterLinks += u"<a href=\""_s + indexPageFile(qsizetype(place.page)) + u'#' + anchor
            + u"\">"_s + htmlText(place.letter) + u"</a> "_s;
    }
    QString navigation;
    if (!letterLinks.isEmpty())
        navigation += u"<nav class=\"litery\" aria-label=\"Litery\">"_s + letterLinks.trimmed()
            + u"</nav>\n"_s;
    if (split) {
        navigation += u"<nav class=\"czesci\" aria-label=\"Części indeksu\">"_s;
        for (size_t p = 0; p < pages.size(); ++p) {
            const IndexGroup *first = pages[p].front().group;
            const IndexGroup *last = pages[p].back().group;
            // A part link is labelled with the first surname on the page, and with the last as
            // well when they differ.
            QString range = first->surname;
            if (last != first)
                range += u" – "_s + last->surname;
            navigation += u"<a href=\""_s + indexPageFile(qsizetype(p)) + u"\">"_s
                + htmlText(range) + u"</a> "_s;
        }
        navigation = navigation.trimmed() + u"</nav>\n"_s;
    }

    std::vector<SiteFile> files;
    for (size_t p = 0; p < pages.size(); ++p) {
        QString title = u"Indeks osób"_s;
        if (split)
            title += u", część "_s + n(qint64(p) + 1);
        // Index pages get no page navigation; their own letter and part navigation follows the
        // search box.
        QString html = pageBegin(page, title + u" – "_s + page.bookTitle, QString());
        html += u"<h1>"_s + title + u"</h1>\n"_s
            + u"<p class=\"szukaj\"><label for=\"szukaj\">Szukaj w indeksie:</label><br>"
              "<input type=\"search\" id=\"szukaj\" placeholder=\"nazwisko, imię albo rok\" "
              "autocomplete=\"off\" spellcheck=\"false\">"
              "<output id=\"licznik\" for=\"szukaj\" aria-live=\"polite\"></output></p>\n"_s
            + navigation + u"<div id=\"indeks\""_s
            + (split ? u" data-dane=\""_s + SearchDataFile + u'"' : QString()) + u">\n"_s;
        for (const IndexSlice &slice : pages[p]) {
            const IndexGroup &group = *slice.group;
            // A group continued from an earlier page gets no anchor and a continuation mark in its
            // heading.
            const QString anchor = slice.from == 0 ? letterAnchors.value(&group) : QString();
            html += u"<section class=\"nazwisko\">\n<h2"_s
                + (anchor.isEmpty() ? QString() : u" id=\""_s + anchor + u'"') + u'>'
                + htmlText(group.surname) + (slice.from > 0 ? u" (ciąg dalszy)"_s : QString())
                + u"</h2>\n<ul class=\"osoby\">\n"_s;
            for (size_t k = slice.from; k < slice.to; ++k)
                html += indexLine(*group.lines[k]);
            html += u"</ul>\n</section>\n"_s;
        }
        // The results list and the no-match paragraph stay hidden until the script shows them.
        html += u"</div>\n<ul id=\"wyniki\" class=\"osoby\" hidden></ul>\n"
                "<p id=\"brak\" hidden>Nikogo takiego nie ma w indeksie.</p>\n<script>\n"_s
            + searchScript() + u"</script>\n"_s;
        files.push_back({indexPageFile(qsizetype(p)), NaUTF8(html + pageEnd(page, QString()))});
    }

    if (split) {
        // Each person becomes [name, years, number, link] in group order, which the script reads
        // as p[0] to p[3]; the strings go through jsString.
        QString data = u"window.potomnikOsoby = [\n"_s;
        for (const IndexGroup &group : groups) {
            for (const NameListLine *line : group.lines)
                data += u'[' + jsString(line->name) + u',' + jsString(line->years) + u','
                    + n(line->number) + u',' + jsString(personHref(line->link)) + u"],\n"_s;
        }
        data += u"];\n"_s;
        files.push_back({SearchDataFile, NaUTF8(data)});
    }
    return files;
}

} // namespace potomnik::web
