#include "language/namephrase.h"

#include <QStringList>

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
    // keeps both spaces in the result.
    QStringList tokens = trimSpaces(p.FirstName + u' ' + p.OtherNames).split(u' ');
    for (QString &token : tokens) {
        DeclinedName d = dictionaries.declineFirstName(token, p.Sex, Przypadek);
        if (parts && !token.isEmpty())
            parts->push_back({NamePhrasePart::GivenName, token, d});
        token = std::move(d.Form);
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
    case NameGivenOnly:
        return given.isEmpty() ? surname : given;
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
