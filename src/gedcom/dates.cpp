#include "gedcom/dates.h"

#include <QDate>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace potomnik {

namespace {

// The four month tables (English abbreviations, Polish abbreviations, Polish
// nominative and genitive), lower case.
constexpr std::array<std::array<std::u16string_view, 12>, 4> monthTables = {{
    {u"jan", u"feb", u"mar", u"apr", u"may", u"jun", u"jul", u"aug", u"sep", u"oct", u"nov",
     u"dec"},
    {u"sty", u"lut", u"mar", u"kwi", u"maj", u"cze", u"lip", u"sie", u"wrz", u"paź", u"lis",
     u"gru"},
    {u"styczeń", u"luty", u"marzec", u"kwiecień", u"maj", u"czerwiec", u"lipiec", u"sierpień",
     u"wrzesień", u"październik", u"listopad", u"grudzień"},
    {u"stycznia", u"lutego", u"marca", u"kwietnia", u"maja", u"czerwca", u"lipca", u"sierpnia",
     u"września", u"października", u"listopada", u"grudnia"},
}};

template <class Ch>
struct MonthWord {
    std::basic_string<Ch> word;
    std::basic_string<Ch> number;
};

// The month words in the character type of the text, from the longest to the
// shortest so that a whole name is replaced before a shorter word can match
// inside it. For single-byte ASCII text only the words without Polish letters
// can ever match, so only those are kept.
template <class Ch>
const std::vector<MonthWord<Ch>> &monthWords()
{
    static const std::vector<MonthWord<Ch>> words = [] {
        std::vector<MonthWord<Ch>> list;
        for (const auto &table : monthTables) {
            for (size_t m = 0; m < 12; ++m) {
                const std::u16string_view w = table[m];
                if (sizeof(Ch) == 1 && std::any_of(w.begin(), w.end(), [](char16_t c) { return c > 0x7f; }))
                    continue;
                MonthWord<Ch> entry;
                for (char16_t c : w)
                    entry.word.push_back(Ch(c));
                entry.number = {Ch('0' + (m + 1) / 10), Ch('0' + (m + 1) % 10)};
                list.push_back(std::move(entry));
            }
        }
        std::stable_sort(list.begin(), list.end(), [](const auto &a, const auto &b) {
            return a.word.size() > b.word.size();
        });
        return list;
    }();
    return words;
}

template <class Ch>
bool isDigit(Ch c)
{
    return c >= Ch('0') && c <= Ch('9');
}

template <class Ch>
bool isWholeNumber(std::basic_string_view<Ch> part)
{
    return !part.empty() && std::all_of(part.begin(), part.end(), isDigit<Ch>);
}

// Letters that month words are made of.
template <class Ch>
bool isMonthLetter(Ch c)
{
    return (c >= Ch('a') && c <= Ch('z')) || c == Ch(u'ź') || c == Ch(u'ń') || c == Ch(u'ś');
}

// Value of a part of plain digits; false when it does not fit an int.
template <class Ch>
bool toInt(std::basic_string_view<Ch> digits, int &out)
{
    long long n = 0;
    for (Ch c : digits) {
        n = n * 10 + (c - Ch('0'));
        if (n > 2147483647LL)
            return false;
    }
    out = int(n);
    return true;
}

// One part with its month words replaced by their numbers: the words are tried
// from the longest, each replacing all its occurrences.
template <class Ch>
std::basic_string<Ch> replaceMonthWords(std::basic_string_view<Ch> part)
{
    std::basic_string<Ch> text(part);
    for (const MonthWord<Ch> &m : monthWords<Ch>()) {
        if (m.word.size() > text.size())
            continue;
        for (size_t at = text.find(m.word); at != text.npos; at = text.find(m.word, at + 2))
            text.replace(at, m.word.size(), m.number);
    }
    return text;
}

template <class Ch>
using Parts = QVarLengthArray<std::basic_string_view<Ch>, 8>;

template <class Ch>
bool isValidDate(const Parts<Ch> &parts)
{
    int a, m, c;
    if (parts.size() == 2)
        return toInt(parts[0], a) && toInt(parts[1], m) && QDate(a, m, 1).isValid();
    if (parts.size() == 3) {
        if (!toInt(parts[0], a) || !toInt(parts[1], m) || !toInt(parts[2], c))
            return false;
        // year-month-day, or day-month-year as an ISO-ordered value (1900-05-12)
        // comes out after the parts are reversed.
        return QDate(a, m, c).isValid() || QDate(c, m, a).isValid();
    }
    return false;
}

QString toQString(std::u16string_view s)
{
    return QString(reinterpret_cast<const QChar *>(s.data()), qsizetype(s.size()));
}

QString toQString(std::string_view s)
{
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

// The stored form of a lower-case date text.
//
// Month words hold letters only and a replacement brings in digits only, so
// no word can span a separator: each part is handled on its own and the
// separator is chosen before any replacement.
template <class Ch>
QString normalise(std::basic_string_view<Ch> text)
{
    Ch sep = Ch(' ');
    if (text.find(Ch('-')) != text.npos)
        sep = Ch('-');
    else if (text.find(Ch('.')) != text.npos)
        sep = Ch('.');

    Parts<Ch> pieces;
    for (size_t from = 0;;) {
        const size_t at = text.find(sep, from);
        pieces.push_back(text.substr(from, at == text.npos ? text.npos : at - from));
        if (at == text.npos)
            break;
        from = at + 1;
    }

    // The numeric parts, last first; a zero becomes 1.
    static const Ch one[] = {Ch('1')};
    Parts<Ch> parts;
    QVarLengthArray<std::basic_string<Ch>, 4> replaced; // storage for parts that held month words
    replaced.reserve(pieces.size());
    for (auto it = pieces.crbegin(); it != pieces.crend(); ++it) {
        std::basic_string_view<Ch> part = *it;
        if (!isWholeNumber(part)) {
            const bool wordsPossible = !part.empty()
                && std::all_of(part.begin(), part.end(),
                               [](Ch c) { return isDigit(c) || isMonthLetter(c); });
            if (!wordsPossible)
                continue;
            replaced.push_back(replaceMonthWords(part));
            part = replaced.back();
            if (!isWholeNumber(part))
                continue;
        }
        if (std::all_of(part.begin(), part.end(), [](Ch c) { return c == Ch('0'); }))
            part = std::basic_string_view<Ch>(one, 1);
        parts.push_back(part);
    }

    // The month and the date must be possible; a year alone passes.
    if (parts.size() >= 2) {
        int month = 0;
        if (!toInt(parts[1], month) || month > 12 || !isValidDate(parts))
            return {};
    }
    std::basic_string<Ch> result;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i)
            result += Ch('-');
        result += parts[i];
    }
    return toQString(std::basic_string_view<Ch>(result));
}

} // namespace

QString NormalizujDate(QStringView value)
{
    const QString lower = value.toString().toLower();
    return normalise(std::u16string_view(reinterpret_cast<const char16_t *>(lower.utf16()),
                                         size_t(lower.size())));
}

namespace {

// The month number of a three-letter abbreviation (English or Polish, lower
// case); 0 for any other three letters.
constexpr quint32 packed(const char (&w)[4])
{
    return quint32(quint8(w[0])) | quint32(quint8(w[1])) << 8 | quint32(quint8(w[2])) << 16;
}

int monthOfAbbreviation(std::string_view word)
{
    struct Abbreviation {
        quint32 letters;
        int month;
    };
    static constexpr std::array<Abbreviation, 22> abbreviations = {{
        {packed("jan"), 1}, {packed("feb"), 2}, {packed("mar"), 3},  {packed("apr"), 4},
        {packed("may"), 5}, {packed("jun"), 6}, {packed("jul"), 7},  {packed("aug"), 8},
        {packed("sep"), 9}, {packed("oct"), 10}, {packed("nov"), 11}, {packed("dec"), 12},
        {packed("sty"), 1}, {packed("lut"), 2}, {packed("kwi"), 4},  {packed("maj"), 5},
        {packed("cze"), 6}, {packed("lip"), 7}, {packed("sie"), 8},  {packed("wrz"), 9},
        {packed("lis"), 11}, {packed("gru"), 12},
    }};
    const quint32 letters = quint32(quint8(word[0])) | quint32(quint8(word[1])) << 8
        | quint32(quint8(word[2])) << 16;
    for (const Abbreviation &a : abbreviations)
        if (a.letters == letters)
            return a.month;
    return 0;
}

bool isLetter(char c)
{
    return c >= 'a' && c <= 'z';
}

// The common shapes of a GEDCOM date ("12 mar 1900", "mar 1900", "1900",
// "abt 1900", "bef 1 jan 1900"), lower case, read without building any
// intermediate text. Every ASCII month word begins with a three-letter
// abbreviation, so a word of letters that holds none of them holds no month
// word and is simply dropped. Gives nothing for any other shape, which the
// general reading then takes.
std::optional<QString> normaliseCommonShape(std::string_view text)
{
    if (text.find_first_of("-.") != text.npos)
        return std::nullopt;
    std::array<std::string_view, 8> words;
    size_t count = 0;
    for (size_t from = 0;;) {
        const size_t at = text.find(' ', from);
        if (count == words.size())
            return std::nullopt;
        words[count++] = text.substr(from, at == text.npos ? text.npos : at - from);
        if (at == text.npos)
            break;
        from = at + 1;
    }

    // The numeric parts, last first, as in the general reading.
    static constexpr std::array<std::string_view, 13> numbers = {
        "", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"};
    std::array<std::string_view, 8> parts;
    size_t kept = 0;
    for (size_t i = count; i-- > 0;) {
        const std::string_view w = words[i];
        if (w.empty())
            continue;
        if (std::all_of(w.begin(), w.end(), isDigit<char>)) {
            parts[kept++] = std::all_of(w.begin(), w.end(), [](char c) { return c == '0'; })
                ? std::string_view("1") : w;
            continue;
        }
        if (!std::all_of(w.begin(), w.end(), isLetter)) {
            if (std::any_of(w.begin(), w.end(), isLetter)
                && std::all_of(w.begin(), w.end(), [](char c) { return isLetter(c) || isDigit(c); }))
                return std::nullopt; // letters and digits run together: "12mar"
            continue;
        }
        if (w.size() == 3) {
            if (const int m = monthOfAbbreviation(w))
                parts[kept++] = numbers[size_t(m)];
            continue;
        }
        for (size_t k = 0; k + 3 <= w.size(); ++k)
            if (monthOfAbbreviation(w.substr(k, 3)))
                return std::nullopt; // a longer month word: "marca", "luty"
    }

    if (kept >= 2) {
        int month = 0;
        Parts<char> view;
        for (size_t i = 0; i < kept; ++i)
            view.push_back(parts[i]);
        if (!toInt(parts[1], month) || month > 12 || !isValidDate(view))
            return QString();
    }
    qsizetype length = kept ? qsizetype(kept) - 1 : 0;
    for (size_t i = 0; i < kept; ++i)
        length += qsizetype(parts[i].size());
    QString result(length, Qt::Uninitialized);
    QChar *out = result.data();
    for (size_t i = 0; i < kept; ++i) {
        if (i)
            *out++ = u'-';
        for (char c : parts[i])
            *out++ = QLatin1Char(c);
    }
    return result;
}

} // namespace

QString NormalizujDate(QByteArrayView utf8)
{
    // Plain ASCII, as nearly every GEDCOM date is, needs no decoding.
    std::array<char, 64> buffer;
    if (utf8.size() <= qsizetype(buffer.size())) {
        bool ascii = true;
        for (qsizetype i = 0; i < utf8.size() && ascii; ++i) {
            const char c = utf8[i];
            ascii = uchar(c) < 0x80;
            buffer[size_t(i)] = (c >= 'A' && c <= 'Z') ? char(c + 32) : c;
        }
        if (ascii) {
            const std::string_view lower(buffer.data(), size_t(utf8.size()));
            if (std::optional<QString> quick = normaliseCommonShape(lower))
                return *quick;
            return normalise(lower);
        }
    }
    return NormalizujDate(QString::fromUtf8(utf8));
}

QString dateQualifier(QByteArrayView value, QByteArrayView *withoutSign)
{
    *withoutSign = value;
    if (value.isEmpty())
        return {};
    switch (value.front()) {
    case '<':
        *withoutSign = value.sliced(1);
        return QStringLiteral("przed ");
    case '~':
        *withoutSign = value.sliced(1);
        return QStringLiteral("około ");
    case '>':
        *withoutSign = value.sliced(1);
        return QStringLiteral("po ");
    default:
        break;
    }
    // The GEDCOM words are three letters followed by a space, in any case.
    if (value.size() < 4 || value[3] != ' ')
        return {};
    char word[4] = {};
    for (int i = 0; i < 3; ++i) {
        const char c = value[i];
        word[i] = (c >= 'a' && c <= 'z') ? char(c - 32) : c;
    }
    const std::string_view w(word, 3);
    if (w == "ABT" || w == "EST" || w == "CAL")
        return QStringLiteral("około ");
    if (w == "BEF")
        return QStringLiteral("przed ");
    if (w == "AFT")
        return QStringLiteral("po ");
    return {};
}

} // namespace potomnik

// --- The date value --------------------------------------------------------------------

namespace potomnik {

DatePrecision DatePoint::precision() const
{
    if (day > 0)
        return DatePrecision::Day;
    if (month > 0)
        return DatePrecision::Month;
    return DatePrecision::Year;
}

QString DatePoint::yearText() const
{
    QString t = QString::number(year);
    if (dualYear >= 0)
        t += u'/' + QString::number(dualYear).rightJustified(dualDigits, u'0');
    return t;
}

qint32 DatePoint::laterYear() const
{
    if (dualYear < 0)
        return year;
    if (dualDigits >= 4 || dualYear >= 1000)
        return dualYear;
    // The second year replaces the last digits of the first: 1698/99, 1699/00.
    qint32 unit = 1;
    for (int i = 0; i < dualDigits; ++i)
        unit *= 10;
    qint32 later = year - year % unit + dualYear;
    if (later <= year)
        later += unit;
    return later;
}

namespace {

int astronomical(qint32 year, bool bc)
{
    return bc ? 1 - year : year;
}

} // namespace

std::optional<qint64> DatePoint::firstDay() const
{
    if (!hasYear())
        return std::nullopt;
    // A day of a dual year is the later year's (the year then began in March);
    // a month or a year alone may lie in either.
    const qint32 y = precision() == DatePrecision::Day && laterYear() == year + 1 ? laterYear() : year;
    return calendars::dayNumber(calendar, astronomical(y, bc), month > 0 ? month : 1,
                                day > 0 ? day : 1);
}

std::optional<qint64> DatePoint::lastDay() const
{
    if (!hasYear())
        return std::nullopt;
    const int y = astronomical(laterYear(), bc);
    if (day > 0)
        return calendars::dayNumber(calendar, y, month, day);
    if (month > 0)
        return calendars::dayNumber(calendar, y, month, calendars::daysInMonth(calendar, y, month));
    // The day before the next year's first.
    const std::optional<qint64> next = calendars::dayNumber(calendar, y + 1, 1, 1);
    return next ? std::optional<qint64>(*next - 1) : std::nullopt;
}

QString DatePoint::normalised() const
{
    const auto two = [](int n) { return QString::number(n).rightJustified(2, u'0'); };
    QString t;
    if (hasYear()) {
        t = yearText();
        if (month > 0)
            t += u'-' + two(month);
        if (day > 0)
            t += u'-' + two(day);
        if (bc)
            t += QStringLiteral(" p.n.e.");
    } else {
        t = two(month) + u'-' + two(day);
    }
    switch (calendar) {
    case Calendar::Gregorian:
        break;
    case Calendar::Julian:
        t += QStringLiteral(" (jul.)");
        break;
    case Calendar::French:
        t += QStringLiteral(" (fr. rep.)");
        break;
    case Calendar::Hebrew:
        t += QStringLiteral(" (hebr.)");
        break;
    }
    return t;
}

bool DateValue::hasPoint() const
{
    return m_kind != DateKind::None && m_kind != DateKind::Phrase && m_kind != DateKind::Unreadable;
}

QStringView DateValue::phrase() const
{
    return QStringView(m_text).sliced(m_phraseFrom, m_phraseLength);
}

DayRange DateValue::range() const
{
    DayRange r;
    switch (m_kind) {
    case DateKind::None:
    case DateKind::Phrase:
    case DateKind::Unreadable:
        break;
    case DateKind::Exact:
    case DateKind::Interpreted:
        r.earliest = m_first.firstDay();
        r.latest = m_first.lastDay();
        break;
    case DateKind::About:
    case DateKind::Calculated:
    case DateKind::Estimated:
        r.earliest = m_first.firstDay();
        r.latest = m_first.lastDay();
        r.approximate = true;
        break;
    case DateKind::Before:
        if (const std::optional<qint64> d = m_first.firstDay())
            r.latest = *d - 1;
        break;
    case DateKind::After:
        if (const std::optional<qint64> d = m_first.lastDay())
            r.earliest = *d + 1;
        break;
    case DateKind::Between:
    case DateKind::FromTo:
        r.earliest = m_first.firstDay();
        r.latest = m_second.lastDay();
        // Points given the wrong way round still bound the date.
        if (r.earliest && r.latest && *r.latest < *r.earliest) {
            r.earliest = m_second.firstDay();
            r.latest = m_first.lastDay();
        }
        break;
    case DateKind::From:
        r.earliest = m_first.firstDay();
        break;
    case DateKind::To:
        r.latest = m_first.lastDay();
        break;
    }
    // A bound that could not be placed (a point without a year) bounds nothing.
    if (hasTwoPoints() && (!r.earliest || !r.latest))
        r = {};
    return r;
}

std::optional<qint64> DateValue::sortDay() const
{
    const DayRange r = range();
    return r.earliest ? r.earliest : r.latest;
}

QString DateValue::normalised() const
{
    QString t;
    switch (m_kind) {
    case DateKind::None:
        return {};
    case DateKind::Unreadable:
        return QStringView(m_text).trimmed().toString();
    case DateKind::Phrase:
        return phrase().toString();
    case DateKind::Exact:
    case DateKind::Interpreted:
        t = m_first.normalised();
        break;
    case DateKind::About:
    case DateKind::Calculated:
    case DateKind::Estimated:
        t = QStringLiteral("ok. ") + m_first.normalised();
        break;
    case DateKind::Before:
        t = QStringLiteral("przed ") + m_first.normalised();
        break;
    case DateKind::After:
        t = QStringLiteral("po ") + m_first.normalised();
        break;
    case DateKind::Between:
        t = QStringLiteral("między ") + m_first.normalised() + QStringLiteral(" a ")
            + m_second.normalised();
        break;
    case DateKind::FromTo:
        t = QStringLiteral("od ") + m_first.normalised() + QStringLiteral(" do ")
            + m_second.normalised();
        break;
    case DateKind::From:
        t = QStringLiteral("od ") + m_first.normalised();
        break;
    case DateKind::To:
        t = QStringLiteral("do ") + m_first.normalised();
        break;
    }
    if (m_phraseLength > 0)
        t += QStringLiteral(" (") + phrase().toString() + u')';
    return t;
}

} // namespace potomnik
