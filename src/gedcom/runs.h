// The runs of records that the reading threads read, and the main pass that
// reads them and joins what they read. Internal to the reader.
#pragma once

#include "gedcom/decoding.h"
#include "gedcom/reader.h"
#include "gedcom/records.h"
#include "gedcom/tables.h"

#include <QtGlobal>

#include <exception>
#include <vector>

namespace potomnik {
class UserInterface;
}

namespace potomnik::reading {

// A run of whole records that one thread reads: it begins at a level-0 line
// (or at the start of the text), where no state of the lines before matters
// but the count of given-name parts (see Reader::nameRule). A run that needs
// that count before it has split a NAME value of its own cannot know it until
// the run before it is read: such a run stops there and is read again.
struct Chunk {
    qsizetype begin = 0; // offset of its first line in the text
    qsizetype end = 0;   // offset of the first line of the next chunk
    qsizetype firstLine = 0;
    qsizetype persons = 0;  // person records it creates
    qsizetype families = 0; // family records it creates
    qsizetype others = 0;   // records of other kinds, read or not
    bool header = false;    // whether it holds a level-0 HEAD line
    qsizetype personBase = 0; // index of its first person in Persons
    qsizetype familyBase = 0;
};

// What one chunk read besides its persons and families, which go straight to
// their places in the tables.
struct ChunkOutput {
    std::vector<MarriageRecord> Marriages;
    std::vector<PlaceRecord> Places;
    std::vector<PictureRecord> Pictures;
    std::vector<SourceRecord> Sources;
    qsizetype personsMade = 0;
    qsizetype familiesMade = 0;
    // Lines whose progress is still to be shown (read away from the window).
    std::vector<qsizetype> progressLines;
    int givenNamePartsAtEnd = -1;
    bool needsEarlierNames = false; // it stopped to be read again
    std::exception_ptr failure;
    int failureStep = StepMainPass;
};

// The number of threads a text of this many bytes is read in.
int threadsFor(qsizetype bytes, const ReadingOptions &options);

// Splits the text into runs of whole records for the reading threads and
// counts the lines and the person and family records of each.
std::vector<Chunk> planChunks(const DecodedGedcom &d, int wanted, qsizetype &lineCount);

// The main pass over the lines, in as many threads as the file is worth.
// Whatever the threads, the tables and the progress shown come out as one
// pass from the first line to the last would leave them. Returns the failure
// of the earliest chunk that failed, with its step; the tables then hold what
// was read before it.
std::exception_ptr mainPass(Genealogy &g, const DecodedGedcom &decoded,
                            const std::vector<Chunk> &chunks, qsizetype lineCount,
                            UserInterface &ui, int &failedStep);

} // namespace potomnik::reading
