// The dictionary editor frmSlownik: the user's first names (SlownikI.odm) or
// surnames (SlownikN.odm) beside the built-in rows of the same kind.
#pragma once

#include "app/userinterface.h"
#include "language/declension.h"

#include <QDialog>

#include <array>
#include <vector>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace potomnik {

class frmSlownik : public QDialog {
    Q_OBJECT
public:
    // TrybSlownika: "I" the first names, "N" the surnames.
    frmSlownik(const QString &TrybSlownika, NameDictionaries &dictionaries, UserInterface &ui,
               QWidget *parent = nullptr);

    // The user's list as edited so far.
    const std::vector<DeclensionEntry> &entries() const { return m_entries; }
    const QString &TrybSlownika() const { return m_mode; }

    void insertEntry();  // "Wstaw"
    void removeEntry();  // "Usuń"
    void moveEntry(int step); // "Przesuń do góry" (-1) / "Przesuń w dół" (+1)
    // "Zapisz": the whole list replaces its file; false when it could not.
    bool saveEntries();

    void done(int result) override;

private:
    void showUserEntry(int row);
    void showBuiltInRow(int row);
    void setFormsEnabled(bool enabled);
    void fillForms(const DeclensionEntry &e, bool builtIn);
    void selectUserRow(int row);
    QString path() const;
    const std::vector<DeclensionEntry> &builtIn() const;

    QString m_mode;
    NameDictionaries &m_dictionaries;
    UserInterface &m_ui;
    std::vector<DeclensionEntry> m_entries;
    bool m_filling = false;
    bool m_changedSinceSave = false;
    bool m_saveFailed = false;

    QListWidget *lstSpis = nullptr;
    QListWidget *lstSpisW = nullptr;
    QPushButton *cmdGora = nullptr;
    QPushButton *cmdDol = nullptr;
    QPushButton *cmdWstaw = nullptr;
    QPushButton *cmdUsun = nullptr;
    QPushButton *cmdZapisz = nullptr;
    QPushButton *cmdZamknij = nullptr;
    QComboBox *cmbPlec = nullptr;
    // txtMian, txtDop, txtCel, txtBier, txtNarz, txtMiej, txtWol.
    std::array<QLineEdit *, 7> m_forms{};
};

} // namespace potomnik
