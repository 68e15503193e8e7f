// The declension of real Polish names measured against the evaluation set of
// tests/data/odmiana (frequent surnames and given names with their genitive and
// accusative from the PoliMorf dictionary; see the README there). Prints the
// share of right forms with the tables alone and with the second layer, and the
// forms that are still wrong:
//
//     build/tests/language_tests --gtest_filter='NameEvaluation*'

#include "language/declension.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>

using namespace potomnik;
using namespace Qt::StringLiterals;

namespace {

struct EvaluationRow {
    QString name;
    QString sex;
    QStringList genitive;   // every form the dictionary allows
    QStringList accusative;
    QString source;
    int line = 0;
};

std::vector<EvaluationRow> readSet(const QString &file)
{
    std::vector<EvaluationRow> rows;
    QFile f(QStringLiteral(POTOMNIK_TEST_DATA_DIR) + u"/odmiana/"_s + file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    QTextStream in(&f);
    in.readLine(); // header
    int line = 1;
    while (!in.atEnd()) {
        ++line;
        const QStringList fields = in.readLine().split(u'\t');
        if (fields.size() < 5)
            continue;
        rows.push_back({fields[0], fields[1], fields[2].split(u'|'), fields[3].split(u'|'),
                        fields[4], line});
    }
    return rows;
}

enum class Kind { Surnames, GivenNames };

QString decline(const NameDictionaries &dict, Kind kind, const EvaluationRow &row,
                const QString &przypadek)
{
    if (kind == Kind::Surnames)
        return dict.declineSurname(row.name, row.sex, przypadek).Form;
    return dict.declineFirstName(row.name, row.sex, przypadek).Form;
}

struct Share {
    int right = 0;
    int total = 0;
    double percent() const { return total ? 100.0 * right / total : 0.0; }
};

struct Result {
    Share before[2]; // men, women
    Share after[2];
    QStringList regressions; // right with the tables, wrong with the layer
    QStringList wrong;       // wrong with the layer
};

class NameEvaluation : public testing::Test {
protected:
    QTemporaryDir dir;
    NameDictionaries tables{ProgramFolder(dir.path())};
    NameDictionaries layered{ProgramFolder(dir.path())};

    void SetUp() override
    {
        tables.loadAll();
        layered.loadAllWithNameRules();
    }

    Result evaluate(const QString &file, Kind kind)
    {
        const std::vector<EvaluationRow> rows = readSet(file);
        EXPECT_FALSE(rows.empty()) << file.toStdString() << " missing or empty";
        Result r;
        for (const EvaluationRow &row : rows) {
            const int sex = row.sex == u"M"_s ? 0 : 1;
            for (const auto &[przypadek, forms] :
                 {std::pair{u"D"_s, row.genitive}, std::pair{u"B"_s, row.accusative}}) {
                const bool rightBefore = forms.contains(decline(tables, kind, row, przypadek));
                const QString now = decline(layered, kind, row, przypadek);
                const bool rightAfter = forms.contains(now);
                r.before[sex].total++;
                r.before[sex].right += rightBefore;
                r.after[sex].total++;
                r.after[sex].right += rightAfter;
                if (!rightAfter) {
                    const QString what = u"%1:%2 %3 %4 %5 → %6, słownik: %7 (%8)"_s.arg(
                        file, QString::number(row.line), row.name, row.sex, przypadek, now,
                        forms.join(u'|'), row.source);
                    r.wrong.append(what);
                    if (rightBefore)
                        r.regressions.append(what);
                }
            }
        }
        return r;
    }

    static void report(const char *title, const Result &r)
    {
        const auto line = [](const char *who, const Share &b, const Share &a) {
            std::printf("  %-8s %4d form: przedtem %5.1f %% (%d), teraz %5.1f %% (%d)\n", who,
                        a.total, b.percent(), b.right, a.percent(), a.right);
        };
        std::printf("%s\n", title);
        line("mężczyźni", r.before[0], r.after[0]);
        line("kobiety", r.before[1], r.after[1]);
        Share b{r.before[0].right + r.before[1].right, r.before[0].total + r.before[1].total};
        Share a{r.after[0].right + r.after[1].right, r.after[0].total + r.after[1].total};
        line("razem", b, a);
        for (const QString &w : r.wrong)
            std::printf("    źle: %s\n", qPrintable(w));
        std::fflush(stdout);
    }
};

// The main sets: the targets hold, and no form that the tables gave right is
// wrong with the layer.
TEST_F(NameEvaluation, SurnamesReachTheTarget)
{
    const Result r = evaluate(u"nazwiska.tsv"_s, Kind::Surnames);
    report("Nazwiska (1000 najczęstszych każdej płci)", r);
    EXPECT_GE(r.after[0].percent(), 99.0);
    EXPECT_GE(r.after[1].percent(), 99.0);
    EXPECT_TRUE(r.regressions.isEmpty()) << r.regressions.join(u'\n').toStdString();
}

TEST_F(NameEvaluation, GivenNamesReachTheTarget)
{
    const Result r = evaluate(u"imiona.tsv"_s, Kind::GivenNames);
    report("Imiona (600 najczęstszych każdej płci)", r);
    const Share all{r.after[0].right + r.after[1].right, r.after[0].total + r.after[1].total};
    EXPECT_GE(all.percent(), 98.0);
    EXPECT_TRUE(r.regressions.isEmpty()) << r.regressions.join(u'\n').toStdString();
}

// The control sets (the less frequent names after them) were not used to make
// the rules: only measured, and nothing right may become wrong there either.
TEST_F(NameEvaluation, ControlSetsLoseNoRightForm)
{
    const Result s = evaluate(u"nazwiska_kontrola.tsv"_s, Kind::Surnames);
    report("Nazwiska, zestaw kontrolny (miejsca 1001-2000)", s);
    EXPECT_TRUE(s.regressions.isEmpty()) << s.regressions.join(u'\n').toStdString();
    const Result g = evaluate(u"imiona_kontrola.tsv"_s, Kind::GivenNames);
    report("Imiona, zestaw kontrolny (miejsca od 601)", g);
    EXPECT_TRUE(g.regressions.isEmpty()) << g.regressions.join(u'\n').toStdString();
}

} // namespace
