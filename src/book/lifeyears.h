// The years of a person's life as an index of names shows them beside the
// name: "1832–1898", "ur. 1938", "1859–?" (died, the year unknown), "zm. 1865",
// "ok. 1835 – 1865".
#pragma once

#include "gedcom/records.h"

#include <QString>

namespace potomnik {

// The years of birth (or christening) and death (or burial); empty when no
// date tells a year.
QString lifeYears(const PersonRecord &p);

} // namespace potomnik
