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
                         const NameDictionaries &dictionaries)
{
    const std::vector<PersonRecord> *table = Oryginalny ? tables.Persons : tables.BookPersons;
    if (!table || osoba.PersonIndex < 0 || size_t(osoba.PersonIndex) >= table->size())
        return {};
    const PersonRecord &p = (*table)[size_t(osoba.PersonIndex)];

    // Each given name by itself; two spaces in a row give an empty token, which
    // keeps both spaces in the result.
    QStringList tokens = trimSpaces(p.FirstName + u' ' + p.OtherNames).split(u' ');
    for (QString &token : tokens) {
        const DeclensionEntry *row = dictionaries.FindFirstName(token);
        if (!row)
            continue;
        if (Przypadek == u"D"_s)
            token = row->Dopelniacz;
        else if (Przypadek == u"B"_s)
            token = row->Biernik;
    }
    const QString given = tokens.join(u' ');

    QString surname = p.Surname;
    dictionaries.OdmienNazw(surname, p.Sex, Przypadek);

    QString second;
    if (!Oryginalny) {
        QString s = p.SecondSurname;
        dictionaries.OdmienNazw(s, p.Sex, Przypadek);
        if (!s.isEmpty())
            second = u" ("_s + s + u')';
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
