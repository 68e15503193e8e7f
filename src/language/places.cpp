#include "language/places.h"

#include "gedcom/lines.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace potomnik {

namespace {

// Polish nouns of churches and the like; a detail that begins with one is
// written with a small letter ("Kościół św. Mikołaja, Imielno" gives
// "Imielno (kościół św. Mikołaja)").
const QSet<QString> &polishInstitutionWords()
{
    static const QSet<QString> words{
        u"kościół"_s,  u"kościoła"_s, u"kościele"_s,   u"kośc."_s,      u"parafia"_s,
        u"parafii"_s,  u"par."_s,     u"katedra"_s,    u"archikatedra"_s, u"konkatedra"_s,
        u"bazylika"_s, u"kaplica"_s,  u"kaplicy"_s,    u"klasztor"_s,   u"cmentarz"_s,
        u"cmentarzu"_s, u"cm."_s,     u"szpital"_s,    u"szpitalu"_s,   u"szp."_s,
        u"cerkiew"_s,  u"synagoga"_s, u"opactwo"_s,    u"kolegiata"_s,  u"sanktuarium"_s,
        u"zbór"_s,     u"kirkut"_s,   u"fara"_s,
    };
    return words;
}

const QSet<QString> &otherInstitutionWords()
{
    static const QSet<QString> words{
        // English
        u"church"_s, u"chapel"_s, u"chap."_s, u"cathedral"_s, u"parish"_s, u"cemetery"_s,
        u"graveyard"_s, u"churchyard"_s, u"hospital"_s, u"hosp."_s, u"abbey"_s,
        u"monastery"_s, u"convent"_s, u"priory"_s, u"basilica"_s, u"minster"_s,
        // German
        u"kirche"_s, u"pfarrkirche"_s, u"kapelle"_s, u"pfarrei"_s, u"friedhof"_s,
        u"kloster"_s, u"krankenhaus"_s, u"spital"_s, u"kathedrale"_s,
        // French
        u"église"_s, u"eglise"_s, u"chapelle"_s, u"cathédrale"_s, u"paroisse"_s,
        u"cimetière"_s, u"cimetiere"_s, u"abbaye"_s, u"hôpital"_s, u"hopital"_s,
        u"basilique"_s, u"temple"_s, u"couvent"_s, u"prieuré"_s,
        // Latin
        u"ecclesia"_s, u"parochia"_s, u"coemeterium"_s, u"cemeterium"_s,
        // Czech, Slovak, Lithuanian, Hungarian, Ukrainian, Russian
        u"kostel"_s, u"hřbitov"_s, u"kostol"_s, u"cintorín"_s, u"bažnyčia"_s,
        u"kapinės"_s, u"templom"_s, u"церква"_s, u"церковь"_s, u"собор"_s, u"костел"_s,
        u"костёл"_s, u"кладбище"_s, u"цвинтар"_s,
    };
    return words;
}

// German compounds: Marienkirche, Stadtfriedhof.
constexpr const char16_t *InstitutionEndings[] = {u"kirche", u"friedhof", u"kapelle"};

QList<QStringView> wordsOf(QStringView part)
{
    QList<QStringView> words;
    for (QStringView w : part.tokenize(u' ', Qt::SkipEmptyParts)) {
        while (w.endsWith(u',') || w.endsWith(u';') || w.endsWith(u':'))
            w.chop(1);
        while (w.startsWith(u'('))
            w = w.sliced(1);
        if (!w.isEmpty())
            words.append(w);
    }
    return words;
}

// "St. Mary's", "Saint Mary's", "Sankt Marien's": a church named after its
// saint in the English way. A town named after a saint ("St. Denis",
// "Saint-Lô", "San Francisco") has no possessive.
bool englishSaintsChurch(const QList<QStringView> &words)
{
    if (words.size() < 2)
        return false;
    const QString first = words.first().toString().toCaseFolded();
    if (first != u"st."_s && first != u"st"_s && first != u"saint"_s)
        return false;
    return words.at(1).endsWith(u"'s") || words.at(1).endsWith(u"’s");
}

// Two parts are the same place when they differ only in letter case.
QString sameKey(QStringView part)
{
    return part.toString().toCaseFolded();
}

// A detail as written, with a Polish institution noun in small letters.
QString detailText(QStringView part)
{
    const QList<QStringView> words = wordsOf(part);
    QString text = part.toString();
    if (!words.isEmpty() && polishInstitutionWords().contains(words.first().toString().toCaseFolded())
        && text.at(0).isUpper())
        text[0] = text.at(0).toLower();
    return text;
}

PlacePartRole roleOfFormWord(QStringView word)
{
    static const QSet<QString> towns{
        u"city"_s,      u"town"_s,    u"village"_s, u"place"_s,     u"locality"_s,
        u"miejscowość"_s, u"miejscowosc"_s, u"miasto"_s, u"wieś"_s, u"wies"_s,
        u"ville"_s,     u"commune"_s, u"stadt"_s,   u"ort"_s,       u"gemeinde"_s,
        u"città"_s,     u"ciudad"_s,  u"plaats"_s,  u"obec"_s,      u"město"_s,
    };
    static const QSet<QString> postcodes{
        u"zip"_s, u"zip_code"_s, u"zip code"_s, u"zipcode"_s, u"postal code"_s,
        u"postcode"_s, u"post code"_s, u"code postal"_s, u"area code"_s, u"kod"_s,
        u"kod pocztowy"_s, u"plz"_s, u"postleitzahl"_s, u"insee"_s, u"code insee"_s,
    };
    static const QSet<QString> countries{
        u"country"_s, u"kraj"_s, u"państwo"_s, u"panstwo"_s, u"pays"_s, u"nation"_s,
        u"staat"_s, u"country/region"_s,
    };
    static const QSet<QString> details{
        u"subdivision"_s, u"church"_s, u"kościół"_s, u"kosciol"_s, u"lieu-dit"_s,
        u"lieu dit"_s, u"quartier"_s, u"dzielnica"_s, u"cemetery"_s, u"cmentarz"_s,
        u"address"_s, u"adres"_s,
    };
    const QString w = trimSpaces(word).toString().toCaseFolded();
    if (towns.contains(w))
        return PlacePartRole::Town;
    if (postcodes.contains(w))
        return PlacePartRole::Postcode;
    if (countries.contains(w))
        return PlacePartRole::Country;
    if (details.contains(w))
        return PlacePartRole::Detail;
    return PlacePartRole::Region;
}

struct Part {
    QStringView text;
    std::optional<PlacePartRole> role; // from the header's form
};

} // namespace

PlaceForm::PlaceForm(const QString &form)
{
    if (trimSpaces(QStringView(form)).isEmpty())
        return;
    for (QStringView word : QStringView(form).split(u','))
        m_roles.append(roleOfFormWord(word));
}

QString Place::bracket() const
{
    QStringList inside = details;
    if (!country.isEmpty() && !town.isEmpty())
        inside.append(country);
    return inside.isEmpty() ? QString() : u" ("_s + inside.join(u", "_s) + u')';
}

QString Place::nominative() const
{
    if (town.isEmpty())
        return country;
    return town + bracket();
}

bool namesInstitution(QStringView part)
{
    const QList<QStringView> words = wordsOf(part);
    for (QStringView w : words) {
        const QString folded = w.toString().toCaseFolded();
        if (polishInstitutionWords().contains(folded) || otherInstitutionWords().contains(folded)
            || folded == u"św."_s)
            return true;
        for (const char16_t *ending : InstitutionEndings) {
            if (folded.endsWith(QStringView(ending)))
                return true;
        }
    }
    return englishSaintsChurch(words);
}

bool isPostcode(QStringView part)
{
    if (std::none_of(part.cbegin(), part.cend(), [](QChar c) { return c.isDigit(); }))
        return false;
    static const QRegularExpression pattern(
        u"^(\\d{2}-\\d{3}|\\d{3,6}|[A-Z]{1,2}-\\d{4,5}|\\d{4} ?[A-Z]{2}"
        "|[A-Z]{1,2}\\d[A-Z\\d]? ?\\d[A-Z]{2})$"_s);
    return pattern.match(part).hasMatch();
}

Place parsePlace(QStringView written, const PlaceForm &form, const CountryNames &countries)
{
    Place place;
    const QList<QStringView> raw = written.split(u',');
    const bool byForm = !form.isEmpty() && form.size() == raw.size();

    // Empty parts, postcodes and repeated parts go.
    QList<Part> parts;
    QSet<QString> seen;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QStringView text = trimSpaces(raw.at(i));
        const std::optional<PlacePartRole> role =
            byForm ? std::optional(form.role(i)) : std::nullopt;
        if (text.isEmpty() || role == PlacePartRole::Postcode || isPostcode(text))
            continue;
        const QString k = sameKey(text);
        if (seen.contains(k))
            continue;
        seen.insert(k);
        parts.append(Part{text, role});
    }
    if (parts.isEmpty())
        return place;

    // The country: the part the form calls so, else the last part when it
    // names one; Poland is not written.
    const auto countryPart = [&]() -> std::optional<qsizetype> {
        if (byForm) {
            for (qsizetype i = 0; i < parts.size(); ++i) {
                if (parts.at(i).role == PlacePartRole::Country)
                    return i;
            }
        }
        if (countries.find(parts.last().text))
            return parts.size() - 1;
        return std::nullopt;
    }();
    if (countryPart) {
        const QStringView text = parts.at(*countryPart).text;
        const std::optional<Country> country = countries.find(text);
        if (!country)
            place.country = text.toString(); // what the form calls a country
        else if (!country->isPoland())
            place.country = country->polishName;
        parts.removeAt(*countryPart);
    }

    // The town and the institutions beside it.
    qsizetype town = -1;
    if (byForm) {
        for (qsizetype i = 0; i < parts.size() && town < 0; ++i) {
            if (parts.at(i).role == PlacePartRole::Town && !namesInstitution(parts.at(i).text))
                town = i;
        }
        // The form's town is empty or names a church: the next part that is
        // neither a detail nor an institution holds the town.
        if (town < 0) {
            for (qsizetype i = 0; i < parts.size() && town < 0; ++i) {
                if (parts.at(i).role != PlacePartRole::Detail && !namesInstitution(parts.at(i).text))
                    town = i;
            }
        }
    } else {
        for (qsizetype i = 0; i < parts.size() && town < 0; ++i) {
            if (!namesInstitution(parts.at(i).text))
                town = i;
        }
    }
    // Only institutions: the first of them stands for the place.
    if (town < 0 && !parts.isEmpty())
        town = 0;
    if (town >= 0)
        place.town = parts.at(town).text.toString();
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i == town)
            continue;
        const Part &p = parts.at(i);
        if (p.role == PlacePartRole::Detail || namesInstitution(p.text))
            place.details.append(detailText(p.text));
    }
    return place;
}

} // namespace potomnik
