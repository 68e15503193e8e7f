// A person's name as a phrase in one grammatical case: the given names through
// the first-name dictionaries, the surname (and, in the book, the second
// surname) through the surname declension, in one of three orders, with the
// coat of arms after " h. ".
#pragma once

#include "gedcom/records.h"
#include "language/declension.h"

#include <QString>

#include <vector>

namespace potomnik {

// The two person tables a name can be read from: the loaded genealogy and the
// book's own copy. A table that is not there yet may be left null.
struct NamePhraseTables {
    const std::vector<PersonRecord> *Persons = nullptr;
    const std::vector<PersonRecord> *BookPersons = nullptr;
};

// The orders of PersonNamePhrase.
enum NamePhraseMode : qint16 {
    // Jan Maria Kowalski (Nowak) h. Nałęcz
    NameFull = 1,
    // Jan Maria; the surname alone when there are no given names
    NameGivenOnly = 2,
    // Kowalski (Nowak) Jan Maria h. Nałęcz
    NameSurnameFirst = 3,
};

// One name of a phrase as written and as declined, with where the form came
// from.
struct NamePhrasePart {
    enum Kind { GivenName, Surname, SecondSurname };
    Kind kind;
    QString written;
    DeclinedName declined;
};

// The name of the person at osoba.PersonIndex in Persons (Oryginalny yes) or in
// BookPersons (Oryginalny no). Przypadek: "M" nominative, "D" genitive, "B"
// accusative; any other code gives the nominative. A mode other than 2 or 3
// behaves as 1. The second surname is shown in parentheses only for the book
// table. An index outside the chosen table gives an empty text. Each given
// name goes through declineFirstName, the surnames through declineSurname, both
// with the person's sex. When parts is given, it receives every name that was
// declined, in the order given names, surname, second surname (whether the mode
// shows them or not).
QString PersonNamePhrase(const BookQueueEntry &osoba, qint16 tryb, const QString &Przypadek,
                         bool Oryginalny, const NamePhraseTables &tables,
                         const NameDictionaries &dictionaries,
                         std::vector<NamePhrasePart> *parts = nullptr);

} // namespace potomnik
