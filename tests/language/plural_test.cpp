#include "language/plural.h"

#include <gtest/gtest.h>

using namespace potomnik;

namespace {

TEST(PolishPlural, FormByNumber)
{
    const struct {
        qint64 n;
        PluralForm form;
    } cases[] = {
        {0, PluralForm::Many},   {1, PluralForm::One},    {2, PluralForm::Few},
        {3, PluralForm::Few},    {4, PluralForm::Few},    {22, PluralForm::Few},
        {23, PluralForm::Few},   {24, PluralForm::Few},   {25, PluralForm::Many},
        {100, PluralForm::Many}, {101, PluralForm::Many}, {102, PluralForm::Few},
        {112, PluralForm::Many}, {113, PluralForm::Many}, {114, PluralForm::Many},
        {1004, PluralForm::Few}, {-1, PluralForm::One},   {-3, PluralForm::Few},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(pluralForm(c.n), c.form);
    }
    // 5 to 21, the teens 12, 13 and 14 included.
    for (qint64 n = 5; n <= 21; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(pluralForm(n), PluralForm::Many);
    }
}

TEST(PolishPlural, WordByNumber)
{
    EXPECT_EQ(pluralWord(1, u"data", u"daty", u"dat"), u"data");
    EXPECT_EQ(pluralWord(23, u"data", u"daty", u"dat"), u"daty");
    EXPECT_EQ(pluralWord(13, u"data", u"daty", u"dat"), u"dat");
}

} // namespace
