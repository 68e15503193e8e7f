// The declension of real names measured against the evaluation sets of
// tests/data/odmiana: frequent Polish surnames and given names with their
// genitive and accusative from the PoliMorf dictionary, and foreign given names
// and surnames of ten languages from PoliMorf and the written rules (see the
// README there). Prints the share of right forms with the tables alone, with
// the Polish rules of the second layer and with the foreign names of the third,
// and the forms that are still wrong:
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

enum class Kind { Surnames, GivenNames };

struct EvaluationRow {
    QString name;
    QString sex;
    QStringList genitive;   // every form the dictionary allows
    QStringList accusative;
    QString source;
    int line = 0;
    Kind kind = Kind::Surnames;
};

// The lines of a set. The dictionary writes the apostrophe as ’ (George’a),
// the program as ' (George'a, see foreignnames.h): the same sign.
QStringList lines(const QString &file)
{
    QFile f(QStringLiteral(POTOMNIK_TEST_DATA_DIR) + u"/odmiana/"_s + file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList all;
    QTextStream in(&f);
    while (!in.atEnd())
        all.append(in.readLine().replace(u'’', Apostrophe));
    return all;
}

// The Polish sets: name, sex, genitive, accusative, source, rank.
std::vector<EvaluationRow> readSet(const QString &file, Kind kind)
{
    std::vector<EvaluationRow> rows;
    const QStringList all = lines(file);
    for (qsizetype i = 1; i < all.size(); ++i) { // after the header
        const QStringList fields = all[i].split(u'\t');
        if (fields.size() < 5)
            continue;
        rows.push_back({fields[0], fields[1], fields[2].split(u'|'), fields[3].split(u'|'),
                        fields[4], int(i + 1), kind});
    }
    return rows;
}

// The foreign sets: name, kind ("imię" or "nazwisko"), sex, genitive,
// accusative, source, language.
std::vector<EvaluationRow> readForeignSet(const QString &file)
{
    std::vector<EvaluationRow> rows;
    const QStringList all = lines(file);
    for (qsizetype i = 1; i < all.size(); ++i) {
        const QStringList fields = all[i].split(u'\t');
        if (fields.size() < 7)
            continue;
        rows.push_back({fields[0], fields[2], fields[3].split(u'|'), fields[4].split(u'|'),
                        fields[6] + u", "_s + fields[5], int(i + 1),
                        fields[1] == u"imię"_s ? Kind::GivenNames : Kind::Surnames});
    }
    return rows;
}

QString decline(const NameDictionaries &dict, const EvaluationRow &row, const QString &przypadek)
{
    if (row.kind == Kind::Surnames)
        return dict.declineSurname(row.name, row.sex, przypadek).Form;
    return dict.declineFirstName(row.name, row.sex, przypadek).Form;
}

struct Share {
    int right = 0;
    int total = 0;
    double percent() const { return total ? 100.0 * right / total : 0.0; }
    Share operator+(const Share &o) const { return {right + o.right, total + o.total}; }
};

struct Result {
    // Men, women: with the tables alone, with the Polish rules of the second
    // layer, with every layer.
    Share tables[2];
    Share polish[2];
    Share all[2];
    QStringList regressions; // right with the tables or the Polish rules, wrong now
    QStringList wrong;       // wrong now
    Share sum() const { return all[0] + all[1]; }
};

class NameEvaluation : public testing::Test {
protected:
    QTemporaryDir dir;
    NameDictionaries tables{ProgramFolder(dir.path())};
    NameDictionaries polish{ProgramFolder(dir.path())};
    NameDictionaries layered{ProgramFolder(dir.path())};

    void SetUp() override
    {
        tables.loadAll();
        polish.loadAll();
        polish.InitNameRules();
        layered.loadAllWithNameRules();
    }

    Result evaluate(const QString &file, const std::vector<EvaluationRow> &rows)
    {
        EXPECT_FALSE(rows.empty()) << file.toStdString() << " missing or empty";
        Result r;
        for (const EvaluationRow &row : rows) {
            const int sex = row.sex == u"M"_s ? 0 : 1;
            for (const auto &[przypadek, forms] :
                 {std::pair{u"D"_s, row.genitive}, std::pair{u"B"_s, row.accusative}}) {
                const bool rightWithTables = forms.contains(decline(tables, row, przypadek));
                const bool rightWithPolish = forms.contains(decline(polish, row, przypadek));
                const QString now = decline(layered, row, przypadek);
                const bool rightNow = forms.contains(now);
                for (Share *share : {&r.tables[sex], &r.polish[sex], &r.all[sex]})
                    share->total++;
                r.tables[sex].right += rightWithTables;
                r.polish[sex].right += rightWithPolish;
                r.all[sex].right += rightNow;
                if (!rightNow) {
                    const QString what = u"%1:%2 %3 %4 %5 → %6, słownik: %7 (%8)"_s.arg(
                        file, QString::number(row.line), row.name, row.sex, przypadek, now,
                        forms.join(u'|'), row.source);
                    r.wrong.append(what);
                    if (rightWithTables || rightWithPolish)
                        r.regressions.append(what);
                }
            }
        }
        return r;
    }

    static void report(const char *title, const Result &r)
    {
        const auto line = [](const char *who, const Share &t, const Share &p, const Share &a) {
            std::printf("  %-10s %4d form: tabele %5.1f %% (%d), reguły polskie %5.1f %% (%d), "
                        "teraz %5.1f %% (%d)\n",
                        who, a.total, t.percent(), t.right, p.percent(), p.right, a.percent(),
                        a.right);
        };
        std::printf("%s\n", title);
        line("mężczyźni", r.tables[0], r.polish[0], r.all[0]);
        line("kobiety", r.tables[1], r.polish[1], r.all[1]);
        line("razem", r.tables[0] + r.tables[1], r.polish[0] + r.polish[1], r.sum());
        for (const QString &w : r.wrong)
            std::printf("    źle: %s\n", qPrintable(w));
        std::fflush(stdout);
    }
};

// The main sets: the targets hold, and no form that the tables gave right is
// wrong with the layers.
TEST_F(NameEvaluation, SurnamesReachTheTarget)
{
    const Result r = evaluate(u"nazwiska.tsv"_s, readSet(u"nazwiska.tsv"_s, Kind::Surnames));
    report("Nazwiska (1000 najczęstszych każdej płci)", r);
    EXPECT_GE(r.all[0].percent(), 99.0);
    EXPECT_GE(r.all[1].percent(), 99.0);
    EXPECT_TRUE(r.regressions.isEmpty()) << r.regressions.join(u'\n').toStdString();
}

TEST_F(NameEvaluation, GivenNamesReachTheTarget)
{
    const Result r = evaluate(u"imiona.tsv"_s, readSet(u"imiona.tsv"_s, Kind::GivenNames));
    report("Imiona (600 najczęstszych każdej płci)", r);
    EXPECT_GE(r.sum().percent(), 98.0);
    EXPECT_TRUE(r.regressions.isEmpty()) << r.regressions.join(u'\n').toStdString();
}

// The control sets (the less frequent names after them) were not used to make
// the rules: only measured, and nothing right may become wrong there either.
TEST_F(NameEvaluation, ControlSetsLoseNoRightForm)
{
    const Result s = evaluate(u"nazwiska_kontrola.tsv"_s,
                              readSet(u"nazwiska_kontrola.tsv"_s, Kind::Surnames));
    report("Nazwiska, zestaw kontrolny (miejsca 1001-2000)", s);
    EXPECT_TRUE(s.regressions.isEmpty()) << s.regressions.join(u'\n').toStdString();
    const Result g = evaluate(u"imiona_kontrola.tsv"_s,
                              readSet(u"imiona_kontrola.tsv"_s, Kind::GivenNames));
    report("Imiona, zestaw kontrolny (miejsca od 601)", g);
    EXPECT_TRUE(g.regressions.isEmpty()) << g.regressions.join(u'\n').toStdString();
}

// Foreign given names and surnames of ten languages: the main set, on which
// the rules of the foreign names were made, and the control set, only
// measured. The Polish rules gave some of them right by chance (every man's
// surname in -e as an adjective: Goethego, but also Moorego); the forms that
// the foreign names make wrong are listed with the others.
TEST_F(NameEvaluation, ForeignNamesReachTheTarget)
{
    const Result r = evaluate(u"obce.tsv"_s, readForeignSet(u"obce.tsv"_s));
    report("Obce imiona i nazwiska", r);
    std::printf("    dobre przedtem, teraz złe: %d\n", int(r.regressions.size()));
    EXPECT_GE(r.sum().percent(), 98.0);
}

TEST_F(NameEvaluation, ForeignControlSetReachesTheTarget)
{
    const Result r = evaluate(u"obce_kontrola.tsv"_s, readForeignSet(u"obce_kontrola.tsv"_s));
    report("Obce imiona i nazwiska, zestaw kontrolny", r);
    std::printf("    dobre przedtem, teraz złe: %d\n", int(r.regressions.size()));
    EXPECT_GE(r.sum().percent(), 97.0);
}

} // namespace
