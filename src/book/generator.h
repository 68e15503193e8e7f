// The family book: every descendant of one chosen ancestor, generation by
// generation, as one RTF document, a set of HTML pages in frames, or one text
// file.
#pragma once

#include "app/settings.h"
#include "app/userinterface.h"
#include "gedcom/tables.h"
#include "language/declension.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>

namespace potomnik {

class BookTables;

// What one run is asked to do.
struct BookRequest {
    // The ancestor: its index in Persons.
    qint32 ancestorIndex = 0;
    // The preferences; OstatLok is the book's path (fitted to TypRap by the
    // run) and TypRap its format.
    AppSettings settings;
    // A relative OstatLok is taken from this folder (the program's folder in
    // the window, the current folder on the command line).
    QString baseFolder;
    // Today, as the footer and the introduction write it.
    QDate today;
    // The author's name for the footer of facing pages.
    QString author;
    // The user's options beyond the settings.
    UserOptions options;
    // The folder of the GEDCOM file, from which relative photo paths are taken.
    QString gedcomFolder;
    // A folder in which photographs that are not where their paths say are
    // looked for before the person is asked (may be empty).
    QString photoSearchFolder;
};

// How a run ended.
struct BookResult {
    enum class Outcome {
        Written,   // the book is on disk
        Cancelled, // the person said no to a question before anything was written
        Failed,    // the run stopped; errorTitle and errorText tell why
    };
    Outcome outcome = Outcome::Failed;
    // The book's path as the run wrote it (OstatLok after fitting and after a
    // file picked in the save dialog); the caller keeps it in its settings.
    QString OstatLok;
    QString errorTitle;
    QString errorText;
    // Every problem the run went past: a person's data it could not read, a
    // photograph it left out, a cycle of descent.
    QStringList warnings;

    qint32 persons = 0;        // persons of the book (BookPersons without the spare)
    qint32 entries = 0;        // queue entries (Q)
    qint32 generations = 0;    // the deepest generation (G)
    qint32 photosEmbedded = 0;
    qint32 photosMissing = 0;
    // The HTML names: the frameset page's file name, the same without its
    // extension, and the pages folder (with a trailing separator).
    QString NazwaPC;
    QString NazwaP;
    QString NazwaF;
};

// Writes books of one loaded genealogy. Every run starts from a fresh state;
// the tables of the last run stay readable until the next one.
class BookGenerator {
public:
    BookGenerator(Genealogy &genealogy, const NameDictionaries &dictionaries,
                  UserInterface &ui);
    ~BookGenerator();
    BookGenerator(const BookGenerator &) = delete;
    BookGenerator &operator=(const BookGenerator &) = delete;

    // The whole run: checks of the path (with the questions of a missing folder
    // and an existing file), collecting, copying, numbering, writing. Shows its
    // progress and any failure through the user interface. Never throws.
    BookResult run(const BookRequest &request);

    // The book tables and queues of the last run, for tests and for the window.
    const BookTables &tables() const { return *m_tables; }

private:
    Genealogy &m_genealogy;
    const NameDictionaries &m_dictionaries;
    UserInterface &m_ui;
    std::unique_ptr<BookTables> m_tables;
};

} // namespace potomnik
