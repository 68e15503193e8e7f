// Country names in any of the common European languages, recognised in the
// last part of a place, and their Polish names, from ICU's region names.
#pragma once

#include <QHash>
#include <QString>
#include <QStringView>

#include <optional>

namespace potomnik {

struct Country {
    // ISO 3166 code ("FR"), or the name of a country that ICU does not list
    // ("England").
    QString code;
    // The Polish name: "Francja", "Stany Zjednoczone", "Anglia".
    QString polishName;
    bool isPoland() const { return code == u"PL"; }
};

class CountryNames {
public:
    // Every region of ICU with its names in Polish and in the languages of
    // the countries from which Polish families' records mostly come, with the
    // English, German and French short and variant names, the ISO alpha-3
    // codes, and a few names ICU does not have (England, Scotland, Wales,
    // Northern Ireland, the USSR, Czechoslovakia, Yugoslavia, Prussia).
    CountryNames();

    // The country that the text names as a whole (letter case, dots and
    // extra spaces aside): "France", "FRANCE", "Francja", "U.S.A." and "USA";
    // nullopt for anything else.
    std::optional<Country> find(QStringView text) const;

    // The one table of a run, built on first use (ICU's names do not change).
    static const CountryNames &builtIn();

private:
    void add(const QString &name, const Country &country);

    QHash<QString, Country> m_byName;
};

} // namespace potomnik
