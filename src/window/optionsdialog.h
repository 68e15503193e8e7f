// The options dialog frmUst: the settings that shape the book, saved to
// settings.ini at once by "Zapisz", and the user's own: the author's name of
// the footer and the options beyond the settings.
#pragma once

#include "app/programfolder.h"
#include "app/settings.h"
#include "app/userinterface.h"

#include <QDialog>
#include <QLineEdit>

class QCheckBox;
class QGroupBox;
class QRadioButton;

namespace potomnik {

// A box for a whole number from 1 to 999: any other character typed or pasted
// beeps and puts back the text and the caret as they were; more than three
// digits cannot be typed (a longer number set by the program stays whole);
// left empty or 0 it becomes 1.
class DigitBox : public QLineEdit {
    Q_OBJECT
public:
    explicit DigitBox(QWidget *parent = nullptr);

    // Shows a number set by the program.
    void setNumber(qint32 number);
    // The number; empty or 0 counts as 1.
    qint32 number() const;
    int beeps() const { return m_beeps; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    void edited(const QString &text);

    QString m_accepted;
    int m_caret = 1;
    int m_beeps = 0;
};

class frmUst : public QDialog {
    Q_OBJECT
public:
    frmUst(AppSettings &settings, const ProgramFolder &folder, const UserPathStore &store,
           UserInterface &ui, QWidget *parent = nullptr);

    // "Zapisz": every control into its setting, the settings file and the
    // author's name written, the dialog closed.
    void save();

private:
    AppSettings &m_settings;
    ProgramFolder m_folder;
    UserPathStore m_store;
    UserInterface &m_ui;

    QGroupBox *frmFoto = nullptr; // its title is the check box chkFoto
    DigitBox *txtFotoWys = nullptr;
    DigitBox *txtFotoSzer = nullptr;
    QRadioButton *optFotoL = nullptr;
    QRadioButton *optFotoP = nullptr;
    QCheckBox *chkFotoSpace = nullptr;
    QCheckBox *chkRamka = nullptr;
    QCheckBox *chkFotki = nullptr;
    QCheckBox *chkNotatki = nullptr;
    QCheckBox *chkfoot = nullptr;
    QCheckBox *chkStats = nullptr;
    QCheckBox *chkWstep = nullptr;
    QCheckBox *chkOstLok = nullptr;
    QCheckBox *chkSkorowidz = nullptr;
    QCheckBox *chkliving = nullptr;
    QCheckBox *chkZrodla = nullptr;
    QCheckBox *chkZawod = nullptr;
    QCheckBox *chkPowtorz = nullptr;
    QCheckBox *chkOdwrMalz = nullptr;
    QLineEdit *txtAutor = nullptr;
    QCheckBox *chkTxtUtf8 = nullptr;
};

} // namespace potomnik
