#include "language/countries.h"

#include <QSet>
#include <QStringList>

#include <unicode/uloc.h>
#include <unicode/ures.h>
#include <unicode/utypes.h>

using namespace Qt::StringLiterals;

namespace potomnik {

namespace {

// The languages whose names of countries are recognised: Polish first, then
// those of the neighbours and of the lands of emigration.
constexpr const char *NameLanguages[] = {
    "pl", "en", "de", "fr", "la", "cs", "sk", "uk", "ru", "be", "lt", "lv", "hu", "ro",
    "it", "es", "pt", "nl", "sv", "da", "nb", "fi", "hr", "sl", "sr_Latn", "he",
};

// Names that ICU's region list does not have (parts of the United Kingdom,
// states that no longer exist) with their Polish names, and a few common
// English spellings.
struct ExtraName {
    const char16_t *name;
    const char16_t *code;
    const char16_t *polish;
};
constexpr ExtraName ExtraNames[] = {
    {u"England", u"England", u"Anglia"},
    {u"Anglia", u"England", u"Anglia"},
    {u"Scotland", u"Scotland", u"Szkocja"},
    {u"Szkocja", u"Scotland", u"Szkocja"},
    {u"Wales", u"Wales", u"Walia"},
    {u"Walia", u"Wales", u"Walia"},
    {u"Northern Ireland", u"Northern Ireland", u"Irlandia Północna"},
    {u"Irlandia Północna", u"Northern Ireland", u"Irlandia Północna"},
    {u"Great Britain", u"GB", nullptr},
    {u"United States of America", u"US", nullptr},
    {u"Holland", u"NL", nullptr},
    {u"USSR", u"USSR", u"ZSRR"},
    {u"ZSRR", u"USSR", u"ZSRR"},
    {u"Soviet Union", u"USSR", u"ZSRR"},
    {u"Czechoslovakia", u"Czechoslovakia", u"Czechosłowacja"},
    {u"Czechosłowacja", u"Czechoslovakia", u"Czechosłowacja"},
    {u"Yugoslavia", u"Yugoslavia", u"Jugosławia"},
    {u"Jugosławia", u"Yugoslavia", u"Jugosławia"},
    {u"Prussia", u"Prussia", u"Prusy"},
    {u"Preußen", u"Prussia", u"Prusy"},
    {u"Prusy", u"Prussia", u"Prusy"},
    {u"Austria-Hungary", u"Austria-Hungary", u"Austro-Węgry"},
    {u"Österreich-Ungarn", u"Austria-Hungary", u"Austro-Węgry"},
    {u"Austro-Węgry", u"Austria-Hungary", u"Austro-Węgry"},
    // Poland under its historical names.
    {u"Rzeczpospolita Polska", u"PL", nullptr},
    {u"Rzeczpospolita", u"PL", nullptr},
    {u"Królestwo Polskie", u"PL", nullptr},
    {u"Księstwo Warszawskie", u"PL", nullptr},
    {u"Polonia", u"PL", nullptr},
};

// Letter case, dots and runs of spaces do not matter: "U.S.A." is "usa".
QString key(QStringView text)
{
    QString k;
    k.reserve(text.size());
    bool space = false;
    for (QChar c : text) {
        if (c == u'.')
            continue;
        if (c.isSpace()) {
            space = !k.isEmpty();
            continue;
        }
        if (space)
            k += u' ';
        space = false;
        k += c;
    }
    return k.toCaseFolded();
}

QString fromUChars(const UChar *s, int32_t length)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(s), length);
}

// The region names of one language, by code, from the table (Countries,
// Countries%short or Countries%variant) of ICU's region data.
QHash<QString, QString> regionNames(const char *language, const char *table)
{
    QHash<QString, QString> names;
    UErrorCode status = U_ZERO_ERROR;
    UResourceBundle *bundle = ures_open(U_ICUDATA_NAME "-region", language, &status);
    if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING) {
        ures_close(bundle);
        return names;
    }
    UResourceBundle *countries = ures_getByKey(bundle, table, nullptr, &status);
    if (U_SUCCESS(status)) {
        const int32_t size = ures_getSize(countries);
        for (int32_t i = 0; i < size; ++i) {
            UErrorCode itemStatus = U_ZERO_ERROR;
            UResourceBundle *item = ures_getByIndex(countries, i, nullptr, &itemStatus);
            int32_t length = 0;
            const UChar *value = ures_getString(item, &length, &itemStatus);
            if (U_SUCCESS(itemStatus))
                names.insert(QString::fromLatin1(ures_getKey(item)), fromUChars(value, length));
            ures_close(item);
        }
    }
    ures_close(countries);
    ures_close(bundle);
    return names;
}

} // namespace

CountryNames::CountryNames()
{
    QSet<QString> codes;
    for (const char *const *c = uloc_getISOCountries(); *c; ++c)
        codes.insert(QString::fromLatin1(*c));
    codes.insert(u"XK"_s);

    const QHash<QString, QString> polish = regionNames("pl", "Countries");
    QHash<QString, Country> byCode;
    for (const QString &code : std::as_const(codes)) {
        const QString name = polish.value(code);
        if (!name.isEmpty())
            byCode.insert(code, Country{code, name});
    }

    for (const char *language : NameLanguages) {
        for (const char *table : {"Countries", "Countries%short", "Countries%variant"}) {
            const QHash<QString, QString> names = regionNames(language, table);
            for (auto it = names.cbegin(); it != names.cend(); ++it) {
                const auto country = byCode.constFind(it.key());
                // A short name of two letters (UK, US) only as capitals.
                if (country != byCode.cend() && it.value().size() > 2)
                    add(it.value(), *country);
            }
        }
    }
    for (auto it = byCode.cbegin(); it != byCode.cend(); ++it) {
        const QByteArray id = "und_" + it.key().toLatin1();
        const QString alpha3 = QString::fromLatin1(uloc_getISO3Country(id.constData()));
        if (alpha3.size() == 3)
            m_byName.insert(alpha3, *it); // as written, capitals only
    }
    for (const char *shortName : {"UK", "US"})
        m_byName.insert(QString::fromLatin1(shortName),
                        byCode.value(shortName == QByteArrayView("UK") ? u"GB"_s : u"US"_s));
    for (const ExtraName &e : ExtraNames) {
        const QString code = QString::fromUtf16(e.code);
        const Country country = e.polish ? Country{code, QString::fromUtf16(e.polish)}
                                         : byCode.value(code);
        add(QString::fromUtf16(e.name), country);
    }
}

void CountryNames::add(const QString &name, const Country &country)
{
    const QString k = key(name);
    if (!k.isEmpty() && !m_byName.contains(k))
        m_byName.insert(k, country);
}

std::optional<Country> CountryNames::find(QStringView text) const
{
    // Codes and short names of capitals only: "USA", "UK", "POL".
    if (text.size() <= 3) {
        const auto exact = m_byName.constFind(text.toString());
        if (exact != m_byName.cend())
            return *exact;
    }
    const QString k = key(text);
    const auto it = m_byName.constFind(k);
    if (it == m_byName.cend() || it->code.isEmpty())
        return std::nullopt;
    return *it;
}

const CountryNames &CountryNames::builtIn()
{
    static const CountryNames names;
    return names;
}

} // namespace potomnik
