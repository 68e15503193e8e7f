// Reading the text of a date into a DateValue.
//
// The text is first folded into lower-case ASCII, one byte for each UTF-16
// unit (Polish and German letters lose their marks, anything else becomes a
// byte that matches nothing), so that positions stay those of the text. The
// part before a phrase in parentheses is cut into tokens (numbers, words,
// calendar escapes, separators); a keyword at the front decides the kind, and
// each point is made of its tokens whatever their order ("12 MAR 1900",
// "March 12, 1900", "12.III.1900", "1900-03-12").

#include "gedcom/dates.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace potomnik {

namespace {

constexpr char Foreign = '\x01'; // a character that can be no part of a date

char fold(char16_t c)
{
    if (c < 0x80) {
        const char a = char(c);
        return (a >= 'A' && a <= 'Z') ? char(a + 32) : a;
    }
    switch (c) {
    case u'ą': case u'Ą': case u'ä': case u'Ä': case u'á': case u'à': case u'â':
        return 'a';
    case u'ć': case u'Ć': case u'ç':
        return 'c';
    case u'ę': case u'Ę': case u'é': case u'è': case u'ê': case u'ë':
        return 'e';
    case u'ł': case u'Ł':
        return 'l';
    case u'ń': case u'Ń':
        return 'n';
    case u'ó': case u'Ó': case u'ö': case u'Ö': case u'ô':
        return 'o';
    case u'ś': case u'Ś':
        return 's';
    case u'ź': case u'Ź': case u'ż': case u'Ż':
        return 'z';
    case u'ü': case u'Ü': case u'û':
        return 'u';
    case u'\u00a0': // no-break space
        return ' ';
    case u'\u2013': // en dash
    case u'\u2014': // em dash
        return '-';
    default:
        return Foreign;
    }
}

enum class TokenType : quint8 { Number, Word, Dash, Dot, Slash, Question, Escape };

struct Token {
    TokenType type = TokenType::Word;
    std::string_view word; // Word: lower case, periods left out; Escape: between the @ signs
    qint64 number = 0;     // Number
    int digits = 0;
    int dual = -1; // the number after a "/" that follows the digits
    int dualDigits = 0;
    std::string wordStorage; // a word whose periods were left out
};

Token token(TokenType type, std::string_view word = {})
{
    Token t;
    t.type = type;
    t.word = word;
    return t;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isLetter(char c)
{
    return c >= 'a' && c <= 'z';
}

// The tokens of a folded text; false for a character no date holds.
bool tokenize(std::string_view s, std::vector<Token> &out)
{
    size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (c == ' ' || c == ',' || c == '\t' || c == ';') {
            ++i;
        } else if (c == '@') {
            const size_t end = s.find('@', i + 1);
            if (end == s.npos)
                return false;
            Token t = token(TokenType::Escape, s.substr(i + 1, end - i - 1));
            out.push_back(std::move(t));
            i = end + 1;
        } else if (isDigit(c)) {
            Token t = token(TokenType::Number);
            while (i < s.size() && isDigit(s[i])) {
                if (++t.digits > 9)
                    return false;
                t.number = t.number * 10 + (s[i] - '0');
                ++i;
            }
            if (i + 1 < s.size() && s[i] == '/' && isDigit(s[i + 1])) {
                t.dual = 0;
                ++i;
                while (i < s.size() && isDigit(s[i])) {
                    if (++t.dualDigits > 4)
                        return false;
                    t.dual = t.dual * 10 + (s[i] - '0');
                    ++i;
                }
            }
            out.push_back(std::move(t));
        } else if (isLetter(c) || c == '&') {
            const size_t from = i;
            bool dots = false;
            if (c == '&') {
                ++i;
            } else {
                while (i < s.size() && (isLetter(s[i]) || s[i] == '.' || s[i] == '_' || s[i] == '\'')) {
                    dots = dots || s[i] == '.' || s[i] == '\'';
                    ++i;
                }
            }
            Token t = token(TokenType::Word, s.substr(from, i - from));
            if (dots) {
                for (char w : t.word)
                    if (w != '.' && w != '\'')
                        t.wordStorage.push_back(w);
                t.word = {};
            }
            out.push_back(std::move(t));
        } else if (c == '-') {
            out.push_back(token(TokenType::Dash));
            ++i;
        } else if (c == '.') {
            out.push_back(token(TokenType::Dot));
            ++i;
        } else if (c == '/') {
            out.push_back(token(TokenType::Slash));
            ++i;
        } else if (c == '?') {
            out.push_back(token(TokenType::Question));
            ++i;
        } else {
            return false;
        }
    }
    // Words that were copied get their view now that the list stays put.
    for (Token &t : out)
        if (t.type == TokenType::Word && t.word.empty())
            t.word = t.wordStorage;
    return true;
}

template <size_t N>
bool oneOf(std::string_view w, const std::array<std::string_view, N> &words)
{
    return std::find(words.begin(), words.end(), w) != words.end();
}

template <size_t N>
bool wordOneOf(const Token &t, const std::array<std::string_view, N> &words)
{
    return t.type == TokenType::Word && oneOf(t.word, words);
}

constexpr std::array<std::string_view, 10> AboutWords = {
    "abt", "about", "ca", "circa", "c", "ok", "okolo", "approx", "around", "cca"};
constexpr std::array<std::string_view, 2> CalculatedWords = {"cal", "calculated"};
constexpr std::array<std::string_view, 3> EstimatedWords = {"est", "estimated", "szac"};
constexpr std::array<std::string_view, 4> BeforeWords = {"bef", "before", "przed", "vor"};
constexpr std::array<std::string_view, 4> AfterWords = {"aft", "after", "po", "nach"};
constexpr std::array<std::string_view, 5> BetweenWords = {"bet", "between", "btw", "miedzy",
                                                           "zwischen"};
constexpr std::array<std::string_view, 4> AndWords = {"and", "a", "i", "&"};
constexpr std::array<std::string_view, 3> FromWords = {"from", "od", "von"};
constexpr std::array<std::string_view, 3> ToWords = {"to", "do", "bis"};
constexpr std::array<std::string_view, 2> InterpretedWords = {"int", "interpreted"};
constexpr std::array<std::string_view, 4> BcWords = {"bc", "bce", "pne", "vchr"};
constexpr std::array<std::string_view, 5> AdWords = {"ad", "ce", "ne", "nchr", "anno"};
// Words around a date that add nothing to it: "dnia 12 marca 1900 r.", "w 1900 roku".
constexpr std::array<std::string_view, 10> FillerWords = {"w", "we", "r", "rok", "roku",
                                                          "rokiem", "dnia", "dn", "the", "of"};

struct MonthWord {
    std::string_view word;
    quint8 month;
};

// Month words of the Gregorian and Julian calendars, folded: English, Polish
// (abbreviated, nominative, genitive, locative), German and Latin.
constexpr MonthWord WesternMonths[] = {
    {"jan", 1}, {"feb", 2}, {"mar", 3}, {"apr", 4}, {"may", 5}, {"jun", 6}, {"jul", 7},
    {"aug", 8}, {"sep", 9}, {"sept", 9}, {"oct", 10}, {"nov", 11}, {"dec", 12},
    {"january", 1}, {"february", 2}, {"march", 3}, {"april", 4}, {"june", 6}, {"july", 7},
    {"august", 8}, {"september", 9}, {"october", 10}, {"november", 11}, {"december", 12},
    {"sty", 1}, {"lut", 2}, {"kwi", 4}, {"maj", 5}, {"cze", 6}, {"lip", 7}, {"sie", 8},
    {"wrz", 9}, {"paz", 10}, {"lis", 11}, {"gru", 12},
    {"styczen", 1}, {"luty", 2}, {"marzec", 3}, {"kwiecien", 4}, {"czerwiec", 6},
    {"lipiec", 7}, {"sierpien", 8}, {"wrzesien", 9}, {"pazdziernik", 10}, {"listopad", 11},
    {"grudzien", 12},
    {"stycznia", 1}, {"lutego", 2}, {"marca", 3}, {"kwietnia", 4}, {"maja", 5}, {"czerwca", 6},
    {"lipca", 7}, {"sierpnia", 8}, {"wrzesnia", 9}, {"pazdziernika", 10}, {"listopada", 11},
    {"grudnia", 12},
    {"styczniu", 1}, {"lutym", 2}, {"marcu", 3}, {"kwietniu", 4}, {"maju", 5}, {"czerwcu", 6},
    {"lipcu", 7}, {"sierpniu", 8}, {"wrzesniu", 9}, {"pazdzierniku", 10}, {"listopadzie", 11},
    {"grudniu", 12},
    {"mrz", 3}, {"mai", 5}, {"okt", 10}, {"dez", 12}, {"januar", 1}, {"februar", 2},
    {"marz", 3}, {"juni", 6}, {"juli", 7}, {"oktober", 10}, {"dezember", 12},
    {"ianuarii", 1}, {"januarii", 1}, {"februarii", 2}, {"martii", 3}, {"aprilis", 4},
    {"maii", 5}, {"junii", 6}, {"iunii", 6}, {"julii", 7}, {"iulii", 7}, {"augusti", 8},
    {"septembris", 9}, {"octobris", 10}, {"novembris", 11}, {"decembris", 12},
};

constexpr std::array<std::string_view, 13> FrenchMonths = {
    "vend", "brum", "frim", "nivo", "pluv", "vent", "germ",
    "flor", "prai", "mess", "ther", "fruc", "comp"};
constexpr std::array<std::string_view, 13> HebrewMonths = {
    "tsh", "csh", "ksl", "tvt", "shv", "adr", "ads", "nsn", "iyr", "svn", "tmz", "aav", "ell"};
constexpr std::array<std::string_view, 12> RomanMonths = {
    "i", "ii", "iii", "iv", "v", "vi", "vii", "viii", "ix", "x", "xi", "xii"};

struct FoundMonth {
    quint8 month = 0;
    std::optional<Calendar> calendar; // the calendar the word belongs to, when only one
};

std::optional<FoundMonth> monthOf(std::string_view w)
{
    for (size_t m = 0; m < FrenchMonths.size(); ++m)
        if (FrenchMonths[m] == w)
            return FoundMonth{quint8(m + 1), Calendar::French};
    for (size_t m = 0; m < HebrewMonths.size(); ++m)
        if (HebrewMonths[m] == w)
            return FoundMonth{quint8(m + 1), Calendar::Hebrew};
    for (const MonthWord &m : WesternMonths)
        if (m.word == w)
            return FoundMonth{m.month, std::nullopt};
    for (size_t m = 0; m < RomanMonths.size(); ++m)
        if (RomanMonths[m] == w)
            return FoundMonth{quint8(m + 1), std::nullopt};
    return std::nullopt;
}

std::optional<Calendar> calendarOfEscape(std::string_view e)
{
    if (e == "#dgregorian")
        return Calendar::Gregorian;
    if (e == "#djulian")
        return Calendar::Julian;
    if (e == "#dfrench r")
        return Calendar::French;
    if (e == "#dhebrew")
        return Calendar::Hebrew;
    return std::nullopt; // #DROMAN, #DUNKNOWN and anything else
}

std::optional<Calendar> calendarOfWord(std::string_view w)
{
    if (w == "gregorian")
        return Calendar::Gregorian;
    if (w == "julian")
        return Calendar::Julian;
    if (w == "french_r")
        return Calendar::French;
    if (w == "hebrew")
        return Calendar::Hebrew;
    return std::nullopt;
}

using Span = std::pair<size_t, size_t>; // tokens [first, second)

} // namespace

class DateParser {
public:
    explicit DateParser(const std::vector<Token> &tokens) : m_t(tokens) {}

    // The value of a text, given also folded (one byte for each UTF-16 unit).
    static DateValue read(QString text, std::string_view folded);

    bool parse(DateValue &v)
    {
        size_t i = 0;
        DateKind kind = v.m_kind; // a sign in front may have set it
        if (kind == DateKind::None && !m_t.empty()) {
            const Token &t = m_t[0];
            i = 1;
            if (wordOneOf(t, AboutWords))
                kind = DateKind::About;
            else if (wordOneOf(t, CalculatedWords))
                kind = DateKind::Calculated;
            else if (wordOneOf(t, EstimatedWords))
                kind = DateKind::Estimated;
            else if (wordOneOf(t, BeforeWords))
                kind = DateKind::Before;
            else if (wordOneOf(t, AfterWords))
                kind = DateKind::After;
            else if (wordOneOf(t, BetweenWords))
                kind = DateKind::Between;
            else if (wordOneOf(t, FromWords))
                kind = DateKind::From;
            else if (wordOneOf(t, ToWords))
                kind = DateKind::To;
            else if (wordOneOf(t, InterpretedWords))
                kind = DateKind::Interpreted;
            else
                i = 0;
        }
        size_t end = m_t.size();
        // A question mark at the end makes the date uncertain: "1850?".
        if (end > i && m_t[end - 1].type == TokenType::Question) {
            --end;
            if (kind == DateKind::None)
                kind = DateKind::About;
        }
        if (i >= end)
            return false;

        switch (kind) {
        case DateKind::Between:
            return split(v, kind, {i, end}, AndWords, true);
        case DateKind::From:
            if (split(v, DateKind::FromTo, {i, end}, ToWords, false))
                return true;
            return single(v, kind, {i, end});
        case DateKind::After:
            // "AFT 1850 BEF 1860" bounds the date on both sides.
            if (split(v, DateKind::Between, {i, end}, BeforeWords, false))
                return true;
            return single(v, kind, {i, end});
        case DateKind::None:
            if (single(v, DateKind::Exact, {i, end}))
                return true;
            // "1850-1860", "1850 - 1860": a span of years.
            return split(v, DateKind::Between, {i, end}, std::array<std::string_view, 0>{}, true);
        default:
            return single(v, kind, {i, end});
        }
    }

private:
    bool single(DateValue &v, DateKind kind, Span span)
    {
        DatePoint p;
        if (!point(span, p))
            return false;
        v.m_kind = kind;
        v.m_first = p;
        return true;
    }

    // Two points on both sides of one of the words (or a dash).
    template <size_t N>
    bool split(DateValue &v, DateKind kind, Span span, const std::array<std::string_view, N> &words,
               bool dash)
    {
        for (size_t j = span.first + 1; j + 1 < span.second; ++j) {
            const Token &t = m_t[j];
            if (!wordOneOf(t, words) && !(dash && t.type == TokenType::Dash))
                continue;
            DatePoint a, b;
            const bool zero = m_zeroDropped;
            if (point({span.first, j}, a) && point({j + 1, span.second}, b)) {
                v.m_kind = kind;
                v.m_first = a;
                v.m_second = b;
                return true;
            }
            m_zeroDropped = zero;
        }
        return false;
    }

    bool point(Span span, DatePoint &p);

public:
    bool m_zeroDropped = false;

private:
    const std::vector<Token> &m_t;
};

bool DateParser::point(Span span, DatePoint &p)
{
    auto [from, to] = span;
    std::optional<Calendar> calendar;
    if (from < to && m_t[from].type == TokenType::Escape) {
        calendar = calendarOfEscape(m_t[from].word);
        if (!calendar)
            return false;
        ++from;
    } else if (from < to && m_t[from].type == TokenType::Word) {
        if ((calendar = calendarOfWord(m_t[from].word)))
            ++from;
    }
    bool bc = false;
    while (to > from && m_t[to - 1].type == TokenType::Word) {
        const std::string_view w = m_t[to - 1].word;
        if (oneOf(w, BcWords))
            bc = true;
        else if (!oneOf(w, AdWords) && !oneOf(w, FillerWords))
            break;
        --to;
    }

    // The numbers before and after the month, if there is one.
    std::array<const Token *, 3> before{}, after{};
    size_t nBefore = 0, nAfter = 0;
    std::optional<FoundMonth> month;
    bool monthWord = false;
    for (size_t k = from; k < to; ++k) {
        const Token &t = m_t[k];
        switch (t.type) {
        case TokenType::Number:
            if (month) {
                if (nAfter == after.size())
                    return false;
                after[nAfter++] = &t;
            } else {
                if (nBefore == before.size())
                    return false;
                before[nBefore++] = &t;
            }
            break;
        case TokenType::Word: {
            if (oneOf(t.word, FillerWords))
                break;
            const std::optional<FoundMonth> m = monthOf(t.word);
            if (!m || month)
                return false;
            month = m;
            monthWord = true;
            break;
        }
        case TokenType::Dot:
        case TokenType::Dash:
            break;
        default:
            return false;
        }
    }

    // Which number is which.
    const Token *day = nullptr;
    const Token *monthNumber = nullptr;
    const Token *year = nullptr;
    const auto longNumber = [](const Token *t) { return t->digits >= 3; };
    if (monthWord) {
        if (nBefore == 1 && nAfter == 1) {
            if (longNumber(before[0]) && !longNumber(after[0])) { // 1900 MAR 12
                year = before[0];
                day = after[0];
            } else {
                day = before[0];
                year = after[0];
            }
        } else if (nBefore == 0 && nAfter == 1) {
            year = after[0];
        } else if (nBefore == 0 && nAfter == 2) { // March 12, 1900
            day = after[0];
            year = after[1];
        } else if (nBefore == 1 && nAfter == 0) {
            if (longNumber(before[0]))
                year = before[0]; // 1900 marzec
            else
                day = before[0]; // 20 JUL
        } else {
            return false;
        }
    } else {
        if (nAfter != 0)
            return false;
        switch (nBefore) {
        case 1:
            year = before[0];
            break;
        case 2:
            if (!longNumber(before[0]) && longNumber(before[1])) { // 05.1900
                monthNumber = before[0];
                year = before[1];
            } else if (longNumber(before[0]) && !longNumber(before[1])) { // 1900-05
                year = before[0];
                monthNumber = before[1];
            } else if (!longNumber(before[0]) && !longNumber(before[1])) { // 12.05
                day = before[0];
                monthNumber = before[1];
            } else {
                return false;
            }
            break;
        case 3:
            if (longNumber(before[0])) { // 1900-05-12
                year = before[0];
                monthNumber = before[1];
                day = before[2];
            } else { // 12.05.1900
                day = before[0];
                monthNumber = before[1];
                year = before[2];
            }
            break;
        default:
            return false;
        }
    }
    // Only a year may be a dual year.
    for (const Token *t : {day, monthNumber})
        if (t && t->dual >= 0)
            return false;
    // A Roman numeral is a month of the Gregorian or Julian calendar; a French
    // or Hebrew month word brings its calendar along.
    if (month && month->calendar) {
        if (calendar && *calendar != *month->calendar)
            return false;
        calendar = month->calendar;
    } else if (monthWord && calendar
               && (*calendar == Calendar::French || *calendar == Calendar::Hebrew)) {
        return false;
    }

    p = DatePoint();
    p.calendar = calendar.value_or(Calendar::Gregorian);
    p.bc = bc;
    if (year) {
        if (year->number < 1 || year->number > 9999)
            return false;
        p.year = qint32(year->number);
        if (year->dual >= 0) {
            p.dualYear = qint16(year->dual);
            p.dualDigits = quint8(year->dualDigits);
            if (p.laterYear() <= p.year)
                return false;
        }
    } else if (bc) {
        return false;
    }
    int m = month ? month->month : 0;
    if (monthNumber) {
        if (monthNumber->number > 12)
            return false;
        m = int(monthNumber->number);
    }
    int d = day ? int(day->number) : 0;
    if (day && day->number > 31)
        return false;
    // A day or month written as 0 is one not given.
    if ((monthNumber && m == 0) || (day && d == 0)) {
        m_zeroDropped = true;
        if (m == 0)
            d = 0;
    }
    if (!year && m == 0)
        return false;
    if (d > 0 && m == 0)
        return false;
    p.month = quint8(m);
    p.day = quint8(d);

    // The month and the day must exist: in the year of the date (the later one
    // of a dual year), or in some year when there is none.
    if (m > 0) {
        const int y = year ? (bc ? 1 - p.laterYear() : p.laterYear()) : 0;
        int days = 0;
        if (year) {
            days = calendars::daysInMonth(p.calendar, y, m);
        } else {
            for (int leapOrNot : {2000, 2001, 5784, 5785, 3, 4})
                days = std::max(days, calendars::daysInMonth(p.calendar, leapOrNot, m));
        }
        if (days == 0 || d > days)
            return false;
    }
    return true;
}

DateValue DateParser::read(QString text, std::string_view folded)
{
    DateValue v;
    v.m_text = std::move(text);
    // The phrase: from the first "(" to the last ")", or to the end.
    std::string_view datePart = folded;
    const size_t open = folded.find('(');
    if (open != folded.npos) {
        size_t close = folded.rfind(')');
        if (close == folded.npos || close < open)
            close = folded.size();
        const QStringView phrase =
            QStringView(v.m_text).sliced(qsizetype(open + 1), qsizetype(close - open - 1)).trimmed();
        if (!phrase.isEmpty() && phrase.size() < 0xffff && v.m_text.size() < 0xffff) {
            v.m_phraseFrom = quint16(phrase.data() - v.m_text.constData());
            v.m_phraseLength = quint16(phrase.size());
        }
        datePart = folded.substr(0, open);
    }
    const auto trimmed = [](std::string_view s) {
        while (!s.empty() && s.front() == ' ')
            s.remove_prefix(1);
        while (!s.empty() && s.back() == ' ')
            s.remove_suffix(1);
        return s;
    };
    datePart = trimmed(datePart);
    if (datePart.empty()) {
        if (v.m_phraseLength > 0)
            v.m_kind = DateKind::Phrase;
        else
            v.m_kind = trimmed(folded).empty() ? DateKind::None : DateKind::Unreadable;
        return v;
    }

    // The program's own signs in front of the date.
    switch (datePart.front()) {
    case '<':
        v.m_kind = DateKind::Before;
        break;
    case '~':
        v.m_kind = DateKind::About;
        break;
    case '>':
        v.m_kind = DateKind::After;
        break;
    default:
        break;
    }
    if (v.m_kind != DateKind::None)
        datePart.remove_prefix(1);

    std::vector<Token> tokens;
    if (datePart.size() > 128 || !tokenize(datePart, tokens)) {
        v.m_kind = DateKind::Unreadable;
        return v;
    }
    DateParser parser(tokens);
    if (!parser.parse(v)) {
        DateValue unreadable;
        unreadable.m_text = std::move(v.m_text);
        unreadable.m_kind = DateKind::Unreadable;
        return unreadable;
    }
    v.m_zeroDropped = parser.m_zeroDropped;
    return v;
}

DateValue DateValue::read(QStringView text)
{
    std::string folded(size_t(text.size()), ' ');
    for (qsizetype i = 0; i < text.size(); ++i)
        folded[size_t(i)] = fold(text[i].unicode());
    return DateParser::read(text.toString(), folded);
}

DateValue DateValue::read(QByteArrayView utf8)
{
    // Plain ASCII, as nearly every GEDCOM date is, is folded as it stands.
    if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return uchar(c) < 0x80; })) {
        std::string folded(utf8.begin(), utf8.end());
        for (char &c : folded)
            c = fold(char16_t(uchar(c)));
        return DateParser::read(QString::fromLatin1(utf8), folded);
    }
    return read(QStringView(QString::fromUtf8(utf8)));
}

DateValue DateValue::withPhrase(QStringView phrase) const
{
    const QStringView p = phrase.trimmed();
    if (p.isEmpty())
        return *this;
    const QStringView date = QStringView(m_text).trimmed();
    const QString text = date.isEmpty() ? QStringLiteral("(") + p.toString() + u')'
                                        : date.toString() + QStringLiteral(" (") + p.toString() + u')';
    return read(QStringView(text));
}

} // namespace potomnik
