// libFuzzer target: any bytes as a GEDCOM file, through decoding and the whole
// reading. A reading must never crash, hang or fail (but for bytes that are no
// GEDCOM file at all), and reading in several threads must give what one
// thread gives.

#include "app/userinterface.h"
#include "gedcom/reader.h"

#include <cstdint>
#include <cstdlib>

using namespace potomnik;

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

    bool same = a.ok == b.ok && a.errorNumber == b.errorNumber && a.lineCount == b.lineCount
        && one.Persons.size() == many.Persons.size() && one.Families.size() == many.Families.size()
        && one.Pictures.size() == many.Pictures.size() && one.Sources.size() == many.Sources.size();
    for (size_t i = 0; same && i < one.Persons.size(); ++i) {
        const PersonRecord &p = one.Persons[i], &q = many.Persons[i];
        same = p.Id == q.Id && p.FirstName == q.FirstName && p.OtherNames == q.OtherNames
            && p.Surname == q.Surname && p.CoatOfArms == q.CoatOfArms && p.BirthDate == q.BirthDate
            && p.Portrait == q.Portrait && p.Note == q.Note && p.BirthSource == q.BirthSource;
    }
    for (size_t i = 0; same && i < one.Families.size(); ++i)
        same = one.Families[i].ChildIds == many.Families[i].ChildIds
            && one.Families[i].MarriageDate == many.Families[i].MarriageDate;
    if (!same)
        std::abort();
    return 0;
}
