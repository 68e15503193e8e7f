// Names of any script in the Windows-1250 text book: Latin letters for every
// character the code page lacks, never a question mark or a SUB byte.

#include "book/transliteration.h"

#include <QStringDecoder>

#include <gtest/gtest.h>

using namespace potomnik;
using namespace Qt::StringLiterals;

namespace {

struct Case {
    const char16_t *text;
    const char16_t *fitted;
};

TEST(Windows1250Text, WritesEveryScriptInLatinLetters)
{
    const Case cases[] = {
        // What the code page holds stays as it is.
        {u"Zażółć gęślą jaźń, „cytat” – 1900…1950 † ×", u"Zażółć gęślą jaźń, „cytat” – 1900…1950 † ×"},
        {u"Štěpán Dvořák, Ödön Győri, Ştefan Ţara, Ľubo", u"Štěpán Dvořák, Ödön Győri, Ştefan Ţara, Ľubo"},
        // Romanian letters with a comma below as the code page has them.
        {u"Ștefan Țara", u"Ştefan Ţara"},
        {u"", u""},
        // Russian by the Polish rules of transcription.
        {u"Ольга Шевченко", u"Olga Szewczenko"},
        {u"Пётр Ильич Чайковский", u"Piotr Iljicz Czajkowski"},
        {u"Фёдор Достоевский", u"Fiodor Dostojewski"},
        {u"Лев Толстой", u"Lew Tołstoj"},
        {u"Никита Хрущёв", u"Nikita Chruszczow"},
        {u"Юрий Гагарин", u"Jurij Gagarin"},
        {u"Екатерина Цветаева", u"Jekatierina Cwietajewa"},
        {u"Дарья, Илья, Наталья, Мария", u"Darja, Ilja, Natalja, Marija"},
        {u"Евгений Жуков, Михаил Горбачёв", u"Jewgienij Żukow, Michaił Gorbaczow"},
        {u"Максим Горький, Андрей Белый", u"Maksim Gorki, Andriej Bieły"},
        {u"Казань, Тверь, Русь, объект", u"Kazań, Twier, Ruś, objekt"},
        {u"Шишкин, Ельцин, Щукин", u"Szyszkin, Jelcyn, Szczukin"},
        {u"ИВАНОВ Иван", u"IWANOW Iwan"},
        {u"Ольга\u0301", u"Olga"}, // a stress mark
        // Ukrainian words show themselves by their letters.
        {u"Ігор Київ Шевченківський Ґалаґан Єва", u"Ihor Kyjiw Szewczenkiwśkyj Gałagan Jewa"},
        // Serbian and Macedonian in the Latin letters of their languages.
        {u"Ђорђе Јовановић, Њуњић", u"Đorđe Jovanović, Njunjić"},
        {u"Ѓорѓи Ќосе", u"Gorgi Kose"},
        // Greek as Greece romanizes it, Hebrew and others by ICU, without marks.
        {u"Γιώργος Παπαδόπουλος", u"Giorgos Papadopoulos"},
        {u"Ἀλέξανδρος", u"Alexandros"},
        {u"שרה כהן", u"srh khn"},
        // Latin letters the code page lacks lose their marks.
        {u"Nguyễn Thị Minh Khai, Trần Hưng Đạo", u"Nguyen Thi Minh Khai, Tran Hung Đao"},
        {u"Muñoz, Ørsted, Ærø, Ångström, Lê", u"Munoz, Orsted, AEro, Angström, Le"},
        {u"e\u0328 a\u0301", u"ę á"}, // decomposed letters the code page holds
        // Signs of genealogy get their plain forms; emoji are left out with
        // the space they would leave doubled.
        {u"⚭ 1900, ✝ 1950, ★ 1880, ∞ 1920, ⚮ 1930", u"oo 1900, † 1950, * 1880, oo 1920, o|o 1930"},
        {u"Jan 😀 Kowalski ❤️", u"Jan Kowalski "},
        {u"👨‍👩‍👧 rodzina", u"rodzina"},
        {u"a\u001ab\u0007c\r\n\td", u"abc\r\n\td"},
        {u"¿Qué? ¡Olé!", u"Qué? !Olé!"},
    };
    Windows1250Text text;
    QStringDecoder decoder("windows-1250");
    for (const Case &c : cases) {
        const QString original = QString::fromUtf16(c.text);
        SCOPED_TRACE(original.toStdString());
        EXPECT_EQ(text.fitted(original), QString::fromUtf16(c.fitted));
        const QByteArray bytes = text.encoded(original);
        EXPECT_FALSE(bytes.contains('\x1a'));
        EXPECT_EQ(bytes.count('?'), original.count(u'?'));
        EXPECT_EQ(decoder.decode(bytes), QString::fromUtf16(c.fitted));
    }
}

TEST(Windows1250Text, TheCodePageHoldsTheLettersOfCentralEurope)
{
    Windows1250Text text;
    for (QChar c : u"ąćęłńóśźżĄĆĘŁŃÓŚŹŻ„”–…†€ŠšŤťŽžŐőŰű\t\r\n"_s)
        EXPECT_TRUE(text.holds(c.unicode())) << QString(c).toStdString();
    for (char16_t c : {u'\u001a', u'\u0000', u'я', u'ñ', u'ø', u'ễ', u'\ufffd'})
        EXPECT_FALSE(text.holds(c));
}

} // namespace
