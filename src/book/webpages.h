// The pages of a web book around its entries: the names of its files, the
// stylesheet, the frame every page shares, the start page with its table of
// contents, and the index of persons with its search box.
#pragma once

#include "book/bookformat.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace potomnik::web {

// The most lines an index page holds; a larger index is cut into pages, and
// its search then reads every name from a script file of its own.
inline constexpr qsizetype IndexPageLines = 1500;

// "pokolenie-3.html" for the first part of a generation, "pokolenie-3-2.html"
// for its second.
QString pageFile(qint32 generation, qint32 part);
// "Pokolenie trzecie", and for a generation cut into parts "Pokolenie
// trzecie, część 2".
QString pageTitle(const BookPage &page, qint32 parts);
// The id attribute of a person's anchor.
QString personAnchor(const QString &id);
// The link to where a person is told: "pokolenie-3.html#I5".
QString personHref(const PersonLink &link);

// A JavaScript string literal of the text, safe inside a script element.
QString jsString(const QString &text);

QString styleSheet();
QString searchScript();

// What every page shows around its main part, escaped already.
struct PageFrame {
    QString bookTitle; // "Księga potomków Jana Kowalskiego"
    QString footer;    // "Autor opracowania: … · 13 grudnia 2026"
};
PageFrame pageFrame(const BookFrame &frame);

// The beginning of a page, to the opening of its main part, and its end; the
// title and navigation are escaped already.
QString pageBegin(const PageFrame &frame, const QString &title, const QString &navigation);
QString pageEnd(const PageFrame &frame, const QString &navigation);

// The links to the page before and after pages[at] (the start page before
// the first, the index after the last).
QString pageNavigation(const std::vector<BookPage> &pages, size_t at);

// index.html: the title, the introduction (in the format already) and the
// table of contents.
QString startPage(const BookFrame &frame);

// The index of persons: osoby.html, and for a large book osoby-2.html, … and
// the script of every name its search reads.
struct SiteFile {
    QString name;
    QByteArray bytes;
};
std::vector<SiteFile> indexFiles(const BookFrame &frame);

} // namespace potomnik::web
