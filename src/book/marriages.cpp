#include "book/marriages.h"

#include "book/childrenlist.h"
#include "book/sentencewords.h"
#include "language/namephrase.h"
#include "gedcom/dates.h"
#include "language/ordinals.h"

#include <algorithm>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace potomnik {

namespace {

// The day by which a marriage is put among the others: the church wedding's,
// else the civil one's (as the sentence tells it); nothing when the wedding is
// not dated or its date cannot be read.
std::optional<qint64> weddingDay(const FamilyRecord &F)
{
    const bool church = !F.MarriageDate.isEmpty();
    const QString &date = church ? F.MarriageDate : F.CivilDate;
    if (date.isEmpty())
        return std::nullopt;
    const QString &qualifier = church ? F.MarriageDateQualifier : F.CivilDateQualifier;
    return DateValue::read(QString(qualifier + date)).sortDay();
}

} // namespace

MarriageDescription::MarriageDescription(const BookTables &tables, const AppSettings &settings,
                                         BookFormat &format, BookWords &words,
                                         const WalkPlan &plan, PersonDescription &person,
                                         ChildrenList &children)
    : m_tables(tables), m_settings(settings), m_format(format), m_words(words), m_plan(plan),
      m_person(person), m_children(children)
{
}

QString MarriageDescription::OpisMalzRTF(const QString &ID, bool Pelne)
{
    const QList<qint32> families = m_tables.ownFamilies(ID);
    if (families.first() == -1)
        return {};
    // The marriages in the order of their weddings, or the last first; each
    // keeps its own ordinal, which tells how many came before it, whatever
    // the order of writing.
    const std::vector<qint32> told = inWeddingOrder(families);
    const qsizetype count = qsizetype(told.size());
    const qint32 personIndex = m_tables.personIndex(ID);
    const PersonRecord &person = m_tables.BookPersons[size_t(personIndex)];
    auto text = [this](const QString &plain) { return m_format.text(plain); };

    QString R;
    for (qsizetype k = 0; k < count; ++k) {
        const qsizetype nth = m_settings.OdwrMalz ? count - 1 - k : k;
        const qint32 family = told[size_t(nth)];
        const FamilyRecord &F = m_tables.BookFamilies[size_t(family)];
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
            // A private spouse is named as its data allows, and nothing more
            // is told of it.
            const bool hidden = BookWords::hasPrivateName(spouse);
            const bool occupation = m_settings.Zawod && !spouse.Occupation.isEmpty() && !hidden;
            // One bracket for what the name holds in brackets and the occupation.
            const BracketedName bracketed =
                occupation ? lastBracket(spouseName) : BracketedName{spouseName, {}};
            H += m_format.spouseName(text(bracketed.outside), spouseId);
            QString said = bracketed.outside; // the text so far, as far as its end matters
            if (occupation) {
                said = u" ("_s + (bracketed.inside.isEmpty() ? QString() : bracketed.inside + u", "_s)
                    + spouse.Occupation + u')';
                H += text(said);
            }
            H += m_format.spouseGroupOpen();

            if (hidden) {
                H += text((said.endsWith(u'.') ? QString() : u"."_s) + u' ')
                    + m_format.descriptionEnd();
            } else {
                const bool born = !spouse.BirthDate.isEmpty() || !spouse.BirthPlace.isEmpty();
                QStringList parents;
                const qint32 parentsFamily = m_tables.childFamily(spouseId);
                if (parentsFamily >= 0 && !spouseId.isEmpty()) {
                    const FamilyRecord &pf = m_tables.BookFamilies[size_t(parentsFamily)];
                    for (const QString &parentId : {pf.HusbandId, pf.WifeId}) {
                        const qint32 parent = m_tables.personIndex(parentId);
                        if (!parentId.isEmpty() && m_words.hasName(parent))
                            parents.append(m_words.name(parent, NameFull, u"D"_s));
                    }
                }
                QString about;
                if (!parents.isEmpty()) {
                    about = u", "_s + ChildOf.of(spouse.Sex) + u' ' + parents.join(u" i "_s);
                    about += born ? u","_s : (about.endsWith(u'.') ? QString() : u"."_s);
                } else {
                    about = born ? u","_s : (said.endsWith(u'.') ? QString() : u"."_s);
                }
                H += text(about + u' ') + m_person.OpisOsobyRTF(spouseId, false);
            }
        }

        QString C;
        const qint32 listedBy = m_plan.childrenListedBy(family);
        if (listedBy >= 0 && listedBy != personIndex) {
            // Both spouses are told in the book: the children are listed with
            // the first of them.
            const PersonRecord &first = m_tables.BookPersons[size_t(listedBy)];
            C = m_format.childrenBlockOpen(Pelne)
                + text(u"Dzieci z tego małżeństwa wymieniono przy numerze "_s)
                + m_format.personLink(QString::number(first.BookNumber), m_plan.linkTo(first.Id))
                + text(u"."_s) + m_format.childrenNoteClose();
        } else if (!F.ChildIds.isEmpty()) {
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

std::vector<qint32> MarriageDescription::inWeddingOrder(const QList<qint32> &families) const
{
    // Each dated marriage leads a group of the undated ones that follow it in
    // the file; undated ones before any dated stay first. The groups are put
    // in the order of their days, a tie in the file's order.
    struct Group {
        std::optional<qint64> day;
        std::vector<qint32> families;
    };
    std::vector<Group> groups;
    for (qint32 f : families) {
        const std::optional<qint64> day = weddingDay(m_tables.BookFamilies[size_t(f)]);
        if (day || groups.empty())
            groups.push_back({day, {}});
        groups.back().families.push_back(f);
    }
    std::stable_sort(groups.begin(), groups.end(), [](const Group &a, const Group &b) {
        // Only dated groups move; an undated first group stays first.
        return a.day && b.day ? *a.day < *b.day : !a.day && b.day;
    });
    std::vector<qint32> order;
    order.reserve(size_t(families.size()));
    for (const Group &g : groups)
        order.insert(order.end(), g.families.begin(), g.families.end());
    return order;
}

} // namespace potomnik
