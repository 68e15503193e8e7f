#include "gedcom/dates.h"

#include <QDate>
#include <QStringList>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace potomnik {

namespace {

struct MonthWord {
    QString word; // lower case
    QString number;
};

// The four month tables (English abbreviations, Polish abbreviations, Polish
// nominative and genitive), ordered from the longest word to the shortest so
// that a whole name is replaced before a shorter word can match inside it.
const std::vector<MonthWord> &monthWords()
{
    static const std::vector<MonthWord> words = [] {
        const std::array<std::array<const char16_t *, 12>, 4> tables = {{
            {u"jan", u"feb", u"mar", u"apr", u"may", u"jun", u"jul", u"aug", u"sep", u"oct",
             u"nov", u"dec"},
            {u"sty", u"lut", u"mar", u"kwi", u"maj", u"cze", u"lip", u"sie", u"wrz", u"paź",
             u"lis", u"gru"},
            {u"styczeń", u"luty", u"marzec", u"kwiecień", u"maj", u"czerwiec", u"lipiec",
             u"sierpień", u"wrzesień", u"październik", u"listopad", u"grudzień"},
            {u"stycznia", u"lutego", u"marca", u"kwietnia", u"maja", u"czerwca", u"lipca",
             u"sierpnia", u"września", u"października", u"listopada", u"grudnia"},
        }};
        std::vector<MonthWord> list;
        for (const auto &table : tables)
            for (int m = 0; m < 12; ++m)
                list.push_back({QString::fromUtf16(table[size_t(m)]),
                                QString::number(m + 1).rightJustified(2, u'0')});
        std::stable_sort(list.begin(), list.end(), [](const MonthWord &a, const MonthWord &b) {
            return a.word.size() > b.word.size();
        });
        return list;
    }();
    return words;
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isWholeNumber(QStringView part)
{
    return !part.isEmpty() && std::all_of(part.begin(), part.end(), isDigit);
}

// Numeric value of a part of plain digits; false when it does not fit an int.
bool toInt(QStringView digits, int &out)
{
    bool ok = false;
    out = digits.toInt(&ok);
    return ok;
}

bool isValidDate(const QList<QStringView> &parts)
{
    if (parts.size() == 2) {
        int y, m;
        return toInt(parts[0], y) && toInt(parts[1], m) && QDate(y, m, 1).isValid();
    }
    if (parts.size() == 3) {
        int a, m, c;
        if (!toInt(parts[0], a) || !toInt(parts[1], m) || !toInt(parts[2], c))
            return false;
        // year-month-day, or day-month-year as an ISO-ordered value (1900-05-12)
        // comes out after the parts are reversed.
        return QDate(a, m, c).isValid() || QDate(c, m, a).isValid();
    }
    return false;
}

// Letters that month words are made of.
bool isMonthLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || c == u'ź' || c == u'ń' || c == u'ś';
}

// One part of the value with its month words replaced by their numbers; the
// words are tried from the longest, each replacing all its occurrences.
QString replaceMonthWords(QStringView part)
{
    QString text = part.toString();
    for (const MonthWord &m : monthWords()) {
        if (text.contains(m.word))
            text.replace(m.word, m.number);
    }
    return text;
}

} // namespace

QString NormalizujDate(QStringView value)
{
    // Month words hold letters only, and a replacement brings in digits only:
    // no word can span a separator, so each part can be handled on its own
    // and the separator can be chosen before any replacement.
    const QString text = value.toString().toLower();

    QChar sep = u' ';
    if (text.contains(u'-'))
        sep = u'-';
    else if (text.contains(u'.'))
        sep = u'.';

    // The numeric parts, last first; a zero becomes 1.
    const QList<QStringView> pieces = QStringView(text).split(sep);
    QList<QStringView> parts;
    std::vector<QString> replaced; // storage for parts that held month words
    replaced.reserve(size_t(pieces.size()));
    for (auto it = pieces.crbegin(); it != pieces.crend(); ++it) {
        QStringView part = *it;
        if (!isWholeNumber(part)) {
            const bool wordsPossible = !part.isEmpty()
                && std::all_of(part.begin(), part.end(),
                               [](QChar c) { return isDigit(c) || isMonthLetter(c); });
            if (!wordsPossible)
                continue;
            replaced.push_back(replaceMonthWords(part));
            part = replaced.back();
            if (!isWholeNumber(part))
                continue;
        }
        if (std::all_of(part.begin(), part.end(), [](QChar c) { return c == u'0'; }))
            part = u"1";
        parts.append(part);
    }

    // The month and the date must be possible; a year alone passes.
    if (parts.size() >= 2) {
        int month = 0;
        if (!toInt(parts[1], month) || month > 12 || !isValidDate(parts))
            return {};
    }
    QString result;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i)
            result += u'-';
        result += parts[i];
    }
    return result;
}

} // namespace potomnik
