// The place of an event as the book writes it: the place itself instead of
// the whole path that genealogy programs export ("Osie, Osie, świecki,
// kujawsko-pomorskie, Polska" is Osie), with a church, parish or cemetery kept
// beside its town and a country other than Poland in brackets, in Polish.
#pragma once

#include "language/countries.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace potomnik {

// What one part of a place path holds, as the header's PLAC/FORM names it.
enum class PlacePartRole {
    Town,     // City, Town, Miejscowość, Ville, Stadt, …
    Detail,   // a church, a subdivision of the town
    Postcode, // Zip, Postal code, Area code, Kod pocztowy, …
    Country,  // Country, Kraj, Państwo, Pays, …
    Region,   // anything else: county, state, region, parish as a district
};

// The header's PLAC/FORM: the meaning of each part of the file's places.
class PlaceForm {
public:
    PlaceForm() = default;
    // The FORM value, its parts separated by commas ("City, County, State,
    // Country").
    explicit PlaceForm(const QString &form);

    bool isEmpty() const { return m_roles.isEmpty(); }
    qsizetype size() const { return m_roles.size(); }
    PlacePartRole role(qsizetype part) const { return m_roles.at(part); }

private:
    QList<PlacePartRole> m_roles;
};

// A place as the book writes it.
struct Place {
    // The place itself as the file writes it ("Imielno", "Saint-Lô"); empty
    // when the path names a country alone.
    QString town;
    // Churches, parishes, cemeteries and the like named beside the town
    // ("kościół św. Mikołaja"); their Polish nouns in small letters.
    QStringList details;
    // A country other than Poland, in Polish ("Francja").
    QString country;

    bool isEmpty() const { return town.isEmpty() && details.isEmpty() && country.isEmpty(); }
    bool countryOnly() const { return town.isEmpty() && !country.isEmpty(); }
    // What follows the town: " (kościół św. Mikołaja)", " (Francja)",
    // " (St. Mary's Hosp., Anglia)"; empty when there is nothing.
    QString bracket() const;
    // The place in the nominative, as label lines write it: the town with its
    // bracket, or the country alone.
    QString nominative() const;
};

// Whether a part of a place names a church, parish, cathedral, chapel,
// monastery, cemetery or hospital (in Polish, English, German, French, Latin
// and the neighbours' languages), or a church by its saint ("św. Mikołaja",
// "St. Mary's").
bool namesInstitution(QStringView part);

// Whether a part is a postal code: 33-100, 75105, D-12345, 1234 AB, SW1A 1AA.
bool isPostcode(QStringView part);

// The place of a path as the file writes it. The parts are split at commas and
// trimmed; empty parts, postcodes and parts that repeat an earlier one are
// dropped. With a header form of as many parts as the path, each part is taken
// for what the form says; otherwise the last part is a country when it names
// one, the first part that names no institution is the town, institutions
// stay beside it, and every other part (county, region) is left out.
Place parsePlace(QStringView written, const PlaceForm &form = {},
                 const CountryNames &countries = CountryNames::builtIn());

} // namespace potomnik
