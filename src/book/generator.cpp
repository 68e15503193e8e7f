/*
 * Writes one book for the chosen ancestor, from path checks to the finished files. run fits the
 * output path to the format and asks about a missing folder or an existing file. It then resets
 * the tables, collects descendants (turning cycles into warnings), copies them, collects again
 * from the copies and sorts them by generation. Next it builds the narrative and the frame, opens
 * the format, and walks the queue, flushing after each entry, before committing the output. step
 * and context record how far the run got for the failure report, and the result's counts and names
 * are filled in whether or not it failed.
 */
#include "book/generator.h"

#include "book/bookformat.h"
#include "book/bookphotos.h"
#include "book/booktables.h"
#include "book/lifeyears.h"
#include "book/narrative.h"
#include "book/outputpath.h"
#include "book/sourcenotes.h"
#include "gedcom/personlist.h"
#include "language/dates_pl.h"
#include "language/languageerror.h"
#include "language/namephrase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cmath>
#include <new>

using namespace Qt::StringLiterals;

namespace potomnik {

namespace {

const QString FailureTitle = u"Błąd programu"_s;

// Reports progress when the shown percentage changes, and lets the window's
// events run now and then, so that a book of a million persons does not spend
// its time on the status line.
class Progress {
public:
    Progress(UserInterface &ui, QString text) : m_ui(ui), m_text(std::move(text))
    {
        m_clock.start();
    }

    void report(float fraction)
    {
        // Rounds to the nearest whole percent: 0.125 gives floor(13.0) = 13, and 0.124 gives
        // floor(12.9) = 12. The status line is redrawn only when this number changes, at most
        // about 101 times per run.
        const int percent = int(std::floor(100.0f * fraction + 0.5f));
        if (percent != m_percent) {
            m_percent = percent;
            m_ui.PokazPostep(fraction, m_text, true);
        }
        // Window events are let run at most once every 40 ms of reporting, however often report is
        // called.
        if (m_clock.elapsed() >= 40) {
            m_ui.letEventsRun();
            m_clock.restart();
        }
    }

private:
    UserInterface &m_ui;
    QString m_text;
    // Starts at -1 so that the first report, even at 0 percent, differs and is shown.
    int m_percent = -1;
    QElapsedTimer m_clock;
};

// A failure that ends the run, with what the report says about it.
struct RunFailure {
    int number = 0;
    QString description;
};

QString folderOf(const QString &path)
{
    return QFileInfo(path).absolutePath();
}

// The message of a book that could not be written: the file, the cause, and
// what became of the earlier book.
QString writeFailureReport(const BookWriteError &e, bool earlierBookKept)
{
    QString text;
    // A file in use gets its own advice to close it and run again. Every other cause is named
    // through causeText.
    if (e.cause == WriteFailure::InUse)
        text = u"Nie można zapisać pliku, ponieważ jest używany przez inny program.\r\n"
               "Zamknij go, a następnie jeszcze raz wygeneruj księgę.\r\n"_s
            + e.path;
    else
        text = u"Nie można zapisać księgi: "_s + e.causeText() + u".\r\nPlik: "_s + e.path;
    // Whether the earlier book stayed is passed in by the caller from output.replacesSomething().
    if (earlierBookKept)
        text += u"\r\nDotychczasowa księga pozostała bez zmian."_s;
    return text;
}

} // namespace

BookGenerator::BookGenerator(Genealogy &genealogy, const NameDictionaries &dictionaries,
                             UserInterface &ui)
    : m_genealogy(genealogy), m_dictionaries(dictionaries), m_ui(ui),
      m_tables(std::make_unique<BookTables>())
{
}

BookGenerator::~BookGenerator() = default;

BookResult BookGenerator::run(const BookRequest &request)
{
    BookResult result;
    AppSettings settings = request.settings;
    const BookFormatKind kind = formatFromTypRap(settings.TypRap);
    // Writes the format back as its canonical TypRap, so the path fitting below and the stored
    // settings agree with the format actually used.
    settings.TypRap = typRapOf(kind);
    settings.OstatLok = UstalPlikWyjsciowy(settings.OstatLok, kind, request.baseFolder);
    result.OstatLok = settings.OstatLok;

    // The folder must be there; the person may pick another file.
    bool picked = false;
    // Only the folder is checked here. If the person agrees but picks no file, the run goes on
    // with the fitted path, and picked stays false.
    if (!QFileInfo(folderOf(settings.OstatLok)).isDir()) {
        if (!m_ui.askYesNo(u"Błędny adres"_s,
                           u"Podana ścieżka dostępu do pliku jest niepoprawna!\r\n"
                           "Czy chcesz wybrać inną?"_s)) {
            result.outcome = BookResult::Outcome::Cancelled;
            return result;
        }
        const QString file = m_ui.pickFile(QString(), u"Pliki RTF (*.rtf)|*.rtf|"_s, QString(), true);
        if (!file.isEmpty()) {
            settings.OstatLok = UstalPlikWyjsciowy(file, kind, request.baseFolder);
            result.OstatLok = settings.OstatLok;
            picked = true;
        }
    }
    // A file picked in the dialog is not asked about again; only the path from the settings gets
    // the overwrite question.
    if (!picked && QFileInfo::exists(settings.OstatLok)) {
        const QString question = QFileInfo(settings.OstatLok).isDir()
            ? u"Pod podanym adresem istnieje już katalog witryny, czy chcesz go zastąpić?"_s
            : u"Pod podanym adresem istnieje już plik, czy chcesz go nadpisać?"_s;
        if (!m_ui.askYesNo(u"Plik istnieje"_s, question)) {
            m_ui.PokazPostep(100, u"Anulowano generowanie księgi!"_s, false);
            result.outcome = BookResult::Outcome::Cancelled;
            return result;
        }
    }

    m_ui.PokazPostep(0, u"Rozpoczęto kompaktowanie danych"_s, false);
    BookTables &tables = *m_tables;
    tables.reset();
    BookWarnings warnings;
    SourceNotes sourceNotes;
    BookPhotos photos(settings, m_ui, tables.BookPersons,
                      PhotoLocator(request.gedcomFolder, request.photoSearchFolder),
                      [&warnings](const QString &w) { warnings.add(w); });
    const std::unique_ptr<BookFormat> format = makeBookFormat(kind, settings, sourceNotes, photos,
                                                                request.options);
    // Every file of the book is written under a temporary name and put in
    // place at the end: a run that fails keeps the earlier book.
    BookOutput output;

    const qint32 ancestorIndex = request.ancestorIndex;
    QString context = u"Wystąpił błąd podczas inicjalizacji generowania księgi"_s;
    int step = 10;
    try {
        // Index 0 and any index past the end of Persons count as no ancestor chosen. This ends the
        // run as failure 5 at step 10.
        if (ancestorIndex <= 0 || size_t(ancestorIndex) >= m_genealogy.Persons.size())
            throw RunFailure{5, u"Nie wybrano osoby."_s};
        const QString ancestorId = m_genealogy.Persons[size_t(ancestorIndex)].Id;
        const Lookups lookups = tables.lookups(m_genealogy);

        // Collect, copy, collect again from the copies, sort.
        step = 20;
        // Only this first collection, over the loaded genealogy, reports cycles. Each cycle
        // becomes one warning listing its ids joined by arrows.
        const std::vector<QStringList> cycles = tables.ZbierzPotomkow(lookups, ancestorId, true);
        for (const QStringList &cycle : cycles)
            warnings.add(u"Osoba jest zapisana jako własny potomek: "_s + cycle.join(u" → "_s)
                         + u". Opis tej linii zatrzymuje się na osobie, która już w niej wystąpiła."_s);
        step = 30;
        {
            Progress copying(m_ui, u"Postęp kompaktowania danych: "_s);
            tables.copyDescendants(m_genealogy, [&](float f) { copying.report(f); });
        }
        step = 40;
        // The second collection runs over the copied tables, and its returned cycles are not used
        // again.
        tables.ZbierzPotomkow(lookups, ancestorId, false);
        tables.sortByGeneration();

        m_ui.PokazPostep(0, u"Rozpoczęto generowanie księgi rodzinnej"_s, false);
        step = 50;
        BookQueueEntry R;
        R.Id = ancestorId;
        R.PersonIndex = lookups.ZnajdzO(R.Id, false);
        R.FamilyIndices = lookups.ZnajdzR(R.Id, false);
        R.ChildFamilyIndex = lookups.ZnajdzD(R.Id, false);
        // The ancestor's surname is kept in the tables as NazwiskoP before the narrative is built.
        tables.NazwiskoP = tables.BookPersons[size_t(R.PersonIndex)].Surname;

        BookNarrative narrative(tables, lookups, m_genealogy.Persons, m_dictionaries, settings,
                                *format, request.today, warnings);
        // Places must be planned before the frame is built, since the name list and the pages
        // below read narrative.linkTo and narrative.pages.
        if (format->linksPersons())
            narrative.planPlaces(format->pageLimits());

        const qint32 Q = tables.Q();
        const qint32 G = tables.G();
        BookFrame frame;
        frame.ancestorGenitive = narrative.name(R.PersonIndex, NameFull, u"D"_s);
        frame.title = u"Księga potomków "_s + frame.ancestorGenitive;
        frame.today = dataPL(request.today, 1, 3, {});
        frame.author = request.author;
        frame.G = G;
        if (settings.Statystyki) {
            qint32 photographs = 0;
            if (format->carriesPhotos() && settings.DodajFotki) {
                // Those whose file is at hand; a missing one may still be found
                // by hand as the book is written.
                const PhotoLocator locator(request.gedcomFolder, request.photoSearchFolder);
                // Every BookPersons entry except the last is counted. A photo counts when the
                // person is numbered, the path is neither empty, "-puste-" nor web-based, and the
                // file exists or is found in the search folder.
                for (size_t i = 0; i + 1 < tables.BookPersons.size(); ++i) {
                    const QString &portrait = tables.BookPersons[i].Portrait;
                    if (tables.BookPersons[i].BookNumber != 0 && !portrait.isEmpty()
                        && portrait != u"-puste-"_s && !portrait.startsWith(u"http"_s)
                        && (!locator.existingFile(portrait).isEmpty()
                            || !locator.searchFolderMatch(portrait).isEmpty()))
                        ++photographs;
                }
            }
            frame.introduction = narrative.DajWstep(R, photographs);
        }
        if (format->linksPersons()) {
            // The name list: every numbered person told somewhere in the book.
            QStringList names;
            std::vector<PersonLink> links;
            std::vector<const PersonRecord *> listedPersons;
            for (size_t i = 0; i < tables.BookPersons.size(); ++i) {
                const PersonRecord &p = tables.BookPersons[i];
                if (p.BookNumber == 0)
                    continue;
                const QString listed = narrative.name(qint32(i), NameSurnameFirst, u"M"_s);
                const PersonLink link = narrative.linkTo(p.Id);
                // A person is left out of the name list when the name is empty or the link has no
                // anchor, since the list entry would point nowhere.
                if (listed.isEmpty() || !link.anchored)
                    continue;
                names.append(listed);
                links.push_back(link);
                listedPersons.push_back(&p);
            }
            // names, links and listedPersons are parallel by index, so the order that polishOrder
            // returns picks the matching entry from all three.
            for (qsizetype i : polishOrder(names)) {
                const PersonRecord &p = *listedPersons[size_t(i)];
                frame.nameList.push_back(
                    {names[i], links[size_t(i)], p.Surname, lifeYears(p), p.BookNumber});
            }
            frame.pages = narrative.pages();
        }

        step = 60;
        QString buffer;
        // begin writes the frame pages and starts the first page. The flush then writes whatever
        // heading it left in the buffer.
        format->begin(output, settings.OstatLok, frame, buffer);
        format->flush(buffer);

        // The walk, generation by generation.
        step = 70;
        Progress writing(m_ui, u"Postęp w generowaniu księgi: "_s);
        qint32 C = 0;
        // The queue is read from 1 to Q inclusive; entry 0 is not walked.
        for (qint32 j = 1; j <= Q; ++j) {
            const BookQueueEntry &E = tables.BookQueue[size_t(j)];
            const PersonRecord &P = tables.person(E.Id);
            context = u"Wystąpił błąd przy osobie "_s + E.Id + u" - "_s + P.FirstName + u' '
                + P.Surname;
            // C rises by one step when an entry's generation passes it. A heading is written only
            // for generations 2 to G-1, since begin already opened generation 1. For example, G =
            // 4 gives headings for 2 and 3.
            if (E.Generation > C) {
                ++C;
                if (C > 1 && C < G)
                    format->generationHeading(C, G, buffer);
            }
            if (narrative.startsPart(j))
                format->nextPart(buffer);
            switch (narrative.entryKind(j)) {
            case EntryKind::None:
                break;
            case EntryKind::Private:
                buffer += format->privateEntry(P.BookNumber);
                break;
            case EntryKind::Full:
                buffer += narrative.fullEntry(j);
                break;
            }
            // Every entry is marked as told, including None and Private ones, after its text is
            // made.
            narrative.markTold(j);
            writing.report(float(j) / float(Q));
            // Flushing after each entry keeps the buffer to one entry's text and leaves it empty
            // before the next generation heading.
            format->flush(buffer);
        }

        step = 80;
        context = u"Wystąpił błąd podczas zamykania księgi"_s;
        format->end(buffer);
        step = 90;
        // The output is committed only after end succeeds; a throw before this point never puts
        // the new files in place.
        output.commit();
    } catch (const BookWriteError &e) {
        // Only a write failure discards the output here, and its report says whether an earlier
        // book was there to keep.
        format->abandon();
        output.discard();
        result.errorTitle = u"Nie można zapisać pliku"_s;
        result.errorText = writeFailureReport(e, output.replacesSomething());
        m_ui.showMessage(UserInterface::MessageKind::Warning, result.errorTitle, result.errorText);
    } catch (const RunFailure &e) {
        format->abandon();
        result.errorTitle = FailureTitle;
        // The report joins the context, the failure number and description, and the step. For
        // example, a failure at person I12 during the walk reports "Wystąpił błąd przy osobie I12
        // - Jan Kowalski" and "Krok: 70".
        result.errorText = context + u"\r\nBłąd krytyczny\r\n"_s + QString::number(e.number)
            + u' ' + e.description + u"\r\nKrok: "_s + QString::number(step);
        m_ui.showMessage(UserInterface::MessageKind::Error, FailureTitle, result.errorText);
    } catch (const LanguageError &e) {
        format->abandon();
        result.errorTitle = FailureTitle;
        result.errorText = context + u"\r\nBłąd krytyczny\r\n"_s + QString::number(e.number())
            + u' ' + e.description() + u"\r\nKrok: "_s + QString::number(step);
        m_ui.showMessage(UserInterface::MessageKind::Error, FailureTitle, result.errorText);
    } catch (const std::bad_alloc &) {
        format->abandon();
        result.errorTitle = FailureTitle;
        // Running out of memory is reported as failure 7 with the same context and step.
        result.errorText = context + u"\r\nBłąd krytyczny\r\n7 Za mało pamięci\r\nKrok: "_s
            + QString::number(step);
        m_ui.showMessage(UserInterface::MessageKind::Error, FailureTitle, result.errorText);
    }

    // The counts come from the tables as the run left them, so a failed run reports how far
    // collecting and copying got.
    result.warnings = warnings.list();
    // One entry of BookPersons is not a person of the book, so it is taken off the count.
    result.persons = qint32(tables.BookPersons.size()) - 1;
    result.entries = tables.Q();
    result.generations = tables.G();
    result.photosEmbedded = photos.embedded();
    result.photosMissing = photos.missing();
    const BookFormat::FileNames names = format->fileNames();
    result.NazwaPC = names.NazwaPC;
    result.NazwaP = names.NazwaP;
    result.NazwaF = names.NazwaF;

    // A non-empty errorTitle is how any of the catches above marks the run as failed.
    if (!result.errorTitle.isEmpty()) {
        m_ui.PokazPostep(100, u"Wystąpił błąd podczas generowania księgi"_s, false);
        result.outcome = BookResult::Outcome::Failed;
        return result;
    }
    m_ui.PokazPostep(100, u"Wygenerowano księgę rodzinną!"_s, false);
    result.outcome = BookResult::Outcome::Written;
    if (settings.OtworzGotowy)
        m_ui.openDocument(settings.OstatLok);
    return result;
}

} // namespace potomnik
