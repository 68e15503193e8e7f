// The linking passes after the main pass: records joined by their ids
// (marriage records into families, pictures into portraits, source records
// into source texts). Internal to the reader.
#pragma once

#include "gedcom/records.h"
#include "gedcom/sharedvalues.h"
#include "gedcom/tables.h"

#include <QString>

#include <cstddef>
#include <vector>

namespace potomnik::reading {

using IdIndex = BytesMap<qsizetype>;

// The titles of the source records, found by id.
class SourceTexts {
public:
    explicit SourceTexts(const std::vector<SourceRecord> &sources);

    // An id that names a source record becomes its title, with " - " and the
    // page when a page is given; any other id stays as it is.
    void resolve(QString &source, const QString &page) const;

private:
    const std::vector<SourceRecord> &m_sources;
    IdIndex m_index;
};

// Pass 1: the marriage date of the family's unions and the source texts of
// its marriage, in as many threads as given.
void linkFamilies(Genealogy &g, const SourceTexts &sources, size_t threads);

// Pass 2: the death words, the portraits and the source texts of the persons.
void linkPersons(Genealogy &g, const SourceTexts &sources, size_t threads);

} // namespace potomnik::reading
