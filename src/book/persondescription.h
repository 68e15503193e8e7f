// The life of one person as Polish sentences: birth, christening with the
// godparents, first communion, death with the age, burial and the notes.
#pragma once

#include "app/settings.h"
#include "book/bookformat.h"
#include "book/booktables.h"
#include "book/bookwords.h"

#include <QString>

namespace potomnik {

class PersonDescription {
public:
    PersonDescription(const BookTables &tables, const AppSettings &settings, BookFormat &format,
                      BookWords &words);

    // A person's life (full: its own entry, else a spouse after its name in
    // the accusative), in the format; in RTF it closes the two groups its
    // caller opened.
    QString OpisOsobyRTF(const QString &ID, bool Pelne);

private:
    const BookTables &m_tables;
    const AppSettings &m_settings;
    BookFormat &m_format;
    BookWords &m_words;
};

} // namespace potomnik
