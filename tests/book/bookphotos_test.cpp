/*
 * Tests the preparation of photos for a book and their RTF text. photoDensity() picks dots per
 * inch so that the longer side of the picture fills its maximum printed size, rounding a half to
 * the even neighbour and giving nothing when the result is zero or does not fit a signed 16-bit
 * value. PrzygotujJPEG() drops a JPEG's application segments and puts an 18-byte header carrying
 * that density in their place, while preparePicture() reads a file, keeps PNG bytes as they are,
 * turns JPEGs with an Exif orientation and re-encodes other formats as JPEG. The RTF tests check
 * the exact picture and empty-frame paragraphs and the blip id taken from the picture's digest.
 */
#include "book/bookphotos.h"

#include "support/testsupport.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace potomnik;
using namespace potomnik::test;
using namespace Qt::StringLiterals;

namespace {

QByteArray hex(const char *digits)
{
    return QByteArray::fromHex(digits);
}

// The new JFIF header with the density's two bytes, as the book writes it.
QByteArray jfifHeader(const char *densityHex)
{
    // The header is 18 bytes, 12 fixed ones, the density twice and two zero bytes, which is why
    // the tests compare mid(2, 18), just after the two-byte start marker.
    return hex("FFE000104A46494600010101") + hex(densityHex) + hex(densityHex) + hex("0000");
}

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // Quality 95 keeps decoded colours close enough for the colour checks below.
    writer.setQuality(95);
    EXPECT_TRUE(writer.write(image)) << format;
    return bytes;
}

// A picture with a different colour in each quarter, so that turning it shows.
QImage quarters(int width, int height)
{
    // Top left red, bottom left green, top right blue, bottom right yellow; a pixel's colour
    // therefore shows which quarter ended up where.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, x < width / 2 ? (y < height / 2 ? 0xFF0000 : 0x00FF00)
                                               : (y < height / 2 ? 0x0000FF : 0xFFFF00));
    return image;
}

// An Exif APP1 segment holding only the orientation.
QByteArray exifSegment(int orientation)
{
    // Big-endian byte order, a single directory entry, and the orientation in the low byte of its
    // value.
    QByteArray exif = hex("FFE10022") + QByteArray("Exif\0\0", 6) + hex("4D4D002A00000008")
                      + hex("0001" "0112" "0003" "00000001") + char(0) + char(orientation)
                      + hex("0000" "00000000");
    // The length field 0x22 counts every byte after the two marker bytes, so a correctly built
    // segment is 36 bytes long.
    EXPECT_EQ(exif.size(), 2 + 0x22);
    return exif;
}

// The JPEG with an Exif segment put right after its start-of-image marker.
QByteArray withExif(const QByteArray &jpeg, int orientation)
{
    // The first two bytes are the start-of-image marker; the segment goes right after them, before
    // any header the encoder wrote.
    return jpeg.left(2) + exifSegment(orientation) + jpeg.mid(2);
}

QImage decoded(const QByteArray &bytes)
{
    return QImage::fromData(bytes);
}

// ---- photoDensity ---------------------------------------------------------

struct DensityCase {
    const char *name;
    QSize pixels;
    qint32 Wmm;
    qint32 Hmm;
    // Empty when no density can be given for the picture.
    std::optional<qint16> density;
};

class PhotoDensityTest : public testing::TestWithParam<DensityCase> {};

TEST_P(PhotoDensityTest, PrintsTheLongerSideAtItsMaximum)
{
    const DensityCase &c = GetParam();
    // For landscape 1200 x 800 the width decides (1200 px over 50 mm is 609.6 dpi, so 610); for
    // portrait and square pictures the height over 65 mm decides.
    EXPECT_EQ(photoDensity(c.pixels, c.Wmm, c.Hmm), c.density);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PhotoDensityTest,
    testing::Values(
        // 1200 / (50 / 25.4) = 609.6
        DensityCase{"LandscapeByWidth", {1200, 800}, 50, 65, 610},
        // 900 / (65 / 25.4) = 351.7, whatever the width allows
        DensityCase{"PortraitByHeight", {600, 900}, 30, 65, 352},
        DensityCase{"SquareByHeight", {900, 900}, 50, 65, 352},
        DensityCase{"BelowTwoHundredFiftySix", {100, 50}, 50, 65, 51},
        // 25 / (254 / 25.4) = 2.5 and 35 / 10 = 3.5: a half goes to the even neighbour.
        DensityCase{"HalfDownToEven", {25, 10}, 254, 65, 2},
        DensityCase{"HalfUpToEven", {35, 10}, 254, 65, 4},
        // In double precision these are 63.4999... and 1079.5; with the
        // single-precision quotient they are 63.500001 and 1079.49997.
        DensityCase{"SinglePrecisionQuotientUp", {20, 25}, 50, 10, 64},
        DensityCase{"SinglePrecisionQuotientDown", {200, 255}, 50, 6, 1079},
        DensityCase{"TooLargeForSixteenBits", {40000, 10}, 1, 65, std::nullopt},
        DensityCase{"RoundsToZero", {10, 5}, 1000, 65, std::nullopt},
        DensityCase{"NoPixels", {0, 0}, 50, 65, std::nullopt},
        DensityCase{"NoMillimetres", {600, 900}, 50, 0, std::nullopt}),
    [](const testing::TestParamInfo<DensityCase> &info) { return std::string(info.param.name); });

TEST(PhotoDensityLimitTest, TheLargestDensityIs32767)
{
    // 327670 px over 254 mm is exactly 32767 dpi, the largest qint16; 327680 px gives 32768, which
    // no longer fits.
    EXPECT_EQ(photoDensity({327670, 10}, 254, 65), qint16(32767));
    EXPECT_EQ(photoDensity({327680, 10}, 254, 65), std::nullopt);
}

// ---- PrzygotujJPEG --------------------------------------------------------

struct HeaderCase {
    const char *name;
    const char *input;
    const char *output; // after FF D8 and the new header
};

class PrzygotujJPEGTest : public testing::TestWithParam<HeaderCase> {};

TEST_P(PrzygotujJPEGTest, PutsTheNewHeaderInPlaceOfTheApplicationSegments)
{
    const HeaderCase &c = GetParam();
    // Compared as spaced hex text so that a failure shows which bytes differ; 610 is 0x0262 in the
    // header.
    EXPECT_EQ(PrzygotujJPEG(hex(c.input), 610).toHex(' '),
              (hex("FFD8") + jfifHeader("0262") + hex(c.output)).toHex(' '));
}

INSTANTIATE_TEST_SUITE_P(
    Segments, PrzygotujJPEGTest,
    testing::Values(
        HeaderCase{"OwnJfifHeader",
                   "FFD8" "FFE000104A46494600010200480048FF00" "FFDB0004AABB" "FFD9",
                   "FFDB0004AABB" "FFD9"},
        HeaderCase{"ExifAndJfifBothDropped",
                   "FFD8" "FFE1000645786966" "FFE000104A46494600010100004800480000"
                   "FFC400031F" "FFDA0002" "0102FF00" "FFD9",
                   "FFC400031F" "FFDA0002" "0102FF00" "FFD9"},
        HeaderCase{"OtherApplicationSegmentsDropped",
                   "FFD8" "FFE2000401FF" "FFEF00020" "0" "FFFE00037A" "FFD9",
                   "FFFE00037A" "FFD9"},
        HeaderCase{"NoApplicationSegment", "FFD8" "FFDB0003AA" "FFD9", "FFDB0003AA" "FFD9"},
        // A fill byte before a marker is passed over.
        HeaderCase{"FillByte", "FFD8" "FFFFDB0003AA" "FFD9", "FFDB0003AA" "FFD9"},
        // Nothing but application segments: only the last byte stays.
        HeaderCase{"OnlyApplicationSegments", "FFD8" "FFE0000401020304", "04"},
        HeaderCase{"LengthBeyondTheEnd", "FFD8" "FFE0FFFF0102", "02"},
        HeaderCase{"CutInsideTheLength", "FFD8" "FFE0" "00", "00"}),
    [](const testing::TestParamInfo<HeaderCase> &info) { return std::string(info.param.name); });

TEST(PrzygotujJPEGDensityTest, TheDensityStandsTwiceBigEndian)
{
    const QByteArray jpeg = hex("FFD8" "FFDB0003AA" "FFD9");
    // 352, 51 and 32767 are 0x0160, 0x0033 and 0x7FFF, each written high byte first.
    EXPECT_EQ(PrzygotujJPEG(jpeg, 610).mid(2, 18), jfifHeader("0262"));
    EXPECT_EQ(PrzygotujJPEG(jpeg, 352).mid(2, 18), jfifHeader("0160"));
    EXPECT_EQ(PrzygotujJPEG(jpeg, 51).mid(2, 18), jfifHeader("0033"));
    EXPECT_EQ(PrzygotujJPEG(jpeg, 32767).mid(2, 18), jfifHeader("7FFF"));
}

TEST(PrzygotujJPEGDensityTest, TooShortForAJpegGivesNothing)
{
    // Three bytes are too few for a start marker and any segment, and the result is empty rather
    // than a header alone.
    EXPECT_TRUE(PrzygotujJPEG(hex("FFD8FF"), 610).isEmpty());
}

TEST(PrzygotujJPEGDensityTest, ARealJpegStaysReadableAndKeepsItsPictureData)
{
    const QByteArray jpeg = encoded(quarters(1200, 800), "jpeg");
    const QByteArray withBoth = withExif(jpeg, 1);
    const QByteArray prepared = PrzygotujJPEG(withBoth, 610);

    // Qt's own header (20 bytes) and the Exif segment give way to the new header.
    ASSERT_EQ(jpeg.mid(2, 4), hex("FFE00010"));
    // The expected bytes leave out the Exif segment and Qt's own 18-byte header, which together
    // with the start marker end at byte 20, so all the picture data from there on is kept byte for
    // byte.
    EXPECT_EQ(prepared, jpeg.left(2) + jfifHeader("0262") + jpeg.mid(20));
    const QImage image = decoded(prepared);
    EXPECT_EQ(image.size(), QSize(1200, 800));
    // Converting back from dots per metre checks that a decoder reads the new density as 610 dpi.
    EXPECT_EQ(qRound(image.dotsPerMeterX() * 0.0254), 610);
}

// ---- preparePicture -------------------------------------------------------

class PreparePictureTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString file(const QString &name, const QByteArray &bytes) { return writeFile(dir, name, bytes); }

    QTemporaryDir dir;
};

TEST_F(PreparePictureTest, AJpegKeepsItsBytesBehindTheNewHeader)
{
    const QByteArray jpeg = encoded(quarters(1200, 800), "jpeg");
    QString problem;
    const auto picture = preparePicture(file(u"a.jpg"_s, jpeg), 50, 65, &problem);
    ASSERT_TRUE(picture) << problem.toStdString();
    EXPECT_FALSE(picture->png);
    EXPECT_EQ(picture->bytes, PrzygotujJPEG(jpeg, 610));
    EXPECT_EQ(picture->pixels, QSize(1200, 800));
    // 1200 / 610 and 800 / 610 inches
    EXPECT_EQ(picture->widthTwips, 2833);
    EXPECT_EQ(picture->heightTwips, 1889);
}

TEST_F(PreparePictureTest, AKeptJpegIsMeasuredFromItsHeaderNotDecoded)
{
    // A frame header that claims 20000 x 20000 pixels: far more than Qt
    // decodes by default, and more than the data holds.
    QByteArray jpeg = encoded(quarters(16, 16), "jpeg");
    const qsizetype sof = jpeg.indexOf(hex("FFC0"));
    ASSERT_GT(sof, 0);
    // The five bytes after the marker are passed over (length and precision), and the four bytes
    // that follow hold height and width, here both set to 20000.
    jpeg.replace(sof + 5, 4, hex("4E204E20"));
    QString problem;
    const auto picture = preparePicture(file(u"skan.jpg"_s, jpeg), 50, 65, &problem);
    ASSERT_TRUE(picture) << problem.toStdString();
    EXPECT_EQ(picture->pixels, QSize(20000, 20000));
    // Only the frame header is read, so a picture of that claimed size is still accepted and its
    // bytes kept.
    EXPECT_EQ(picture->bytes, PrzygotujJPEG(jpeg, 7815)); // 20000 / (65 / 25.4)
}

TEST_F(PreparePictureTest, AnExifOrientationOfOneKeepsTheBytes)
{
    const QByteArray jpeg = withExif(encoded(quarters(600, 900), "jpeg"), 1);
    const auto picture = preparePicture(file(u"a.jpg"_s, jpeg), 50, 65);
    ASSERT_TRUE(picture);
    // Orientation 1 needs no turning, so the bytes are kept behind the new header even though an
    // Exif segment is present.
    EXPECT_EQ(picture->bytes, PrzygotujJPEG(jpeg, 352));
    EXPECT_EQ(picture->pixels, QSize(600, 900));
}

TEST_F(PreparePictureTest, AnExifOrientationTurnsThePictureAndEncodesItAgain)
{
    // Stored landscape, shown portrait: orientation 6 turns it a quarter clockwise.
    const QImage stored = quarters(120, 60);
    const auto picture =
        preparePicture(file(u"a.jpg"_s, withExif(encoded(stored, "jpeg"), 6)), 50, 65);
    ASSERT_TRUE(picture);
    EXPECT_FALSE(picture->png);
    EXPECT_EQ(picture->pixels, QSize(60, 120));
    // After turning, the picture is 60 x 120; the height decides: 120 px over 65 mm is 46.9 dpi,
    // so 47, which is 0x002F.
    const std::optional<qint16> density = photoDensity({60, 120}, 50, 65);
    ASSERT_TRUE(density);
    // Checked against the value photoDensity() gives, so the density follows the turned size and
    // not the stored one.
    EXPECT_EQ(picture->bytes.mid(2, 18), jfifHeader("002F"));
    EXPECT_EQ(*density, 47);
    // No Exif segment is left to turn it a second time.
    EXPECT_EQ(picture->bytes.indexOf("Exif"), -1);
    const QImage shown = decoded(picture->bytes);
    ASSERT_EQ(shown.size(), QSize(60, 120));
    // The stored top-left quarter (red) is now at the top right.
    const QColor topRight = shown.pixelColor(45, 15);
    // The thresholds leave room for colour changes from JPEG encoding.
    EXPECT_GT(topRight.red(), 200);
    EXPECT_LT(topRight.green(), 60);
    EXPECT_LT(topRight.blue(), 60);
}

TEST_F(PreparePictureTest, APngGoesInAsItStands)
{
    const QByteArray png = encoded(quarters(300, 200), "png");
    // The same PNG bytes under a .jpg name must still be kept as PNG, since the contents decide.
    for (const QString &name : {u"a.png"_s, u"niby.jpg"_s}) { // the content decides, not the name
        const auto picture = preparePicture(file(name, png), 50, 65);
        ASSERT_TRUE(picture) << name.toStdString();
        EXPECT_TRUE(picture->png);
        EXPECT_EQ(picture->bytes, png);
        EXPECT_EQ(picture->pixels, QSize(300, 200));
        // 300 / (50 / 25.4) = 152.4, so 152 dots per inch
        EXPECT_EQ(picture->widthTwips, 2842);
        EXPECT_EQ(picture->heightTwips, 1895);
    }
}

TEST_F(PreparePictureTest, OtherFormatsAreConvertedToJpeg)
{
    const QImage image = quarters(90, 60);
    const auto picture = preparePicture(file(u"a.bmp"_s, encoded(image, "bmp")), 50, 65);
    ASSERT_TRUE(picture);
    EXPECT_FALSE(picture->png);
    EXPECT_EQ(picture->bytes.left(2), hex("FFD8"));
    // 0x002E is 46, the rounded density for 90 px over 50 mm.
    EXPECT_EQ(picture->bytes.mid(2, 18), jfifHeader("002E")); // 90 / (50 / 25.4) = 45.7
    const QImage shown = decoded(picture->bytes);
    ASSERT_EQ(shown.size(), QSize(90, 60));
    // Pixel (70, 45) of a 90 x 60 picture lies in the bottom-right quarter, which is yellow, so
    // red and green are both high.
    EXPECT_GT(shown.pixelColor(70, 45).red(), 200); // the yellow quarter
    EXPECT_GT(shown.pixelColor(70, 45).green(), 200);
}

TEST_F(PreparePictureTest, TransparentAreasBecomeWhite)
{
    // TIFF is used because it keeps the alpha channel and needs a plugin that may be missing.
    if (!QImageWriter::supportedImageFormats().contains("tiff"))
        GTEST_SKIP() << "no TIFF plugin (qt6-image-formats-plugins)";
    QImage image(40, 40, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 20; ++x)
            image.setPixel(x, y, 0xFF000000); // the left half opaque black
    const auto picture = preparePicture(file(u"a.tif"_s, encoded(image, "tiff")), 50, 65);
    ASSERT_TRUE(picture);
    const QImage shown = decoded(picture->bytes);
    // The right half was fully transparent and must come out white; the opaque black left half
    // stays black.
    EXPECT_GT(qGray(shown.pixel(35, 20)), 245);
    EXPECT_LT(qGray(shown.pixel(5, 20)), 10);
}

TEST_F(PreparePictureTest, AFileThatIsNoPictureIsRefused)
{
    struct {
        QString path;
        QString problem;
    } const cases[] = {
        {file(u"tekst.jpg"_s, "0 HEAD\r\n1 CHAR UTF-8\r\n"), u"plik nie jest obrazem"_s},
        {file(u"pusty.jpg"_s, {}), u"plik nie jest obrazem"_s},
        {file(u"urwany.png"_s, encoded(quarters(50, 50), "png").left(30)),
         u"plik nie jest obrazem"_s},
        {dir.filePath(u"brak.jpg"_s), u"nie ma takiego pliku"_s},
    };
    // Unreadable data, an empty file and a cut-off PNG all give the same problem text; only a
    // missing file is told apart.
    for (const auto &c : cases) {
        QString problem;
        EXPECT_EQ(preparePicture(c.path, 50, 65, &problem), std::nullopt) << c.path.toStdString();
        EXPECT_EQ(problem, c.problem) << c.path.toStdString();
    }
}

TEST_F(PreparePictureTest, ADensityThatDoesNotFitIsRefused)
{
    QString problem;
    // A width of 0 mm makes the density for the longer side too large to fit, and the problem text
    // names the largest allowed value.
    EXPECT_EQ(preparePicture(file(u"a.png"_s, encoded(quarters(40, 20), "png")), 0, 65, &problem),
              std::nullopt);
    EXPECT_TRUE(problem.contains(u"32767"_s)) << problem.toStdString();
}

TEST(PreparePictureExamplesTest, TheExamplePortraitsKeepTheirBytes)
{
    const QString path = sourceFile(u"examples/portrety/jan_kowalski.jpg"_s);
    const auto picture = preparePicture(path, 50, 65);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->pixels, QSize(120, 160));
    // 160 / (65 / 25.4) = 62.5
    EXPECT_EQ(picture->bytes, PrzygotujJPEG(readBytes(path), 63));
    // The file's own 18-byte JFIF header is replaced by a new one of the same size, so the length
    // stays the same.
    EXPECT_EQ(picture->bytes.size(), readBytes(path).size()); // its own 18-byte JFIF header replaced
}

struct RealPictureCase {
    const char *file;
    bool png;
    bool keptJpeg; // the file's JPEG data stays behind the new header
};

class RealPictureTest : public testing::TestWithParam<RealPictureCase> {};

TEST_P(RealPictureTest, EveryFormatGoesIntoTheBook)
{
    // Skipped unless the real test files are available.
    POTOMNIK_REQUIRE_REAL_FILES();
    const RealPictureCase &c = GetParam();
    const QString path = realFile(u"torture/"_s + QLatin1StringView(c.file));
    const QImage original(path);
    ASSERT_FALSE(original.isNull()) << c.file;
    QString problem;
    const auto picture = preparePicture(path, 50, 65, &problem);
    ASSERT_TRUE(picture) << problem.toStdString();
    EXPECT_EQ(picture->png, c.png);
    EXPECT_EQ(picture->pixels, original.size());
    const std::optional<qint16> density = photoDensity(original.size(), 50, 65);
    ASSERT_TRUE(density);
    if (c.png) {
        EXPECT_EQ(picture->bytes, readBytes(path));
    } else {
        if (c.keptJpeg) {
            // Only a JPEG whose data is kept can be compared byte for byte; converted formats are
            // checked through their header and decoded size.
            EXPECT_EQ(picture->bytes, PrzygotujJPEG(readBytes(path), *density));
        }
        EXPECT_EQ(picture->bytes.mid(2, 18).toHex(),
                  jfifHeader(QByteArray::number(*density, 16).rightJustified(4, '0')).toHex());
        EXPECT_EQ(decoded(picture->bytes).size(), original.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Torture, RealPictureTest,
                         testing::Values(RealPictureCase{"ImgFile.JPG", false, true},
                                         RealPictureCase{"ImgFile.PNG", true, false},
                                         RealPictureCase{"ImgFile.BMP", false, false},
                                         RealPictureCase{"ImgFile.GIF", false, false},
                                         RealPictureCase{"ImgFile.TIF", false, false}),
                         [](const testing::TestParamInfo<RealPictureCase> &info) {
                             // Strips the 8-character prefix ImgFile. so each instance is named
                             // after the extension alone.
                             return std::string(info.param.file).substr(8);
                         });

// ---- RTF ------------------------------------------------------------------

AppSettings settingsWith(bool left, bool frame)
{
    AppSettings s;
    s.FotoPoLewej = left;
    s.FotoRamka = frame;
    return s;
}

TEST(BlipIdTest, TheTagIsTheDigestsFirstFourBytesAsASignedNumber)
{
    const BlipId fixed = blipIdOfDigest(hex("70ba31062a18a96d3b27984a89995600"));
    // The first four bytes 0x70ba3106 read as a big-endian signed number; all-FF bytes give -1 and
    // a leading 0x80 gives the smallest 32-bit value, so the sign bit is kept, not dropped.
    EXPECT_EQ(fixed.tag, 1891250438);
    EXPECT_EQ(fixed.uid, u"70ba31062a18a96d3b27984a89995600"_s);
    EXPECT_EQ(blipIdOfDigest(hex("ffffffff000000000000000000000000")).tag, -1);
    EXPECT_EQ(blipIdOfDigest(hex("80000000000000000000000000000000")).tag, -2147483647 - 1);

    // MD5 of "abc" is 900150983cd24fb0d6963f7d28e17f72.
    const BlipId abc = blipIdOf("abc");
    // blipIdOf() hashes the bytes with MD5 and builds the id from the digest; the uid is the
    // digest in lower-case hex.
    EXPECT_EQ(abc.uid, u"900150983cd24fb0d6963f7d28e17f72"_s);
    EXPECT_EQ(abc.tag, qint32(0x90015098u));
}

TEST(RtfPictureTest, ThePictureParagraph)
{
    BookPicture picture;
    // The bytes include braces, a backslash, CR and LF, which must go into the RTF as they stand
    // after \bin.
    picture.bytes = hex("FFD8" "00FF7B5C7D0D0A" "FFD9");
    picture.widthTwips = 2833;
    picture.heightTwips = 1889;
    const BlipId blip = blipIdOf(picture.bytes);

    const QString expected =
        uR"({\f0\fs22 \par}{\f72\fs22\insrsid8532477 \par })"
        uR"(\pard \ql \li0\ri0\widctlpar\pvpara\posxr\posy0\absw2833\dxfrtext284\dfrmtxtx284\dfrmtxty0)"
        uR"(\faauto\adjustright\rin0\lin0\itap0\pararsid5913545)"
        uR"({\f72\insrsid8532477\charrsid8532477{\*\shppict)"
        uR"({\pict{\*\picprop\shplid1025{\sp{\sn shapeType}{\sv 75}}{\sp{\sn fFlipH}{\sv 0}})"
        uR"({\sp{\sn fFlipV}{\sv 0}}{\sp{\sn fLine}{\sv 0}}{\sp{\sn fLayoutInCell}{\sv 1}}})"
        uR"(\brdrt\brdrs\brdrw20 \brdrl\brdrs\brdrw20 \brdrb\brdrs\brdrw20 \brdrr\brdrs\brdrw20 )"
        uR"(\picscalex100\picscaley100\piccropl0\piccropr0\piccropt0\piccropb0)"
        uR"(\picwgoal2833\pichgoal1889\jpegblip\bliptag)"_s
        + QString::number(blip.tag) + uR"({\*\blipuid )"_s + blip.uid + u"}\\bin11"_s
        + QString::fromLatin1(picture.bytes) + uR"(}}{\nonshppict}}{\f72\insrsid8532477\pard})"_s;
    EXPECT_EQ(rtfPicture(picture, settingsWith(false, true)), expected);
}

TEST(RtfPictureTest, MarginBorderAndKind)
{
    BookPicture picture;
    picture.bytes = "x";
    const QString leftNoBorder = rtfPicture(picture, settingsWith(true, false));
    // FotoPoLewej moves the frame to the left (posxl instead of posxr), and without FotoRamka no
    // border commands are written.
    EXPECT_TRUE(leftNoBorder.contains(u"\\pvpara\\posxl\\posy0"_s));
    EXPECT_FALSE(leftNoBorder.contains(u"\\brdr"_s));
    EXPECT_TRUE(leftNoBorder.contains(u"\\jpegblip"_s));

    picture.png = true;
    const QString png = rtfPicture(picture, settingsWith(false, true));
    EXPECT_TRUE(png.contains(u"\\posxr"_s));
    EXPECT_TRUE(png.contains(u"\\brdrr\\brdrs\\brdrw20 \\picscalex100"_s));
    // A PNG is marked pngblip instead of jpegblip; heightTwips left at 0 gives pichgoal0.
    EXPECT_TRUE(png.contains(u"\\pichgoal0\\pngblip\\bliptag"_s));
    EXPECT_FALSE(png.contains(u"jpegblip"_s));
}

TEST(RtfPictureTest, EveryByteReachesTheLatin1TextUnchanged)
{
    BookPicture picture;
    // Two runs of all 256 byte values, 512 bytes, which must survive the Latin-1 round trip after
    // \bin512.
    for (int b = 0; b < 256; ++b)
        picture.bytes.append(char(b));
    picture.bytes += picture.bytes;
    const QByteArray written = rtfPicture(picture, AppSettings()).toLatin1();
    const QByteArray marker = "\\bin512";
    const qsizetype at = written.indexOf(marker);
    ASSERT_GE(at, 0);
    EXPECT_EQ(written.mid(at + marker.size(), 512), picture.bytes);
    EXPECT_TRUE(written.mid(at + marker.size() + 512).startsWith("}}{\\nonshppict}}"));
}

TEST(RtfEmptyFrameTest, TheFrameOfTheMaximumSize)
{
    AppSettings s = settingsWith(false, true);
    s.FotoSzer = 50;
    s.FotoWys = 65;
    // 50 mm and 65 mm become 2850 and 3705 twips, 57 twips per millimetre; the height is given
    // negative, which RTF reads as an exact height.
    EXPECT_EQ(rtfEmptyFrame(s),
              uR"({\f0\fs22\insrsid8532477 \par }\pard \ql \li0\ri0\widctlpar\pvpara\posxr)"
              uR"(\absh-3705\absw2850\dxfrtext284\dfrmtxtx284\dfrmtxty0\faauto\adjustright)"
              uR"(\rin0\lin0\itap0\pararsid15281324{\f36\insrsid7547180 \par }{\f72\insrsid8532477\pard})"_s);
    s.FotoPoLewej = true;
    s.FotoSzer = 40;
    s.FotoWys = 100;
    // 40 mm and 100 mm give 2280 and 5700 twips by the same factor, and the frame moves to the
    // left.
    EXPECT_TRUE(rtfEmptyFrame(s).contains(u"\\pvpara\\posxl\\absh-5700\\absw2280\\dxfrtext"_s));
}

} // namespace
