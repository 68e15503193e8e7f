// The name index of a book as it is written: every index entry of a person
// with the number of the entry in which it stands, gathered into one line per
// name, in Polish alphabetical order, with the entry numbers ascending.
#pragma once

#include <QHash>
#include <QString>

#include <vector>

namespace potomnik {

class NameIndex {
public:
    // One line of the index: the name as its entries give it, and the numbers
    // of the entries in which it is told, ascending and without repeats.
    struct Line {
        QString name;
        std::vector<qint32> entries;
    };
    // The lines under one initial letter.
    struct Letter {
        QString letter;
        std::vector<Line> lines;
    };

    // The entry being written: the following names are told in it.
    void enterEntry(qint32 number) { m_entry = number; }
    // A name told in the current entry; surrounding spaces do not count, and a
    // name that is nothing but spaces is left out.
    void add(const QString &name);

    bool isEmpty() const { return m_lines.empty(); }
    // The lines in Polish alphabetical order (letter case ignored), under
    // their initial letters: the Polish letters Ą, Ć, Ę, Ł, Ń, Ó, Ś, Ź, Ż stand
    // on their own, other accented letters under their base letter.
    std::vector<Letter> letters() const;

private:
    qint32 m_entry = 0;
    QHash<QString, size_t> m_slots;
    std::vector<Line> m_lines;
};

} // namespace potomnik
