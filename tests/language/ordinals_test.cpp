#include "language/ordinals.h"

#include "language/languageerror.h"

#include <gtest/gtest.h>

using namespace potomnik;

namespace {

TEST(Porzadkowy, Words)
{
    const struct {
        int n;
        const char *masculine;
        const char *neuter;
    } cases[] = {
        {0, "Zerowy", "Zerowe"},
        {1, "Pierwszy", "Pierwsze"},
        {2, "Drugi", "Drugie"},
        {3, "Trzeci", "Trzecie"},
        {4, "Czwarty", "Czwarte"},
        {5, "Piąty", "Piąte"},
        {6, "Szósty", "Szóste"},
        {7, "Siódmy", "Siódme"},
        {8, "Ósmy", "Ósme"},
        {9, "Dziewiąty", "Dziewiąte"},
        {10, "Dziesiąty", "Dziesiąte"},
        {11, "Jedenasty", "Jedenaste"},
        {12, "Dwunasty", "Dwunaste"},
        {13, "Trzynasty", "Trzynaste"},
        {14, "Czternasty", "Czternaste"},
        {15, "Piętnasty", "Piętnaste"},
        {16, "Szesnasty", "Szesnaste"},
        {17, "Siedemnasty", "Siedemnaste"},
        {18, "Osiemnasty", "Osiemnaste"},
        {19, "Dziewiętnasty", "Dziewiętnaste"},
        {20, "Dwudziesty", "Dwudzieste"},
        {21, "Dwudziesty pierwszy", "Dwudzieste pierwsze"},
        {22, "Dwudziesty drugi", "Dwudzieste drugie"},
        {23, "Dwudziesty trzeci", "Dwudzieste trzecie"},
        {24, "Dwudziesty czwarty", "Dwudzieste czwarte"},
        {30, "Trzydziesty", "Trzydzieste"},
        {36, "Trzydziesty szósty", "Trzydzieste szóste"},
        {40, "Czterdziesty", "Czterdzieste"},
        {51, "Pięćdziesiąty pierwszy", "Pięćdziesiąte pierwsze"},
        {68, "Sześćdziesiąty ósmy", "Sześćdziesiąte ósme"},
        {77, "Siedemdziesiąty siódmy", "Siedemdziesiąte siódme"},
        {80, "Osiemdziesiąty", "Osiemdziesiąte"},
        {99, "Dziewięćdziesiąty dziewiąty", "Dziewięćdziesiąte dziewiąte"},
        {100, "100.", "100."},
        {1234, "1234.", "1234."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(Porzadkowy(c.n, 0), QString::fromUtf8(c.masculine));
        EXPECT_EQ(Porzadkowy(c.n, 1), QString::fromUtf8(c.neuter));
    }
}

TEST(Porzadkowy, Errors)
{
    EXPECT_THROW(Porzadkowy(-1, 0), LanguageError);
    EXPECT_THROW(Porzadkowy(1, 2), LanguageError);
    EXPECT_THROW(Porzadkowy(1, -1), LanguageError);
}

TEST(Rzymska, Numerals)
{
    const struct {
        int n;
        const char *expected;
    } cases[] = {
        {0, ""},        {1, "I"},          {3, "III"},          {4, "IV"},
        {8, "VIII"},    {9, "IX"},         {14, "XIV"},         {40, "XL"},
        {90, "XC"},     {400, "CD"},       {900, "CM"},         {1990, "MCMXC"},
        {3999, "MMMCMXCIX"}, {5000, "MMMMM"}, {12000, "MMMMMMMMMMMM"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(Rzymska(c.n), QString::fromUtf8(c.expected));
    }
    EXPECT_THROW(Rzymska(-1), LanguageError);
}

} // namespace
