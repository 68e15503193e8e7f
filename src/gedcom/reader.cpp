// The load of a GEDCOM file: measuring and reading the file, the stages of the
// reading in their order (decoding, the main pass, the linking passes), the
// progress and status shown, the log lines and the failure report.
//
// The stages live in files of their own: decoding.cpp and ansel.cpp (bytes to
// text), linescan.cpp and runs.cpp (the runs of records the threads read),
// linereader.cpp, pathrules.cpp and namerules.cpp (the lines and their rules),
// linking.cpp (the linking passes), prefault.cpp (memory for large tables).

#include "gedcom/reader.h"

#include "app/logfile.h"
#include "app/userinterface.h"
#include "gedcom/linking.h"
#include "gedcom/prefault.h"
#include "gedcom/runs.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <exception>
#include <new>
#include <stdexcept>
#include <utility>

using namespace Qt::StringLiterals;

namespace potomnik {

namespace {

using namespace reading;

// Whether the text has a level-0 HEAD line or a record: without either it
// is no GEDCOM file (an empty file, a picture or a document chosen by mistake).
bool looksLikeGedcom(const std::vector<Chunk> &chunks)
{
    return std::any_of(chunks.begin(), chunks.end(), [](const Chunk &c) {
        return c.header || c.persons > 0 || c.families > 0 || c.others > 0;
    });
}

// Reads the file's bytes, which it lets go of as soon as the lines are read.
// The file's name, when there is one, goes into the message of a file that is
// no GEDCOM file.
LoadResult readDecoded(QByteArray bytes, Genealogy &g, UserInterface &ui,
                       const ReadingOptions &options, LoadResult result, const QString &fileName)
{
    int step = StepDecode;
    try {
        DecodedGedcom decoded = decodeGedcom(bytes);
        result.encoding = decoded.encoding;
        result.sourceSystem = decoded.sourceSystem;
        const std::vector<Chunk> chunks =
            planChunks(decoded, threadsFor(decoded.text.size(), options), result.lineCount);
        if (!looksLikeGedcom(chunks)) {
            // The tables of the file loaded before stay as they are.
            result.ok = false;
            result.errorNumber = ErrorNotGedcom;
            result.errorDescription =
                (fileName.isEmpty() ? u"Dane nie są plikiem GEDCOM"_s
                                    : u"Plik '"_s + fileName + u"' nie jest plikiem GEDCOM"_s)
                + u": nie ma w nim nagłówka HEAD ani żadnego rekordu"_s;
            result.step = step;
            return result;
        }

        step = StepReset;
        g.reset();
        g.PlaceForm = headerPlaceForm(decoded);

        step = StepMainPass;
        if (const std::exception_ptr failure =
                mainPass(g, decoded, chunks, result.lineCount, ui, step)) {
            std::rethrow_exception(failure);
        }
        bytes = QByteArray();
        decoded.text = QByteArray();

        step = StepLinkFamilies;
        const SourceTexts sources(g.Sources);
        linkFamilies(g, sources, chunks.size());
        step = StepLinkPersons;
        linkPersons(g, sources, chunks.size());
        g.index.clear();
        return result;
    } catch (const std::bad_alloc &) {
        result.ok = false;
        result.errorNumber = ErrorOutOfMemory;
        result.errorDescription = u"Za mało pamięci"_s;
    } catch (const std::exception &e) {
        result.ok = false;
        result.errorNumber = ErrorUnexpected;
        result.errorDescription = QString::fromLocal8Bit(e.what());
    }
    result.step = step;
    g.index.clear();
    return result;
}

} // namespace

QString LoadResult::errorReport() const
{
    return u"Wystąpił błąd krytyczny\r\n"_s + QString::number(errorNumber) + u' ' + errorDescription
        + u"\r\nNumer linii: "_s + QString::number(step);
}

LoadResult loadChosenFile(const QString &path, Genealogy &g, UserInterface &ui, const LogFile *log)
{
    if (log)
        log->append(u"wybrano sciezke "_s + path);
    return WczytajGedcom(path, g, ui, log);
}

LoadResult readGedcomBytes(const QByteArray &bytes, Genealogy &g, UserInterface &ui,
                           const ReadingOptions &options)
{
    LoadResult result;
    result.fileLength = bytes.size();
    return readDecoded(bytes, g, ui, options, result, QString());
}

LoadResult WczytajGedcom(const QString &path, Genealogy &g, UserInterface &ui, const LogFile *log,
                         const ReadingOptions &options)
{
    ui.PokazPostep(0.0f, u"Rozpoczęto wczytywanie pliku GEDCOM"_s, false);
    if (log)
        log->append(u"Rozpoczęto wczytywanie pliku GEDCOM"_s + path);

    LoadResult result;
    const auto fail = [&](int number, const QString &description, int step) {
        result.ok = false;
        result.errorNumber = number;
        result.errorDescription = description;
        result.step = step;
        ui.PokazPostep(100.0f, u"Wystąpił błąd wczytywania danych"_s, false);
        return result;
    };

    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return fail(ErrorFileNotFound, u"Nie znaleziono pliku"_s, StepMeasure);
    result.fileLength = info.size();
    if (log)
        log->append(u"dlugosc pliku: "_s + QString::number(result.fileLength));

    QByteArray bytes;
    try {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return fail(ErrorFileAccess, u"Błąd dostępu do pliku: "_s + file.errorString(), StepRead);
        // Read into a block of the measured size, then whatever the file
        // gained meanwhile.
        bytes = QByteArray(result.fileLength, Qt::Uninitialized);
        prefault(bytes.constData(), size_t(bytes.size()),
                 size_t(threadsFor(result.fileLength, options)));
        const qint64 got = file.read(bytes.data(), bytes.size());
        bytes.resize(qMax<qint64>(got, 0));
        if (got >= 0 && !file.atEnd())
            bytes += file.readAll();
        if (got < 0 || file.error() != QFileDevice::NoError)
            return fail(ErrorFileAccess, u"Błąd odczytu pliku: "_s + file.errorString(), StepRead);
    } catch (const std::bad_alloc &) {
        return fail(ErrorOutOfMemory, u"Za mało pamięci"_s, StepRead);
    }

    result = readDecoded(std::move(bytes), g, ui, options, result, info.fileName());
    if (!result.ok)
        return fail(result.errorNumber, result.errorDescription, result.step);
    ui.PokazPostep(100.0f, u"Plik '"_s + info.fileName() + u"' załadowano z powodzeniem"_s, false);
    return result;
}

} // namespace potomnik
