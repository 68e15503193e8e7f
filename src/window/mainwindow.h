// The main window: the person list, the person panel, the generate button, the
// choice of the book's format and file, the status line, and the menus that
// open the other windows. It is also the user interface through which the
// loader, the book and the lists report and ask.
#pragma once

#include "app/logfile.h"
#include "app/programfolder.h"
#include "app/settings.h"
#include "app/userinterface.h"
#include "gedcom/tables.h"
#include "language/declension.h"
#include "lists/lists.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace potomnik {

class LinkLabel;
class PersonListModel;
class PhotoBox;
class StatusLine;
class WidgetDialogs;

// What the window is started with.
struct MainWindowSetup {
    ProgramFolder folder = ProgramFolder::detect();
    // The per-user store of UserPath, the author's name and the last GEDCOM
    // file: an ini file, or empty for the platform's store.
    QString userStore;
    QString desktop = desktopFolder();
    // Questions, messages and file dialogs; null: message boxes and the
    // system's file dialogs.
    UserInterface *dialogs = nullptr;
    // Opens a finished book or list with the desktop's application; null:
    // QDesktopServices.
    std::function<void(const QString &path)> openFile;
};

class Mainfrm : public QMainWindow, public UserInterface {
    Q_OBJECT
public:
    explicit Mainfrm(MainWindowSetup setup = {}, QWidget *parent = nullptr);
    ~Mainfrm() override;

    // UserInterface: the status line, the letting-run of events, and the
    // dialogs.
    void PokazPostep(float fraction, const QString &text, bool withPercent) override;
    void letEventsRun() override;
    bool askYesNo(const QString &title, const QString &question) override;
    QString pickFile(const QString &title, const QString &filter, const QString &start,
                     bool forSaving) override;
    void showMessage(MessageKind kind, const QString &title, const QString &text) override;
    void showPhoto(const QString &path) override;
    // A finished book or list, opened with the desktop's application.
    void openDocument(const QString &path) override;

    // Every control and menu on or off. Switched on, the generate button still
    // follows the selected person (enabled only for a person with a family).
    void WlaczKontrolki(bool on);
    // Fits the output path to the chosen format and shows it.
    void UstalPlikWyjsciowy();

    // The commands, as their menu items and buttons run them.
    void loadCommand();             // "&Wczytaj plik *.ged"
    void openGedcom(const QString &path); // a file given at start, dropped or recent
    void generateCommand();         // cmdGeneruj
    void listCommand(ListKind kind); // the "Narzędzia" menu
    void optionsCommand();          // "Opcje..."
    void dictionaryCommand(const QString &TrybSlownika); // "I" or "N"
    void aboutCommand();            // "O programie"
    void browseCommand();           // picBrowseFolder

    // Selects the list row that carries the person; false when none does.
    bool selectPerson(qint32 personIndex);
    // The person shown in the panel; -1 when none.
    qint32 currentPerson() const { return m_current; }

    Genealogy &genealogy() { return m_genealogy; }
    AppSettings &settings() { return m_settings; }
    NameDictionaries &dictionaries() { return m_dictionaries; }
    PersonListModel &personList() { return *m_model; }
    StatusLine &statusLine() { return *m_status; }
    PhotoBox &photoBox() { return *m_photo; }
    const QString &sFIle() const { return m_sFIle; }
    const QString &NowaLinia() const { return m_NowaLinia; }
    bool Wczytywanie() const { return m_Wczytywanie; }
    bool busy() const { return m_busy; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildMenus();
    QWidget *buildPanel();
    QWidget *buildOutputFrame();
    void startUp();
    void loadFile(const QString &path);
    void fillPanel(qint32 personIndex);
    void showPanelPhoto(qint32 personIndex);
    void applyGenerateRule();
    void rememberGedcom(const QString &path);
    void updateRecentItem();
    QString fileStoreValue(const QString &key) const;
    void setFileStoreValue(const QString &key, const QString &value) const;

    MainWindowSetup m_setup;
    std::unique_ptr<WidgetDialogs> m_widgetDialogs;
    UserInterface *m_dialogs = nullptr;
    UserPathStore m_store;
    LogFile m_log;

    AppSettings m_settings;
    NameDictionaries m_dictionaries;
    Genealogy m_genealogy;
    // The lookups over the loaded tables; the book tables stay empty here.
    std::vector<PersonRecord> m_noBookPersons{1};
    std::vector<FamilyRecord> m_noBookFamilies{1};
    TableIndex m_noBookIndex;

    QString m_sFIle;
    QString m_NowaLinia;
    bool m_Wczytywanie = false;
    bool m_busy = false;
    qint32 m_current = -1;

    // Menus.
    QMenu *mnuPlik = nullptr;
    QAction *mnuWczytaj = nullptr;
    QAction *mnuOstatni = nullptr;
    QMenu *mnuUstawienia = nullptr;
    QMenu *mnuNarz = nullptr;
    QAction *mnuOProgramie = nullptr;

    // The person list and panel.
    PersonListModel *m_model = nullptr;
    QListView *lstKrewni = nullptr;
    QLabel *lblID = nullptr;
    QLabel *lblImie = nullptr;
    QLabel *lblImiona = nullptr;
    QLabel *lblNazwisko = nullptr;
    QLabel *lblDataUr = nullptr;
    QLabel *lblMiejsceur = nullptr;
    QLabel *lblDataChr = nullptr;
    QLabel *lblMiejsceChr = nullptr;
    QLabel *Label11 = nullptr; // "Zgon:"
    QLabel *lblDataSm = nullptr;
    QLabel *lblMiejsceSm = nullptr;
    QLabel *Label10 = nullptr; // "Pochówek:"
    QLabel *lblDataPoch = nullptr;
    QLabel *lblMiejscePoch = nullptr;
    LinkLabel *LblOjciec = nullptr;
    QLabel *lblComa = nullptr;
    LinkLabel *LblMatka = nullptr;
    QPlainTextEdit *txtNotatka = nullptr;
    PhotoBox *m_photo = nullptr;
    QPushButton *cmdGeneruj = nullptr;

    // The output choice.
    QRadioButton *optRTF = nullptr;
    QRadioButton *optHTM = nullptr;
    QRadioButton *optTXT = nullptr;
    QRadioButton *optWWW = nullptr;
    QLineEdit *txtZapis = nullptr;
    QToolButton *picBrowseFolder = nullptr;
    QCheckBox *chkOtworzGotowy = nullptr;
    QCheckBox *chkTxtUtf8 = nullptr; // the text book in UTF-8 (a per-user option)

    StatusLine *m_status = nullptr;
};

} // namespace potomnik
