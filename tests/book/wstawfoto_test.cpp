#include "book/bookphotos.h"

#include "support/testsupport.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace potomnik;
using namespace potomnik::test;
using namespace Qt::StringLiterals;

namespace {

const QString MissingTitle = u"błąd programu"_s;
const QString MissingQuestion = u"Zdjęcia nie znaleziono.\r\nCzy chcesz odszukać je ręcznie?"_s;

// Remembers the questions' titles, the photographs shown and the dialogs; the
// answers can differ from one question to the next.
class BookUi : public RecordingUserInterface {
public:
    std::vector<QString> titles;
    std::vector<QString> shown;
    std::vector<bool> answers; // used first, then answer
    int picks = 0;

    bool askYesNo(const QString &title, const QString &question) override
    {
        titles.push_back(title);
        messages.push_back(question);
        if (!answers.empty()) {
            const bool a = answers.front();
            answers.erase(answers.begin());
            return a;
        }
        return answer;
    }
    QString pickFile(const QString &, const QString &, const QString &, bool) override
    {
        ++picks;
        return fileToPick;
    }
    void showPhoto(const QString &path) override { shown.push_back(path); }
};

QByteArray jpegOf(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(0x336699);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "jpeg");
    return bytes;
}

// A GEDCOM folder with photographs, a search folder, BookPersons and the
// photographs of one book run.
class WstawFotoTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        gedcomFolder = dir.filePath(u"drzewo"_s);
        searchFolder = dir.filePath(u"szukaj"_s);
        QDir().mkpath(gedcomFolder + u"/Foto"_s);
        QDir().mkpath(searchFolder + u"/kopia/Foto"_s);
        jpeg = jpegOf(600, 900);
        writeFile(dir, u"drzewo/Foto/jan.jpg"_s, jpeg);
        writeFile(dir, u"drzewo/Foto/tekst.jpg"_s, "To nie jest zdjęcie.");
        settings.FotoSzer = 50;
        settings.FotoWys = 65;
        persons.resize(1);
    }

    // Adds a person with the portrait to BookPersons; returns its index.
    qint32 person(const QString &portrait)
    {
        PersonRecord p;
        p.Id = u"I"_s + QString::number(persons.size());
        p.Portrait = portrait;
        persons.push_back(p);
        return qint32(persons.size() - 1);
    }

    BookPhotos photos(const QString &search = {})
    {
        return BookPhotos(settings, ui, persons, PhotoLocator(gedcomFolder, search),
                          [this](const QString &w) { warnings.push_back(w); });
    }

    QTemporaryDir dir;
    QString gedcomFolder;
    QString searchFolder;
    QByteArray jpeg;
    AppSettings settings;
    BookUi ui;
    std::vector<PersonRecord> persons;
    std::vector<QString> warnings;
};

TEST_F(WstawFotoTest, AnExistingPhotographGoesInAndIsShown)
{
    const qint32 jan = person(u"Foto\\jan.jpg"_s);
    BookPhotos book = photos();
    const QString rtf = book.WstawFoto(jan);

    EXPECT_TRUE(rtf.startsWith(u"{\\f0\\fs22 \\par}"_s));
    EXPECT_TRUE(rtf.contains(u"\\jpegblip"_s));
    // The picture's bytes, with the header for 900 / (65 / 25.4) = 352 dots
    // per inch, reach the Latin-1 book unchanged.
    const QByteArray bytes = PrzygotujJPEG(jpeg, 352);
    EXPECT_TRUE(rtf.toLatin1().contains("\\bin" + QByteArray::number(bytes.size()) + bytes));
    EXPECT_TRUE(rtf.contains(u"\\picwgoal2455\\pichgoal3682"_s));
    EXPECT_EQ(book.embedded(), 1);
    EXPECT_EQ(book.missing(), 0);
    EXPECT_EQ(ui.shown, std::vector<QString>{gedcomFolder + u"/Foto/jan.jpg"_s});
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(persons[size_t(jan)].Portrait, u"Foto\\jan.jpg"_s);
}

TEST_F(WstawFotoTest, PhotographsAreNotShownWhenPokazujFotkiIsOff)
{
    settings.PokazujFotki = false;
    const qint32 jan = person(u"Foto/jan.jpg"_s);
    BookPhotos book = photos();
    EXPECT_FALSE(book.WstawFoto(jan).isEmpty());
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(WstawFotoTest, NoPhotographNoQuestionNoFrame)
{
    settings.Fotopuste = true;
    const qint32 cases[] = {person({}), person(u"-puste-"_s),
                            person(u"http://zdjecia.example/jan.jpg"_s),
                            person(u"https://zdjecia.example/brak.jpg"_s)};
    BookPhotos book = photos();
    for (qint32 numO : cases)
        EXPECT_EQ(book.WstawFoto(numO), QString()) << numO;
    EXPECT_EQ(book.WstawFoto(-1), QString());
    EXPECT_EQ(book.WstawFoto(qint32(persons.size())), QString());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(book.missing(), 0);
    EXPECT_EQ(book.embedded(), 0);
}

TEST_F(WstawFotoTest, WithoutDodajFotkiNobodyHasAPhotograph)
{
    settings.DodajFotki = false;
    settings.Fotopuste = true;
    const qint32 jan = person(u"Foto/jan.jpg"_s);
    const qint32 missing = person(u"C:\\Foto\\brak.jpg"_s);
    BookPhotos book = photos();
    EXPECT_EQ(book.WstawFoto(jan), QString());
    EXPECT_EQ(book.WstawFoto(missing), QString());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(WstawFotoTest, AMissingPhotographAnsweredNoGivesTheEmptyFrameOrNothing)
{
    ui.answer = false;
    const qint32 first = person(u"C:\\Stare\\Foto\\brak.jpg"_s);
    const qint32 second = person(u"C:\\Stare\\Foto\\brak.jpg"_s);
    const qint32 third = person(u"C:\\Stare\\Foto\\inny.jpg"_s);

    settings.Fotopuste = true;
    BookPhotos book = photos();
    EXPECT_EQ(book.WstawFoto(first), rtfEmptyFrame(settings));
    EXPECT_TRUE(book.WstawFoto(first).contains(u"\\absh-3705\\absw2850"_s));
    settings.Fotopuste = false;
    EXPECT_EQ(book.WstawFoto(second), QString());
    EXPECT_EQ(book.WstawFoto(third), QString());

    // Asked every time; counted once per path.
    EXPECT_EQ(ui.titles, std::vector<QString>(4, MissingTitle));
    EXPECT_EQ(ui.messages, std::vector<QString>(4, MissingQuestion));
    EXPECT_EQ(ui.picks, 0);
    EXPECT_EQ(book.missing(), 2);
    EXPECT_EQ(book.embedded(), 0);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(WstawFotoTest, TheSearchFolderIsLookedInBeforeAsking)
{
    const QString copy = writeFile(dir, u"szukaj/kopia/Foto/ewa.jpg"_s, jpegOf(300, 200));
    const qint32 ewa = person(u"C:\\Stare\\Foto\\ewa.jpg"_s);
    BookPhotos book = photos(searchFolder);

    EXPECT_TRUE(book.WstawFoto(ewa).contains(u"\\jpegblip"_s));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(persons[size_t(ewa)].Portrait, copy);
    EXPECT_EQ(ui.shown, std::vector<QString>{copy});
    EXPECT_EQ(book.embedded(), 1);
    EXPECT_EQ(book.missing(), 0);
}

TEST_F(WstawFotoTest, APhotographPickedByHandGoesInAndTheOthersAreMoved)
{
    const QString picked = writeFile(dir, u"szukaj/kopia/Foto/ewa.jpg"_s, jpegOf(300, 200));
    writeFile(dir, u"szukaj/kopia/Foto/ola.jpg"_s, jpegOf(200, 300));
    ui.fileToPick = picked;
    const qint32 ewa = person(u"C:\\Stare\\Foto\\ewa.jpg"_s);
    const qint32 ola = person(u"C:\\Stare\\Foto\\ola.jpg"_s);
    const qint32 jan = person(u"Foto\\jan.jpg"_s); // beside the GEDCOM file: stays
    BookPhotos book = photos(); // no search folder

    EXPECT_TRUE(book.WstawFoto(ewa).contains(u"\\jpegblip"_s));
    EXPECT_EQ(persons[size_t(ewa)].Portrait, picked);
    EXPECT_EQ(persons[size_t(ola)].Portrait, searchFolder + u"/kopia/Foto\\ola.jpg"_s);
    EXPECT_EQ(persons[size_t(jan)].Portrait, u"Foto\\jan.jpg"_s);
    EXPECT_TRUE(book.WstawFoto(ola).contains(u"\\jpegblip"_s));

    EXPECT_EQ(ui.titles, (std::vector<QString>{MissingTitle, u"Zmiana lokalizacji"_s}));
    EXPECT_EQ(ui.picks, 1);
    EXPECT_EQ(book.embedded(), 2);
    EXPECT_EQ(book.missing(), 0);
}

TEST_F(WstawFotoTest, CancellingTheDialogLeavesThePhotographMissing)
{
    settings.Fotopuste = true;
    ui.fileToPick.clear();
    const qint32 ewa = person(u"C:\\Stare\\Foto\\ewa.jpg"_s);
    BookPhotos book = photos();
    EXPECT_EQ(book.WstawFoto(ewa), rtfEmptyFrame(settings));
    EXPECT_EQ(ui.picks, 1);
    EXPECT_EQ(persons[size_t(ewa)].Portrait, u"C:\\Stare\\Foto\\ewa.jpg"_s);
    EXPECT_EQ(book.missing(), 1);
}

TEST_F(WstawFotoTest, AFileThatIsNoPictureIsLeftOutWithAWarning)
{
    settings.Fotopuste = true;
    const qint32 first = person(u"Foto/tekst.jpg"_s);
    const qint32 second = person(u"Foto/tekst.jpg"_s);
    BookPhotos book = photos();

    EXPECT_EQ(book.WstawFoto(first), QString());
    EXPECT_EQ(book.WstawFoto(first), QString()); // the same person again: no second warning
    EXPECT_EQ(book.WstawFoto(second), QString());
    const QString file = QDir::toNativeSeparators(gedcomFolder + u"/Foto/tekst.jpg"_s);
    EXPECT_EQ(warnings, (std::vector<QString>{
                            u"Pominięto zdjęcie „"_s + file + u"” osoby I1: plik nie jest obrazem."_s,
                            u"Pominięto zdjęcie „"_s + file + u"” osoby I2: plik nie jest obrazem."_s,
                        }));
    EXPECT_TRUE(ui.messages.empty()); // no question and no error report
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_EQ(book.embedded(), 0);
    EXPECT_EQ(book.missing(), 0);
}

TEST_F(WstawFotoTest, APictureTooLargeForItsSizeIsLeftOutWithAWarning)
{
    settings.FotoWys = 1; // 900 pixels in 1 mm: 22860 dots per inch fits
    const qint32 jan = person(u"Foto/jan.jpg"_s);
    {
        BookPhotos book = photos();
        EXPECT_FALSE(book.WstawFoto(jan).isEmpty());
    }
    writeFile(dir, u"drzewo/Foto/duzy.jpg"_s, jpegOf(10, 1400)); // 35560: does not fit
    const qint32 big = person(u"Foto/duzy.jpg"_s);
    BookPhotos book = photos();
    EXPECT_EQ(book.WstawFoto(big), QString());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].startsWith(u"Pominięto zdjęcie „"_s));
    EXPECT_TRUE(warnings[0].contains(u"duzy.jpg” osoby I2: "_s));
}

TEST_F(WstawFotoTest, WarningsNeedNoReceiver)
{
    const qint32 text = person(u"Foto/tekst.jpg"_s);
    BookPhotos book(settings, ui, persons, PhotoLocator(gedcomFolder), {});
    EXPECT_EQ(book.WstawFoto(text), QString());
}

TEST_F(WstawFotoTest, TheExamplePortraitsGoIn)
{
    const QString folder = sourceFile(u"examples"_s);
    const qint32 jan = person(u"portrety/jan_kowalski.jpg"_s);
    BookPhotos book(settings, ui, persons, PhotoLocator(folder), {});
    const QByteArray rtf = book.WstawFoto(jan).toLatin1();
    const QByteArray bytes = PrzygotujJPEG(readBytes(folder + u"/portrety/jan_kowalski.jpg"_s), 63);
    EXPECT_TRUE(rtf.contains("\\bin" + QByteArray::number(bytes.size()) + bytes));
    EXPECT_TRUE(rtf.contains("\\picwgoal2743\\pichgoal3657\\jpegblip"));
}

} // namespace
