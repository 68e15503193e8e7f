/*
 * Plans the reading runs and carries out the multi-threaded main pass. planChunks cuts the text at
 * level-0 lines near even fractions, then counts lines and records per chunk in parallel and fixes
 * each chunk's first line and table bases. mainPass sizes the person and family tables from those
 * counts and reads all chunks at once. In chunk order, it then rereads chunks that needed an
 * earlier given-name count, replays progress, and appends the other records.
 */
#include "gedcom/runs.h"

#include "app/userinterface.h"
#include "gedcom/linereader.h"
#include "gedcom/linescan.h"
#include "gedcom/parallel.h"
#include "gedcom/prefault.h"

#include <QThread>

#include <algorithm>
#include <iterator>
#include <limits>
#include <stdexcept>

namespace potomnik::reading {

namespace {

// Moves the part's records onto the table's end and leaves the part empty.
template <class Record>
void append(std::vector<Record> &table, std::vector<Record> &part)
{
    table.insert(table.end(), std::make_move_iterator(part.begin()),
                 std::make_move_iterator(part.end()));
    part.clear();
}

} // namespace

int threadsFor(qsizetype bytes, const ReadingOptions &options)
{
    // Uses the given count or the machine's, clamps it to 1–8, then allows one thread per
    // minBytesPerThread bytes. For example, 8 threads, 3.5 MiB and 1 MiB per thread give 3.
    int threads = options.threads > 0 ? options.threads : QThread::idealThreadCount();
    threads = std::clamp(threads, 1, 8);
    if (options.minBytesPerThread > 0)
        threads = int(std::min<qsizetype>(threads, std::max<qsizetype>(1, bytes / options.minBytesPerThread)));
    return threads;
}

std::vector<Chunk> planChunks(const DecodedGedcom &d, int wanted, qsizetype &lineCount)
{
    const QByteArrayView text = d.text;
    // Starts with one chunk at offset 0; text without a separator stays one chunk.
    std::vector<Chunk> chunks(1);
    if (!d.separator.isEmpty()) {
        for (int k = 1; k < wanted; ++k) {
            // The k-th cut aims at k/wanted of the text but at least one byte past the last
            // chunk's start. For example, 100 bytes and 4 threads try 25, 50 and 75.
            qsizetype pos = std::max(text.size() * k / wanted, chunks.back().begin + 1);
            while ((pos = findSeparator(text, d.separator, pos)) >= 0) {
                pos += d.separator.size();
                // Cuts only before a level-0 line, so every chunk begins at a record boundary;
                // later separators are tried until one qualifies.
                if (levelZeroKind(LineCursor(text, d.separator, pos).peek()) != LevelZero::None) {
                    chunks.back().end = pos;
                    chunks.emplace_back().begin = pos;
                    break;
                }
            }
            // No level-0 line remains after pos, so no further cut exists and fewer chunks than
            // wanted result.
            if (pos < 0)
                break;
        }
    }
    chunks.back().end = std::numeric_limits<qsizetype>::max();

    std::vector<qsizetype> lines(chunks.size());
    inParallel(chunks.size(), [&](size_t k) {
        Chunk &chunk = chunks[k];
        const qsizetype end = std::min(chunk.end, text.size() + 1);
        const auto count = [&](qsizetype start) {
            switch (levelZeroKind(LineCursor(text, d.separator, start).peek())) {
            case LevelZero::Person:
                ++chunk.persons;
                break;
            case LevelZero::Family:
                ++chunk.families;
                break;
            case LevelZero::OtherRecord:
                ++chunk.others;
                break;
            case LevelZero::Header:
                chunk.header = true;
                break;
            default:
                break;
            }
        };
        // Empty text has no lines; text without a separator is one line, classified from its
        // start.
        if (text.isEmpty())
            lines[k] = 0;
        else if (d.separator.isEmpty())
            lines[k] = 1, count(0);
        else if (d.separator.size() == 2)
            lines[k] = scanLineStarts<true>(text, d.separator, chunk.begin, end, count);
        else
            lines[k] = scanLineStarts<false>(text, d.separator, chunk.begin, end, count);
    });

    lineCount = 0;
    // Bases start at 1 because index 0 is the empty element. For example, chunks with 3 and 2
    // persons get person bases 1 and 4.
    qsizetype persons = 1, families = 1; // after the empty element 0
    for (size_t k = 0; k < chunks.size(); ++k) {
        chunks[k].firstLine = lineCount;
        chunks[k].personBase = persons;
        chunks[k].familyBase = families;
        lineCount += lines[k];
        persons += chunks[k].persons;
        families += chunks[k].families;
    }
    return chunks;
}

std::exception_ptr mainPass(Genealogy &g, const DecodedGedcom &decoded,
                            const std::vector<Chunk> &chunks, qsizetype lineCount,
                            UserInterface &ui, int &failedStep)
{
    // Sizes the tables for every counted person and family, so each chunk writes its records at
    // its own bases.
    makeRoom(g.Persons, size_t(chunks.back().personBase + chunks.back().persons), chunks.size());
    makeRoom(g.Families, size_t(chunks.back().familyBase + chunks.back().families), chunks.size());

    std::vector<ChunkOutput> outputs(chunks.size());
    const auto read = [&](size_t k, int givenNameParts, UserInterface *shownOn) {
        try {
            Reader reader(g, outputs[k], decoded, chunks[k], lineCount, givenNameParts, shownOn);
            reader.run();
        } catch (...) {
            outputs[k].failure = std::current_exception();
        }
    };
    // Only chunk 0 knows its starting given-name count and shows progress live; the others start
    // with an unknown count.
    inParallel(chunks.size(), [&](size_t k) {
        if (k == 0)
            read(0, NoGivenNameSplit, &ui);
        else
            read(k, UnknownGivenNames, nullptr);
    });

    size_t last = 0; // the last chunk whose records count
    // The given-name count at the end of the chunks handled so far. A chunk
    // without a NAME split of its own hands on the count it began with, which
    // for a chunk read without the one before is not known: the count then
    // stays the one of the chunks before it.
    int givenNameParts = outputs[0].givenNamePartsAtEnd;
    // Stops after a failed chunk, so records after a failure never count; last ends at the failed
    // or final chunk.
    for (size_t k = 1; k < chunks.size() && !outputs[k - 1].failure; ++k) {
        last = k;
        // A stopped chunk's partial records are cleared and it is read again, with the count the
        // earlier chunks ended with.
        if (outputs[k].needsEarlierNames && !outputs[k].failure) {
            for (qsizetype i = 0; i < outputs[k].personsMade; ++i)
                g.Persons[size_t(chunks[k].personBase + i)] = PersonRecord{};
            for (qsizetype i = 0; i < outputs[k].familiesMade; ++i)
                g.Families[size_t(chunks[k].familyBase + i)] = FamilyRecord{};
            outputs[k] = ChunkOutput{};
            read(k, givenNameParts, &ui);
            // A reread starts with a known count, so stopping again is treated as a logic error.
            if (outputs[k].needsEarlierNames)
                throw std::logic_error("a chunk read again stopped again");
        } else {
            // Progress of chunks read in parallel is shown now, in chunk order, as a single pass
            // would show it.
            for (qsizetype index : outputs[k].progressLines)
                showLoadingProgress(ui, index, lineCount);
        }
        // UnknownGivenNames at the end means the chunk split no NAME, so the earlier count carries
        // on.
        if (outputs[k].givenNamePartsAtEnd != UnknownGivenNames)
            givenNameParts = outputs[k].givenNamePartsAtEnd;
    }

    // Trims the tables to what the chunks up to last made, dropping room counted for later or
    // unread records.
    g.Persons.resize(size_t(chunks[last].personBase + outputs[last].personsMade));
    g.Families.resize(size_t(chunks[last].familyBase + outputs[last].familiesMade));
    for (size_t k = 0; k <= last; ++k) {
        append(g.Marriages, outputs[k].Marriages);
        append(g.Places, outputs[k].Places);
        append(g.Pictures, outputs[k].Pictures);
        append(g.Sources, outputs[k].Sources);
        // Every earlier chunk must have made exactly its counted records, or the bases of later
        // chunks would misplace theirs.
        if (!outputs[k].failure && k < last
            && (outputs[k].personsMade != chunks[k].persons
                || outputs[k].familiesMade != chunks[k].families)) {
            throw std::logic_error("records lost between chunks");
        }
    }
    // Null when the last counted chunk read without failure.
    failedStep = outputs[last].failureStep;
    return outputs[last].failure;
}

} // namespace potomnik::reading
