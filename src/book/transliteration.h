// Text in the Windows-1250 code page for any name: every character the code
// page holds stays as it is, every other one is written in Latin letters.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringEncoder>

#include <bitset>
#include <memory>

namespace potomnik {

// Fits text to Windows-1250 and encodes it. Characters the code page holds
// (the Polish letters, the other letters of Central Europe, „”, –, …, †)
// stay as they are; words in Cyrillic follow the Polish rules of
// transcription (Ольга Шевченко → Olga Szewczenko, Юрий → Jurij, Київ →
// Kyjiw); other scripts are romanized by ICU without diacritics (Γιώργος →
// Giorgos, שרה → srh); Latin letters with marks the code page lacks lose them
// (Nguyễn → Nguyen, Muñoz → Munoz); the signs of genealogy get their plain
// forms (⚭ and ∞ → oo, ✝ → †, ★ → *); what has no Latin form (emoji, marks
// without a letter, control characters other than tab and line breaks) is
// left out, together with a space that it leaves doubled. So the text never
// holds a question mark or a SUB byte in place of a character.
//
// The transliterators are made the first time a text needs them.
class Windows1250Text {
public:
    Windows1250Text();
    ~Windows1250Text();
    Windows1250Text(const Windows1250Text &) = delete;
    Windows1250Text &operator=(const Windows1250Text &) = delete;

    // The text with only characters of the code page.
    QString fitted(const QString &text);
    // The fitted text in the code page's bytes.
    QByteArray encoded(const QString &text);

    // Whether the code page holds the UTF-16 code unit.
    bool holds(char16_t unit) const { return m_held[unit]; }

private:
    struct Transliterators;

    QString fittedRun(const QString &run);
    QString fittedByCharacter(const QString &text);
    Transliterators &transliterators();

    std::bitset<65536> m_held;
    QStringEncoder m_encoder{"windows-1250"};
    std::unique_ptr<Transliterators> m_icu;
};

} // namespace potomnik
