#include "language/plural.h"

namespace potomnik {

PluralForm pluralForm(qint64 n)
{
    const quint64 a = n < 0 ? quint64(0) - quint64(n) : quint64(n);
    if (a == 1)
        return PluralForm::One;
    const quint64 lastDigit = a % 10;
    const quint64 lastTwo = a % 100;
    if (lastDigit >= 2 && lastDigit <= 4 && !(lastTwo >= 12 && lastTwo <= 14))
        return PluralForm::Few;
    return PluralForm::Many;
}

QString pluralWord(qint64 n, QStringView one, QStringView few, QStringView many)
{
    switch (pluralForm(n)) {
    case PluralForm::One:
        return one.toString();
    case PluralForm::Few:
        return few.toString();
    case PluralForm::Many:
        break;
    }
    return many.toString();
}

} // namespace potomnik
