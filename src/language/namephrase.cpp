#include "language/namephrase.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace potomnik {

namespace {

// Removes spaces (and only spaces) at both ends.
QString trimSpaces(const QString &s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && s[begin] == u' ')
        ++begin;
    while (end > begin && s[end - 1] == u' ')
        --end;
    return s.mid(begin, end - begin);
}

// Titles written without a full stop (Dr, Sir, Prof, ks), compared in small
// letters.
constexpr const char16_t *titleWords[] = {
    u"dr",  u"mr",   u"mrs", u"ms",  u"mme", u"mlle", u"prof", u"rev", u"sir", u"dame", u"hon",
    u"capt", u"col", u"gen", u"lt",  u"maj", u"sgt",  u"ks",   u"hr",  u"bp",  u"abp",  u"mgr",
};

// Particles of surnames that stand among the given names (Ludwig van
// /Beethoven/): never declined. In small letters anywhere; written with a
// capital only after the first given name, where no given name stands (Maria
// De /Souza/).
constexpr const char16_t *particles[] = {
    u"van", u"von", u"de",  u"der", u"den", u"di",    u"da",  u"du",  u"la",  u"le",
    u"del", u"della", u"dos", u"das", u"ten", u"ter", u"zu",  u"af",  u"av",  u"y",
    u"mac", u"mc",  u"o'",  u"o’",  u"d'",  u"d’",    u"van der", u"van den",
};

bool isTitle(const QString &token, const QStringList &prefixWords)
{
    // Dr., Lt., ks., hr.; but not an initial (J.), which stands for a name.
    const bool initial = token.size() == 2 && token.front().isUpper();
    if (token.size() >= 2 && token.endsWith(u'.') && !initial)
        return true;
    if (prefixWords.contains(token))
        return true;
    const QString lower = token.toLower();
    return std::any_of(std::begin(titleWords), std::end(titleWords),
                       [&](const char16_t *t) { return lower == QStringView(t); });
}

bool isParticle(const QString &token, qsizetype position)
{
    const QString lower = token.toLower();
    if (token != lower && position == 0)
        return false;
    return std::any_of(std::begin(particles), std::end(particles),
                       [&](const char16_t *t) { return lower == QStringView(t); });
}

} // namespace

QString PersonNamePhrase(const BookQueueEntry &osoba, qint16 tryb, const QString &Przypadek,
                         bool Oryginalny, const NamePhraseTables &tables,
                         const NameDictionaries &dictionaries,
                         std::vector<NamePhrasePart> *parts)
{
    const std::vector<PersonRecord> *table = Oryginalny ? tables.Persons : tables.BookPersons;
    if (!table || osoba.PersonIndex < 0 || size_t(osoba.PersonIndex) >= table->size())
        return {};
    const PersonRecord &p = (*table)[size_t(osoba.PersonIndex)];

    // Each given name by itself; two spaces in a row give an empty token, which
    // keeps both spaces in the result. Titles before the given names (Dr.,
    // ks., the words of the name prefix) and particles among them (van, de)
    // stay as written, and the given names alone (mode 2) leave them out.
    QStringList tokens = trimSpaces(p.FirstName + u' ' + p.OtherNames).split(u' ');
    const QStringList prefixWords = p.NamePrefix.split(u' ', Qt::SkipEmptyParts);
    QStringList givenOnly;
    bool leading = true;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        QString &token = tokens[i];
        leading = leading && (token.isEmpty() || isTitle(token, prefixWords));
        if (!token.isEmpty() && (leading || isParticle(token, i))) {
            DeclinedName d;
            d.Form = token;
            d.Source = NameSource::TitleOrParticle;
            if (parts)
                parts->push_back({NamePhrasePart::GivenName, token, d});
            continue;
        }
        DeclinedName d = dictionaries.declineFirstName(token, p.Sex, Przypadek);
        if (parts && !token.isEmpty())
            parts->push_back({NamePhrasePart::GivenName, token, d});
        token = std::move(d.Form);
        givenOnly.append(token);
    }
    const QString given = tokens.join(u' ');

    DeclinedName d = dictionaries.declineSurname(p.Surname, p.Sex, Przypadek);
    if (parts && !p.Surname.isEmpty())
        parts->push_back({NamePhrasePart::Surname, p.Surname, d});
    const QString surname = std::move(d.Form);

    QString second;
    if (!Oryginalny) {
        d = dictionaries.declineSurname(p.SecondSurname, p.Sex, Przypadek);
        if (parts && !p.SecondSurname.isEmpty())
            parts->push_back({NamePhrasePart::SecondSurname, p.SecondSurname, d});
        if (!d.Form.isEmpty())
            second = u" ("_s + d.Form + u')';
    }

    QString phrase;
    switch (tryb) {
    case NameGivenOnly: {
        const QString names = trimSpaces(givenOnly.join(u' '));
        return names.isEmpty() ? surname : names;
    }
    case NameSurnameFirst:
        phrase = trimSpaces(surname + second + u' ' + given);
        break;
    default:
        phrase = trimSpaces(given + u' ' + surname + second);
        break;
    }
    if (!p.CoatOfArms.isEmpty())
        phrase += u" h. "_s + p.CoatOfArms;
    return phrase;
}

} // namespace potomnik
