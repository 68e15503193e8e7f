#include "language/ordinals.h"

#include "language/languageerror.h"

#include <array>

using namespace Qt::StringLiterals;

namespace potomnik {

namespace {

struct OrdinalWord {
    const char16_t *masculine;
    const char16_t *neuter;
};

constexpr std::array<OrdinalWord, 20> belowTwenty = {{
    {u"Zerowy", u"Zerowe"},
    {u"Pierwszy", u"Pierwsze"},
    {u"Drugi", u"Drugie"},
    {u"Trzeci", u"Trzecie"},
    {u"Czwarty", u"Czwarte"},
    {u"Piąty", u"Piąte"},
    {u"Szósty", u"Szóste"},
    {u"Siódmy", u"Siódme"},
    {u"Ósmy", u"Ósme"},
    {u"Dziewiąty", u"Dziewiąte"},
    {u"Dziesiąty", u"Dziesiąte"},
    {u"Jedenasty", u"Jedenaste"},
    {u"Dwunasty", u"Dwunaste"},
    {u"Trzynasty", u"Trzynaste"},
    {u"Czternasty", u"Czternaste"},
    {u"Piętnasty", u"Piętnaste"},
    {u"Szesnasty", u"Szesnaste"},
    {u"Siedemnasty", u"Siedemnaste"},
    {u"Osiemnasty", u"Osiemnaste"},
    {u"Dziewiętnasty", u"Dziewiętnaste"},
}};

// Twenty to ninety; the units follow in lower case ("Dwudziesty pierwszy").
constexpr std::array<OrdinalWord, 8> tens = {{
    {u"Dwudziesty", u"Dwudzieste"},
    {u"Trzydziesty", u"Trzydzieste"},
    {u"Czterdziesty", u"Czterdzieste"},
    {u"Pięćdziesiąty", u"Pięćdziesiąte"},
    {u"Sześćdziesiąty", u"Sześćdziesiąte"},
    {u"Siedemdziesiąty", u"Siedemdziesiąte"},
    {u"Osiemdziesiąty", u"Osiemdziesiąte"},
    {u"Dziewięćdziesiąty", u"Dziewięćdziesiąte"},
}};

QString form(const OrdinalWord &w, int rodzaj)
{
    return QString::fromUtf16(rodzaj == 0 ? w.masculine : w.neuter);
}

} // namespace

QString Porzadkowy(int Numer, int Rodzaj)
{
    if (Rodzaj != 0 && Rodzaj != 1)
        throw LanguageError(LanguageError::Kind::InvalidArgument,
                            u"Nieprawidłowy rodzaj liczebnika: %1."_s.arg(Rodzaj));
    if (Numer < 0)
        throw LanguageError(LanguageError::Kind::InvalidArgument,
                            u"Brak liczebnika porządkowego dla liczby %1."_s.arg(Numer));
    if (Numer < 20)
        return form(belowTwenty[size_t(Numer)], Rodzaj);
    if (Numer < 100) {
        QString word = form(tens[size_t(Numer / 10 - 2)], Rodzaj);
        if (Numer % 10 != 0)
            word += u' ' + form(belowTwenty[size_t(Numer % 10)], Rodzaj).toLower();
        return word;
    }
    return QString::number(Numer) + u'.';
}

QString Rzymska(int Liczba)
{
    if (Liczba < 0)
        throw LanguageError(LanguageError::Kind::InvalidArgument,
                            u"Liczba ujemna nie ma zapisu rzymskiego: %1."_s.arg(Liczba));

    // One-symbol and five-symbol of units, tens and hundreds; the one-symbol of
    // the next place follows a 9.
    constexpr char16_t one[] = {u'I', u'X', u'C', u'M'};
    constexpr char16_t five[] = {u'V', u'L', u'D'};

    QString result;
    int rest = Liczba;
    for (int place = 0; place < 3 && rest > 0; ++place, rest /= 10) {
        const int digit = rest % 10;
        const QChar o = one[place], f = five[place], t = one[place + 1];
        QString symbols;
        if (digit == 9)
            symbols = QString(o) + t;
        else if (digit == 4)
            symbols = QString(o) + f;
        else {
            if (digit >= 5)
                symbols = f;
            symbols += QString(digit % 5, o);
        }
        result.prepend(symbols);
    }
    return QString(rest, u'M') + result;
}

} // namespace potomnik
