// libFuzzer target: any bytes as a GEDCOM file, through decoding and the whole
// reading. A reading must never crash, hang or fail (but for bytes that are no
// GEDCOM file at all), and reading in several threads must give what one
// thread gives.

#include "app/userinterface.h"
#include "gedcom/reader.h"

#include <QStringList>

#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace potomnik;

namespace {

template <class Record, class Fields>
bool sameTable(const std::vector<Record> &a, const std::vector<Record> &b, Fields fields)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (fields(a[i]) != fields(b[i]))
            return false;
    return true;
}

QStringList personFields(const PersonRecord &p)
{
    QStringList all;
    forEachPersonField(p, [&](const char *, const QString &v) { all << v; });
    return all;
}

QStringList familyFields(const FamilyRecord &f)
{
    return {f.Id, f.Show, f.UnionIds.join(u'|'), f.HasUnions ? QStringLiteral("Y") : QString(),
            f.Relation, f.MarriageDate, f.MarriageDateQualifier, f.MarriagePlace, f.MarriageSource,
            f.MarriageSourcePage, f.CivilDate, f.CivilDateQualifier, f.CivilPlace, f.CivilSource,
            f.CivilSourcePage, f.TopLeftX, f.TopLeftY, f.TopRightX, f.TopRightY, f.HusbandId,
            f.WifeId, f.ChildIds, f.Label, f.Note};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    SilentUserInterface ui;

    Genealogy one;
    const LoadResult a = readGedcomBytes(bytes, one, ui, ReadingOptions{1, 0});
    // Bytes in memory always read, unless they hold neither a HEAD line nor a
    // record: any other failure is a fault of the reader. The lines counted
    // before reading are the lines the reading walks.
    const DecodedGedcom decoded = decodeGedcom(bytes);
    if ((!a.ok && a.errorNumber != ErrorNotGedcom)
        || a.lineCount != countLines(decoded.text, decoded.separator))
        std::abort();
    if (size % 4 != 0) // threads are slow to start: compare on every fourth input
        return 0;
    Genealogy many;
    const LoadResult b = readGedcomBytes(bytes, many, ui, ReadingOptions{3, 1});

    const bool same = a.ok == b.ok && a.errorNumber == b.errorNumber && a.lineCount == b.lineCount
        && sameTable(one.Persons, many.Persons, personFields)
        && sameTable(one.Families, many.Families, familyFields)
        && sameTable(one.Marriages, many.Marriages, [](const MarriageRecord &m) {
               return QStringList{m.Id, m.MarriageType, m.Date, m.Place, m.Witnesses, m.Source, m.Note};
           })
        && sameTable(one.Places, many.Places, [](const PlaceRecord &p) {
               return QStringList{p.Id, p.Category, p.Name, p.Description, p.Latitude, p.Longitude,
                                  p.Street, p.City, p.State, p.Country, p.PostalCode, p.Note};
           })
        && sameTable(one.Pictures, many.Pictures, [](const PictureRecord &p) {
               return QStringList{p.Id, p.Path, p.RelativePath, p.Name, p.Description, p.PictureType};
           })
        && sameTable(one.Sources, many.Sources,
                     [](const SourceRecord &s) { return QStringList{s.Id, s.Title}; });
    if (!same)
        std::abort();
    return 0;
}
