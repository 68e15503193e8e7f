// Reading a GEDCOM file into the tables of a Genealogy.
#pragma once

#include "gedcom/decoding.h"
#include "gedcom/tables.h"

#include <QString>

namespace potomnik {

class LogFile;
class UserInterface;

// How a load went. A failed load leaves in the tables what was read before the
// failure, without the linking of records; a file that is no GEDCOM file
// leaves the tables of the load before.
struct LoadResult {
    bool ok = true;
    int errorNumber = 0;
    QString errorDescription;
    // Where in the reading the failure arose (one of the ReadingStep values).
    int step = 0;

    GedcomEncoding encoding = GedcomEncoding::Utf8;
    QString sourceSystem;
    qint64 fileLength = 0;
    qint64 lineCount = 0;

    // The text of the error message shown to the person at the screen:
    // "Wystąpił błąd krytyczny", the number and description, and the step
    // after "Numer linii: ".
    QString errorReport() const;
};

// The stages of a reading, as reported after "Numer linii: ".
enum ReadingStep : int {
    StepMeasure = 10,
    StepRead = 20,
    StepDecode = 30,
    StepReset = 40,
    StepMainPass = 50,
    StepLinkFamilies = 60,
    StepLinkPersons = 70,
};

// Error numbers of a failed load.
enum LoadError : int {
    ErrorOutOfMemory = 7,
    ErrorFileNotFound = 53,
    ErrorFileAccess = 75,
    ErrorUnexpected = 51,
    // Neither a level-0 HEAD line nor a record: the tables stay as they were.
    ErrorNotGedcom = 321,
};

// How a reading may share its work among threads. The result is the same
// whatever the threads.
struct ReadingOptions {
    int threads = 0; // 0: as many as the machine offers
    qsizetype minBytesPerThread = 1 << 20; // smaller files are read by one thread
};

// Reads the file at path into g, showing progress and the final status
// through ui and writing the two log lines of a load into log (when given).
// Never throws.
LoadResult WczytajGedcom(const QString &path, Genealogy &g, UserInterface &ui,
                         const LogFile *log = nullptr, const ReadingOptions &options = {});

// The load command's reading of a file the person chose: the log line of the
// choice, then WczytajGedcom.
LoadResult loadChosenFile(const QString &path, Genealogy &g, UserInterface &ui,
                          const LogFile *log);

// The same reading from bytes already in memory (no file, no log).
LoadResult readGedcomBytes(const QByteArray &bytes, Genealogy &g, UserInterface &ui,
                           const ReadingOptions &options = {});

} // namespace potomnik
