// The name prefix (NPFX) is kept with the person: the name phrases leave its
// words undeclined.
#include "gedcom/reader.h"

#include "support/testsupport.h"

#include <gtest/gtest.h>

using namespace potomnik;
using namespace potomnik::test;
using namespace Qt::StringLiterals;

namespace {

TEST(ReaderNamePrefix, FirstPrefixOfThePersonIsKept)
{
    Genealogy g;
    SilentUserInterface ui;
    const LoadResult r = readGedcomBytes("0 HEAD\n1 CHAR UTF-8\n"
                                         "0 @I1@ INDI\n1 NAME Dr. John /Poole/\n2 NPFX Dr.\n"
                                         "2 GIVN John\n2 SURN Poole\n2 NPFX Lt.\n"
                                         "1 NAME Johnny /Poole/\n2 NPFX Capt.\n"
                                         "0 @I2@ INDI\n1 NAME Jan /Kowalski/\n"
                                         "0 TRLR\n",
                                         g, ui);
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(g.Persons.size(), 3u);
    EXPECT_EQ(g.Persons[1].NamePrefix, u"Dr."_s);
    // The given names keep the title as the NAME line writes it.
    EXPECT_EQ(g.Persons[1].FirstName, u"Dr."_s);
    EXPECT_EQ(g.Persons[1].OtherNames, u"John "_s);
    EXPECT_TRUE(g.Persons[2].NamePrefix.isEmpty());
}

} // namespace
