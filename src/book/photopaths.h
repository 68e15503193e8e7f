// Where the photographs of a genealogy are: paths written on other computers,
// with "\" or "/" between folders, relative or absolute, and the search for
// photographs that are not where their paths say.
#pragma once

#include "app/userinterface.h"
#include "gedcom/records.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace potomnik {

// The common trailing folders of two photo paths: the folder names that both
// paths have in the same order directly before the same file name, each
// followed by a separator ("Foto\Rodzina\"), or empty text when the file
// names differ or only the file names agree. Both "\" and "/" separate
// folders; names are compared exactly (letter case counts); at most 100
// components are compared. The result is written as it stands in nowa (its
// length is that of the common tail in both paths).
QString WspolneFoldery(const QString &nowa, const QString &stara);

// Lets the person pick a missing photograph (the open dialog, through ui) and,
// when the picked file lies in a folder tree that matches the old path at its
// end, offers to move every other missing photograph of the table to the new
// place ("Zmiana lokalizacji"). Returns the picked file, or empty text when
// the person cancelled. Sciezka itself is not changed; the caller stores the
// result. The table is Persons (the person panel) or BookPersons (the book).
QString ZnajdzFoto(UserInterface &ui, const QString &Sciezka, std::vector<PersonRecord> &table);

class PhotoLocator;

// The same, where the paths of the table that the locator finds count as
// existing (a relative path is taken from the GEDCOM file's folder too).
QString ZnajdzFoto(UserInterface &ui, const QString &Sciezka, std::vector<PersonRecord> &table,
                   const PhotoLocator &locator);

// Whether a photo path is absolute: absolute on this system (with "\" read as
// "/"), or a Windows path with a drive letter ("C:\..." or "C:/...").
bool isAbsolutePhotoPath(const QString &path);

// Finds the file a Portrait names on this computer.
class PhotoLocator {
public:
    // gedcomFolder: the folder of the GEDCOM file (relative paths are taken
    // from it first, then from the current folder). searchFolder: a folder in
    // which missing photographs are looked for (may be empty).
    explicit PhotoLocator(QString gedcomFolder = {}, QString searchFolder = {});

    // The existing file that the portrait names: an absolute path as it
    // stands, a relative one from the GEDCOM file's folder, then from the
    // current folder; "\" is read as a separator. Empty when there is none.
    QString existingFile(const QString &portrait) const;

    // The existing folder that a folder path names, found in the same way.
    // Empty when there is none.
    QString existingFolder(const QString &folder) const;

    // A file under the search folder with the portrait's file name whose
    // folders match the portrait's trailing folders best (the most of them;
    // the first in path order among equals). Empty when none, or when there is
    // no search folder. The folder is listed once, at the first call.
    QString searchFolderMatch(const QString &portrait) const;

private:
    QString existing(const QString &path, bool folder) const;

    QString m_gedcomFolder;
    QString m_searchFolder;
    mutable bool m_listed = false;
    mutable QHash<QString, QStringList> m_filesByName; // file name -> paths, sorted
};

} // namespace potomnik
