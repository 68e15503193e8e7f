#include "lists/lists.h"

#include "app/codepage.h"
#include "gedcom/personlist.h"
#include "gedcom/reader.h"
#include "language/namephrase.h"

#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace potomnik {

namespace {

const ListDescription Descriptions[] = {
    {ListKind::Nazwiska, u"nazwiska", u"Spis Nazwisk", u"mnuNarzSNazw"},
    {ListKind::Urodziny, u"urodziny", u"Spis Urodzin", u"mnuNarzSUrodz"},
    {ListKind::Osoby, u"osoby", u"Spis Osób", u"mnuNarzSOsob"},
    {ListKind::Miejscowosci, u"miejscowosci", u"Spis Miejscowości", u"mnuNarzSMiejsc"},
};

const QString ListFilter = u"Pliki Tekstowe (*.txt)|*.txt|"_s;

bool onOneLine(ListKind kind)
{
    return kind == ListKind::Nazwiska || kind == ListKind::Osoby;
}

bool equalOnesOnce(ListKind kind)
{
    return kind == ListKind::Nazwiska || kind == ListKind::Miejscowosci;
}

} // namespace

std::span<const ListDescription> listDescriptions()
{
    return Descriptions;
}

const ListDescription &describe(ListKind kind)
{
    for (const ListDescription &d : Descriptions) {
        if (d.kind == kind)
            return d;
    }
    return Descriptions[0];
}

std::optional<ListKind> listKindFromWord(const QString &word)
{
    for (const ListDescription &d : Descriptions) {
        if (word == QStringView(d.word))
            return d.kind;
    }
    return std::nullopt;
}

QStringList listEntries(ListKind kind, Genealogy &g, const NameDictionaries &dictionaries,
                        UserInterface *ui)
{
    std::vector<PersonRecord> noBookPersons(1);
    std::vector<FamilyRecord> noBookFamilies(1);
    TableIndex noBookIndex;
    const Lookups lookups(loadedTables(g), {&noBookPersons, &noBookFamilies, &noBookIndex});
    const NamePhraseTables tables{&g.Persons, nullptr};
    const auto namePhrase = [&](const PersonRecord &p) {
        BookQueueEntry entry;
        entry.PersonIndex = lookups.ZnajdzO(p.Id, true);
        return PersonNamePhrase(entry, NameFull, u"M"_s, true, tables, dictionaries);
    };

    QStringList entries;
    for (size_t i = 0; i < g.Persons.size(); ++i) {
        if (ui && i % 4096 == 4095)
            ui->letEventsRun();
        const PersonRecord &p = g.Persons[i];
        switch (kind) {
        case ListKind::Nazwiska:
            if (!p.Surname.isEmpty())
                entries.append(p.Surname);
            break;
        case ListKind::Osoby:
            if (!p.FirstName.isEmpty() && !p.Surname.isEmpty())
                entries.append(namePhrase(p));
            break;
        case ListKind::Urodziny:
            if (p.BirthDate.size() > 7)
                entries.append(p.BirthDate + u" - "_s + namePhrase(p));
            break;
        case ListKind::Miejscowosci:
            for (const QString *place :
                 {&p.BirthPlace, &p.ChristeningPlace, &p.DeathPlace, &p.BurialPlace}) {
                if (!place->isEmpty())
                    entries.append(*place);
            }
            break;
        }
    }
    return entries;
}

QStringList sortedListEntries(ListKind kind, QStringList entries)
{
    QStringList sorted;
    sorted.reserve(entries.size());
    for (qsizetype i : polishOrder(entries)) {
        if (equalOnesOnce(kind) && !sorted.isEmpty() && sorted.constLast() == entries[i])
            continue;
        sorted.append(entries[i]);
    }
    return sorted;
}

QStringList listLines(ListKind kind, const QStringList &sortedEntries)
{
    if (sortedEntries.isEmpty())
        return {};
    if (onOneLine(kind))
        return {sortedEntries.join(u", "_s)};
    return sortedEntries;
}

QString listFilePath(const QString &chosen)
{
    return chosen.endsWith(u".txt"_s) ? chosen : chosen + u".txt"_s;
}

QString ListWriteResult::errorReport() const
{
    return u"Wystąpił błąd krytyczny\r\n"_s + QString::number(errorNumber) + u' '
        + errorDescription;
}

ListWriteResult writeListFile(const QString &path, const QStringList &lines)
{
    ListWriteResult result;
    const auto fail = [&](const QString &description) {
        result.ok = false;
        result.errorNumber = ErrorFileAccess;
        result.errorDescription = description;
        return result;
    };

    QByteArray bytes;
    for (const QString &line : lines)
        bytes += toCp1250(line) + "\r\n";

    QSaveFile file(path);
    // A file in a folder where no other file can be made is written in place.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString description = file.errorString();
        file.cancelWriting();
        return fail(description);
    }
    if (!file.commit())
        return fail(file.errorString());
    return result;
}

QString SpisCommand(ListKind kind, Genealogy &g, const NameDictionaries &dictionaries,
                    UserInterface &ui)
{
    const QString chosen = ui.pickFile(QString(), ListFilter, QString(), true);
    if (chosen.isEmpty())
        return {};
    const QStringList lines =
        listLines(kind, sortedListEntries(kind, listEntries(kind, g, dictionaries, &ui)));
    const QString path = listFilePath(chosen);
    const ListWriteResult written = writeListFile(path, lines);
    if (!written.ok) {
        ui.showMessage(UserInterface::MessageKind::Error, u"Błąd programu"_s,
                       written.errorReport());
        return {};
    }
    return path;
}

} // namespace potomnik
