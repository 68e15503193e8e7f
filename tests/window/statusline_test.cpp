// The status line's texts and bar, and the file filters of the dialogs.

#include "windowtest.h"

#include "window/widgetdialogs.h"

using namespace Qt::StringLiterals;

namespace potomnik::test {
namespace {

TEST(StatusLineText, PercentagesAndTexts)
{
    const struct {
        float fraction;
        const char16_t *text;
        bool withPercent;
        const char16_t *shown;
    } cases[] = {
        {0.0f, u"Rozpoczęto wczytywanie pliku GEDCOM", false, u"Rozpoczęto wczytywanie pliku GEDCOM"},
        {0.45f, u"Wczytywanie pliku GEDCOM: ", true, u"Wczytywanie pliku GEDCOM: 45%"},
        {0.004f, u"Postęp w generowaniu księgi: ", true, u"Postęp w generowaniu księgi: 1%"},
        {0.0f, u"Postęp w generowaniu księgi: ", true, u"Postęp w generowaniu księgi: 1%"},
        {1.0f, u"Wczytywanie pliku GEDCOM: ", true, u"Wczytywanie pliku GEDCOM: 99%"},
        {0.995f, u"Wczytywanie pliku GEDCOM: ", true, u"Wczytywanie pliku GEDCOM: 99%"},
        {0.125f, u"Wczytywanie pliku GEDCOM: ", true, u"Wczytywanie pliku GEDCOM: 13%"},
        {0.5f, u"", false, u"Postęp 50%"},
        {0.5f, u"", true, u"Postęp 50%"},
        {100.0f, u"Wygenerowano księgę rodzinną!", false, u"Wygenerowano księgę rodzinną!"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(statusText(c.fraction, QString::fromUtf16(c.text), c.withPercent),
                  QString::fromUtf16(c.shown))
            << c.fraction;
    }
}

TEST_F(WindowTest, TheStatusLineShowsWhatItIsGivenWithItsBar)
{
    Mainfrm &w = start();
    const struct {
        float fraction;
        const char16_t *text;
        bool withPercent;
        const char16_t *shown;
        float bar;
    } cases[] = {
        {0.0f, u"Rozpoczęto kompaktowanie danych", false, u"Rozpoczęto kompaktowanie danych", 0.0f},
        {0.25f, u"Postęp w generowaniu księgi: ", true, u"Postęp w generowaniu księgi: 25%", 0.25f},
        {100.0f, u"Anulowano generowanie księgi!", false, u"Anulowano generowanie księgi!", 1.0f},
    };
    for (const auto &c : cases) {
        w.PokazPostep(c.fraction, QString::fromUtf16(c.text), c.withPercent);
        EXPECT_EQ(w.statusLine().shownText(), QString::fromUtf16(c.shown));
        EXPECT_FLOAT_EQ(w.statusLine().barShare(), c.bar);
    }
    // The line is drawn at once: its picture holds the bar's navy.
    w.PokazPostep(0.5f, u"Postęp: "_s, true);
    const QImage picture = w.statusLine().grab().toImage();
    EXPECT_EQ(picture.pixelColor(picture.width() / 8, picture.height() / 2), QColor(0, 0, 128));
    EXPECT_EQ(picture.pixelColor(picture.width() * 7 / 8, picture.height() / 2), QColor(Qt::white));
}

TEST(FileFilters, TheProgramsFormForTheFileDialog)
{
    const struct {
        const char16_t *filter;
        const char16_t *dialog;
    } cases[] = {
        {u"Pliki Gedcom (*.ged)|*.ged|", u"Pliki Gedcom (*.ged)"},
        {u"Pliki graficzne (*.jpg)|*.jpg;*.jpeg|", u"Pliki graficzne (*.jpg *.jpeg)"},
        {u"Pliki RTF (*.rtf)|*.rtf|Wszystkie|*|", u"Pliki RTF (*.rtf);;Wszystkie (*)"},
        {u"Obrazy (*.png)", u"Obrazy (*.png)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(qtFileFilter(QString::fromUtf16(c.filter)), QString::fromUtf16(c.dialog));
    EXPECT_EQ(messageText(u"Pierwsza\r\nDruga"_s), u"Pierwsza\nDruga"_s);
}

} // namespace
} // namespace potomnik::test
