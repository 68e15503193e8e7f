// The generator of synthetic GEDCOM files used by the benchmarks
// (bench/gengedcom): the same options must give the same bytes, the file must
// hold exactly the persons asked for, its links and dates must be usable, and
// its ANSEL form must carry the same text as its UTF-8 form.

#include "gedcom/dates.h"

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QSet>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace potomnik;

namespace {

#ifdef POTOMNIK_GENGEDCOM

QByteArray generate(int persons, int seed, const QString &encoding = u"utf8"_s)
{
    QProcess p;
    p.start(QStringLiteral(POTOMNIK_GENGEDCOM),
            {u"-n"_s, QString::number(persons), u"-s"_s, QString::number(seed), u"-e"_s, encoding});
    p.waitForFinished(60000);
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
}

TEST(GenGedcom, SameOptionsGiveSameBytes)
{
    const QByteArray first = generate(400, 7);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(first, generate(400, 7));
    EXPECT_NE(first, generate(400, 8));
}

class GenGedcomSize : public testing::TestWithParam<int> {};

// Exactly N persons, every link leads to a record, every person but the lone
// ones of a tiny file belongs to a family, and every date is one the reader
// understands.
TEST_P(GenGedcomSize, HoldsTheAskedPersonsWithSoundLinksAndDates)
{
    const int persons = GetParam();
    const QList<QByteArray> lines = generate(persons, 3).split('\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.at(lines.size() - 2), "0 TRLR");

    QSet<QByteArray> records;
    QList<QByteArray> pointers;
    QSet<QByteArray> inFamily;
    int indi = 0;
    QByteArray record;
    for (const QByteArray &line : lines) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() < 3)
            continue;
        const QByteArray value = line.mid(parts.at(0).size() + parts.at(1).size() + 2);
        if (parts.at(0) == "0") {
            record = parts.at(1);
            EXPECT_FALSE(records.contains(record)) << "two records " << record.constData();
            records.insert(record);
            indi += value == "INDI";
            continue;
        }
        if (value.startsWith('@') && value.endsWith('@'))
            pointers.append(value);
        if (parts.at(1) == "FAMC" || parts.at(1) == "FAMS")
            inFamily.insert(record);
        if (parts.at(1) == "DATE") {
            EXPECT_FALSE(NormalizujDate(QString::fromUtf8(value)).isEmpty())
                << "unreadable date " << value.constData();
        }
    }
    EXPECT_EQ(indi, persons);
    for (const QByteArray &p : pointers)
        EXPECT_TRUE(records.contains(p)) << "link to nothing: " << p.constData();
    if (persons >= 3) {
        EXPECT_EQ(inFamily.size(), persons);
    }
}

// 1 and 2 persons are too few for a family; 3 is one couple and a child; 8 is
// two founding couples; 400 spans several generations.
INSTANTIATE_TEST_SUITE_P(Sizes, GenGedcomSize, testing::Values(1, 2, 3, 4, 8, 400));

// Turns the Polish letters of an ANSEL file back into UTF-8; any other byte
// above 0x7F is kept as a marker that fails the comparison.
QByteArray polishFromAnsel(const QByteArray &ansel)
{
    static const struct {
        const char *ansel;
        const char *utf8;
    } letters[] = {
        {"\xF1" "a", "ą"}, {"\xF1" "A", "Ą"}, {"\xF1" "e", "ę"}, {"\xF1" "E", "Ę"},
        {"\xE2" "c", "ć"}, {"\xE2" "C", "Ć"}, {"\xE2" "n", "ń"}, {"\xE2" "N", "Ń"},
        {"\xE2" "o", "ó"}, {"\xE2" "O", "Ó"}, {"\xE2" "s", "ś"}, {"\xE2" "S", "Ś"},
        {"\xE2" "z", "ź"}, {"\xE2" "Z", "Ź"}, {"\xE7" "z", "ż"}, {"\xE7" "Z", "Ż"},
        {"\xB1", "ł"},     {"\xA1", "Ł"},
    };
    QByteArray out;
    for (qsizetype i = 0; i < ansel.size();) {
        if (static_cast<unsigned char>(ansel[i]) < 0x80) {
            out.append(ansel[i++]);
            continue;
        }
        bool found = false;
        for (const auto &l : letters) {
            const QByteArray a(l.ansel);
            if (ansel.mid(i, a.size()) == a) {
                out.append(l.utf8);
                i += a.size();
                found = true;
                break;
            }
        }
        if (!found)
            out.append("<?>").append(ansel[i++]);
    }
    return out;
}

TEST(GenGedcom, AnselCarriesTheSameTextAsUtf8)
{
    const QByteArray utf8 = generate(400, 5);
    QByteArray ansel = generate(400, 5, u"ansel"_s);
    ASSERT_TRUE(ansel.contains("\n1 CHAR ANSEL\n"));
    ansel.replace("\n1 CHAR ANSEL\n", "\n1 CHAR UTF-8\n");
    EXPECT_EQ(polishFromAnsel(ansel), utf8);
    EXPECT_TRUE(utf8.contains("ł") && utf8.contains("Ż")) << "the sample holds Polish letters";
}

#else

TEST(GenGedcom, SameOptionsGiveSameBytes)
{
    GTEST_SKIP() << "the generator is built with the benchmarks (POTOMNIK_BENCH)";
}

#endif

} // namespace
