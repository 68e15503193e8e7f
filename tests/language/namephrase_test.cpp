#include "language/namephrase.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace potomnik;
using namespace Qt::StringLiterals;

namespace {

QString u8(const char *s)
{
    return QString::fromUtf8(s);
}

struct Person {
    const char *first = "";
    const char *other = "";
    const char *surname = "";
    const char *second = "";
    const char *arms = "";
    const char *sex = "";
};

PersonRecord record(const Person &p)
{
    PersonRecord r;
    r.FirstName = u8(p.first);
    r.OtherNames = u8(p.other);
    r.Surname = u8(p.surname);
    r.SecondSurname = u8(p.second);
    r.CoatOfArms = u8(p.arms);
    r.Sex = u8(p.sex);
    return r;
}

struct PhraseCase {
    Person person;
    qint16 mode;
    const char *przypadek;
    bool oryginalny;
    const char *expected;
};

class PersonNamePhraseTest : public testing::Test {
protected:
    QTemporaryDir dir;
    NameDictionaries dict{ProgramFolder(dir.path())};
    void SetUp() override { dict.loadAll(); }

    // The person at index 1 of the chosen table; the other table holds someone else there.
    QString phrase(const PhraseCase &c)
    {
        const std::vector<PersonRecord> chosen{PersonRecord{}, record(c.person)};
        const std::vector<PersonRecord> other{PersonRecord{},
                                              record({"Inny", "", "Ktoś", "", "Herb", "M"})};
        const NamePhraseTables tables = c.oryginalny ? NamePhraseTables{&chosen, &other}
                                                     : NamePhraseTables{&other, &chosen};
        BookQueueEntry e;
        e.PersonIndex = 1;
        return PersonNamePhrase(e, c.mode, u8(c.przypadek), c.oryginalny, tables, dict);
    }
};

TEST_F(PersonNamePhraseTest, ModesCasesAndTables)
{
    const Person jan{"Jan", "Maria", "Kowalski", "", "", "M"};
    const Person anna{"Anna", "", "Kowalska", "Nowak", "", "F"};
    const Person herbowy{"Jan", "Maria", "Kowalski", "Nowak", "Nałęcz", "M"};
    const PhraseCase cases[] = {
        // Given names one by one, by their written form (Maria as a woman's name).
        {jan, 1, "D", false, "Jana Marii Kowalskiego"},
        {jan, 2, "D", false, "Jana Marii"},
        {jan, 3, "M", false, "Kowalski Jan Maria"},
        {jan, 3, "B", true, "Kowalskiego Jana Marię"},
        // Unknown modes are mode 1; unknown case codes are the nominative.
        {jan, 0, "D", false, "Jana Marii Kowalskiego"},
        {jan, 7, "M", false, "Jan Maria Kowalski"},
        {jan, 1, "X", false, "Jan Maria Kowalski"},
        {jan, 1, "d", false, "Jan Maria Kowalski"},
        // No given names: mode 2 falls back to the surname.
        {{"", "", "Nowak", "", "", "M"}, 2, "D", false, "Nowaka"},
        {{"", "", "", "", "", "M"}, 2, "D", false, ""},
        {{"", "", "", "", "", "M"}, 1, "D", false, ""},
        // The second surname only from the book table, declined, in parentheses.
        {anna, 1, "B", false, "Annę Kowalską (Nowak)"},
        {anna, 1, "B", true, "Annę Kowalską"},
        {anna, 3, "D", false, "Kowalskiej (Nowak) Anny"},
        {{"Jan", "", "Kowalski", "Nowakowski", "", "M"}, 1, "D", false,
         "Jana Kowalskiego (Nowakowskiego)"},
        // Coat of arms, undeclined, never in mode 2.
        {herbowy, 1, "D", false, "Jana Marii Kowalskiego (Nowaka) h. Nałęcz"},
        {herbowy, 3, "M", true, "Kowalski Jan Maria h. Nałęcz"},
        {herbowy, 2, "M", false, "Jan Maria"},
        {{"", "", "", "", "Nałęcz", "M"}, 1, "M", false, " h. Nałęcz"},
        // Names in no dictionary, or in capitals, stay as written.
        {{"Bożydar", "", "Nowak", "", "", "M"}, 1, "D", false, "Bożydar Nowaka"},
        {{"JAN", "", "Nowak", "", "", "M"}, 1, "B", false, "JAN Nowaka"},
        // The join of the given names is trimmed; doubled spaces stay.
        {{"", "Maria", "Kowalska", "", "", "F"}, 1, "D", false, "Marii Kowalskiej"},
        {{"Jan", " Maria", "", "", "", "M"}, 1, "D", false, "Jana  Marii"},
        // Unknown sex: given names declined, surnames not.
        {{"Jan", "", "Kowalski", "", "", ""}, 1, "D", false, "Jana Kowalski"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.person.first << "|" << c.person.other << "|"
                                        << c.person.surname << " mode " << c.mode << " "
                                        << c.przypadek << (c.oryginalny ? " loaded" : " book"));
        EXPECT_EQ(phrase(c), u8(c.expected));
    }
}

TEST_F(PersonNamePhraseTest, UserDictionariesTakePrecedence)
{
    dict.setUserFirstNames({{u"K"_s, u"Adam"_s, u"Ady"_s, {}, u"Adę"_s, {}, {}, {}},
                            {u"K"_s, u"Maria"_s, {}, {}, {}, {}, {}, {}}});
    dict.setUserSurnames({{u"M"_s, u"Nowak"_s, u"Nowakiewicza"_s, {}, u"Nowakiewicza"_s, {}, {}, {}}});
    EXPECT_EQ(phrase({{"Adam", "", "Nowak", "", "", "M"}, 1, "D", false, ""}), u"Ady Nowakiewicza"_s);
    // An empty user form makes the name vanish from that case.
    EXPECT_EQ(phrase({{"Jan", "Maria", "", "", "", "M"}, 1, "D", false, ""}), u"Jana"_s);
}

TEST_F(PersonNamePhraseTest, IndexOutsideTheTableGivesNoName)
{
    const std::vector<PersonRecord> persons{PersonRecord{}, record({"Jan", "", "Nowak", "", "", "M"})};
    const NamePhraseTables tables{&persons, nullptr};
    BookQueueEntry e;
    e.PersonIndex = 1;
    EXPECT_EQ(PersonNamePhrase(e, 1, u"M"_s, true, tables, dict), u"Jan Nowak"_s);
    EXPECT_EQ(PersonNamePhrase(e, 1, u"M"_s, false, tables, dict), QString());
    for (qint32 index : {-1, 2}) {
        e.PersonIndex = index;
        EXPECT_EQ(PersonNamePhrase(e, 1, u"M"_s, true, tables, dict), QString()) << index;
    }
}

} // namespace
