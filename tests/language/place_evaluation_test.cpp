// The locatives of real Polish localities measured against the evaluation set
// of tests/data/miejscowosci (localities of the GeoNames gazetteer with their
// locatives from the PoliMorf dictionary; see the README there). Prints, for
// the main and the control set, how many names get a form and how many of
// those are right, once with the whole table and once with the set's own names
// withheld from the table (what the words and the ending rules alone give for
// names the table does not hold), and the forms that are wrong:
//
//     build/tests/language_tests --gtest_filter='PlaceEvaluation*'

#include "language/placelocative.h"

#include <QFile>
#include <QTextStream>

#include <gtest/gtest.h>

#include <iostream>

using namespace potomnik;
using namespace Qt::StringLiterals;

namespace {

struct Locality {
    QString name;
    QStringList locatives; // every form the dictionary allows
};

std::vector<Locality> readSet(const QString &file)
{
    std::vector<Locality> rows;
    QFile f(QStringLiteral(POTOMNIK_TEST_DATA_DIR) + u"/miejscowosci/"_s + file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    QTextStream in(&f);
    in.readLine(); // header
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(u'\t');
        if (fields.size() >= 2)
            rows.push_back({fields[0], fields[1].split(u'|')});
    }
    return rows;
}

struct Score {
    int names = 0;
    int given = 0;
    int right = 0;
    QStringList wrong;
};

Score measure(const std::vector<Locality> &set, const PlaceDeclension &declension)
{
    Score s;
    for (const Locality &l : set) {
        ++s.names;
        const std::optional<PlaceLocative> form = declension.locative(l.name);
        if (!form)
            continue;
        ++s.given;
        if (l.locatives.contains(form->form))
            ++s.right;
        else
            s.wrong.append(l.name + u" → "_s + form->form + u" (słownik: "_s
                           + l.locatives.join(u", "_s) + u')');
    }
    return s;
}

void print(const char *title, const Score &s)
{
    std::cout << title << ": " << s.names << " names, " << s.given << " with a form ("
              << (s.names ? 100.0 * s.given / s.names : 0.0) << " %), " << s.right << " right ("
              << (s.given ? 100.0 * s.right / s.given : 100.0) << " %)\n";
    for (const QString &w : s.wrong)
        std::cout << "    " << w.toStdString() << '\n';
}

class PlaceEvaluation : public ::testing::TestWithParam<const char *> {};

TEST_P(PlaceEvaluation, FormsGivenAreRight)
{
    const std::vector<Locality> set = readSet(QString::fromLatin1(GetParam()));
    ASSERT_GT(set.size(), 1000u) << "the evaluation set is missing";

    const PlaceDeclension whole{ProgramFolder(QString())};
    const Score withTable = measure(set, whole);

    PlaceTable withheldTable = PlaceTable::builtIn();
    QSet<QString> names;
    for (const Locality &l : set)
        names.insert(l.name);
    withheldTable.withhold(names);
    const PlaceDeclension withheld{ProgramFolder(QString()), withheldTable};
    const Score alone = measure(set, withheld);

    std::cout << GetParam() << '\n';
    print("  with the table", withTable);
    print("  the set's names withheld from the table", alone);

    // Every form given is right, or nearly: the book writes "w miejscowości X"
    // rather than a guess.
    EXPECT_GE(withTable.right, 0.99 * withTable.given);
    EXPECT_GE(alone.right, 0.99 * alone.given);
    EXPECT_GE(withTable.given, 0.9 * withTable.names);
}

INSTANTIATE_TEST_SUITE_P(Sets, PlaceEvaluation,
                         ::testing::Values("miejscowosci.tsv", "miejscowosci_kontrola.tsv"),
                         [](const auto &info) {
                             return std::string(info.index == 0 ? "Main" : "Control");
                         });

} // namespace
