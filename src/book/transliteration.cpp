#include "book/transliteration.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace potomnik {

namespace {

icu::UnicodeString toIcu(const QString &text)
{
    return icu::UnicodeString(reinterpret_cast<const UChar *>(text.constData()),
                              int32_t(text.size()));
}

QString fromIcu(const icu::UnicodeString &text)
{
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

// --- Cyrillic by the Polish rules of transcription -----------------------------------------
//
// The rules are written for lower-case words (the caller restores the letter
// case) and generated from the tables below, because ICU's rules see the
// letters already written before the one they replace: so each consonant is
// written together with the vowel or soft sign after it, whose spelling it
// decides (бе → bie, ле → le, же → że, ль → l, нь → ń, рья → rja).

enum class ConsonantKind {
    Plain,    // softened by е, ё, ю, я: бе → bie
    L,        // hard ł, soft l: ла → ła, ля → la, ль → l
    HushingY, // never soft, и after it is y: же → że, жи → ży
    HushingI, // never soft, и after it is i: че → cze, чи → czi
};

struct Consonant {
    char16_t letter;
    const char16_t *latin;      // before a hard vowel or a consonant
    const char16_t *softSign;   // with a soft sign before a consonant or at the end
    ConsonantKind kind = ConsonantKind::Plain;
};

constexpr Consonant Consonants[] = {
    {u'б', u"b", u"b"},     {u'в', u"w", u"w"},         {u'г', u"g", u"g"},
    {u'ґ', u"g", u"g"},     {u'д', u"d", u"dź"},        {u'з', u"z", u"ź"},
    {u'к', u"k", u"k"},     {u'л', u"ł", u"l", ConsonantKind::L},
    {u'м', u"m", u"m"},     {u'н', u"n", u"ń"},         {u'п', u"p", u"p"},
    {u'р', u"r", u"r"},     {u'с', u"s", u"ś"},         {u'т', u"t", u"ć"},
    {u'ф', u"f", u"f"},     {u'х', u"ch", u"ch"},
    {u'ж', u"ż", u"ż", ConsonantKind::HushingY},  {u'ц', u"c", u"c", ConsonantKind::HushingY},
    {u'ш', u"sz", u"sz", ConsonantKind::HushingY}, {u'ч', u"cz", u"cz", ConsonantKind::HushingI},
    {u'щ', u"szcz", u"szcz", ConsonantKind::HushingI},
};

// A vowel that stands for j and a vowel after a vowel, at the beginning of a
// word or after a hard or soft sign, and softens a consonant before it.
struct IotatedVowel {
    char16_t letter;
    const char16_t *vowel;
};

// The rules of one language: Russian (and the default for every Cyrillic
// word), or Ukrainian for the words that show its letters і, ї, є, ґ.
QString cyrillicRules(bool ukrainian)
{
    const std::vector<IotatedVowel> iotated =
        ukrainian ? std::vector<IotatedVowel>{{u'є', u"e"}, {u'ю', u"u"}, {u'я', u"a"}}
                  : std::vector<IotatedVowel>{{u'е', u"e"}, {u'ё', u"o"}, {u'ю', u"u"}, {u'я', u"a"}};
    // и: Russian i (y after ж, ц, ш), Ukrainian y; і is i in both.
    const QString i = ukrainian ? u"y"_s : u"i"_s;
    const auto latinOf = [ukrainian](const Consonant &c) {
        return ukrainian && c.letter == u'г' ? u"h"_s : QString::fromUtf16(c.latin);
    };
    // The consonant written before a softening vowel: l for л, the hushing
    // ones as they are, the others with i.
    const auto softened = [&](const Consonant &c) -> QString {
        switch (c.kind) {
        case ConsonantKind::L:
            return u"l"_s;
        case ConsonantKind::HushingY:
        case ConsonantKind::HushingI:
            return latinOf(c);
        case ConsonantKind::Plain:
            break;
        }
        return latinOf(c) + u'i';
    };
    // The consonant with и after it.
    const auto withI = [&](const Consonant &c) -> QString {
        if (c.kind == ConsonantKind::L)
            return u"l"_s + i;
        if (c.kind == ConsonantKind::HushingY)
            return latinOf(c) + u'y';
        return latinOf(c) + i;
    };

    QString rules;
    const auto rule = [&rules](const QString &from, const QString &to) {
        rules += from + u" > "_s
            + (to.isEmpty() ? QString() : u'\'' + QString(to).replace(u"'"_s, u"''"_s) + u'\'')
            + u" ;\n"_s;
    };
    // Adjectives and the surnames made of them: -ский → -ski, -цкий → -cki,
    // -ый → -y; first names keep their j: Юрий → Jurij.
    if (!ukrainian) {
        rule(u"кий $"_s, u"ki"_s);
        rule(u"хий $"_s, u"chi"_s);
        rule(u"ый $"_s, u"y"_s);
    }
    for (const Consonant &c : Consonants) {
        const QString letter(QChar(c.letter));
        // Before a soft sign and a vowel the soft sign is j: Дарья → Darja,
        // Ильич → Iljicz.
        const QString beforeJ = c.kind == ConsonantKind::L ? u"l"_s : latinOf(c);
        for (const IotatedVowel &v : iotated)
            rule(letter + u'ь' + QChar(v.letter), beforeJ + u'j' + QString::fromUtf16(v.vowel));
        rule(letter + u"ьи"_s, beforeJ + u'j' + i);
        rule(letter + u"ьі"_s, beforeJ + u"ji"_s);
        rule(letter + u'ь', QString::fromUtf16(c.softSign));
        for (const IotatedVowel &v : iotated)
            rule(letter + QChar(v.letter), softened(c) + QString::fromUtf16(v.vowel));
        rule(letter + u'и', withI(c));
        rule(letter + u'і', c.kind == ConsonantKind::L ? u"li"_s : latinOf(c) + u'i');
        rule(letter + u'ї', latinOf(c) + u"ji"_s);
        rule(letter, latinOf(c));
    }
    // j with a vowel: at the beginning of a word, after a vowel and after the
    // signs and й: Егор → Jegor, Достоевский → Dostojewski, объект → objekt.
    for (const QString &j : {u"й"_s, u"ъ"_s, u"ь"_s, QString()}) {
        for (const IotatedVowel &v : iotated)
            rule(j + QChar(v.letter), u'j' + QString::fromUtf16(v.vowel));
    }
    rule(u"й"_s, u"j"_s);
    rule(u"ъ"_s, QString());
    rule(u"ь"_s, QString());
    rule(u"ї"_s, u"ji"_s);
    rule(u"і"_s, u"i"_s);
    rule(u"и"_s, i);
    if (ukrainian)
        rule(u"е"_s, u"e"_s);
    rule(u"ы"_s, u"y"_s);
    rule(u"э"_s, u"e"_s);
    rule(u"а"_s, u"a"_s);
    rule(u"о"_s, u"o"_s);
    rule(u"у"_s, u"u"_s);
    rule(u"ў"_s, u"u"_s);
    return rules;
}

// A transliterator of rules or of ICU's name; none when ICU cannot make it
// (its data missing), and then the characters it would write are left to
// the last step, which writes them without marks or leaves them out.
std::unique_ptr<icu::Transliterator> fromRules(const char *id, const QString &rules)
{
    UErrorCode status = U_ZERO_ERROR;
    UParseError where;
    std::unique_ptr<icu::Transliterator> t(icu::Transliterator::createFromRules(
        icu::UnicodeString(id), toIcu(rules), UTRANS_FORWARD, where, status));
    if (U_FAILURE(status))
        t.reset();
    return t;
}

std::unique_ptr<icu::Transliterator> named(const char *id)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> t(
        icu::Transliterator::createInstance(icu::UnicodeString(id), UTRANS_FORWARD, status));
    if (U_FAILURE(status))
        t.reset();
    return t;
}

QString transliterate(const std::unique_ptr<icu::Transliterator> &t, const QString &text)
{
    if (!t)
        return text;
    icu::UnicodeString s = toIcu(text);
    t->transliterate(s);
    return fromIcu(s);
}

// The plain forms of the signs of genealogy the code page lacks, and the
// Romanian letters with a comma below as the code page has them, with a
// cedilla.
QString plainForm(char32_t c)
{
    switch (c) {
    case U'Ș':
        return u"Ş"_s;
    case U'ș':
        return u"ş"_s;
    case U'Ț':
        return u"Ţ"_s;
    case U'ț':
        return u"ţ"_s;
    case U'⚭': // married
    case U'∞':
        return u"oo"_s;
    case U'⚮': // divorced
        return u"o|o"_s;
    case U'✝': // died
    case U'✞':
    case U'✟':
    case U'✠':
    case U'☦':
        return u"†"_s;
    case U'★': // born
    case U'☆':
    case U'✱':
    case U'✶':
    case U'✳':
        return u"*"_s;
    default:
        return {};
    }
}

enum class RunScript { Latin, Cyrillic, Other, Signs };

RunScript scriptOf(char32_t c)
{
    switch (QChar::script(c)) {
    case QChar::Script_Latin:
        return RunScript::Latin;
    case QChar::Script_Cyrillic:
        return RunScript::Cyrillic;
    case QChar::Script_Common:
    case QChar::Script_Unknown:
        return RunScript::Signs;
    default:
        return RunScript::Other;
    }
}

// The letter case of the original word put on its transcription: a word in
// capitals stays in capitals, a capital initial stays a capital.
QString withCaseOf(const QString &original, QString latin)
{
    qsizetype letters = 0;
    qsizetype upper = 0;
    for (QChar c : original) {
        if (c.isLetter()) {
            ++letters;
            upper += c.isUpper() ? 1 : 0;
        }
    }
    if (latin.isEmpty() || letters == 0)
        return latin;
    if (letters > 1 && upper == letters)
        return latin.toUpper();
    if (original.at(0).isUpper())
        latin[0] = latin.at(0).toUpper();
    return latin;
}

} // namespace

struct Windows1250Text::Transliterators {
    std::unique_ptr<icu::Transliterator> russian = fromRules("pl-Cyrillic", cyrillicRules(false));
    std::unique_ptr<icu::Transliterator> ukrainian = fromRules("pl-Ukrainian", cyrillicRules(true));
    std::unique_ptr<icu::Transliterator> serbian = named("Serbian-Latin/BGN");
    std::unique_ptr<icu::Transliterator> macedonian = named("Macedonian-Latin/BGN");
    // Cyrillic letters of other languages and of old spelling (ѣ, ѳ, …).
    std::unique_ptr<icu::Transliterator> cyrillic = named("Cyrillic-Latin");
    // Greek as Greece romanizes it, every other script as ICU does, then
    // without diacritics, which a Polish reader would read as Polish.
    std::unique_ptr<icu::Transliterator> others = named("Greek-Latin/UNGEGN; Any-Latin; Latin-ASCII");
    std::unique_ptr<icu::Transliterator> ascii = named("Latin-ASCII");
};

Windows1250Text::Windows1250Text()
{
    // The characters of the code page; control characters other than tab
    // and line breaks are not text.
    QStringDecoder decoder("windows-1250");
    for (int b = 0; b < 256; ++b) {
        const char byte = char(b);
        const QString c = decoder.decode(QByteArrayView(&byte, 1));
        if (c.size() == 1 && c.at(0) != QChar::ReplacementCharacter
            && (b >= 32 || b == '\t' || b == '\r' || b == '\n'))
            m_held.set(c.at(0).unicode());
    }
}

Windows1250Text::~Windows1250Text() = default;

Windows1250Text::Transliterators &Windows1250Text::transliterators()
{
    if (!m_icu)
        m_icu = std::make_unique<Transliterators>();
    return *m_icu;
}

QString Windows1250Text::fitted(const QString &text)
{
    const auto held = [this](QChar c) { return holds(c.unicode()); };
    if (std::all_of(text.cbegin(), text.cend(), held))
        return text;
    // Composed, so that a letter with a mark the code page holds is one
    // character: e + ◌̨ → ę.
    const QString s = text.normalized(QString::NormalizationForm_C);
    QString out;
    out.reserve(s.size());
    qsizetype i = 0;
    while (i < s.size()) {
        if (held(s.at(i))) {
            out += s.at(i++);
            continue;
        }
        qsizetype end = i;
        while (end < s.size() && !held(s.at(end)))
            ++end;
        const QString replacement = fittedRun(s.mid(i, end - i));
        out += replacement;
        // A sign left out leaves no double space behind.
        if (replacement.isEmpty() && end < s.size() && s.at(end) == u' '
            && (out.isEmpty() || out.back() == u' '))
            ++end;
        i = end;
    }
    return out;
}

QByteArray Windows1250Text::encoded(const QString &text)
{
    return m_encoder.encode(fitted(text));
}

// A run of characters the code page lacks, cut into parts of one script;
// marks go with the letter before them.
QString Windows1250Text::fittedRun(const QString &run)
{
    QString out;
    QString part;
    RunScript partScript = RunScript::Signs;
    const auto finish = [&] {
        if (part.isEmpty())
            return;
        Transliterators &t = transliterators();
        QString latin;
        switch (partScript) {
        case RunScript::Cyrillic: {
            QString word;
            for (QChar c : part) {
                if (c.category() != QChar::Mark_NonSpacing) // stress marks
                    word += c;
            }
            const QString lower = word.toLower();
            const auto has = [&lower](QStringView letters) {
                return std::any_of(lower.cbegin(), lower.cend(),
                                   [letters](QChar c) { return letters.contains(c); });
            };
            // Serbian and Macedonian words in the Latin letters of their own
            // languages; Ukrainian and Russian ones by the Polish rules.
            if (has(u"ђјљњћџ"))
                latin = transliterate(t.serbian, word);
            else if (has(u"ѓќѕ"))
                latin = transliterate(t.macedonian, word);
            else
                latin = withCaseOf(word, transliterate(t.cyrillic,
                                                       transliterate(has(u"іїєґ") ? t.ukrainian
                                                                                    : t.russian,
                                                                     lower)));
            break;
        }
        case RunScript::Other:
            latin = transliterate(t.others, part);
            break;
        case RunScript::Latin:
        case RunScript::Signs:
            latin = part;
            break;
        }
        out += fittedByCharacter(latin.normalized(QString::NormalizationForm_C));
        part.clear();
    };
    const QList<uint> codes = run.toUcs4();
    for (uint code : codes) {
        const char32_t c = code;
        const bool mark = QChar::category(c) == QChar::Mark_NonSpacing
            || QChar::category(c) == QChar::Mark_Enclosing
            || QChar::category(c) == QChar::Mark_SpacingCombining;
        const RunScript script = scriptOf(c);
        if (!mark && (part.isEmpty() || script != partScript)) {
            finish();
            partScript = script;
        }
        part += QString::fromUcs4(&c, 1);
    }
    finish();
    return out;
}

// Each character the code page lacks: its plain form, else without its
// marks, else as ICU writes it in ASCII, else left out.
QString Windows1250Text::fittedByCharacter(const QString &text)
{
    const auto held = [this](const QString &s) {
        return std::all_of(s.cbegin(), s.cend(), [this](QChar c) { return holds(c.unicode()); });
    };
    if (held(text))
        return text;
    QString out;
    const QList<uint> codes = text.toUcs4();
    for (uint code : codes) {
        const char32_t c = code;
        const QString one = QString::fromUcs4(&c, 1);
        if (held(one)) {
            out += one;
            continue;
        }
        const QString plain = plainForm(c);
        if (!plain.isEmpty()) {
            out += plain;
            continue;
        }
        QString bare;
        for (QChar d : one.normalized(QString::NormalizationForm_D)) {
            if (d.category() != QChar::Mark_NonSpacing)
                bare += d;
        }
        if (!bare.isEmpty() && bare != one && held(bare)) {
            out += bare;
            continue;
        }
        const QString ascii = transliterate(transliterators().ascii, one);
        // ¿ becomes nothing rather than a question mark, which would look
        // like a character that could not be written.
        if (ascii != one && held(ascii) && !ascii.contains(u'?'))
            out += ascii;
    }
    return out;
}

} // namespace potomnik
