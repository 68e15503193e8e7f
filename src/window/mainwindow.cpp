/*
 * Builds and runs the main window: the person list on the left (a QListView over PersonListModel),
 * the person panel, the generate button and the book output options on the right, menus and a
 * status line. Mainfrm is also the UserInterface handed to the GEDCOM loader, the book generator,
 * the list command and the dialogs. Questions, file pickers and messages go to the dialogs object;
 * progress goes to the status line. m_busy stops commands, drops and closing while a load, book or
 * list runs. Selecting a row fills the panel through fillPanel, which also decides whether a book
 * can be generated.
 */
#include "window/mainwindow.h"

#include "book/generator.h"
#include "book/outputpath.h"
#include "book/photopaths.h"
#include "gedcom/personlist.h"
#include "gedcom/reader.h"
#include "language/namephrase.h"
#include "window/aboutdialog.h"
#include "window/dictionaryeditor.h"
#include "window/linklabel.h"
#include "window/optionsdialog.h"
#include "window/personlistmodel.h"
#include "window/photobox.h"
#include "window/statusline.h"
#include "window/widgetdialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QThread>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <exception>
#include <new>

using namespace Qt::StringLiterals;

namespace potomnik {

namespace {

const QString Title = u"Potomnik - Generator Ksiąg Rodzinnych"_s;
// A filter in "description|pattern|" form, passed unchanged to pickFile.
const QString GedcomFilter = u"Pliki Gedcom (*.ged)|*.ged|"_s;
// The settings key of the last GEDCOM loaded; it feeds the recent-file item of the Plik menu.
const QString LastGedcomKey = u"User/OstatniPlikGedcom"_s;

QLabel *caption(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// A value of the panel: bold (the places not), selectable; a text longer
// than the panel is wide goes on in the next line rather than being cut off.
QLabel *value(const QString &name, QWidget *parent, bool bold = true)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    if (bold) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    return label;
}

// The format chosen by one of the four options.
BookFormatKind kindOf(const QRadioButton *html, const QRadioButton *txt, const QRadioButton *web)
{
    // The order matters only if several are checked; with none of the three checked, the format is
    // RTF.
    if (txt->isChecked())
        return BookFormatKind::Txt;
    if (html->isChecked())
        return BookFormatKind::Html;
    if (web->isChecked())
        return BookFormatKind::Web;
    return BookFormatKind::Rtf;
}

QString fatalReport(int number, const QString &description)
{
    // The program's error report: "Wystąpił błąd krytyczny", CR LF, then the number and the
    // description with a space between, e.g. "…\r\n7 Za mało pamięci" for number 7.
    return u"Wystąpił błąd krytyczny\r\n"_s + QString::number(number) + u' ' + description;
}

} // namespace

Mainfrm::Mainfrm(MainWindowSetup setup, QWidget *parent)
    : QMainWindow(parent),
      m_setup(std::move(setup)),
      m_store(m_setup.userStore),
      m_log(m_setup.folder),
      m_dictionaries(m_setup.folder)
{
    setObjectName(u"Mainfrm"_s);
    setWindowTitle(Title);
    setWindowIcon(QIcon(u":/potomnik/potomnik.png"_s));
    setAcceptDrops(true);
    // Dialogs passed in the setup are used as given, and the window doesn't own them. Otherwise
    // widget dialogs are made and owned through m_widgetDialogs.
    if (m_setup.dialogs) {
        m_dialogs = m_setup.dialogs;
    } else {
        m_widgetDialogs = std::make_unique<WidgetDialogs>(this);
        m_dialogs = m_widgetDialogs.get();
    }
    m_model = new PersonListModel(this);

    buildMenus();
    auto *central = new QWidget(this);
    central->setObjectName(u"centralWidget"_s);
    auto *columns = new QHBoxLayout(central);
    columns->setContentsMargins(4, 4, 6, 2);
    lstKrewni = new QListView(central);
    lstKrewni->setObjectName(u"lstKrewni"_s);
    lstKrewni->setModel(m_model);
    lstKrewni->setUniformItemSizes(true);
    lstKrewni->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstKrewni->setSelectionMode(QAbstractItemView::SingleSelection);
    lstKrewni->setMinimumWidth(185);
    lstKrewni->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    columns->addWidget(lstKrewni, 0);

    auto *right = new QVBoxLayout;
    right->addWidget(buildPanel(), 1);
    cmdGeneruj = new QPushButton(u"Generuj Księgę Rodzinną"_s, central);
    cmdGeneruj->setObjectName(u"cmdGeneruj"_s);
    cmdGeneruj->setMinimumHeight(49);
    {
        QFont f = cmdGeneruj->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.2);
        cmdGeneruj->setFont(f);
    }
    right->addWidget(cmdGeneruj);
    right->addWidget(buildOutputFrame());
    columns->addLayout(right, 1);
    setCentralWidget(central);

    m_status = new StatusLine(this);
    statusBar()->addWidget(m_status, 1);
    statusBar()->setSizeGripEnabled(true);

    // Only a valid current index fills the panel; an invalid one (e.g. the model emptied) leaves
    // the panel as it was.
    connect(lstKrewni->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid())
                    fillPanel(m_model->personAt(current.row()));
            });
    connect(cmdGeneruj, &QPushButton::clicked, this, &Mainfrm::generateCommand);
    // Each parent link keeps the parent's person index in its tag, and selectPerson maps it back
    // to a list row.
    connect(LblOjciec, &LinkLabel::clicked, this, [this] { selectPerson(LblOjciec->tag()); });
    connect(LblMatka, &LinkLabel::clicked, this, [this] { selectPerson(LblMatka->tag()); });

    startUp();
    resize(800, 575);
}

Mainfrm::~Mainfrm() = default;

void Mainfrm::buildMenus()
{
    mnuPlik = menuBar()->addMenu(u"Plik"_s);
    mnuPlik->setObjectName(u"mnuPlik"_s);
    mnuWczytaj = mnuPlik->addAction(u"&Wczytaj plik *.ged"_s, this, &Mainfrm::loadCommand);
    mnuWczytaj->setObjectName(u"mnuWczytaj"_s);
    mnuWczytaj->setShortcut(QKeySequence::Open);
    // Opens the path updateRecentItem stored in the item's data. openGedcom ignores an empty path
    // and does nothing while busy.
    mnuOstatni = mnuPlik->addAction(QString(), this, [this] {
        openGedcom(mnuOstatni->data().toString());
    });
    mnuOstatni->setObjectName(u"mnuOstatni"_s);
    mnuPlik->addSeparator();
    QAction *zakoncz = mnuPlik->addAction(u"Zakończ"_s, this, &QWidget::close);
    zakoncz->setObjectName(u"mnuZakoncz"_s);

    mnuUstawienia = menuBar()->addMenu(u"Ustawienia"_s);
    mnuUstawienia->setObjectName(u"mnuUstawienia"_s);
    mnuUstawienia->addAction(u"Słownik Imion"_s, this, [this] { dictionaryCommand(u"I"_s); })
        ->setObjectName(u"mnuSlownikImion"_s);
    mnuUstawienia->addAction(u"Słownik Nazwisk"_s, this, [this] { dictionaryCommand(u"N"_s); })
        ->setObjectName(u"mnuSlownikNazwisk"_s);
    mnuUstawienia->addSeparator();
    mnuUstawienia->addAction(u"Opcje..."_s, this, &Mainfrm::optionsCommand)
        ->setObjectName(u"mnuOpcje"_s);

    mnuNarz = menuBar()->addMenu(u"Narzędzia"_s);
    mnuNarz->setObjectName(u"mnuNarz"_s);
    for (const ListDescription &d : listDescriptions()) {
        const ListKind kind = d.kind;
        mnuNarz->addAction(QString::fromUtf16(d.title), this, [this, kind] { listCommand(kind); })
            ->setObjectName(QString::fromUtf16(d.objectName));
    }
    // Narzędzia starts disabled. loadCommand and openGedcom enable it, and so does any later
    // WlaczKontrolki(true), which enables every top-level menu.
    mnuNarz->menuAction()->setEnabled(false);

    // A menu of its own without items: a click on it opens the window.
    mnuOProgramie = menuBar()->addAction(u"O programie"_s, this, &Mainfrm::aboutCommand);
    mnuOProgramie->setObjectName(u"mnuOProgramie"_s);
}

QWidget *Mainfrm::buildPanel()
{
    auto *panel = new QWidget;
    panel->setObjectName(u"panelOsoby"_s);
    auto *columns = new QHBoxLayout(panel);
    columns->setContentsMargins(0, 0, 0, 0);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    int row = 0;
    // Each call puts a caption in column 0 and a value label spanning columns 1 to 3 on the
    // current row. It stores the label through the reference and moves to the next row.
    const auto wholeRow = [&](const QString &captionName, const QString &captionText,
                              QLabel *&label, const QString &name) {
        grid->addWidget(caption(captionName, captionText, panel), row, 0);
        label = value(name, panel);
        grid->addWidget(label, row, 1, 1, 3);
        ++row;
    };
    wholeRow(u"Label1"_s, u"ID: "_s, lblID, u"lblID"_s);
    wholeRow(u"Label2"_s, u"Imię:"_s, lblImie, u"lblImie"_s);
    wholeRow(u"Label3"_s, u"Inne Imiona:"_s, lblImiona, u"lblImiona"_s);
    wholeRow(u"Label4"_s, u"Nazwisko: "_s, lblNazwisko, u"lblNazwisko"_s);
    grid->setRowMinimumHeight(row++, 8);

    // Fills two grid rows: the first holds the captions and dates (left event in columns 0–1,
    // right event in 2–3), and the second holds the two places. Each place spans two columns
    // without a caption, so it sits under its date.
    const auto eventPair = [&](QLabel *leftCaption, QLabel *&leftDate, QLabel *&leftPlace,
                               const QString &leftDateName, const QString &leftPlaceName,
                               QLabel *rightCaption, QLabel *&rightDate, QLabel *&rightPlace,
                               const QString &rightDateName, const QString &rightPlaceName) {
        leftDate = value(leftDateName, panel);
        rightDate = value(rightDateName, panel);
        leftPlace = value(leftPlaceName, panel, false);
        rightPlace = value(rightPlaceName, panel, false);
        grid->addWidget(leftCaption, row, 0);
        grid->addWidget(leftDate, row, 1);
        grid->addWidget(rightCaption, row, 2);
        grid->addWidget(rightDate, row, 3);
        ++row;
        grid->addWidget(leftPlace, row, 0, 1, 2);
        grid->addWidget(rightPlace, row, 2, 1, 2);
        ++row;
    };
    eventPair(caption(u"Label5"_s, u"Narodziny: "_s, panel), lblDataUr, lblMiejsceur,
              u"lblDataUr"_s, u"lblMiejsceur"_s, caption(u"Label7"_s, u"Chrzest:"_s, panel),
              lblDataChr, lblMiejsceChr, u"lblDataChr"_s, u"lblMiejsceChr"_s);
    Label11 = caption(u"Label11"_s, u"Zgon:"_s, panel);
    Label10 = caption(u"Label10"_s, u"Pochówek:"_s, panel);
    eventPair(Label11, lblDataSm, lblMiejsceSm, u"lblDataSm"_s, u"lblMiejsceSm"_s, Label10,
              lblDataPoch, lblMiejscePoch, u"lblDataPoch"_s, u"lblMiejscePoch"_s);
    // Each place label reserves two lines of height, so a wrapped place doesn't make the grid jump
    // from person to person.
    for (QLabel *place : {lblMiejsceur, lblMiejsceChr, lblMiejsceSm, lblMiejscePoch})
        place->setMinimumHeight(2 * place->fontMetrics().lineSpacing());

    grid->addWidget(caption(u"Label6"_s, u"Rodzice:"_s, panel), row, 0);
    auto *parents = new QHBoxLayout;
    parents->setSpacing(0);
    LblOjciec = new LinkLabel(panel);
    LblOjciec->setObjectName(u"LblOjciec"_s);
    lblComa = new QLabel(u", "_s, panel);
    lblComa->setObjectName(u"lblComa"_s);
    LblMatka = new LinkLabel(panel);
    LblMatka->setObjectName(u"LblMatka"_s);
    parents->addWidget(LblOjciec);
    parents->addWidget(lblComa);
    parents->addWidget(LblMatka);
    parents->addStretch(1);
    // The parent links and the comma start hidden; fillPanel shows only those it can fill.
    for (QWidget *w : {static_cast<QWidget *>(LblOjciec), static_cast<QWidget *>(lblComa),
                       static_cast<QWidget *>(LblMatka)})
        w->hide();
    grid->addLayout(parents, row++, 1, 1, 3);
    grid->setRowMinimumHeight(row++, 6);

    grid->addWidget(caption(u"Label9"_s, u"Notatka:"_s, panel), row++, 0, 1, 4);
    txtNotatka = new QPlainTextEdit(panel);
    txtNotatka->setObjectName(u"txtNotatka"_s);
    txtNotatka->setReadOnly(true);
    txtNotatka->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtNotatka->setMinimumHeight(60);
    grid->addWidget(txtNotatka, row, 0, 1, 4);
    // The note row takes all of the grid's extra height.
    grid->setRowStretch(row, 1);
    columns->addLayout(grid, 1);

    auto *photoColumn = new QVBoxLayout;
    photoColumn->setSpacing(2);
    photoColumn->addWidget(caption(u"Label12"_s, u"Fotografia:"_s, panel));
    m_photo = new PhotoBox(panel);
    photoColumn->addWidget(m_photo, 1);
    columns->addLayout(photoColumn, 0);
    return panel;
}

QWidget *Mainfrm::buildOutputFrame()
{
    auto *frame = new QGroupBox(u"Opcje pliku wyjściowego"_s);
    frame->setObjectName(u"frmPlik"_s);
    auto *grid = new QGridLayout(frame);
    optRTF = new QRadioButton(u"Dokument RTF (MS Word)"_s, frame);
    optRTF->setObjectName(u"optRTF"_s);
    optHTM = new QRadioButton(u"Strona internetowa (HTML)"_s, frame);
    optHTM->setObjectName(u"optHTM"_s);
    optTXT = new QRadioButton(u"Zwykły tekst (TXT)"_s, frame);
    optTXT->setObjectName(u"optTXT"_s);
    optWWW = new QRadioButton(u"Witryna internetowa (katalog)"_s, frame);
    optWWW->setObjectName(u"optWWW"_s);
    optWWW->setToolTip(u"Katalog ze stronami pokoleń, indeksem osób z wyszukiwarką i portretami; "
                        "czytelny także na telefonie."_s);
    optRTF->setChecked(true);
    auto *formats = new QHBoxLayout;
    formats->addWidget(optRTF);
    formats->addStretch(1);
    formats->addWidget(optHTM);
    formats->addStretch(1);
    formats->addWidget(optTXT);
    chkTxtUtf8 = new QCheckBox(u"w UTF-8"_s, frame);
    chkTxtUtf8->setObjectName(u"chkTxtUtf8"_s);
    chkTxtUtf8->setToolTip(u"Księga TXT w kodowaniu UTF-8 (ze znacznikiem BOM i końcami wierszy LF), "
                           "w którym każda litera zostaje, jak jest; bez tego w Windows-1250, "
                           "a litery spoza niego są zapisane alfabetem łacińskim"_s);
    formats->addWidget(chkTxtUtf8);
    formats->addStretch(1);
    formats->addWidget(optWWW);
    formats->addStretch(1);
    grid->addLayout(formats, 0, 0, 1, 3);

    grid->addWidget(caption(u"Label8"_s, u"Zapisz w:"_s, frame), 1, 0);
    txtZapis = new QLineEdit(frame);
    txtZapis->setObjectName(u"txtZapis"_s);
    grid->addWidget(txtZapis, 1, 1);
    picBrowseFolder = new QToolButton(frame);
    picBrowseFolder->setObjectName(u"picBrowseFolder"_s);
    picBrowseFolder->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    picBrowseFolder->setToolTip(u"Wybierz plik księgi"_s);
    grid->addWidget(picBrowseFolder, 1, 2);
    chkOtworzGotowy = new QCheckBox(u"Otworz księgę po wygenerowaniu"_s, frame);
    chkOtworzGotowy->setObjectName(u"chkOtworzGotowy"_s);
    chkOtworzGotowy->setChecked(true);
    grid->addWidget(chkOtworzGotowy, 2, 0, 1, 3);
    grid->setColumnStretch(1, 1);

    // Clicking any format recomputes the format name, the line ending and the output path through
    // UstalPlikWyjsciowy.
    for (QRadioButton *option : {optRTF, optHTM, optTXT, optWWW}) {
        connect(option, &QRadioButton::clicked, this, &Mainfrm::UstalPlikWyjsciowy);
    }
    // Every keystroke is copied into OstatLok; the path is fitted to the format only once editing
    // finishes.
    connect(txtZapis, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_settings.OstatLok = text; });
    connect(txtZapis, &QLineEdit::editingFinished, this, &Mainfrm::UstalPlikWyjsciowy);
    connect(chkOtworzGotowy, &QCheckBox::clicked, this,
            [this](bool checked) { m_settings.OtworzGotowy = checked; });
    connect(picBrowseFolder, &QToolButton::clicked, this, &Mainfrm::browseCommand);
    // The UTF-8 choice is written to the options store at once; it is not kept in m_settings.
    connect(chkTxtUtf8, &QCheckBox::clicked, this, [this](bool checked) {
        UserOptions options = m_store.readOptions();
        options.TxtUtf8 = checked;
        m_store.writeOptions(options);
    });
    return frame;
}

void Mainfrm::startUp()
{
    m_Wczytywanie = true;
    // Dictionaries load before anything that could build a name phrase.
    m_dictionaries.loadAllWithNameRules();
    // The box first gets the stored path, and textChanged copies it into OstatLok.
    // WczytajUstawienia then fills m_settings, and the branches below decide which path wins.
    txtZapis->setText(m_store.read(m_setup.desktop));
    WczytajUstawienia(m_settings, m_setup.folder, m_setup.desktop);

    const QString report = QDir(m_setup.folder.path()).filePath(u"Raport1.rtf"_s);
    // If the location isn't remembered, the box shows Raport1.rtf in the program folder. A
    // remembered empty location falls back to the same file as RTF. UstalPlikWyjsciowy below then
    // makes the box match OstatLok in either case.
    if (!m_settings.PamOstatLok) {
        txtZapis->setText(report);
    } else if (!m_settings.OstatLok.isEmpty()) {
        txtZapis->setText(m_settings.OstatLok);
    } else {
        m_settings.OstatLok = report;
        m_settings.TypRap = u"rtf"_s;
    }
    switch (formatFromTypRap(m_settings.TypRap)) {
    case BookFormatKind::Txt:
        optTXT->setChecked(true);
        break;
    case BookFormatKind::Html:
        optHTM->setChecked(true);
        break;
    case BookFormatKind::Web:
        optWWW->setChecked(true);
        break;
    case BookFormatKind::Rtf:
        optRTF->setChecked(true);
        break;
    }
    UstalPlikWyjsciowy();
    chkOtworzGotowy->setChecked(m_settings.OtworzGotowy);
    chkTxtUtf8->setChecked(m_store.readOptions().TxtUtf8);
    // Generating stays off until a person with a family is selected (applyGenerateRule).
    cmdGeneruj->setEnabled(false);
    updateRecentItem();
    m_Wczytywanie = false;
}

void Mainfrm::UstalPlikWyjsciowy()
{
    const BookFormatKind kind = kindOf(optHTM, optTXT, optWWW);
    // Sets the format name, the line ending and whether the UTF-8 box applies (TXT only), then
    // gets the path from the free function of the same name, given OstatLok, the format and the
    // program folder.
    m_settings.TypRap = typRapOf(kind);
    m_NowaLinia = potomnik::NowaLinia(kind);
    chkTxtUtf8->setEnabled(kind == BookFormatKind::Txt);
    const QString path =
        potomnik::UstalPlikWyjsciowy(m_settings.OstatLok, kind, m_setup.folder.path());
    m_settings.OstatLok = path;
    // Comparing first keeps an unchanged path from firing textChanged again.
    if (txtZapis->text() != path)
        txtZapis->setText(path);
}

void Mainfrm::browseCommand()
{
    const BookFormatKind kind = kindOf(optHTM, optTXT, optWWW);
    QString filter = u"Pliki RTF (*.rtf)|*.rtf|"_s;
    if (kind == BookFormatKind::Html)
        filter = u"Strony internetowe (*.htm;*.html)|*.htm;*.html|"_s;
    else if (kind == BookFormatKind::Txt)
        filter = u"Pliki Tekstowe (*.txt)|*.txt|"_s;
    else if (kind == BookFormatKind::Web)
        filter = u"Katalog witryny (*)|*|"_s;
    // Starts from the box's path. An empty answer means cancelled and changes nothing.
    const QString picked = pickFile(QString(), filter, txtZapis->text(), true);
    if (picked.isEmpty())
        return;
    // The picked name, fitted to the chosen format, becomes both the box's text and the stored
    // path.
    const QString fitted = fitPickedBookFile(picked, kind);
    txtZapis->setText(fitted);
    m_store.write(fitted);
}

void Mainfrm::WlaczKontrolki(bool on)
{
    // Disabling covers the central widget and every top-level menu action. Enabling turns them all
    // back on and then lets applyGenerateRule decide the generate button again.
    centralWidget()->setEnabled(on);
    for (QAction *action : menuBar()->actions())
        action->setEnabled(on);
    if (on)
        applyGenerateRule();
}

void Mainfrm::applyGenerateRule()
{
    bool hasFamily = false;
    // Index 0 and any index out of range count as no person, and leave the button disabled.
    if (m_current > 0 && size_t(m_current) < m_genealogy.Persons.size()) {
        const Lookups lookups(loadedTables(m_genealogy),
                              {&m_noBookPersons, &m_noBookFamilies, &m_noBookIndex});
        const QList<qint32> families =
            lookups.ZnajdzR(m_genealogy.Persons[size_t(m_current)].Id, true);
        // The button is enabled only when ZnajdzR returns a list for the current person's Id whose
        // first value isn't -1.
        hasFamily = !families.isEmpty() && families.first() != -1;
    }
    cmdGeneruj->setEnabled(hasFamily);
}

void Mainfrm::PokazPostep(float fraction, const QString &text, bool withPercent)
{
    // Called from another thread, the call is posted to the window's thread with copies of its
    // arguments and returns at once, so the status line is touched only on its own thread.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this, fraction, text, withPercent] {
            PokazPostep(fraction, text, withPercent);
        }, Qt::QueuedConnection);
        return;
    }
    m_status->PokazPostep(fraction, text, withPercent);
}

void Mainfrm::letEventsRun()
{
    // Events are processed only on the window's thread; called from any other thread, this does
    // nothing.
    if (QThread::currentThread() == thread())
        QCoreApplication::processEvents();
}

bool Mainfrm::askYesNo(const QString &title, const QString &question)
{
    return m_dialogs->askYesNo(title, question);
}

QString Mainfrm::pickFile(const QString &title, const QString &filter, const QString &start,
                          bool forSaving)
{
    return m_dialogs->pickFile(title, filter, start, forSaving);
}

void Mainfrm::showMessage(MessageKind kind, const QString &title, const QString &text)
{
    m_dialogs->showMessage(kind, title, text);
}

void Mainfrm::showPhoto(const QString &path)
{
    m_photo->showFile(path);
    // repaint draws at once instead of waiting for the event loop, so the photograph appears even
    // while a long task keeps the loop busy.
    m_photo->repaint();
}

void Mainfrm::loadCommand()
{
    // Narzędzia is enabled even when the file dialog was cancelled.
    m_Wczytywanie = true;
    const QString path = pickFile(QString(), GedcomFilter, m_sFIle, false);
    if (!path.isEmpty())
        loadFile(path);
    mnuNarz->menuAction()->setEnabled(true);
    m_Wczytywanie = false;
}

void Mainfrm::openGedcom(const QString &path)
{
    if (m_busy || path.isEmpty())
        return;
    m_Wczytywanie = true;
    // A relative path (e.g. from the command line or a drop) is made absolute first, so the
    // remembered path and the photo folder don't depend on the working directory.
    loadFile(QFileInfo(path).absoluteFilePath());
    mnuNarz->menuAction()->setEnabled(true);
    m_Wczytywanie = false;
}

void Mainfrm::loadFile(const QString &path)
{
    // m_sFIle is set before loading, so it becomes the next file dialog's start and the photo
    // folder's base even if loading fails.
    m_sFIle = path;
    m_busy = true;
    WlaczKontrolki(false);
    try {
        const LoadResult result = loadChosenFile(m_sFIle, m_genealogy, *this, &m_log);
        if (!result.ok) {
            showMessage(MessageKind::Error, u"Błąd programu"_s, result.errorReport());
            WlaczKontrolki(true);
        }
        // The list is rebuilt from whatever the genealogy now holds, also after a failed load.
        // m_current is reset so no old index outlives the data.
        m_current = -1;
        m_model->setEntries(sortedPersonList(m_genealogy.Persons));
        // Only a successful load becomes the recent file.
        if (result.ok)
            rememberGedcom(m_sFIle);
        m_busy = false;
        WlaczKontrolki(true);

        // The first person of the file, shown near the top of the list.
        qint32 first = -1;
        // Picks the lowest index with a non-empty Id, e.g. 1 when index 0 has none. Making its row
        // current fires currentChanged, which fills the panel; with no such person the panel is
        // blanked.
        for (size_t i = 0; i < m_genealogy.Persons.size() && first < 0; ++i) {
            if (!m_genealogy.Persons[i].Id.isEmpty())
                first = qint32(i);
        }
        const int row = m_model->rowOf(first);
        if (row >= 0) {
            const QModelIndex index = m_model->index(row);
            lstKrewni->scrollTo(index, QAbstractItemView::PositionAtTop);
            lstKrewni->setCurrentIndex(index);
        } else {
            fillPanel(-1);
        }
    } catch (const std::bad_alloc &) {
        // Running out of memory, or any other standard exception, ends the load with the error
        // report; the controls come back on in either case.
        m_busy = false;
        showMessage(MessageKind::Error, u"Błąd programu"_s, fatalReport(ErrorOutOfMemory, u"Za mało pamięci"_s));
        WlaczKontrolki(true);
    } catch (const std::exception &e) {
        m_busy = false;
        showMessage(MessageKind::Error, u"Błąd programu"_s,
                    fatalReport(ErrorUnexpected, QString::fromLocal8Bit(e.what())));
        WlaczKontrolki(true);
    }
}

bool Mainfrm::selectPerson(qint32 personIndex)
{
    // Fails when the index has no row, e.g. the tag -1 of an empty link.
    const int row = m_model->rowOf(personIndex);
    if (row < 0)
        return false;
    lstKrewni->setCurrentIndex(m_model->index(row));
    return true;
}

void Mainfrm::fillPanel(qint32 personIndex)
{
    m_current = personIndex;
    const bool known = personIndex >= 0 && size_t(personIndex) < m_genealogy.Persons.size();
    const PersonRecord empty;
    // An unknown index shows a default record, which blanks every field.
    const PersonRecord &p = known ? m_genealogy.Persons[size_t(personIndex)] : empty;
    const Lookups lookups(loadedTables(m_genealogy),
                          {&m_noBookPersons, &m_noBookFamilies, &m_noBookIndex});
    const NamePhraseTables tables{&m_genealogy.Persons, nullptr};

    // Parents.
    const qint32 family = known ? lookups.ZnajdzD(p.Id, true) : -1;
    lblComa->hide();
    // Returns whether the label is shown. An empty id, a person not found or an empty name phrase
    // hides it and sets its tag to -1.
    const auto showParent = [&](LinkLabel *label, const QString &id) {
        QString name;
        qint32 index = -1;
        if (!id.isEmpty()) {
            index = lookups.ZnajdzO(id, true);
            BookQueueEntry entry;
            entry.Id = id;
            entry.PersonIndex = index;
            if (index >= 0)
                name = PersonNamePhrase(entry, NameFull, u"M"_s, true, tables, m_dictionaries);
        }
        if (name.isEmpty()) {
            label->hide();
            label->clear();
            label->setTag(-1);
            return false;
        }
        label->setText(name);
        label->setTag(index);
        label->show();
        return true;
    };
    if (family < 0) {
        showParent(LblOjciec, QString());
        showParent(LblMatka, QString());
    } else {
        const FamilyRecord &f = m_genealogy.Families[size_t(family)];
        showParent(LblOjciec, f.HusbandId);
        // The comma stands before the mother's name whenever it is shown.
        lblComa->setVisible(showParent(LblMatka, f.WifeId));
    }

    // Runs after m_current is set, so the generate button follows the person just shown.
    applyGenerateRule();

    lblID->setText(p.Id);
    lblImie->setText(p.FirstName);
    lblImiona->setText(p.OtherNames);
    QString surname = p.Surname;
    // E.g. Surname "A", second surname "B", coat of arms "C" give "A (B) h. C".
    if (!p.SecondSurname.isEmpty())
        surname += u" ("_s + p.SecondSurname + u')';
    if (!p.CoatOfArms.isEmpty())
        surname += u" h. "_s + p.CoatOfArms;
    lblNazwisko->setText(surname);
    lblDataUr->setText(p.BirthDate);
    lblMiejsceur->setText(p.BirthPlace);
    lblDataChr->setText(p.ChristeningDate);
    lblMiejsceChr->setText(p.ChristeningPlace);

    // The death and burial fields are filled only when a death date, a death place or Died "Y" is
    // present; otherwise they are emptied and their captions greyed.
    const bool dead = !p.DeathDate.isEmpty() || p.Died == u"Y"_s || !p.DeathPlace.isEmpty();
    Label11->setEnabled(dead);
    Label10->setEnabled(dead);
    lblDataSm->setText(dead ? p.DeathDate : QString());
    lblMiejsceSm->setText(dead ? p.DeathPlace : QString());
    lblDataPoch->setText(dead ? p.BurialDate : QString());
    lblMiejscePoch->setText(dead ? p.BurialPlace : QString());

    txtNotatka->setPlainText(p.Note);
    if (known)
        showPanelPhoto(personIndex);
    else
        m_photo->clear();
}

void Mainfrm::showPanelPhoto(qint32 personIndex)
{
    m_photo->clear();
    const QString portrait = m_genealogy.Persons[size_t(personIndex)].Portrait;
    // No search when photographs are off, no portrait is set, it is "-puste-", or it begins with
    // "http".
    if (!m_settings.DodajFotki || portrait.isEmpty() || portrait == u"-puste-"_s
        || portrait.startsWith(u"http"_s))
        return;
    const QString gedcomFolder = m_sFIle.isEmpty() ? QString() : QFileInfo(m_sFIle).absolutePath();
    // Searched with the GEDCOM file's folder as base; an empty result means the file wasn't found.
    const QString file = PhotoLocator(gedcomFolder).existingFile(portrait);
    if (!file.isEmpty()) {
        m_photo->showFile(file);
        return;
    }
    // While a file is loading, a missing photograph is passed over without asking.
    if (m_Wczytywanie)
        return;
    if (!askYesNo(u"błąd programu"_s,
                  u"Zdjęcia nie znaleziono.\r\nCzy chcesz odszukać je ręcznie?"_s))
        return;
    const QString found = ZnajdzFoto(*this, portrait, m_genealogy.Persons);
    if (found.isEmpty())
        return;
    // The found file replaces the portrait in memory only, and refilling the panel then shows it.
    m_genealogy.Persons[size_t(personIndex)].Portrait = found;
    fillPanel(personIndex);
}

void Mainfrm::generateCommand()
{
    // Nothing runs while busy, or when the selected person is index 0 or no person.
    if (m_busy || m_current <= 0)
        return;
    // The output path is fitted to the format before the request copies m_settings.
    UstalPlikWyjsciowy();
    m_busy = true;
    WlaczKontrolki(false);

    BookRequest request;
    request.ancestorIndex = m_current;
    request.settings = m_settings;
    request.baseFolder = m_setup.folder.path();
    request.today = QDate::currentDate();
    request.author = m_store.readAuthor();
    request.options = m_store.readOptions();
    request.gedcomFolder = m_sFIle.isEmpty() ? QString() : QFileInfo(m_sFIle).absolutePath();
    BookResult result;
    {
        // The generator is destroyed in this scope, before the controls are enabled again.
        BookGenerator generator(m_genealogy, m_dictionaries, *this);
        result = generator.run(request);
    }
    m_busy = false;
    WlaczKontrolki(true);
    // The generator may report a path other than the box's, and the box then shows it.
    if (!result.OstatLok.isEmpty() && result.OstatLok != txtZapis->text())
        txtZapis->setText(result.OstatLok);
    // What the run went past (photographs left out, a cycle of descent) is
    // told once the book is written, as the command-line tool tells it.
    if (result.outcome == BookResult::Outcome::Written && !result.warnings.isEmpty()) {
        // At most 15 warnings are listed, e.g. 20 warnings show the first 15 and "… i 5 innych."
        constexpr qsizetype Shown = 15;
        QStringList lines = result.warnings.mid(0, Shown);
        if (result.warnings.size() > Shown)
            lines << u"… i %1 innych."_s.arg(result.warnings.size() - Shown);
        showMessage(MessageKind::Warning, u"Księga rodzinna"_s,
                    u"Księga została zapisana, ale:\r\n"_s + lines.join(u"\r\n"_s));
    }
    // The book's photographs were drawn into the photo box meanwhile.
    if (m_settings.DodajFotki && m_current > 0)
        fillPanel(m_current);
}

void Mainfrm::listCommand(ListKind kind)
{
    if (m_busy)
        return;
    m_busy = true;
    WlaczKontrolki(false);
    QString written;
    // Only std::bad_alloc is caught here; written then stays empty, so nothing is opened.
    try {
        written = SpisCommand(kind, m_genealogy, m_dictionaries, *this);
    } catch (const std::bad_alloc &) {
        showMessage(MessageKind::Error, u"Błąd programu"_s,
                    fatalReport(ErrorOutOfMemory, u"Za mało pamięci"_s));
    }
    m_busy = false;
    WlaczKontrolki(true);
    if (!written.isEmpty())
        openDocument(written);
}

void Mainfrm::optionsCommand()
{
    frmUst dialog(m_settings, m_setup.folder, m_store, *this, this);
    dialog.exec();
    // The options dialog may change TxtUtf8 in the store, so the box is read back from it.
    chkTxtUtf8->setChecked(m_store.readOptions().TxtUtf8);
}

void Mainfrm::dictionaryCommand(const QString &TrybSlownika)
{
    frmSlownik dialog(TrybSlownika, m_dictionaries, *this, this);
    dialog.exec();
}

void Mainfrm::aboutCommand()
{
    frmOProgramie dialog(this);
    dialog.exec();
}

void Mainfrm::openDocument(const QString &path)
{
    // An opener given in the setup replaces the desktop's default handler.
    if (m_setup.openFile)
        m_setup.openFile(path);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QString Mainfrm::fileStoreValue(const QString &key) const
{
    // Without a store file, the platform's native settings under "Potomnik" are used; otherwise
    // the INI file named by userStore. setFileStoreValue picks the store the same way.
    if (m_setup.userStore.isEmpty())
        return QSettings(QSettings::NativeFormat, QSettings::UserScope, u"Potomnik"_s,
                         u"Potomnik"_s)
            .value(key)
            .toString();
    return QSettings(m_setup.userStore, QSettings::IniFormat).value(key).toString();
}

void Mainfrm::setFileStoreValue(const QString &key, const QString &value) const
{
    std::unique_ptr<QSettings> store;
    if (m_setup.userStore.isEmpty())
        store = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                            u"Potomnik"_s, u"Potomnik"_s);
    else
        store = std::make_unique<QSettings>(m_setup.userStore, QSettings::IniFormat);
    // QSettings writes its changes out when the object is destroyed, at the end of this function.
    store->setValue(key, value);
}

void Mainfrm::rememberGedcom(const QString &path)
{
    setFileStoreValue(LastGedcomKey, path);
    updateRecentItem();
}

void Mainfrm::updateRecentItem()
{
    const QString last = fileStoreValue(LastGedcomKey);
    mnuOstatni->setData(last);
    mnuOstatni->setText(u"&1 "_s + QFileInfo(last).fileName());
    mnuOstatni->setToolTip(last);
    // The item is hidden when no path is remembered or the file no longer exists. Its text shows
    // only the file name, and the tooltip the full path.
    mnuOstatni->setVisible(!last.isEmpty() && QFileInfo::exists(last));
}

void Mainfrm::closeEvent(QCloseEvent *event)
{
    // Closing is refused while busy; otherwise the settings are saved before the window closes.
    if (m_busy) {
        event->ignore();
        return;
    }
    ZapiszUstawienia(m_settings, m_setup.folder, *this);
    event->accept();
}

void Mainfrm::dragEnterEvent(QDragEnterEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // Only a single local file is accepted, and nothing while busy.
    if (!m_busy && urls.size() == 1 && urls.first().isLocalFile())
        event->acceptProposedAction();
}

void Mainfrm::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (m_busy || urls.size() != 1 || !urls.first().isLocalFile())
        return;
    event->acceptProposedAction();
    // The path is copied into the queued call, so the drop's data isn't needed after this returns.
    const QString path = urls.first().toLocalFile();
    // Loaded once the drop has ended, so that the source of the drag is free.
    QMetaObject::invokeMethod(this, [this, path] { openGedcom(path); }, Qt::QueuedConnection);
}

} // namespace potomnik
