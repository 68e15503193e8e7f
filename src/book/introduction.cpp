/*
 * Builds the family book's introduction from the book tables, the living-person estimates, the
 * wording helpers and the output format. DajWstep works in a fixed order: it names the ancestor
 * with a link to page 1, then makes one pass over the book persons to count the sexes, in-laws,
 * living persons and dates. It then writes the generations, the totals and the balance of men and
 * women, and lastly the optional paragraphs on the living and on dates and photographs. Plain text
 * always goes through the format's text() before it is joined with the format's own markup pieces.
 */
#include "book/introduction.h"

#include "book/sentencewords.h"
#include "language/dates_pl.h"
#include "language/namephrase.h"
#include "language/plural.h"

#include <QStringList>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace potomnik {

namespace {

// The day a birth date stands for: a full date, or the first of its month.
std::optional<QDate> birthDay(const QString &text)
{
    const std::optional<DateParts> parts = readDateText(text);
    if (!parts)
        return std::nullopt;
    QDate day;
    if (parts->form == DateParts::Form::Full)
        day = QDate(parts->year, parts->month, parts->day);
    else if (parts->form == DateParts::Form::YearMonth)
        day = QDate(parts->year, parts->month, 1);
    // A default QDate is invalid, so year-only and month-day forms give nothing here, as does an
    // impossible day such as 31 February.
    if (!day.isValid())
        return std::nullopt;
    return day;
}

} // namespace

Introduction::Introduction(const BookTables &tables, const AppSettings &settings,
                           BookFormat &format, BookWords &words, const LivingPersons &living,
                           const WalkPlan &plan, QDate today)
    : m_tables(tables), m_settings(settings), m_format(format), m_words(words), m_living(living),
      m_plan(plan), m_today(today)
{
}

QString Introduction::DajWstep(const BookQueueEntry &R, qint32 photographs)
{
    // R.PersonIndex must be a valid index into BookPersons; that person's sex chooses between the
    // feminine and masculine wording throughout.
    const PersonRecord &ancestor = m_tables.BookPersons[size_t(R.PersonIndex)];
    const bool woman = ancestor.Sex == u"F"_s;
    const std::vector<qint32> &distinct = m_tables.distinctByGeneration();
    // Generations past the end of the vector count as zero, so a shallow book can still ask for
    // indices 2 to 5.
    auto inGeneration = [&](size_t g) { return g < distinct.size() ? distinct[g] : 0; };
    auto text = [this](const QString &plain) { return m_format.text(plain); };
    auto n = [](qint64 number) { return QString::number(number); };

    QString t = m_format.introOpen();
    t += text(woman ? u"Opracowanie to przedstawia wykaz potomków i powinowatych naszej przodkini "_s
                    : u"Opracowanie to przedstawia wykaz potomków i powinowatych naszego przodka "_s);
    const QString ancestorName = m_words.name(R.PersonIndex, NameFull, u"D"_s);
    // A name that already ends with a period gets only a space after it, so the sentence does not
    // end with two stops.
    t += m_format.pageLink(text(ancestorName), 1)
        + text(ancestorName.endsWith(u'.') ? u" "_s : u". "_s);

    // The persons of the book: descendants (each once), the numbered others
    // (in-laws), everybody copied.
    qint32 numbered = 0;
    qint32 numberedDescendants = 0;
    qint32 men = 0;
    qint32 women = 0;
    qint32 living = 0;
    qint32 dates = 0;
    // The last entry of BookPersons is left out of every count and out of the total given to the
    // reader.
    const size_t persons = m_tables.BookPersons.size() - 1;
    for (size_t i = 0; i < persons; ++i) {
        const PersonRecord &p = m_tables.BookPersons[i];
        // Men and women are counted over all persons; the counts below it cover only persons with
        // a book number.
        if (p.Sex == u"M"_s)
            ++men;
        else if (p.Sex == u"F"_s)
            ++women;
        if (p.BookNumber == 0)
            continue;
        ++numbered;
        if (m_tables.firstQueuePlace(p.Id) > 0)
            ++numberedDescendants;
        if (m_living.isKnownLiving(p))
            ++living;
        // Birth, christening and death each add one when recorded, so one person adds 0 to 3
        // dates.
        dates += (p.BirthDate.isEmpty() ? 0 : 1) + (p.ChristeningDate.isEmpty() ? 0 : 1)
            + (p.DeathDate.isEmpty() ? 0 : 1);
    }
    // The ancestor is not its own descendant, hence the minus one, clamped so that an empty table
    // gives 0.
    const qint32 descendants = std::max(0, m_tables.distinctPersons() - 1);
    const qint32 inLaws = numbered - numberedDescendants;

    // The generations below the ancestor, each counted once, those after the
    // fourth together, so that the parts add up to the sum.
    QStringList named;
    auto generation = [&](qint32 count, const QString &one, const QString &more) {
        if (count != 0)
            named.append(n(count) + u' ' + (count == 1 ? one : more));
    };
    // Counts of zero are skipped. With 3 children, 7 grandchildren and no one further down, named
    // becomes "3 dzieci" and "7 wnuków".
    generation(inGeneration(2), u"dziecka"_s, u"dzieci"_s);
    generation(inGeneration(3), u"wnuka"_s, u"wnuków"_s);
    generation(inGeneration(4), u"prawnuka"_s, u"prawnuków"_s);
    generation(inGeneration(5), u"praprawnuka"_s, u"praprawnuków"_s);
    qint32 further = 0;
    for (size_t g = 6; g < distinct.size(); ++g)
        further += distinct[g];
    // More than one part is joined with commas and " i " before the last, giving "3 dzieci i 7
    // wnuków". A single part stands alone, and no parts give an empty string.
    QString generations = named.size() > 1
        ? named.mid(0, named.size() - 1).join(u", "_s) + u" i "_s + named.last()
        : named.join(QString());
    if (further != 0)
        generations += u" oraz "_s + n(further)
            + (further == 1 ? u" potomka"_s : u" potomków"_s) + u" w dalszych pokoleniach"_s;

    const QString lived =
        m_words.age(BookWords::owner(ancestor), ancestor.BirthDate, ancestor.DeathDate, true);
    // Without a known age the sentence is written only when there are descendants; with neither,
    // nothing about the lifetime is written.
    if (!lived.isEmpty())
        t += text((woman ? u"Przeżyła ona "_s : u"Przeżył on "_s) + lived
                  + (descendants == 0 ? u". "_s
                                      : (woman ? u", będąc protoplastką dla "_s
                                               : u", będąc protoplastą dla "_s)
                             + generations + u". "_s));
    else if (descendants != 0)
        t += text((woman ? u"Jest ona protoplastką dla "_s : u"Jest on protoplastą dla "_s)
                  + generations + u". "_s);

    if (descendants != 0) {
        QString sum = u"W sumie "_s;
        // Each of the three plural forms needs its own agreement of the verb, the noun and the
        // participle.
        switch (pluralForm(descendants)) {
        case PluralForm::One:
            sum += u"jest to "_s + n(descendants) + u" osoba będąca bezpośrednim potomkiem "_s;
            break;
        case PluralForm::Few:
            sum += u"są to "_s + n(descendants) + u" osoby będące bezpośrednimi potomkami "_s;
            break;
        case PluralForm::Many:
            sum += u"jest to "_s + n(descendants) + u" osób będących bezpośrednimi potomkami "_s;
            break;
        }
        sum += m_words.name(R.PersonIndex, NameGivenOnly, u"D"_s);
        if (inLaws != 0)
            sum += u" i "_s + n(inLaws)
                + (inLaws == 1 ? u" związany z nimi powinowaty"_s
                               : u" związanych z nimi powinowatych"_s);
        t += text(withStop(sum) + u' ');
    }
    t += m_format.introBreak();

    // This total includes the unnumbered persons, unlike the living count and the date count.
    t += text(u"W całej księdze wspomniano "_s + n(qint64(persons))
              + pluralWord(qint64(persons), u" postać mającą", u" postacie mające",
                           u" postaci mających")
              + u" związek z rodziną. "_s);
    auto among = [&](qint32 count, QStringView one, QStringView few,
                     QStringView many) -> QString {
        return u"Wśród nich "_s
            + pluralWord(count, u"jest ", u"są ", u"jest ") + n(count)
            + pluralWord(count, one, few, many) + u". "_s;
    };
    // Where one sex is unknown the sentence only counts the other. Where both are known, the
    // larger group leads, or the count is given once when they are equal.
    if (men == 0 && women == 0)
        ; // nothing known of their sex
    else if (women == 0)
        t += text(among(men, u" mężczyzna", u" mężczyźni", u" mężczyzn"));
    else if (men == 0)
        t += text(among(women, u" kobieta", u" kobiety", u" kobiet"));
    else if (men > women)
        t += text(u"Mężczyźni stanowią przewagę w liczbie "_s + n(men) + u", w stosunku do "_s
                  + n(women) + (women == 1 ? u" kobiety. "_s : u" kobiet. "_s));
    else if (women > men)
        t += text(u"Kobiety stanowią przewagę w liczbie "_s + n(women) + u", w stosunku do "_s
                  + n(men) + (men == 1 ? u" mężczyzny. "_s : u" mężczyzn. "_s));
    else
        t += text(u"Liczba kobiet i mężczyzn jest taka sama i wynosi "_s + n(men) + u". "_s);

    // The paragraphs that follow are left out when they would state nothing.
    QStringList later;

    // The oldest and the youngest living person with a known day of birth.
    qint32 oldest = -1;
    qint32 youngest = -1;
    qint64 oldestDays = 0;
    qint64 youngestDays = 0;
    for (size_t i = 0; i < persons; ++i) {
        const PersonRecord &p = m_tables.BookPersons[i];
        if (p.BookNumber == 0 || !m_living.isKnownLiving(p))
            continue;
        const std::optional<QDate> born = birthDay(p.BirthDate);
        if (!born)
            continue;
        const qint64 days = born->daysTo(m_today);
        // A birth today or later is never the oldest. A strict comparison keeps the first person
        // found when days are tied.
        if (days > 0 && (oldest < 0 || days > oldestDays)) {
            oldest = qint32(i);
            oldestDays = days;
        }
        // A birth 100000 or more days ago (roughly 270 years) cannot be the youngest. A birth
        // today is also excluded.
        if (days != 0 && days < 100000 && (youngest < 0 || days < youngestDays)) {
            youngest = qint32(i);
            youngestDays = days;
        }
    }
    // oldest can stay -1 while living is non-zero, when no living person has a full or year-month
    // birth date; then only the count is written.
    if (living != 0) {
        const QString today = dataPL(m_today, 1, 3, {});
        const QString alive = u"Na dzień "_s + today + u" roku mamy "_s + n(living)
            + (living == 1 ? u" żyjącego członka rodziny"_s : u" żyjących członków rodziny"_s);
        QString a;
        // Names and ages of the living stay out of a book that hides them.
        if (oldest < 0 || m_settings.UkryjZyjacych) {
            a = text(alive + u". "_s);
        } else {
            const PersonRecord &o = m_tables.BookPersons[size_t(oldest)];
            const bool she = o.Sex == u"F"_s;
            // The only one living is not "the oldest of them".
            a = text(alive
                     + (living == 1 ? (she ? u", jest nią "_s : u", jest nim "_s)
                                    : (she ? u", natomiast najstarszą z nich jest "_s
                                           : u", natomiast najstarszym z nich jest "_s)));
            // The name is built by index, while the link uses the person's Id through the walk
            // plan.
            a += m_format.personLink(text(m_words.name(oldest, NameFull, u"M"_s)),
                                     m_plan.linkTo(o.Id));
            a += text(u" - "_s + m_words.ageToToday(BookWords::owner(o), o.BirthDate) + u". "_s);
            // One person with a known day of birth is not also "the youngest".
            if (youngest >= 0 && youngest != oldest) {
                const PersonRecord &y = m_tables.BookPersons[size_t(youngest)];
                a += text(y.Sex == u"M"_s ? u"Najmłodszy "_s : u"Najmłodsza "_s);
                a += m_format.personLink(text(m_words.name(youngest, NameFull, u"M"_s)),
                                         m_plan.linkTo(y.Id));
                a += text(u" ma "_s + m_words.ageToToday(BookWords::owner(y), y.BirthDate)
                          + u". "_s);
            }
        }
        later.append(a);
    }

    // Photographs are mentioned only when there are some and the settings add them to the book.
    const bool photos = photographs != 0 && m_settings.DodajFotki;
    if (dates != 0 || photos) {
        QString recorded = u"W księdze tej "_s;
        if (dates != 0)
            recorded += u"zapisano "_s + n(dates) + pluralWord(dates, u" datę", u" daty", u" dat");
        if (dates != 0 && photos)
            recorded += u" i "_s;
        if (photos)
            recorded += u"umieszczono "_s + n(photographs)
                + pluralWord(photographs, u" zdjęcie", u" zdjęcia", u" zdjęć");
        later.append(text(recorded + u'.'));
    }
    // Each remaining paragraph gets its own opening mark, so empty statistics leave no empty
    // paragraphs.
    for (const QString &paragraph : later)
        t += m_format.introParagraph() + paragraph;
    t += m_format.introClose();
    return t;
}

} // namespace potomnik
