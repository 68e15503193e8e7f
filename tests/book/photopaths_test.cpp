/*
 * Tests the photograph-path helpers: WspolneFoldery, which gives the trailing folders two paths
 * share; isAbsolutePhotoPath; PhotoLocator, which resolves a portrait path against the GEDCOM
 * folder, the current folder or a search folder; and ZnajdzFoto, which lets the user pick a
 * missing photograph and may rewrite other missing portraits by swapping the old root for the new
 * one. Fixtures build temporary folders and empty files with touch. A recording user interface
 * stands in for the dialogs and logs the picker's arguments and the question titles. Tests that
 * change the current folder set it back afterwards.
 */
#include "book/photopaths.h"

#include "support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace potomnik;
using namespace potomnik::test;
using namespace Qt::StringLiterals;

namespace {

// Creates an empty file (and its folders) under root; returns its path.
QString touch(const QString &root, const QString &relative)
{
    const QString path = QDir(root).filePath(relative);
    // QFile cannot create missing parent folders, so they are made first; mkpath also succeeds
    // when they already exist.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    // Opening for writing creates a zero-byte file, or truncates an existing one; the file is
    // closed when f leaves scope.
    f.open(QIODevice::WriteOnly);
    return path;
}

// ---- WspolneFoldery -------------------------------------------------------

struct CommonCase {
    // Used by the instantiation's name generator as the test's suffix, so it must be a valid test
    // name.
    const char *name;
    // Passed to WspolneFoldery as its first argument; the result keeps this path's separators.
    QString nowa;
    QString stara;
    // Expected result; an empty QString means no folder is shared.
    QString common;
};

class WspolneFolderyTest : public testing::TestWithParam<CommonCase> {};

TEST_P(WspolneFolderyTest, GivesTheCommonTrailingFolders)
{
    const CommonCase &c = GetParam();
    EXPECT_EQ(WspolneFoldery(c.nowa, c.stara), c.common);
}

// The cases show that comparison is case-sensitive for folders and file names, and that differing
// file names give an empty result. Separators may be mixed. When a path runs out, as in
// NewPathEndsFirst and SamePaths, the result is the new path's whole folder part.
INSTANTIATE_TEST_SUITE_P(
    Paths, WspolneFolderyTest,
    testing::Values(
        CommonCase{"TwoFolders", u"D:\\Nowe\\Foto\\Rodzina\\jan.jpg"_s,
                   u"C:\\Stare\\Foto\\Rodzina\\jan.jpg"_s, u"Foto\\Rodzina\\"_s},
        CommonCase{"OnlyTheFileName", u"D:\\Zdjecia\\jan.jpg"_s, u"C:\\Foto\\jan.jpg"_s, {}},
        CommonCase{"FileNamesDifferInCase", u"D:\\Foto\\jan.jpg"_s, u"C:\\Foto\\JAN.JPG"_s, {}},
        CommonCase{"FolderDiffersInCase", u"D:\\foto\\jan.jpg"_s, u"C:\\Foto\\jan.jpg"_s, {}},
        CommonCase{"DifferentFileNames", u"D:\\Foto\\ewa.jpg"_s, u"C:\\Foto\\jan.jpg"_s, {}},
        // Either separator; the result is written as in the new path.
        CommonCase{"SlashesAgainstBackslashes", u"/home/ala/Foto/Rodzina/jan.jpg"_s,
                   u"C:\\Stare\\Foto\\Rodzina\\jan.jpg"_s, u"Foto/Rodzina/"_s},
        CommonCase{"MixedSeparators", u"/home/ala/Foto\\Rodzina/jan.jpg"_s,
                   u"C:/Stare\\Foto/Rodzina\\jan.jpg"_s, u"Foto\\Rodzina/"_s},
        // The new path runs out of folders: its whole text is the tail.
        CommonCase{"NewPathEndsFirst", u"Foto\\jan.jpg"_s, u"C:\\Stare\\Foto\\jan.jpg"_s,
                   u"Foto\\"_s},
        CommonCase{"SamePaths", u"/a/b/c.jpg"_s, u"/a/b/c.jpg"_s, u"/a/b/"_s},
        CommonCase{"FileNamesAlone", u"jan.jpg"_s, u"jan.jpg"_s, {}},
        // An empty folder name (two separators) is a folder of its own.
        CommonCase{"DoubleSeparator", u"a//b.jpg"_s, u"x/a/b.jpg"_s, {}},
        CommonCase{"Empty", {}, {}, {}}),
    [](const testing::TestParamInfo<CommonCase> &info) { return std::string(info.param.name); });

TEST(WspolneFolderyLimitTest, ComparesAtMostOneHundredComponents)
{
    // All 150 f folders agree, but only 100 components are compared: the file name and 99 folders.
    // The result is therefore f/ repeated 99 times, not 150.
    const QString folders = u"f/"_s.repeated(150);
    // The file name and 99 folders are compared, however many more agree.
    EXPECT_EQ(WspolneFoldery(u"x/"_s + folders + u"p.jpg"_s, u"y/"_s + folders + u"p.jpg"_s),
              u"f/"_s.repeated(99));
}

// ---- isAbsolutePhotoPath --------------------------------------------------

TEST(AbsolutePhotoPathTest, DrivePathsAndThisSystemsAbsolutePathsAreAbsolute)
{
    EXPECT_TRUE(isAbsolutePhotoPath(u"C:\\Foto\\jan.jpg"_s));
    EXPECT_TRUE(isAbsolutePhotoPath(u"c:/Foto/jan.jpg"_s));
    EXPECT_TRUE(isAbsolutePhotoPath(u"/home/ala/jan.jpg"_s));
    // A leading backslash counts as a root, as a leading slash does.
    EXPECT_TRUE(isAbsolutePhotoPath(u"\\home\\ala\\jan.jpg"_s)); // "\" read as "/"

    EXPECT_FALSE(isAbsolutePhotoPath(u"Foto\\jan.jpg"_s));
    EXPECT_FALSE(isAbsolutePhotoPath(u"Foto/jan.jpg"_s));
    // A drive letter with no separator after the colon is not absolute.
    EXPECT_FALSE(isAbsolutePhotoPath(u"C:jan.jpg"_s));
    // A letter outside A–Z before the colon is not taken as a drive.
    EXPECT_FALSE(isAbsolutePhotoPath(u"ą:\\jan.jpg"_s));
    // An empty path is not absolute.
    EXPECT_FALSE(isAbsolutePhotoPath(QString()));
}

// ---- PhotoLocator ---------------------------------------------------------

// A GEDCOM folder and a current folder of their own; the current folder is
// given back afterwards.
class PhotoLocatorTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        gedcomFolder = dir.filePath(u"drzewo"_s);
        currentFolder = dir.filePath(u"biezacy"_s);
        ASSERT_TRUE(QDir().mkpath(gedcomFolder));
        ASSERT_TRUE(QDir().mkpath(currentFolder));
        // The separate current folder lets the tests tell a fallback to the current folder apart
        // from a hit in the GEDCOM folder.
        ASSERT_TRUE(QDir::setCurrent(currentFolder));
    }
    // Restoring matters because the current folder is process-wide, and the temporary folder is
    // deleted with the fixture.
    void TearDown() override { QDir::setCurrent(previousCurrent); }

    // Deleted with all its contents when the fixture is destroyed, after TearDown has left it.
    QTemporaryDir dir;
    // Initialised when the fixture is constructed, so it holds the folder from before SetUp
    // changes it.
    QString previousCurrent = QDir::currentPath();
    QString gedcomFolder;
    QString currentFolder;
};

TEST_F(PhotoLocatorTest, AnAbsolutePathStandsAsItIs)
{
    const QString file = touch(dir.path(), u"gdzie/jan.jpg"_s);
    const PhotoLocator locator(gedcomFolder);
    EXPECT_EQ(locator.existingFile(file), file);
    // Backslashes are read as separators, and the found file is given back in its slash form.
    EXPECT_EQ(locator.existingFile(QString(file).replace(u'/', u'\\')), file);
    // A path naming no existing file gives an empty QString.
    EXPECT_EQ(locator.existingFile(file + u"x"_s), QString());
}

TEST_F(PhotoLocatorTest, ARelativePathIsTakenFromTheGedcomFolderFirst)
{
    const QString inGedcom = touch(gedcomFolder, u"Foto/jan.jpg"_s);
    touch(currentFolder, u"Foto/jan.jpg"_s);
    // Both copies exist, so the result shows that the GEDCOM folder is tried before the current
    // folder.
    EXPECT_EQ(PhotoLocator(gedcomFolder).existingFile(u"Foto\\jan.jpg"_s), inGedcom);
}

TEST_F(PhotoLocatorTest, ARelativePathIsTakenFromTheCurrentFolderWhenNotBesideTheGedcomFile)
{
    const QString inCurrent = touch(currentFolder, u"Foto/ewa.jpg"_s);
    EXPECT_EQ(PhotoLocator(gedcomFolder).existingFile(u"Foto\\ewa.jpg"_s), inCurrent);
    // A locator with no GEDCOM folder goes straight to the current folder.
    EXPECT_EQ(PhotoLocator().existingFile(u"Foto/ewa.jpg"_s), inCurrent);
}

TEST_F(PhotoLocatorTest, ADrivePathNamesNoFileHere)
{
    // "C:/Foto/jan.jpg" would be a relative path on this system; it is not
    // looked for under the current or the GEDCOM folder.
    touch(currentFolder, u"C:/Foto/jan.jpg"_s);
    // Both files exist, so the empty results below come only from the drive path not being looked
    // up under these folders.
    touch(gedcomFolder, u"C:/Foto/jan.jpg"_s);
    const PhotoLocator locator(gedcomFolder);
    EXPECT_EQ(locator.existingFile(u"C:\\Foto\\jan.jpg"_s), QString());
    EXPECT_EQ(locator.existingFile(u"C:/Foto/jan.jpg"_s), QString());
}

TEST_F(PhotoLocatorTest, AFolderIsNotAFileAndAFileIsNotAFolder)
{
    const QString file = touch(gedcomFolder, u"Foto/jan.jpg"_s);
    const PhotoLocator locator(gedcomFolder);
    EXPECT_EQ(locator.existingFile(u"Foto"_s), QString());
    // A trailing separator is accepted, and the folder is returned with slashes and no trailing
    // separator.
    EXPECT_EQ(locator.existingFolder(u"Foto\\"_s), gedcomFolder + u"/Foto"_s);
    EXPECT_EQ(locator.existingFolder(file), QString());
    // An empty path finds nothing.
    EXPECT_EQ(locator.existingFile(QString()), QString());
}

// A search folder holding several files of the same name.
class SearchFolderTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Four files share the name jan.jpg under different folder chains, so the matching must
        // rank them by their folders.
        for (const QString &file : {u"a/Foto/Rodzina/jan.jpg"_s, u"b/Rodzina/jan.jpg"_s,
                                    u"c/Inne/jan.jpg"_s, u"d/Foto/Rodzina/jan.jpg"_s,
                                    u"e/ewa.jpg"_s})
            touch(dir.path(), file);
    }
    // Expected results are built with this, so they take the temporary folder's own path form.
    QString under(const QString &relative) const { return dir.filePath(relative); }

    QTemporaryDir dir;
};

TEST_F(SearchFolderTest, FindsTheFileWhoseFoldersMatchBest)
{
    // No GEDCOM folder is given, so only the search folder is used.
    const PhotoLocator locator({}, dir.path());
    struct {
        QString portrait;
        QString found;
    } const cases[] = {
        // a and d match two folders; a comes first.
        {u"C:\\Stare\\Foto\\Rodzina\\jan.jpg"_s, under(u"a/Foto/Rodzina/jan.jpg"_s)},
        {u"C:\\Stare\\Inne\\jan.jpg"_s, under(u"c/Inne/jan.jpg"_s)},
        {u"C:\\d\\Foto\\Rodzina\\jan.jpg"_s, under(u"d/Foto/Rodzina/jan.jpg"_s)},
        {u"Rodzina/jan.jpg"_s, under(u"a/Foto/Rodzina/jan.jpg"_s)},
        // No folder matches: the first file of the name.
        {u"C:\\Zupelnie\\Gdzie\\Indziej\\jan.jpg"_s, under(u"a/Foto/Rodzina/jan.jpg"_s)},
        {u"ewa.jpg"_s, under(u"e/ewa.jpg"_s)},
        // The file name's letter case counts.
        {u"C:\\Stare\\Foto\\Rodzina\\JAN.jpg"_s, QString()},
        {u"C:\\Stare\\Foto\\Rodzina\\adam.jpg"_s, QString()},
        {u"C:\\Stare\\Foto\\"_s, QString()},
    };
    // The file whose folders agree with the portrait's longest trailing run wins. For
    // C:\d\Foto\Rodzina\jan.jpg, d agrees in three folders and a in two, so d is chosen. On ties,
    // or when no folder agrees, the file that comes first wins, here a. A different file name, or
    // a different letter case in it, finds nothing.
    for (const auto &c : cases)
        EXPECT_EQ(locator.searchFolderMatch(c.portrait), c.found) << c.portrait.toStdString();
}

TEST_F(SearchFolderTest, NothingIsFoundWithoutASearchFolder)
{
    // A default locator has no search folder to list.
    EXPECT_EQ(PhotoLocator().searchFolderMatch(u"C:\\Foto\\ewa.jpg"_s), QString());
}

TEST_F(SearchFolderTest, TheFolderIsListedOnceAtTheFirstSearch)
{
    const PhotoLocator locator({}, dir.path());
    touch(dir.path(), u"f/adam.jpg"_s); // before the first search: seen
    EXPECT_EQ(locator.searchFolderMatch(u"C:\\ewa.jpg"_s), under(u"e/ewa.jpg"_s));
    // The listing made at the first search is kept for later searches, so a file created
    // afterwards is not found.
    touch(dir.path(), u"g/ola.jpg"_s); // after it: not seen
    EXPECT_EQ(locator.searchFolderMatch(u"C:\\adam.jpg"_s), under(u"f/adam.jpg"_s));
    EXPECT_EQ(locator.searchFolderMatch(u"C:\\ola.jpg"_s), QString());
}

// ---- ZnajdzFoto -----------------------------------------------------------

// Remembers the dialog's and the question's titles and texts.
class DialogLog : public RecordingUserInterface {
public:
    // One record per call to pickFile, in call order.
    struct Pick {
        QString title;
        QString filter;
        QString start;
        bool forSaving;
    };
    std::vector<Pick> picks;
    std::vector<QString> questionTitles;

    QString pickFile(const QString &title, const QString &filter, const QString &start,
                     bool forSaving) override
    {
        // fileToPick is returned as the user's choice; an empty value stands for a cancelled
        // dialog.
        picks.push_back({title, filter, start, forSaving});
        return fileToPick;
    }
    bool askYesNo(const QString &title, const QString &question) override
    {
        questionTitles.push_back(title);
        // The base call is kept so that its own record and its answer still apply; the tests read
        // both.
        return RecordingUserInterface::askYesNo(title, question);
    }
};

std::vector<PersonRecord> personsWithPortraits(const QStringList &portraits)
{
    // Portraits start at index 1, so each expected list in the tests begins with an empty QString
    // for this record.
    std::vector<PersonRecord> table(1); // the empty record at index 0
    for (const QString &portrait : portraits) {
        PersonRecord p;
        p.Portrait = portrait;
        table.push_back(p);
    }
    return table;
}

QStringList portraitsOf(const std::vector<PersonRecord> &table)
{
    QStringList out;
    // Index 0 is included, matching the leading QString() in each expectation.
    for (const PersonRecord &p : table)
        out << p.Portrait;
    return out;
}

class ZnajdzFotoTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        gedcomFolder = dir.filePath(u"drzewo"_s);
        QDir().mkpath(gedcomFolder);
        // Ends with a separator, so newRoot can be joined directly to the rest of a path. The
        // picked file is never created; ZnajdzFoto only gets its path.
        newRoot = dir.filePath(u"Nowe/"_s);
        ui.fileToPick = newRoot + u"Foto/jan.jpg"_s;
    }

    QTemporaryDir dir;
    QString gedcomFolder;
    QString newRoot;
    DialogLog ui;
};

TEST_F(ZnajdzFotoTest, AskedToMoveTheOtherMissingPhotographsAndToldYes)
{
    const QString existing = touch(gedcomFolder, u"Foto/jest.jpg"_s);
    std::vector<PersonRecord> table = personsWithPortraits({
        u"C:\\Stare\\Foto\\jan.jpg"_s,    // the missing one itself
        u"C:\\Stare\\Foto\\maria.jpg"_s,  // absolute: the old root replaced
        u"C:/Stare/Inne/piotr.jpg"_s,     // either separator matches the old root
        u"C:\\Inne\\C:\\Stare\\x.jpg"_s,  // every occurrence replaced
        u"C:\\Gdzie\\indziej.jpg"_s,      // absolute without the old root
        u"Foto\\ola.jpg"_s,               // relative: the new root in front
        u"Foto/jest.jpg"_s,               // exists beside the GEDCOM file
        existing,                         // exists
        u"-puste-"_s,
        u"http://foto.example/jan.jpg"_s,
        u"a.j"_s,                         // too short to be a path
        u"c:\\stare\\Foto\\adam.jpg"_s,   // the old root's letter case counts
    });

    const QString picked =
        ZnajdzFoto(ui, u"C:\\Stare\\Foto\\jan.jpg"_s, table, PhotoLocator(gedcomFolder));

    EXPECT_EQ(picked, ui.fileToPick);
    EXPECT_EQ(ui.questionTitles, std::vector<QString>{u"Zmiana lokalizacji"_s});
    EXPECT_EQ(ui.messages,
              std::vector<QString>{u"Czy chcesz zmienić adresy do pozostałych plików?"_s});
    EXPECT_EQ(portraitsOf(table), (QStringList{
                                      QString(),
                                      newRoot + u"Foto\\jan.jpg"_s,
                                      newRoot + u"Foto\\maria.jpg"_s,
                                      newRoot + u"Inne/piotr.jpg"_s,
                                      u"C:\\Inne\\"_s + newRoot + u"x.jpg"_s,
                                      u"C:\\Gdzie\\indziej.jpg"_s,
                                      newRoot + u"Foto\\ola.jpg"_s,
                                      u"Foto/jest.jpg"_s,
                                      existing,
                                      u"-puste-"_s,
                                      u"http://foto.example/jan.jpg"_s,
                                      u"a.j"_s,
                                      u"c:\\stare\\Foto\\adam.jpg"_s,
                                  }));
}

TEST_F(ZnajdzFotoTest, ThisSystemsOldPathsAreMovedToo)
{
    ui.fileToPick = dir.filePath(u"kopia/Foto/Rodzina/jan.jpg"_s);
    std::vector<PersonRecord> table =
        personsWithPortraits({u"/mnt/stary/Foto/Rodzina/ewa.jpg"_s, u"/mnt/inny/ewa.jpg"_s});
    // The shared tail is Foto/Rodzina/, giving /mnt/stary/ as the old root and dir/kopia/ as the
    // new root. /mnt/inny/ewa.jpg lacks the old root, so it stays.
    ZnajdzFoto(ui, u"/mnt/stary/Foto/Rodzina/jan.jpg"_s, table, PhotoLocator(gedcomFolder));
    EXPECT_EQ(portraitsOf(table),
              (QStringList{QString(), dir.filePath(u"kopia/Foto/Rodzina/ewa.jpg"_s),
                           u"/mnt/inny/ewa.jpg"_s}));
}

TEST_F(ZnajdzFotoTest, ARelativeOldPathHasAnEmptyOldRoot)
{
    std::vector<PersonRecord> table =
        personsWithPortraits({u"C:\\Foto\\ewa.jpg"_s, u"Foto\\ola.jpg"_s});
    // The old path runs out inside the shared tail, so the old root is empty. Absolute paths are
    // left alone, and only relative ones get newRoot in front.
    ZnajdzFoto(ui, u"Foto\\jan.jpg"_s, table, PhotoLocator(gedcomFolder));
    EXPECT_EQ(portraitsOf(table),
              (QStringList{QString(), u"C:\\Foto\\ewa.jpg"_s, newRoot + u"Foto\\ola.jpg"_s}));
}

TEST_F(ZnajdzFotoTest, ToldNoNothingIsMoved)
{
    // Answering no still returns the picked file, but the table stays unchanged.
    ui.answer = false;
    std::vector<PersonRecord> table = personsWithPortraits({u"C:\\Stare\\Foto\\maria.jpg"_s});
    EXPECT_EQ(ZnajdzFoto(ui, u"C:\\Stare\\Foto\\jan.jpg"_s, table, PhotoLocator(gedcomFolder)),
              ui.fileToPick);
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(portraitsOf(table), (QStringList{QString(), u"C:\\Stare\\Foto\\maria.jpg"_s}));
}

TEST_F(ZnajdzFotoTest, NoCommonFolderNoQuestion)
{
    const QStringList portraits{u"C:\\Foto\\maria.jpg"_s, u"Foto\\ola.jpg"_s};
    // One old path has a different folder and the other a file name differing in case. Neither
    // shares a folder with the pick, so no question is asked and nothing moves.
    for (const QString &old : {u"C:\\Zdjecia\\jan.jpg"_s, u"C:\\Foto\\JAN.JPG"_s}) {
        std::vector<PersonRecord> table = personsWithPortraits(portraits);
        EXPECT_EQ(ZnajdzFoto(ui, old, table, PhotoLocator(gedcomFolder)), ui.fileToPick);
        EXPECT_EQ(portraitsOf(table), QStringList{QString()} + portraits);
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ZnajdzFotoTest, CancellingTheDialogChangesNothing)
{
    ui.fileToPick.clear();
    std::vector<PersonRecord> table = personsWithPortraits({u"C:\\Stare\\Foto\\maria.jpg"_s});
    // An empty pick returns an empty QString before any question or rewrite.
    EXPECT_EQ(ZnajdzFoto(ui, u"C:\\Stare\\Foto\\jan.jpg"_s, table, PhotoLocator()), QString());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(portraitsOf(table), (QStringList{QString(), u"C:\\Stare\\Foto\\maria.jpg"_s}));
}

TEST_F(ZnajdzFotoTest, TheDialogOpensInTheOldFolderWhenItIsThere)
{
    const QString folder = gedcomFolder + u"/Foto"_s;
    QDir().mkpath(folder);
    // The table is empty and the pick cancelled, so only the dialog's arguments are observed.
    std::vector<PersonRecord> table;
    ui.fileToPick.clear();
    const PhotoLocator locator(gedcomFolder);
    ZnajdzFoto(ui, u"C:\\Stare\\Foto\\jan.jpg"_s, table, locator);
    ZnajdzFoto(ui, u"Foto\\jan.jpg"_s, table, locator);
    ZnajdzFoto(ui, folder + u"/jan.jpg"_s, table, locator);
    ZnajdzFoto(ui, u"jan.jpg"_s, table, locator);

    ASSERT_EQ(ui.picks.size(), 4u);
    // C:\Stare\Foto does not exist, so the dialog starts at the bare file name. For Foto\jan.jpg
    // the locator finds gedcomFolder/Foto, and the dialog starts there.
    EXPECT_EQ(ui.picks[0].start, u"jan.jpg"_s);
    EXPECT_EQ(ui.picks[1].start, folder + u"/jan.jpg"_s);
    EXPECT_EQ(ui.picks[2].start, folder + u"/jan.jpg"_s);
    EXPECT_EQ(ui.picks[3].start, u"jan.jpg"_s);
    for (const DialogLog::Pick &pick : ui.picks) {
        EXPECT_EQ(pick.title, QString());
        // The filter is the same for every call: a description and a pattern list, each followed
        // by a bar.
        EXPECT_EQ(pick.filter, u"Pliki graficzne (*.jpg;*.jpeg;*.png;*.bmp;*.gif;*.tif;*.tiff)"
                               u"|*.jpg;*.jpeg;*.png;*.bmp;*.gif;*.tif;*.tiff|"_s);
        EXPECT_FALSE(pick.forSaving);
    }
}

TEST_F(ZnajdzFotoTest, WithoutALocatorExistingMeansFromTheCurrentFolder)
{
    const QString previous = QDir::currentPath();
    // Without a locator argument, a portrait's existence is judged from the current folder.
    ASSERT_TRUE(QDir::setCurrent(gedcomFolder));
    touch(gedcomFolder, u"Foto/jest.jpg"_s);
    std::vector<PersonRecord> table =
        personsWithPortraits({u"Foto/jest.jpg"_s, u"Foto/brak.jpg"_s});
    ZnajdzFoto(ui, u"C:\\Stare\\Foto\\jan.jpg"_s, table);
    // Restored right after the call, so the process-wide current folder does not leak into later
    // tests.
    QDir::setCurrent(previous);
    EXPECT_EQ(portraitsOf(table),
              (QStringList{QString(), u"Foto/jest.jpg"_s, newRoot + u"Foto/brak.jpg"_s}));
}

} // namespace
