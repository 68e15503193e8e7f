// A small genealogy written as GEDCOM text, read by the program's reader, with
// everything a book needs: the name dictionaries, the settings, the book
// tables collected and sorted for one ancestor, a format and the narrative.
#pragma once

#include "app/codepage.h"
#include "app/settings.h"
#include "book/bookformat.h"
#include "book/bookphotos.h"
#include "book/booktables.h"
#include "book/generator.h"
#include "book/narrative.h"
#include "book/outputpath.h"
#include "book/sourcenotes.h"
#include "gedcom/reader.h"
#include "language/declension.h"
#include "support/testsupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>
#include <optional>

namespace potomnik::test {

class BookFixture {
public:
    QTemporaryDir dir;
    Genealogy g;
    NameDictionaries dictionaries{ProgramFolder(dir.path())};
    AppSettings settings;
    RecordingUserInterface ui;
    BookTables tables;
    BookWarnings warnings;
    SourceNotes notes;
    std::unique_ptr<BookPhotos> photos;
    std::unique_ptr<BookFormat> format;
    std::optional<Lookups> lookups;
    std::unique_ptr<BookNarrative> narrative;
    QDate today{2026, 12, 13};
    // The folder relative photo paths are taken from.
    QString gedcomFolder;

    BookFixture()
    {
        dictionaries.loadAllWithNameRules();
        UstawieniaDomyslne(settings, dir.path());
        settings.OtworzGotowy = false;
        settings.DodajFotki = false;
    }

    // Reads the records (level-0 lines and below, without HEAD and TRLR).
    void load(const QString &records)
    {
        const QString text = QStringLiteral("0 HEAD\n1 CHAR UTF-8\n") + records + QStringLiteral("\n0 TRLR\n");
        SilentUserInterface silent;
        const LoadResult result = readGedcomBytes(text.toUtf8(), g, silent);
        ASSERT_TRUE(result.ok) << result.errorReport().toStdString();
    }

    qint32 indexOf(const QString &id) const
    {
        for (size_t i = 1; i < g.Persons.size(); ++i) {
            if (g.Persons[i].Id == id)
                return qint32(i);
        }
        return 0;
    }

    // Collects, copies and sorts the book of the ancestor as a run does, and
    // makes the narrative in the given format.
    void prepare(const QString &ancestor, BookFormatKind kind = BookFormatKind::Txt)
    {
        settings.TypRap = typRapOf(kind);
        tables.reset();
        lookups.emplace(tables.lookups(g));
        tables.ZbierzPotomkow(*lookups, ancestor, true);
        tables.copyDescendants(g, {});
        tables.ZbierzPotomkow(*lookups, ancestor, false);
        tables.sortByGeneration();
        tables.NazwiskoP = tables.person(ancestor).Surname;
        photos = std::make_unique<BookPhotos>(settings, ui, tables.BookPersons, PhotoLocator(),
                                              [this](const QString &w) { warnings.add(w); });
        format = makeBookFormat(kind, settings, notes, *photos);
        narrative = std::make_unique<BookNarrative>(tables, *lookups, g.Persons, dictionaries,
                                                    settings, *format, today, warnings);
    }

    // A record of the genealogy read, to change before the book is made.
    PersonRecord &person(const QString &id)
    {
        for (PersonRecord &p : g.Persons) {
            if (p.Id == id)
                return p;
        }
        throw std::runtime_error("no person " + id.toStdString());
    }
    FamilyRecord &family(const QString &id)
    {
        for (FamilyRecord &F : g.Families) {
            if (F.Id == id)
                return F;
        }
        throw std::runtime_error("no family " + id.toStdString());
    }

    // The book's number of a person.
    qint32 number(const QString &id) const { return tables.person(id).BookNumber; }

    // A whole run into the folder; the path without extension.
    BookResult write(const QString &ancestor, BookFormatKind kind, const QString &name = QStringLiteral("ksiega"))
    {
        settings.TypRap = typRapOf(kind);
        settings.OstatLok = QDir(dir.path()).filePath(name);
        BookGenerator generator(g, dictionaries, ui);
        BookRequest request;
        request.ancestorIndex = indexOf(ancestor);
        request.settings = settings;
        request.baseFolder = dir.path();
        request.today = today;
        request.author = QStringLiteral("Anna Autorka");
        request.gedcomFolder = gedcomFolder;
        return generator.run(request);
    }
};

// Cousins married to each other: their son K descends from the ancestor R
// along two lines, and his daughter G along two lines as well.
inline QString cousinMarriage()
{
    return QStringLiteral(R"(
0 @R@ INDI
1 NAME Roman /Nowak/
1 SEX M
1 FAMS @F1@
0 @A@ INDI
1 NAME Adam /Nowak/
1 SEX M
1 FAMC @F1@
1 FAMS @F2@
0 @B@ INDI
1 NAME Beata /Nowak/
1 SEX F
1 FAMC @F1@
1 FAMS @F3@
0 @A1@ INDI
1 NAME Antoni /Nowak/
1 SEX M
1 FAMC @F2@
1 FAMS @F4@
0 @B1@ INDI
1 NAME Barbara /Wilk/
1 SEX F
1 FAMC @F3@
1 FAMS @F4@
0 @K@ INDI
1 NAME Karol /Nowak/
1 SEX M
1 FAMC @F4@
1 FAMS @F5@
0 @G@ INDI
1 NAME Genowefa /Nowak/
1 SEX F
1 FAMC @F5@
0 @F1@ FAM
1 HUSB @R@
1 CHIL @A@
1 CHIL @B@
0 @F2@ FAM
1 HUSB @A@
1 CHIL @A1@
0 @F3@ FAM
1 WIFE @B@
1 CHIL @B1@
0 @F4@ FAM
1 HUSB @A1@
1 WIFE @B1@
1 CHIL @K@
0 @F5@ FAM
1 HUSB @K@
1 CHIL @G@)");
}

// The text of a TXT book file, CR LF kept.
inline QString txtBook(const QString &path)
{
    return fromCp1250(readBytes(path));
}

} // namespace potomnik::test
