// The folder of pages that an HTML book keeps beside its frameset page:
// NAME_pliki for the frameset NAME.html, or NAME_pliki1, NAME_pliki2, … when
// that name belongs to something else.
#pragma once

#include <QString>
#include <QStringList>

namespace potomnik {

struct PagesFolderChoice {
    QString name;         // the folder's name, beside the frameset
    QStringList replaced; // full paths of earlier folders of this book to remove
};

// The pages folder of a book whose frameset goes to path (NazwaP: its file
// name without extension). A folder of that name is the book's own, and is
// replaced, when the frameset at path shows it, or when it holds the name
// list and start page of a book of this program that no frameset beside it
// shows any more (left by a book that was written again). Any other folder
// of that name belongs to something else and is passed over.
PagesFolderChoice choosePagesFolder(const QString &path, const QString &NazwaP);

// The pages folder that a frameset page of this program shows: the name in
// its name list's frame source. Empty when the file is no such page.
QString framesetPagesFolder(const QString &framesetPath);

} // namespace potomnik
