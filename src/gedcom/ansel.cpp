#include "gedcom/ansel.h"

#include <algorithm>
#include <iterator>

namespace potomnik {

namespace {

struct ByteChar {
    quint8 byte;
    char16_t character;
};

// The special characters of ANSEL (ANSI Z39.47, Unicode equivalents as in the
// MARC 21 code table of the set) and the GEDCOM es-zet at CF.
constexpr ByteChar SpecialCharacters[] = {
    {0xA1, 0x0141}, // slash l - uppercase
    {0xA2, 0x00D8}, // slash o - uppercase
    {0xA3, 0x0110}, // slash d - uppercase
    {0xA4, 0x00DE}, // thorn - uppercase
    {0xA5, 0x00C6}, // ligature ae - uppercase
    {0xA6, 0x0152}, // ligature oe - uppercase
    {0xA7, 0x02B9}, // miagkii znak (soft sign)
    {0xA8, 0x00B7}, // middle dot
    {0xA9, 0x266D}, // musical flat
    {0xAA, 0x00AE}, // patent mark
    {0xAB, 0x00B1}, // plus or minus
    {0xAC, 0x01A0}, // hook o - uppercase
    {0xAD, 0x01AF}, // hook u - uppercase
    {0xAE, 0x02BE}, // alif
    {0xB0, 0x02BB}, // ayn
    {0xB1, 0x0142}, // slash l - lowercase
    {0xB2, 0x00F8}, // slash o - lowercase
    {0xB3, 0x0111}, // slash d - lowercase
    {0xB4, 0x00FE}, // thorn - lowercase
    {0xB5, 0x00E6}, // ligature ae - lowercase
    {0xB6, 0x0153}, // ligature oe - lowercase
    {0xB7, 0x02BA}, // tverdyi znak (hard sign)
    {0xB8, 0x0131}, // dotless i - lowercase
    {0xB9, 0x00A3}, // british pound
    {0xBA, 0x00F0}, // eth
    {0xBC, 0x01A1}, // hook o - lowercase
    {0xBD, 0x01B0}, // hook u - lowercase
    {0xC0, 0x00B0}, // degree sign
    {0xC1, 0x2113}, // script l
    {0xC2, 0x2117}, // phonograph copyright mark
    {0xC3, 0x00A9}, // copyright symbol
    {0xC4, 0x266F}, // musical sharp
    {0xC5, 0x00BF}, // inverted question mark
    {0xC6, 0x00A1}, // inverted exclamation mark
    {0xCF, 0x00DF}, // es zet
};

// The combining marks E0 to FB, in byte order.
constexpr char16_t Marks[] = {
    0x0309, // E0 hook above
    0x0300, // E1 grave
    0x0301, // E2 acute
    0x0302, // E3 circumflex
    0x0303, // E4 tilde
    0x0304, // E5 macron
    0x0306, // E6 breve
    0x0307, // E7 dot above
    0x0308, // E8 diaeresis
    0x030C, // E9 caron
    0x030A, // EA ring above
    0xFE20, // EB ligature, left half
    0xFE21, // EC ligature, right half
    0x0315, // ED comma above right
    0x030B, // EE double acute
    0x0310, // EF candrabindu
    0x0327, // F0 cedilla
    0x0328, // F1 ogonek
    0x0323, // F2 dot below
    0x0324, // F3 diaeresis below
    0x0325, // F4 ring below
    0x0333, // F5 double low line
    0x0332, // F6 low line
    0x0326, // F7 comma below
    0x031C, // F8 left half ring below
    0x032E, // F9 breve below
    0xFE22, // FA double tilde, left half
    0xFE23, // FB double tilde, right half
};
constexpr int FirstMarkByte = 0xE0;
constexpr int MarkByteCount = int(std::size(Marks));
static_assert(FirstMarkByte + MarkByteCount == 0xFC);

// The letters after which a single mark gives a precomposed letter; A5 and B5
// stand for the ligatures AE and ae.
struct MarkBases {
    quint8 mark;
    const char *bases;
};
constexpr MarkBases TwoByteBases[] = {
    {0xE0, "AEIOUYaeiouy"},
    {0xE1, "AEIOUWYaeiouwy"},
    {0xE2, "ACEGIKLMNOPRSUWYZacegiklmnoprsuwyz\xA5\xB5"},
    {0xE3, "ACEGHIJOSUWYZaceghijosuwyz"},
    {0xE4, "AEINOUVYaeinouvy"},
    {0xE5, "AEGIOUaegiou\xA5\xB5"},
    {0xE6, "AEGIOUaegiou"},
    {0xE7, "BCDEFGHIMNPRSTWXYZbcdefghmnprstwxyz"},
    {0xE8, "AEHIOUWXYaehiotuwxy"},
    {0xE9, "ACDEGIKLNORSTUZacdegijklnorstuz"},
    {0xEA, "AUauwy"},
    {0xEE, "OUou"},
    {0xF0, "CDGHKLNRSTcdghklnrst"},
    {0xF1, "AEIOUaeiou"},
    {0xF2, "ABDEHIKLMNORSTUVWYZabdehiklmnorstuvwyz"},
    {0xF3, "Uu"},
    {0xF4, "Aa"},
    {0xF6, "BDKLNRTZbdhklnrtz"},
    {0xF9, "Hh"},
};

// The underline byte F6 gives the letters "with line below", which Unicode
// composes from the macron below rather than from the low line itself.
constexpr quint8 UnderlineByte = 0xF6;
constexpr char16_t MacronBelow = 0x0331;

// O and o with two marks out of macron, tilde, dot above and diaeresis are
// left out of the three-byte rows.
constexpr char16_t FirstLeftOut = 0x022A;
constexpr char16_t LastLeftOut = 0x0231;

// Whether marks may follow the character: anything but a control character
// (a line end above all, which must stay where it is).
bool carriesMarks(char16_t c)
{
    return !(c < 0x20 || (c >= 0x7F && c < 0xA0));
}

char16_t markOf(int byte)
{
    return Marks[byte - FirstMarkByte];
}

// The one character that canonical composition makes of the text, or 0.
char16_t composed(std::initializer_list<char16_t> text)
{
    const QString nfc = QString::fromUtf16(text.begin(), qsizetype(text.size()))
                            .normalized(QString::NormalizationForm_C);
    return nfc.size() == 1 ? nfc.at(0).unicode() : char16_t(0);
}

AnselEntry entry(std::initializer_list<int> bytes, char16_t character)
{
    AnselEntry e;
    for (int b : bytes)
        e.bytes[e.length++] = quint8(b);
    e.character = QChar(character);
    return e;
}

} // namespace

QList<AnselEntry> BudujTabeleAnsel()
{
    QList<AnselEntry> singles;
    for (int b = 0x20; b <= 0x7F; ++b)
        singles.append(entry({b}, char16_t(b)));
    for (const ByteChar &s : SpecialCharacters)
        singles.append(entry({s.byte}, s.character));
    for (int m = 0; m < MarkByteCount; ++m)
        singles.append(entry({FirstMarkByte + m}, Marks[m]));

    auto singleChar = [&singles](int byte) {
        for (const AnselEntry &e : singles)
            if (e.bytes[0] == byte)
                return e.character.unicode();
        return char16_t(0);
    };

    QList<AnselEntry> pairs;
    for (const MarkBases &mb : TwoByteBases) {
        const char16_t mark = mb.mark == UnderlineByte ? MacronBelow : markOf(mb.mark);
        for (const char *p = mb.bases; *p; ++p) {
            const int base = quint8(*p);
            const char16_t c = composed({singleChar(base), mark});
            Q_ASSERT(c != 0);
            pairs.append(entry({mb.mark, base}, c));
        }
    }

    QList<AnselEntry> triples;
    for (int first = FirstMarkByte; first < FirstMarkByte + MarkByteCount; ++first) {
        for (int second = FirstMarkByte; second < FirstMarkByte + MarkByteCount; ++second) {
            if (first == second)
                continue;
            for (int base = 0x20; base < 0x80; ++base) {
                if (!QChar::isLetter(char32_t(base)))
                    continue;
                // The marks keep their byte order behind the letter, the first
                // one nearest to it; only when that does not compose is the other
                // order taken. (U with diaeresis and macron exists both ways, as
                // U+01D5 and U+1E7A: each byte order gets its own.)
                const char16_t letter = char16_t(base), a = markOf(first), b = markOf(second);
                char16_t c = composed({letter, a, b});
                if (c == 0)
                    c = composed({letter, b, a});
                if (c == 0 || (c >= FirstLeftOut && c <= LastLeftOut))
                    continue;
                triples.append(entry({first, second, base}, c));
            }
        }
    }

    return triples + pairs + singles;
}

AnselTable::AnselTable() : m_rows(BudujTabeleAnsel())
{
    static_assert(FirstMark == FirstMarkByte && MarkCount == MarkByteCount);
    for (int b = 0; b < 256; ++b)
        m_single[b] = char16_t(b);
    for (const AnselEntry &e : m_rows) {
        const char16_t c = e.character.unicode();
        switch (e.length) {
        case 1:
            m_single[e.bytes[0]] = c;
            break;
        case 2:
            m_pair[e.bytes[0] - FirstMark][e.bytes[1]] = c;
            break;
        case 3: {
            quint8 &slot = m_tripleSlot[e.bytes[0] - FirstMark][e.bytes[1] - FirstMark];
            if (slot == 0) {
                m_tripleBase.push_back({});
                slot = quint8(m_tripleBase.size());
            }
            m_tripleBase[slot - 1][e.bytes[2]] = c;
            break;
        }
        }
    }
}

const AnselTable &AnselTable::instance()
{
    static const AnselTable table;
    return table;
}

QString AnselTable::decode(QByteArrayView bytes) const
{
    const auto *p = reinterpret_cast<const quint8 *>(bytes.data());
    const qsizetype n = bytes.size();
    // Each character stands for at least one byte.
    QString text(n, Qt::Uninitialized);
    QChar *const begin = text.data();
    QChar *out = begin;

    qsizetype i = 0;
    while (i < n) {
        const unsigned b = p[i];
        const unsigned mark = b - FirstMark;
        if (mark < unsigned(MarkCount) && i + 1 < n) {
            const unsigned next = p[i + 1];
            const unsigned nextMark = next - FirstMark;
            if (nextMark < unsigned(MarkCount)) {
                // Two marks: a three-byte row needs an ASCII letter behind them.
                if (i + 2 < n && p[i + 2] < 0x80) {
                    if (const quint8 slot = m_tripleSlot[mark][nextMark]) {
                        if (const char16_t c = m_tripleBase[slot - 1][p[i + 2]]) {
                            *out++ = QChar(c);
                            i += 3;
                            continue;
                        }
                    }
                }
            } else if (const char16_t c = m_pair[mark][next]) {
                *out++ = QChar(c);
                i += 2;
                continue;
            }
        }
        if (mark < unsigned(MarkCount)) {
            // A mark without a row for its letter: Unicode wants the letter
            // first, then its marks in the file's order, composed where
            // Unicode has a precomposed character.
            qsizetype end = i + 1; // the byte after the marks
            while (end < n && p[end] - unsigned(FirstMark) < unsigned(MarkCount))
                ++end;
            if (end == n || !carriesMarks(m_single[p[end]])) {
                // No letter follows (the end of the text, a line end): the
                // marks stay where they are.
                for (; i < end; ++i)
                    *out++ = QChar(m_single[p[i]]);
                continue;
            }
            QString letter = QChar(m_single[p[end]]);
            for (qsizetype k = i; k < end; ++k)
                letter += QChar(m_single[p[k]]);
            const QString composed = letter.normalized(QString::NormalizationForm_C);
            const QString &written = composed.size() <= letter.size() ? composed : letter;
            out = std::copy(written.cbegin(), written.cend(), out);
            i = end + 1;
            continue;
        }
        *out++ = QChar(m_single[b]);
        ++i;
    }
    text.resize(out - begin);
    return text;
}

QString CzytajAnsel(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return {};
    return AnselTable::instance().decode(bytes);
}

} // namespace potomnik
