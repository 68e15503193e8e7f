// The user's preferences, their file settings.ini in the program's folder, and
// the per-user value "UserPath".
#pragma once

#include "app/programfolder.h"
#include "app/userinterface.h"

#include <QString>

namespace potomnik {

// All preferences of the program. Each field bears the name of its key in
// settings.ini. The initial values are the defaults, except OstatLok, whose
// default depends on the user's desktop folder (see UstawieniaDomyslne).
struct AppSettings {
    bool DodajFotki = true;
    bool PokazujFotki = true;
    bool FotoPoLewej = false;
    bool Fotopuste = false;
    qint32 FotoSzer = 50; // millimetres
    qint32 FotoWys = 65;  // millimetres
    bool FotoRamka = true;
    bool Notatki = true;
    bool RoznaStopka = true;
    bool MiejsceNaWstep = false;
    bool Statystyki = true;
    bool UkryjZyjacych = false;
    bool MiejsceNaSkorowidz = true;
    bool PamOstatLok = true;
    QString OstatLok; // full path of the book file
    bool OtworzGotowy = true;
    QString TypRap = QStringLiteral("rtf"); // "rtf", "htm" or "txt"
    bool WastawZrodla = true;
    bool Zawod = true;
    bool Powtorz = false;
    bool OdwrMalz = false;

    friend bool operator==(const AppSettings &, const AppSettings &) = default;
};

// The current user's desktop folder.
QString desktopFolder();

// Puts every field to its default; OstatLok becomes the file Raport1.rtf in the
// desktop folder, written with the platform's separators.
void UstawieniaDomyslne(AppSettings &settings, const QString &desktop = desktopFolder());

// Fills the settings from settings.ini in the folder. A missing or unreadable
// file, or a flag or number that cannot be read, leaves every field at its
// default. Never reports anything.
void WczytajUstawienia(AppSettings &settings, const ProgramFolder &folder,
                       const QString &desktop = desktopFolder());

// The same from a settings file at the given path.
void readSettingsFile(AppSettings &settings, const QString &path,
                      const QString &desktop = desktopFolder());

// Sets the field of one key of settings.ini from its text as the file holds it
// (flags 0/1, true/false; whole numbers). False when there is no such key or
// the value cannot be read; the field is then unchanged.
bool setSettingByKey(AppSettings &settings, QStringView key, QStringView value);

// Writes the settings to settings.ini in the folder (Windows-1250, CR LF).
// Opening, writing and closing the file are each tried on their own; each step
// that fails is reported to the user as an error, and the next step is still
// tried.
void ZapiszUstawienia(const AppSettings &settings, const ProgramFolder &folder,
                      UserInterface &ui);

// The per-user options that settings.ini does not hold, stored beside the
// author's name. Each field bears the name of its key; the initial values are
// the defaults.
struct UserOptions {
    // The text book in UTF-8 with a byte-order mark and LF line ends, instead
    // of Windows-1250 with CR LF.
    bool TxtUtf8 = false;

    friend bool operator==(const UserOptions &, const UserOptions &) = default;
};

// Sets the option of one key from its text (flags 0/1, true/false), as
// setSettingByKey does for settings.ini. False when there is no such key or
// the value cannot be read; the option is then unchanged.
bool setUserOptionByKey(UserOptions &options, QStringView key, QStringView value);

// The per-user values (section "User"): "UserPath", the book file last picked
// in the save dialog, "Autor", the author's name in the book's footer, and the
// user's options.
class UserPathStore {
public:
    // The platform's per-user settings store of the program.
    UserPathStore();
    // An ini file at the given path instead of the platform's store.
    explicit UserPathStore(QString iniFile);

    // The stored path, or the fallback when none is stored.
    QString read(const QString &fallback) const;
    void write(const QString &path) const;

    // The author's name; empty when none is stored.
    QString readAuthor() const;
    void writeAuthor(const QString &name) const;

    // The options; a missing or unreadable value is its default.
    UserOptions readOptions() const;
    void writeOptions(const UserOptions &options) const;

private:
    QString m_iniFile; // empty: the platform's store
};

} // namespace potomnik
