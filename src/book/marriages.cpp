#include "book/marriages.h"

#include "book/childrenlist.h"
#include "book/sentencewords.h"
#include "language/namephrase.h"
#include "language/ordinals.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace potomnik {

MarriageDescription::MarriageDescription(const BookTables &tables, const AppSettings &settings,
                                         BookFormat &format, BookWords &words,
                                         PersonDescription &person, ChildrenList &children)
    : m_tables(tables), m_settings(settings), m_format(format), m_words(words), m_person(person),
      m_children(children)
{
}

QString MarriageDescription::OpisMalzRTF(const QString &ID, bool Pelne)
{
    const QList<qint32> families = m_tables.ownFamilies(ID);
    if (families.first() == -1)
        return {};
    // The marriages in the order of the families (the order of their records),
    // or the last first; each keeps its own ordinal, which tells how many
    // came before it, whatever the order of writing.
    std::vector<qsizetype> order(size_t(families.size()));
    for (qsizetype k = 0; k < families.size(); ++k)
        order[size_t(k)] = m_settings.OdwrMalz ? families.size() - 1 - k : k;
    const qint32 personIndex = m_tables.personIndex(ID);
    const PersonRecord &person = m_tables.BookPersons[size_t(personIndex)];
    auto text = [this](const QString &plain) { return m_format.text(plain); };

    QString R;
    for (qsizetype k = 0; k < families.size(); ++k) {
        const qsizetype nth = order[size_t(k)];
        const FamilyRecord &F = m_tables.BookFamilies[size_t(families[nth])];
        const QString spouseId = BookTables::spouseIn(F, ID, person.Sex);
        const qint32 spouseIndex = m_tables.personIndex(spouseId);
        const PersonRecord &spouse = m_tables.BookPersons[size_t(spouseIndex)];
        const QString spouseName = m_words.name(spouseIndex, NameFull, u"B"_s);
        const bool named = !spouseName.isEmpty();

        QString S = k > 0 ? m_format.marriageSeparator() : QString();
        QString P;
        if (named || !spouse.Portrait.isEmpty()) {
            S += m_format.photoLead();
            P = m_format.photo(spouseIndex);
        }

        QString H = named ? m_format.marriageHeading(BookWords::indexLabel(spouse), Pelne)
                          : m_format.marriageHeadingUnnamed();
        QString source;
        QString wedding; // the date and place of the wedding
        if (!F.MarriageDate.isEmpty() || !F.CivilDate.isEmpty()) {
            const bool church = !F.MarriageDate.isEmpty();
            const QString &when = church ? F.MarriageDate : F.CivilDate;
            const QString &where = church ? F.MarriagePlace : F.CivilPlace;
            source = church ? F.MarriageSource : F.CivilSource;
            QString phrase = capitalised(m_words.date(u"rodzina "_s + F.Id, when, 1,
                                              church ? F.MarriageDateQualifier
                                                     : F.CivilDateQualifier))
                + u' ';
            if (!where.isEmpty())
                phrase += m_words.inPlace(u"rodzina "_s + F.Id, where) + u", "_s;
            wedding = phrase;
        }

        if (!named && !wedding.isEmpty()) {
            // Nobody to name: the wedding makes a sentence of its own.
            QString sentence = wedding + m_words.name(personIndex, NameGivenOnly, u"M"_s) + u' '
                + ContractedBy.of(person.Sex);
            if (nth >= 1)
                sentence += u' ' + Porzadkowy(int(nth) + 1, 0).toLower();
            H += m_format.marriageSeparator() + m_format.NowaLinia()
                + text(sentence + u" związek małżeński. "_s);
        }

        if (named) {
            H += text(wedding);
            // The verbs agree with the person; only when its sex is not known
            // are they taken from the spouse's, as of a couple of man and woman.
            const bool sexKnown = person.Sex == u"M"_s || person.Sex == u"F"_s;
            QString lead = m_words.name(personIndex, NameGivenOnly, u"M"_s) + u' ';
            if (nth >= 1)
                lead += (sexKnown ? ContractedBy.of(person.Sex) : Contracted.of(spouse.Sex)) + u' '
                    + Porzadkowy(int(nth) + 1, 0).toLower() + u" związek małżeński i "_s;
            lead += sexKnown ? MarriedBy.of(person.Sex) : Married.of(spouse.Sex);
            H += text(lead) + m_format.sourceMark(source);
            H += m_format.spouseName(text(spouseName), spouseId);
            if (m_settings.Zawod && !spouse.Occupation.isEmpty())
                H += text(u" ("_s + spouse.Occupation + u')');
            H += m_format.spouseGroupOpen();

            const bool born = !spouse.BirthDate.isEmpty() || !spouse.BirthPlace.isEmpty();
            QStringList parents;
            const qint32 parentsFamily = m_tables.childFamily(spouseId);
            if (parentsFamily >= 0 && !spouseId.isEmpty()) {
                const FamilyRecord &pf = m_tables.BookFamilies[size_t(parentsFamily)];
                for (const QString &parentId : {pf.HusbandId, pf.WifeId}) {
                    const QString parent = m_words.name(parentId, NameFull, u"D"_s);
                    if (!parentId.isEmpty() && !parent.isEmpty())
                        parents.append(parent);
                }
            }
            QString about;
            if (!parents.isEmpty())
                about = u", "_s + ChildOf.of(spouse.Sex) + u' ' + parents.join(u" i "_s)
                    + (born ? u","_s : u"."_s);
            else
                about = born ? u","_s : u"."_s;
            H += text(about + u' ') + m_person.OpisOsobyRTF(spouseId, false);
        }

        QString C;
        if (!F.ChildIds.isEmpty()) {
            C = m_format.childrenBlockOpen(Pelne);
            QString heading = u"Dzieci z małżeństwa"_s;
            QStringList parents;
            for (const QString &parentId : {F.HusbandId, F.WifeId}) {
                const qint32 parent = m_tables.personIndex(parentId);
                if (!m_words.name(parent, NameFull, u"B"_s).isEmpty())
                    parents.append(m_words.name(parent, NameGivenOnly, u"D"_s));
            }
            if (!parents.isEmpty())
                heading += u' ' + parents.join(u" i "_s);
            C += text(heading) + m_format.childrenBlockClose() + m_children.DajDzieci(F.ChildIds);
        }
        R += S + P + H + C;
    }
    return R;
}

} // namespace potomnik
