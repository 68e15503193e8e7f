// Dictionary rows written briefly in the language tests.
#pragma once

#include "language/declension.h"

#include <QString>

namespace potomnik::test {

inline QString u8(const char *s)
{
    return QString::fromUtf8(s);
}

// A row with its sex, nominative, genitive and accusative.
inline DeclensionEntry entry(const char *plec, const char *mian, const char *dop, const char *bier)
{
    DeclensionEntry e;
    e.Plec = u8(plec);
    e.Mianownik = u8(mian);
    e.Dopelniacz = u8(dop);
    e.Biernik = u8(bier);
    return e;
}

} // namespace potomnik::test
