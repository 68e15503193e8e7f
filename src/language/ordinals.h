// Ordinal words ("Pierwsze pokolenie", "drugi związek małżeński") and Roman
// numerals (children I, II, III).
//
// Errors: an argument outside the ranges below throws LanguageError
// (language/languageerror.h); nothing else is thrown.
#pragma once

#include <QString>

namespace potomnik {

// The Polish ordinal word of Numer with a capital first letter; Rodzaj 0 the
// masculine ("Dwudziesty trzeci"), 1 the neuter ("Dwudzieste trzecie"). Words run
// from 0 ("Zerowy") to 99 ("Dziewięćdziesiąty dziewiąty"); from 100 on the
// number is written with a full stop ("100."). A negative Numer or a Rodzaj other
// than 0 and 1 throws.
QString Porzadkowy(int Numer, int Rodzaj);

// Liczba in Roman numerals; empty text for 0. Thousands are always repeated M
// (5000 gives MMMMM). A negative Liczba throws.
QString Rzymska(int Liczba);

} // namespace potomnik
