#include "gedcom/linking.h"

#include "gedcom/lines.h"
#include "gedcom/parallel.h"

#include <QStringBuilder>
#include <QStringView>

#include <utility>

using namespace Qt::StringLiterals;

namespace potomnik::reading {

namespace {

QByteArrayView key(const QString &s)
{
    return IdIndex::bytesOf(s);
}

// First index of each id, as a scan from index 0 would find it.
template <class Record, class Keep>
IdIndex firstById(const std::vector<Record> &table, Keep keep)
{
    IdIndex index;
    for (size_t i = 0; i < table.size(); ++i) {
        if (keep(table[i]))
            index.insertFirst(key(table[i].Id), qsizetype(i));
    }
    return index;
}

// The part of a table that the k-th of n threads links.
template <class Record>
std::pair<size_t, size_t> share(const std::vector<Record> &table, size_t k, size_t n)
{
    return {table.size() * k / n, table.size() * (k + 1) / n};
}

} // namespace

SourceTexts::SourceTexts(const std::vector<SourceRecord> &sources)
    : m_sources(sources), m_index(firstById(sources, [](const SourceRecord &) { return true; }))
{
}

void SourceTexts::resolve(QString &source, const QString &page) const
{
    if (source.isEmpty())
        return;
    const qsizetype *found = m_index.find(key(source));
    if (!found)
        return;
    const QString &title = m_sources[size_t(*found)].Title;
    if (page.isEmpty()) {
        source = title;
        return;
    }
    source = title % u" - " % page;
}

void linkFamilies(Genealogy &g, const SourceTexts &sources, size_t threads)
{
    const IdIndex datedMarriages =
        firstById(g.Marriages, [](const MarriageRecord &m) { return !m.Date.isEmpty(); });
    inParallel(threads, [&](size_t k) {
    const auto [from, to] = share(g.Families, k, threads);
    for (size_t i = from; i < to; ++i) {
        FamilyRecord &f = g.Families[i];
        if (f.MarriageDate.isEmpty() && f.CivilDate.isEmpty() && f.HasUnions) {
            for (const QString &part : f.UnionIds) {
                if (part.isEmpty())
                    continue;
                const QStringView trimmed = trimSpaces(part);
                const QString id = trimmed.size() >= 2 ? trimmed.sliced(1, trimmed.size() - 2).toString() : QString();
                const qsizetype *found = datedMarriages.find(key(id));
                if (!found)
                    continue;
                f.MarriageDate = g.Marriages[size_t(*found)].Date;
                f.MarriagePlace = g.Marriages[size_t(*found)].Place;
            }
        }
        sources.resolve(f.MarriageSource, f.MarriageSourcePage);
        sources.resolve(f.CivilSource, f.CivilSourcePage);
    }
    });
}

void linkPersons(Genealogy &g, const SourceTexts &sources, size_t threads)
{
    const IdIndex pictures = firstById(g.Pictures, [](const PictureRecord &) { return true; });
    inParallel(threads, [&](size_t k) {
    const auto [from, to] = share(g.Persons, k, threads);
    for (size_t i = from; i < to; ++i) {
        PersonRecord &p = g.Persons[i];
        if (p.DeathPlace == u"zmarł"_s || p.DeathPlace == u"zmarła"_s || p.DeathPlace == u"???"_s) {
            p.DeathPlace.clear();
            p.Died = u"Y"_s;
        }
        if (!p.Portrait.isEmpty()) {
            if (const qsizetype *found = pictures.find(key(p.Portrait))) {
                const PictureRecord &pic = g.Pictures[size_t(*found)];
                const bool portrait = pic.PictureType.isEmpty() || pic.PictureType == u"portret"_s;
                p.Portrait = portrait ? pic.Path : u"-puste-"_s;
            }
        }
        sources.resolve(p.BirthSource, p.BirthSourcePage);
        sources.resolve(p.ChristeningSource, p.ChristeningSourcePage);
        sources.resolve(p.DeathSource, p.DeathSourcePage);
        sources.resolve(p.BurialSource, p.BurialSourcePage);
    }
    });
}

} // namespace potomnik::reading
