/*
 * Edits the user's declension list in a dialog: surnames in mode "N", first names in any other
 * mode. m_entries is copied from the dictionaries at opening and listed in lstSpis, the built-in
 * rows of the same kind are listed read-only in lstSpisW, and the sex and seven case forms sit on
 * the right. Edits go straight into m_entries through the textEdited and activated handlers,
 * guarded by m_filling so that filling the forms from code writes nothing back. Zapisz writes the
 * whole list to the dictionary file. Closing always reloads the dictionaries' user list from that
 * file, so edits never saved are dropped.
 */
#include "window/dictionaryeditor.h"

#include "gedcom/reader.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace potomnik {

namespace {

// One case form of the editor: its caption's object name and text, its box's object name, whether
// the caption is bold, and the DeclensionEntry member the box reads and writes.
struct Form {
    const char16_t *captionName;
    const char16_t *caption;
    const char16_t *boxName;
    bool bold; // the forms the book uses
    QString DeclensionEntry::*field;
};

// The order here is the order of the grid rows and of m_forms. Index 0 (the nominative) also names
// the list item; indexes 0, 1 and 3 are the only ones fillForms shows for a built-in row.
const Form Forms[] = {
    {u"Label1", u"Mianownik:", u"txtMian", true, &DeclensionEntry::Mianownik},
    {u"Label2", u"Dopełniacz:", u"txtDop", true, &DeclensionEntry::Dopelniacz},
    {u"Label3", u"Celownik:", u"txtCel", false, &DeclensionEntry::Celownik},
    {u"Label4", u"Biernik:", u"txtBier", true, &DeclensionEntry::Biernik},
    {u"Label5", u"Narzędnik:", u"txtNarz", false, &DeclensionEntry::Narzednik},
    {u"Label6", u"Miejscownik:", u"txtMiej", false, &DeclensionEntry::Miejscownik},
    {u"Label7", u"Wołacz:", u"txtWol", false, &DeclensionEntry::Wolacz},
};

// A right-aligned caption for a form box, bold only when asked, so that the bold captions mark the
// forms in use.
QLabel *boldLabel(const QString &name, const QString &text, bool bold, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont f = label->font();
    f.setBold(bold);
    label->setFont(f);
    return label;
}

} // namespace

frmSlownik::frmSlownik(const QString &TrybSlownika, NameDictionaries &dictionaries,
                       UserInterface &ui, QWidget *parent)
    : QDialog(parent), m_mode(TrybSlownika), m_dictionaries(dictionaries), m_ui(ui)
{
    setObjectName(u"frmSlownik"_s);
    setWindowTitle(m_mode == u"N"_s ? u"Słownik Nazwisk"_s : u"Słownik Imion"_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    // A copy: edits change only this vector until Zapisz writes it to the file.
    m_entries = m_mode == u"N"_s ? dictionaries.UserSurnames() : dictionaries.UserFirstNames();

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto *columns = new QHBoxLayout;
    layout->addLayout(columns);

    auto *lists = new QVBoxLayout;
    auto *label10 = new QLabel(u"Lista Użytkownika:"_s, this);
    label10->setObjectName(u"Label10"_s);
    lstSpis = new QListWidget(this);
    lstSpis->setObjectName(u"lstSpis"_s);
    auto *label11 = new QLabel(u"Lista wbudowana:"_s, this);
    label11->setObjectName(u"Label11"_s);
    lstSpisW = new QListWidget(this);
    lstSpisW->setObjectName(u"lstSpisW"_s);
    // Both lists are as wide as "Maksymilianowa" in their font, plus 36 pixels.
    for (QListWidget *list : {lstSpis, lstSpisW}) {
        list->setFixedWidth(list->fontMetrics().horizontalAdvance(u"Maksymilianowa"_s) + 36);
    }
    lstSpis->setMinimumHeight(150);
    lstSpisW->setMinimumHeight(110);
    label10->setBuddy(lstSpis);
    label11->setBuddy(lstSpisW);
    lists->addWidget(label10);
    // The stretch factors 3 and 2 give the user list most of any extra height.
    lists->addWidget(lstSpis, 3);
    lists->addWidget(label11);
    lists->addWidget(lstSpisW, 2);
    columns->addLayout(lists);

    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(2);
    const auto button = [this, buttons](const QString &name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setMinimumHeight(38);
        buttons->addWidget(b);
        return b;
    };
    cmdGora = button(u"cmdGora"_s, u"Przesuń do góry"_s);
    cmdDol = button(u"cmdDol"_s, u"Przesuń w dół"_s);
    cmdWstaw = button(u"cmdWstaw"_s, u"Wstaw"_s);
    cmdUsun = button(u"cmdUsun"_s, u"Usuń"_s);
    cmdZapisz = button(u"cmdZapisz"_s, u"Zapisz"_s);
    cmdZamknij = button(u"cmdZamknij"_s, u"Zamknij"_s);
    buttons->addStretch(1);
    columns->addLayout(buttons);

    auto *forms = new QGridLayout;
    forms->setVerticalSpacing(8);
    forms->addWidget(boldLabel(u"Label9"_s, u"Płeć:"_s, true, this), 0, 0);
    cmbPlec = new QComboBox(this);
    cmbPlec->setObjectName(u"cmbPlec"_s);
    cmbPlec->addItems({u"Mężczyzna"_s, u"Kobieta"_s});
    forms->addWidget(cmbPlec, 0, 1);
    // A ";" would split the field in the dictionary file.
    static const QRegularExpression noSeparator(u"[^;]*"_s);
    // i indexes both Forms and m_forms, and each has seven members.
    for (size_t i = 0; i < m_forms.size(); ++i) {
        const Form &f = Forms[i];
        auto *box = new QLineEdit(this);
        box->setObjectName(QString::fromUtf16(f.boxName));
        // The validator is parented to its box, so it is deleted with the box.
        box->setValidator(new QRegularExpressionValidator(noSeparator, box));
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(u"Maksymilianowi"_s) + 16);
        QLabel *label =
            boldLabel(QString::fromUtf16(f.captionName), QString::fromUtf16(f.caption), f.bold, this);
        label->setBuddy(box);
        forms->addWidget(label, int(i) + 1, 0);
        forms->addWidget(box, int(i) + 1, 1);
        m_forms[i] = box;
        // Writes the typed text into the same member of the current user entry. Nothing is written
        // while the forms are filled from code, while the box is disabled (a built-in row is
        // shown) or when no row is current. Only the nominative (i == 0) also renames the list
        // item.
        connect(box, &QLineEdit::textEdited, this, [this, i](const QString &text) {
            const int row = lstSpis->currentRow();
            if (m_filling || !m_forms[i]->isEnabled() || row < 0)
                return;
            m_entries[size_t(row)].*(Forms[i].field) = text;
            m_changedSinceSave = true;
            if (i == 0)
                lstSpis->item(row)->setText(text);
        });
    }
    forms->setRowStretch(int(m_forms.size()) + 1, 1);
    columns->addLayout(forms);

    auto *label8 = new QLabel(
        u"Informacja: W obecnej wersji programu wykorzystywane są jedynie odmiany zaznaczone "
        "przez pogrubienie. Wpisy wprowadzone przez użytkownika mają pierwszeństwo przed "
        "wbudowanymi w program."_s,
        this);
    label8->setObjectName(u"Label8"_s);
    label8->setWordWrap(true);
    layout->addWidget(label8);

    // Opening: both lists filled, the first user entry shown.
    for (const DeclensionEntry &e : m_entries)
        lstSpis->addItem(e.Mianownik);
    // Each built-in item keeps its index into builtIn() as UserRole data, which both built-in
    // handlers read back.
    const std::vector<DeclensionEntry> &rows = builtIn();
    for (size_t i = 0; i < rows.size(); ++i) {
        auto *item = new QListWidgetItem(rows[i].Mianownik, lstSpisW);
        item->setData(Qt::UserRole, int(i));
    }

    // Row changes made from code raise m_filling and call showUserEntry themselves, so only the
    // user's own moves act here.
    connect(lstSpis, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_filling && row >= 0)
            showUserEntry(row);
    });
    // A click shows the entry even when its row is already current, e.g. after a built-in row was
    // shown while this row stayed selected.
    connect(lstSpis, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { showUserEntry(lstSpis->row(item)); });
    connect(lstSpisW, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        showBuiltInRow(item->data(Qt::UserRole).toInt());
    });
    // Keyboard moves in the built-in list act only while it has focus; selection changes made from
    // code in this list are ignored.
    connect(lstSpisW, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_filling && row >= 0 && lstSpisW->hasFocus())
            showBuiltInRow(lstSpisW->item(row)->data(Qt::UserRole).toInt());
    });
    // activated fires only on the user's choice, not on setCurrentIndex. Index 0 stores "M", index
    // 1 stores "K".
    connect(cmbPlec, &QComboBox::activated, this, [this](int index) {
        const int row = lstSpis->currentRow();
        if (m_filling || !cmbPlec->isEnabled() || row < 0)
            return;
        m_entries[size_t(row)].Plec = index == 0 ? u"M"_s : u"K"_s;
        m_changedSinceSave = true;
    });
    connect(cmdWstaw, &QPushButton::clicked, this, &frmSlownik::insertEntry);
    connect(cmdUsun, &QPushButton::clicked, this, &frmSlownik::removeEntry);
    connect(cmdGora, &QPushButton::clicked, this, [this] { moveEntry(-1); });
    connect(cmdDol, &QPushButton::clicked, this, [this] { moveEntry(1); });
    connect(cmdZapisz, &QPushButton::clicked, this, &frmSlownik::saveEntries);
    connect(cmdZamknij, &QPushButton::clicked, this, &QDialog::reject);

    // With an empty user list, showUserEntry finds no row and returns, so nothing is selected and
    // the forms stay blank.
    selectUserRow(0);
}

// Mode "N" takes the dictionaries' surname rules as the built-in rows; any other mode takes the
// built-in first names. path() chooses between the two files in the same way.
const std::vector<DeclensionEntry> &frmSlownik::builtIn() const
{
    return m_mode == u"N"_s ? m_dictionaries.SurnameRules() : m_dictionaries.BuiltInFirstNames();
}

QString frmSlownik::path() const
{
    return m_mode == u"N"_s ? m_dictionaries.surnamesPath() : m_dictionaries.firstNamesPath();
}

// Sets the current row with m_filling raised, so the currentRowChanged handler does nothing, then
// shows the entry once itself.
void frmSlownik::selectUserRow(int row)
{
    m_filling = true;
    lstSpis->setCurrentRow(row);
    m_filling = false;
    showUserEntry(row);
}

void frmSlownik::fillForms(const DeclensionEntry &e, bool builtInRow)
{
    m_filling = true;
    // Any Plec other than "M" or "K" leaves the combo with no choice (index -1).
    if (e.Plec == u"M"_s)
        cmbPlec->setCurrentIndex(0);
    else if (e.Plec == u"K"_s)
        cmbPlec->setCurrentIndex(1);
    else
        cmbPlec->setCurrentIndex(-1);
    for (size_t i = 0; i < m_forms.size(); ++i) {
        const QString &text = e.*(Forms[i].field);
        // A built-in row knows only the nominative, genitive and accusative.
        const bool known = !builtInRow || i == 0 || i == 1 || i == 3;
        // The boxes a built-in row doesn't fill are emptied, so they don't keep the previous
        // entry's text.
        m_forms[i]->setText(known ? text : QString());
    }
    m_filling = false;
}

void frmSlownik::setFormsEnabled(bool enabled)
{
    cmbPlec->setEnabled(enabled);
    for (QLineEdit *box : m_forms)
        box->setEnabled(enabled);
}

// Rows out of range are ignored. "Up" is on except at the first row and "down" except at the last,
// e.g. row 2 of 3 entries: up on, down off.
void frmSlownik::showUserEntry(int row)
{
    if (row < 0 || size_t(row) >= m_entries.size())
        return;
    setFormsEnabled(true);
    fillForms(m_entries[size_t(row)], false);
    cmdGora->setEnabled(row > 0);
    cmdDol->setEnabled(size_t(row) + 1 < m_entries.size());
    cmdWstaw->setEnabled(true);
    cmdZapisz->setEnabled(true);
    cmdUsun->setEnabled(true);
}

// A built-in row is shown read-only: the disabled forms make the edit handlers ignore it, and the
// buttons that change the user list are off. Zapisz stays on.
void frmSlownik::showBuiltInRow(int row)
{
    const std::vector<DeclensionEntry> &rows = builtIn();
    if (row < 0 || size_t(row) >= rows.size())
        return;
    setFormsEnabled(false);
    fillForms(rows[size_t(row)], true);
    cmdGora->setEnabled(false);
    cmdDol->setEnabled(false);
    cmdWstaw->setEnabled(false);
    cmdUsun->setEnabled(false);
    cmdZapisz->setEnabled(true);
}

void frmSlownik::insertEntry()
{
    // Inserts an empty entry before the current row, or at the top when no row is current, and
    // makes it current. E.g. current row 2: the new entry is row 2 and the old one moves to 3.
    const int row = std::max(lstSpis->currentRow(), 0);
    m_entries.insert(m_entries.begin() + row, DeclensionEntry{});
    lstSpis->insertItem(row, QString());
    m_changedSinceSave = true;
    selectUserRow(row);
}

void frmSlownik::removeEntry()
{
    const int row = lstSpis->currentRow();
    if (row < 0)
        return;
    m_changedSinceSave = true;
    // The only remaining entry is blanked instead of erased, so this button never empties the user
    // list.
    if (m_entries.size() == 1) {
        m_entries[0] = DeclensionEntry{};
        lstSpis->item(0)->setText(QString());
        selectUserRow(0);
        return;
    }
    m_entries.erase(m_entries.begin() + row);
    // takeItem changes the current row; m_filling keeps the row handler from showing an entry
    // while the vector and the list still disagree.
    m_filling = true;
    delete lstSpis->takeItem(row);
    m_filling = false;
    // The next entry takes the removed one's place, or the new last one when the last was removed,
    // e.g. row 4 of 5 selects row 3.
    selectUserRow(std::min(row, int(m_entries.size()) - 1));
}

void frmSlownik::moveEntry(int step)
{
    const int row = lstSpis->currentRow();
    const int other = row + step;
    // Moving the first entry up, moving the last one down, or having no current row does nothing.
    if (row < 0 || other < 0 || size_t(other) >= m_entries.size())
        return;
    // Swaps the two entries and both item texts, then selects other, so the selection follows the
    // moved entry.
    std::swap(m_entries[size_t(row)], m_entries[size_t(other)]);
    lstSpis->item(row)->setText(m_entries[size_t(row)].Mianownik);
    lstSpis->item(other)->setText(m_entries[size_t(other)].Mianownik);
    m_changedSinceSave = true;
    selectUserRow(other);
}

bool frmSlownik::saveEntries()
{
    QStringList failures;
    // Every failure description the writer reports is collected; only the first one is shown.
    const bool ok = writeDictionaryFile(path(), m_entries, [&failures](const QString &description) {
        failures.append(description);
    });
    if (!ok) {
        // One message for the whole save, with the first reason; the entries
        // stay in the window and the file as it was.
        failures.removeDuplicates();
        m_ui.showMessage(UserInterface::MessageKind::Error, u"Błąd programu"_s,
                         u"Wystąpił błąd krytyczny\r\n"_s + QString::number(ErrorFileAccess)
                             + u' ' + failures.value(0));
        // This flag makes done ask before closing while changes remain unsaved. A later successful
        // save clears both flags.
        m_saveFailed = true;
        return false;
    }
    m_saveFailed = false;
    m_changedSinceSave = false;
    return true;
}

void frmSlownik::done(int result)
{
    // Asks only when the last save failed and there have been edits since; answering no keeps the
    // dialog open. Zamknij, the window's close button and Escape all reach done.
    if (m_saveFailed && m_changedSinceSave
        && !m_ui.askYesNo(windowTitle(),
                          u"Słownika nie udało się zapisać i zmiany zostaną utracone.\r\n"
                          "Czy mimo to zamknąć okno?"_s))
        return;
    // The dictionary in memory becomes what its file holds.
    if (m_mode == u"N"_s)
        m_dictionaries.LoadUserSurnames();
    else
        m_dictionaries.LoadUserFirstNames();
    QDialog::done(result);
}

} // namespace potomnik
