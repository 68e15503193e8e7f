/*
 * Provides the options dialog and the small number box it uses for photo sizes. DigitBox keeps the
 * last text it accepted and puts it back, with a beep, whenever an edit brings in a non-digit or
 * grows the text past three characters; an empty or zero value becomes 1. frmUst builds its
 * controls from AppSettings and the per-user store. Save copies every control back, writes the
 * settings, the author and the TXT encoding option, and then accepts; Cancel rejects without
 * writing anything.
 */
#include "window/optionsdialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace potomnik {

namespace {

// The most characters that typing may bring the box to.
constexpr int TypedDigits = 3;

// Only ASCII 0–9 count. An empty string passes, so clearing the box while editing is allowed and
// is corrected when focus leaves.
bool onlyDigits(const QString &text)
{
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

} // namespace

DigitBox::DigitBox(QWidget *parent) : QLineEdit(parent)
{
    // textEdited fires only for user edits, not for setText, so setNumber and the revert in edited
    // do not call edited again.
    connect(this, &QLineEdit::textEdited, this, &DigitBox::edited);
    // Room for four digits plus padding, so a four-digit value set by the program still fits.
    const int width = fontMetrics().horizontalAdvance(u"0000"_s) + 16;
    setMinimumWidth(width);
    setMaximumWidth(width + 24);
}

void DigitBox::setNumber(qint32 number)
{
    setText(QString::number(number));
    // The accepted baseline. A longer value set here, e.g. 1200, may later be edited to another
    // four-digit value, because tooLong requires growth beyond this size.
    m_accepted = text();
}

qint32 DigitBox::number() const
{
    bool ok = false;
    const qint32 n = text().toInt(&ok);
    // Empty, non-numeric or zero text yields 1, e.g. "" → 1 and "0" → 1, while "007" → 7.
    return ok && n != 0 ? n : 1;
}

void DigitBox::keyPressEvent(QKeyEvent *event)
{
    // The caret is saved before the edit, so that a rejected edit can put it back where it was.
    m_caret = cursorPosition();
    // Typing stops at three characters; a longer number shown by the program
    // may still be shortened.
    const QString typed = event->text();
    // A printable digit key is swallowed once the text has three characters and nothing is
    // selected. Replacing a selection is still allowed, and edited rejects non-digits, which pass
    // through here.
    if (!typed.isEmpty() && typed.at(0).isPrint() && !hasSelectedText()
        && text().size() >= TypedDigits && onlyDigits(typed)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void DigitBox::mousePressEvent(QMouseEvent *event)
{
    // Clicking can move the caret, so it is saved here as well.
    m_caret = cursorPosition();
    QLineEdit::mousePressEvent(event);
}

void DigitBox::inputMethodEvent(QInputMethodEvent *event)
{
    // Input-method text bypasses keyPressEvent, so the caret is saved here too.
    m_caret = cursorPosition();
    QLineEdit::inputMethodEvent(event);
}

void DigitBox::edited(const QString &text)
{
    // For example, with "120" accepted, pasting "1234" gives size 4, which is more than 3 and more
    // than 3, so it is reverted. With "1200" accepted, changing it to "1201" gives size 4, which
    // is not more than 4, so it is kept.
    const bool tooLong = text.size() > TypedDigits && text.size() > m_accepted.size();
    if (!onlyDigits(text) || tooLong) {
        ++m_beeps;
        QApplication::beep();
        const int caret = m_caret;
        setText(m_accepted);
        // setText moves the caret to the end. The saved position is restored, clamped to the
        // reverted text's length.
        setCursorPosition(std::min(caret, int(m_accepted.size())));
        return;
    }
    m_accepted = text;
}

void DigitBox::focusOutEvent(QFocusEvent *event)
{
    // toInt also gives 0 for text it cannot parse, so empty, zero and bad text all become "1", the
    // same fallback as number().
    if (text().isEmpty() || text().toInt() == 0) {
        setText(u"1"_s);
        m_accepted = text();
    }
    QLineEdit::focusOutEvent(event);
}

frmUst::frmUst(AppSettings &settings, const ProgramFolder &folder, const UserPathStore &store,
               UserInterface &ui, QWidget *parent)
    : QDialog(parent), m_settings(settings), m_folder(folder), m_store(store), m_ui(ui)
{
    setObjectName(u"frmUst"_s);
    setWindowTitle(u"Ustawienia"_s);
    // A fixed-size dialog with a title and only a close button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);

    // Creates a checkbox owned by the dialog and checked from its setting.
    const auto check = [this](const QString &name, const QString &text, bool value) {
        auto *box = new QCheckBox(text, this);
        box->setObjectName(name);
        box->setChecked(value);
        return box;
    };

    auto *layout = new QVBoxLayout(this);
    // The dialog takes the layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    frmFoto = new QGroupBox(u"Dodawaj fotografie"_s, this);
    frmFoto->setObjectName(u"frmFoto"_s);
    frmFoto->setCheckable(true);
    auto *photo = new QVBoxLayout(frmFoto);
    auto *sizes = new QFormLayout;
    sizes->setFormAlignment(Qt::AlignHCenter);
    txtFotoWys = new DigitBox(frmFoto);
    txtFotoWys->setObjectName(u"txtFotoWys"_s);
    txtFotoSzer = new DigitBox(frmFoto);
    txtFotoSzer->setObjectName(u"txtFotoSzer"_s);
    auto *lblFotoWys = new QLabel(u"Maksymalna wysokość (mm):"_s, frmFoto);
    lblFotoWys->setObjectName(u"lblFotoWys"_s);
    auto *lblFotoSzer = new QLabel(u"Maksymalna szerokość (mm):"_s, frmFoto);
    lblFotoSzer->setObjectName(u"lblFotoSzer"_s);
    sizes->addRow(lblFotoWys, txtFotoWys);
    sizes->addRow(lblFotoSzer, txtFotoSzer);
    photo->addLayout(sizes);
    auto *sides = new QHBoxLayout;
    optFotoL = new QRadioButton(u"Zdjęcie po lewej"_s, frmFoto);
    optFotoL->setObjectName(u"optFotoL"_s);
    optFotoP = new QRadioButton(u"Zdjęcie po prawej"_s, frmFoto);
    optFotoP->setObjectName(u"optFotoP"_s);
    sides->addStretch(1);
    sides->addWidget(optFotoL);
    sides->addStretch(2);
    sides->addWidget(optFotoP);
    sides->addStretch(1);
    photo->addLayout(sides);
    chkFotoSpace = check(u"chkFotoSpace"_s, u"Zostawiaj miejsce na utracone zdjęcia"_s,
                         settings.Fotopuste);
    chkRamka = check(u"chkRamka"_s, u"Dodawaj ramkę do każdego zdjęcia"_s, settings.FotoRamka);
    chkFotki = check(u"chkFotki"_s, u"Wyświetlaj fotografie podczas generowania księgi"_s,
                     settings.PokazujFotki);
    // Reparented into the checkable group box, so unchecking "Dodawaj fotografie" disables these
    // three along with the size and side controls.
    for (QCheckBox *box : {chkFotoSpace, chkRamka, chkFotki}) {
        box->setParent(frmFoto);
        photo->addWidget(box);
    }
    layout->addWidget(frmFoto);

    chkNotatki = check(u"chkNotatki"_s, u"Dodawaj własne notatki przy opisie osób"_s,
                       settings.Notatki);
    chkfoot = check(u"chkfoot"_s, u"Różna stopka na stronach parzystych i nieparzystych"_s,
                    settings.RoznaStopka);
    chkStats = check(u"chkStats"_s, u"Dodaj statystyki"_s, settings.Statystyki);
    chkWstep = check(u"chkWstep"_s, u"Zostaw pustą stronę po statystykach"_s,
                     settings.MiejsceNaWstep);
    chkOstLok = check(u"chkOstLok"_s,
                      u"Otwieraj przy starcie ostatnio używany plik jeśli taki istnieje"_s,
                      settings.PamOstatLok);
    chkSkorowidz = check(u"chkSkorowidz"_s, u"Przygotuj ostatnią stronę pod skorowidz"_s,
                         settings.MiejsceNaSkorowidz);
    chkliving = check(u"chkliving"_s, u"Nie pokazuj w raporcie osób żyjacych"_s,
                      settings.UkryjZyjacych);
    chkZrodla = check(u"chkZrodla"_s, u"Zawieraj źródła danych"_s, settings.WastawZrodla);
    chkZawod = check(u"chkZawod"_s, u"Dodawaj informacje o zawodzie do raportu"_s,
                     settings.Zawod);
    chkPowtorz = check(u"chkPowtorz"_s, u"Zezwalaj na powtarzanie raz już opisanych osób"_s,
                       settings.Powtorz);
    chkOdwrMalz = check(u"chkOdwrMalz"_s,
                        u"Odwróc kolejność podawania kilku małżeństw dla jednej osoby"_s,
                        settings.OdwrMalz);
    for (QCheckBox *box : {chkNotatki, chkfoot, chkStats, chkWstep, chkOstLok, chkSkorowidz,
                           chkliving, chkZrodla, chkZawod, chkPowtorz, chkOdwrMalz})
        layout->addWidget(box);

    auto *author = new QHBoxLayout;
    auto *lblAutor = new QLabel(u"Autor księgi (w stopce):"_s, this);
    lblAutor->setObjectName(u"lblAutor"_s);
    // The author comes from the per-user store, not from AppSettings.
    txtAutor = new QLineEdit(store.readAuthor(), this);
    txtAutor->setObjectName(u"txtAutor"_s);
    lblAutor->setBuddy(txtAutor);
    author->addWidget(lblAutor);
    author->addWidget(txtAutor, 1);
    layout->addSpacing(4);
    layout->addLayout(author);
    chkTxtUtf8 = check(u"chkTxtUtf8"_s,
                       u"Zapisuj księgę TXT w UTF-8 (zamiast Windows-1250)"_s,
                       store.readOptions().TxtUtf8);
    layout->addWidget(chkTxtUtf8);

    auto *buttons = new QHBoxLayout;
    auto *cmdSave = new QPushButton(u"Zapisz"_s, this);
    cmdSave->setObjectName(u"cmdSave"_s);
    auto *cmdCancel = new QPushButton(u"Anuluj"_s, this);
    cmdCancel->setObjectName(u"cmdCancel"_s);
    for (QPushButton *b : {cmdSave, cmdCancel}) {
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
        b->setMinimumHeight(33);
    }
    cmdSave->setDefault(true);
    buttons->addWidget(cmdSave, 2);
    buttons->addWidget(cmdCancel, 1);
    layout->addSpacing(6);
    layout->addLayout(buttons);

    // Opening: every control from its setting.
    txtFotoWys->setNumber(settings.FotoWys);
    txtFotoSzer->setNumber(settings.FotoSzer);
    // Both radio buttons share frmFoto as parent, so they are mutually exclusive. Exactly one is
    // checked.
    optFotoL->setChecked(settings.FotoPoLewej);
    optFotoP->setChecked(!settings.FotoPoLewej);
    // Checking the group last also sets whether its child controls are enabled.
    frmFoto->setChecked(settings.DodajFotki);

    // Only Save writes anything. Cancel and the close button leave m_settings and the store
    // unchanged.
    connect(cmdSave, &QPushButton::clicked, this, &frmUst::save);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmUst::save()
{
    m_settings.DodajFotki = frmFoto->isChecked();
    // number() stores 1 for an empty or zero box, so a size is never 0.
    m_settings.FotoWys = txtFotoWys->number();
    m_settings.FotoSzer = txtFotoSzer->number();
    m_settings.FotoPoLewej = optFotoL->isChecked();
    m_settings.Fotopuste = chkFotoSpace->isChecked();
    m_settings.FotoRamka = chkRamka->isChecked();
    m_settings.PokazujFotki = chkFotki->isChecked();
    m_settings.Notatki = chkNotatki->isChecked();
    m_settings.RoznaStopka = chkfoot->isChecked();
    m_settings.Statystyki = chkStats->isChecked();
    m_settings.MiejsceNaWstep = chkWstep->isChecked();
    m_settings.PamOstatLok = chkOstLok->isChecked();
    m_settings.MiejsceNaSkorowidz = chkSkorowidz->isChecked();
    m_settings.UkryjZyjacych = chkliving->isChecked();
    m_settings.WastawZrodla = chkZrodla->isChecked();
    m_settings.Zawod = chkZawod->isChecked();
    m_settings.Powtorz = chkPowtorz->isChecked();
    m_settings.OdwrMalz = chkOdwrMalz->isChecked();
    // AppSettings are written before the per-user values.
    ZapiszUstawienia(m_settings, m_folder, m_ui);
    // Surrounding spaces are trimmed from the author's name before it is stored.
    m_store.writeAuthor(txtAutor->text().trimmed());
    // The options are read, changed and written back, so every other UserOptions field keeps its
    // stored value.
    UserOptions options = m_store.readOptions();
    options.TxtUtf8 = chkTxtUtf8->isChecked();
    m_store.writeOptions(options);
    // The dialog closes as accepted only after every write has been made.
    accept();
}

} // namespace potomnik
