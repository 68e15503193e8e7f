// The Polish plural: which of the three forms of a noun follows a number
// (1 rok, 2 lata, 5 lat; 1 data, 22 daty, 12 dat).
#pragma once

#include <QString>
#include <QStringView>

namespace potomnik {

enum class PluralForm {
    One,  // exactly 1
    Few,  // last digit 2, 3 or 4, but not ending in 12, 13 or 14
    Many, // everything else, 0 included
};

// The form for n; a negative number takes the form of its absolute value.
PluralForm pluralForm(qint64 n);

// The one of the three words that follows n.
QString pluralWord(qint64 n, QStringView one, QStringView few, QStringView many);

} // namespace potomnik
