// The four plain-text lists of a loaded genealogy: surnames, births, persons
// and places, sorted in Polish alphabetical order without regard to letter
// case, written to a Windows-1250 text file with CR LF line ends.
#pragma once

#include "app/userinterface.h"
#include "gedcom/tables.h"
#include "language/declension.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <span>

namespace potomnik {

enum class ListKind { Nazwiska, Urodziny, Osoby, Miejscowosci };

struct ListDescription {
    ListKind kind;
    const char16_t *word;       // on the command line: "nazwiska", …
    const char16_t *title;      // the menu item: "Spis Nazwisk", …
    const char16_t *objectName; // the menu item's name: "mnuNarzSNazw", …
};

// The four lists in the order of the "Narzędzia" menu.
std::span<const ListDescription> listDescriptions();
const ListDescription &describe(ListKind kind);
std::optional<ListKind> listKindFromWord(const QString &word);

// The entries of a list, one for each person and field that gives one, from
// the lowest index to the highest (not sorted yet).
QStringList listEntries(ListKind kind, Genealogy &g, const NameDictionaries &dictionaries,
                        UserInterface *ui = nullptr);

// The entries in Polish alphabetical order ignoring letter case (equal ones
// keep their order); for the lists of surnames and places an entry equal,
// letter case included, to the one just before it is left out.
QStringList sortedListEntries(ListKind kind, QStringList entries);

// The lines of a list: the surnames and the persons on one line joined by
// ", ", the births and the places one to a line. No entries, no lines.
QStringList listLines(ListKind kind, const QStringList &sortedEntries);

// The name a list file gets from the name chosen: ".txt" appended unless it
// ends in ".txt" (letter case counts).
QString listFilePath(const QString &chosen);

struct ListWriteResult {
    bool ok = true;
    int errorNumber = 0;
    QString errorDescription;
    // "Wystąpił błąd krytyczny", CR LF, the number, a space, the description.
    QString errorReport() const;
};

// Writes the lines to the file, each ended by CR LF, in Windows-1250. The
// old file is replaced only once the new one is written whole.
ListWriteResult writeListFile(const QString &path, const QStringList &lines);

// The command of the "Narzędzia" menu: asks for the file (the save dialog
// through ui), collects, sorts and writes the list, and reports a failure with
// the program's error message. Returns the path written, or empty text when
// the person cancelled or the writing failed.
QString SpisCommand(ListKind kind, Genealogy &g, const NameDictionaries &dictionaries,
                    UserInterface &ui);

} // namespace potomnik
