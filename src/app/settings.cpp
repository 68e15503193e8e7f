#include "app/settings.h"

#include "app/codepage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <variant>

using namespace Qt::StringLiterals;

namespace potomnik {

namespace {

const QString FileName = u"settings.ini"_s;
const QString ReportFileName = u"Raport1.rtf"_s;
const QString ErrorTitle = u"błąd programu"_s;

using FieldPointer =
    std::variant<bool AppSettings::*, qint32 AppSettings::*, QString AppSettings::*>;

struct Field {
    QLatin1StringView key;
    FieldPointer field;
};

// The keys of settings.ini in the order in which they are written.
const Field Fields[] = {
    {"DodajFotki"_L1, &AppSettings::DodajFotki},
    {"PokazujFotki"_L1, &AppSettings::PokazujFotki},
    {"FotoPoLewej"_L1, &AppSettings::FotoPoLewej},
    {"Notatki"_L1, &AppSettings::Notatki},
    {"FotoSzer"_L1, &AppSettings::FotoSzer},
    {"FotoWys"_L1, &AppSettings::FotoWys},
    {"Fotopuste"_L1, &AppSettings::Fotopuste},
    {"FotoRamka"_L1, &AppSettings::FotoRamka},
    {"RoznaStopka"_L1, &AppSettings::RoznaStopka},
    {"MiejsceNaWstep"_L1, &AppSettings::MiejsceNaWstep},
    {"MiejsceNaSkorowidz"_L1, &AppSettings::MiejsceNaSkorowidz},
    {"PamOstatLok"_L1, &AppSettings::PamOstatLok},
    {"OstatLok"_L1, &AppSettings::OstatLok},
    {"Statystyki"_L1, &AppSettings::Statystyki},
    {"UkryjZyjacych"_L1, &AppSettings::UkryjZyjacych},
    {"OtworzGotowy"_L1, &AppSettings::OtworzGotowy},
    {"TypRap"_L1, &AppSettings::TypRap},
    {"WastawZrodla"_L1, &AppSettings::WastawZrodla},
    {"Zawod"_L1, &AppSettings::Zawod},
    {"Powtorz"_L1, &AppSettings::Powtorz},
    {"OdwrMalz"_L1, &AppSettings::OdwrMalz},
};

// A decimal number, with optional sign, fraction and exponent, spaces around
// it allowed.
std::optional<double> readNumber(QStringView value)
{
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double number = c.toDouble(value.trimmed(), &ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

// A number, non-zero meaning yes, or the words true and false in any case.
std::optional<bool> readFlag(QStringView value)
{
    const QStringView word = value.trimmed();
    if (word.compare(u"true"_s, Qt::CaseInsensitive) == 0)
        return true;
    if (word.compare(u"false"_s, Qt::CaseInsensitive) == 0)
        return false;
    if (const std::optional<double> number = readNumber(word))
        return *number != 0;
    return std::nullopt;
}

// A number rounded to the nearest whole number, halves to the even one.
std::optional<qint32> readWholeNumber(QStringView value)
{
    const std::optional<double> number = readNumber(value);
    if (!number)
        return std::nullopt;
    double whole = std::floor(*number);
    const double fraction = *number - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    if (whole < double(std::numeric_limits<qint32>::min())
        || whole > double(std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return qint32(whole);
}

// Stores the value in the field; false when the value cannot be converted.
bool store(AppSettings &settings, const FieldPointer &field, QStringView value)
{
    if (const auto *flag = std::get_if<bool AppSettings::*>(&field)) {
        const std::optional<bool> v = readFlag(value);
        if (v)
            settings.**flag = *v;
        return v.has_value();
    }
    if (const auto *number = std::get_if<qint32 AppSettings::*>(&field)) {
        const std::optional<qint32> v = readWholeNumber(value);
        if (v)
            settings.**number = *v;
        return v.has_value();
    }
    settings.*std::get<QString AppSettings::*>(field) = value.toString();
    return true;
}

// False when some value cannot be converted.
bool readLines(AppSettings &settings, const QString &text)
{
    static const QRegularExpression lineEnd(u"\r\n|\r|\n"_s);
    for (const QStringView line : QStringView(text).split(lineEnd)) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        const QStringView key = line.first(equals);
        QStringView value = line.sliced(equals + 1);
        // Only the text up to a second "=" is the value.
        if (const qsizetype second = value.indexOf(u'='); second >= 0)
            value = value.first(second);
        for (const Field &f : Fields) {
            if (key == f.key) {
                if (!store(settings, f.field, value))
                    return false;
                break;
            }
        }
    }
    return true;
}

QString fileText(const AppSettings &settings)
{
    QString text;
    for (const Field &f : Fields) {
        text += f.key;
        text += u'=';
        if (const auto *flag = std::get_if<bool AppSettings::*>(&f.field))
            text += settings.**flag ? u'1' : u'0';
        else if (const auto *number = std::get_if<qint32 AppSettings::*>(&f.field))
            text += QString::number(settings.**number);
        else
            text += settings.*std::get<QString AppSettings::*>(f.field);
        text += u"\r\n"_s;
    }
    return text;
}

// The system's description of using a file that is not open.
QString notOpenDescription()
{
    return QString::fromLocal8Bit(std::strerror(EBADF));
}

} // namespace

QString desktopFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

void UstawieniaDomyslne(AppSettings &settings, const QString &desktop)
{
    settings = AppSettings{};
    settings.OstatLok = QDir::toNativeSeparators(desktop + u'/' + ReportFileName);
}

void WczytajUstawienia(AppSettings &settings, const ProgramFolder &folder, const QString &desktop)
{
    readSettingsFile(settings, folder.file(FileName), desktop);
}

bool setUserOptionByKey(UserOptions &options, QStringView key, QStringView value)
{
    if (key != u"TxtUtf8"_s)
        return false;
    const std::optional<bool> flag = readFlag(value);
    if (flag)
        options.TxtUtf8 = *flag;
    return flag.has_value();
}

bool setSettingByKey(AppSettings &settings, QStringView key, QStringView value)
{
    for (const Field &f : Fields) {
        if (key == f.key)
            return store(settings, f.field, value);
    }
    return false;
}

void readSettingsFile(AppSettings &settings, const QString &path, const QString &desktop)
{
    UstawieniaDomyslne(settings, desktop);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return;

    // Read into a copy, so that a damaged value leaves all fields at their
    // defaults, also those of earlier lines.
    AppSettings read = settings;
    if (readLines(read, fromCp1250(bytes)))
        settings = read;
}

void ZapiszUstawienia(const AppSettings &settings, const ProgramFolder &folder, UserInterface &ui)
{
    auto report = [&ui](const QString &description) {
        ui.showMessage(UserInterface::MessageKind::Error, ErrorTitle, description);
    };
    const QByteArray bytes = toCp1250(fileText(settings));
    const QString path = folder.file(FileName);

    // The new settings go into a file of their own beside the old one, which
    // they replace only once they are written whole: a failure half-way (a
    // full disk) leaves the old settings as they were. A settings.ini that is
    // not a regular file (a link to a device) is written in place.
    const QFileInfo existing(path);
    const bool inPlace = existing.exists() && !QFileInfo(existing.canonicalFilePath()).isFile();
    std::unique_ptr<QFileDevice> file;
    if (inPlace)
        file = std::make_unique<QFile>(path);
    else {
        auto saveFile = std::make_unique<QSaveFile>(path);
        // In a folder where no other file can be made, the file is written in place.
        saveFile->setDirectWriteFallback(true);
        file = std::move(saveFile);
    }

    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate))
        report(file->errorString());

    if (!file->isOpen())
        report(notOpenDescription());
    else if (file->write(bytes) != bytes.size() || !file->flush())
        report(file->errorString());

    if (!file->isOpen()) {
        report(notOpenDescription());
    } else if (auto *saveFile = qobject_cast<QSaveFile *>(file.get())) {
        // A failed write above discards the new file here; the old one stays.
        const bool written = saveFile->error() == QFileDevice::NoError;
        if (!saveFile->commit() && written)
            report(saveFile->errorString());
    } else {
        file->unsetError();
        file->close();
        if (file->error() != QFileDevice::NoError)
            report(file->errorString());
    }
}

UserPathStore::UserPathStore() = default;

UserPathStore::UserPathStore(QString iniFile) : m_iniFile(std::move(iniFile)) {}

namespace {

const QString UserPathKey = u"User/UserPath"_s;
const QString AuthorKey = u"User/Autor"_s;
const QString TxtUtf8Key = u"User/TxtUtf8"_s;

std::unique_ptr<QSettings> openStore(const QString &iniFile)
{
    if (iniFile.isEmpty())
        return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                           u"Potomnik"_s, u"Potomnik"_s);
    return std::make_unique<QSettings>(iniFile, QSettings::IniFormat);
}

} // namespace

QString UserPathStore::read(const QString &fallback) const
{
    return openStore(m_iniFile)->value(UserPathKey, fallback).toString();
}

void UserPathStore::write(const QString &path) const
{
    const std::unique_ptr<QSettings> store = openStore(m_iniFile);
    store->setValue(UserPathKey, path);
    store->sync();
}

QString UserPathStore::readAuthor() const
{
    return openStore(m_iniFile)->value(AuthorKey).toString();
}

void UserPathStore::writeAuthor(const QString &name) const
{
    const std::unique_ptr<QSettings> store = openStore(m_iniFile);
    store->setValue(AuthorKey, name);
    store->sync();
}

UserOptions UserPathStore::readOptions() const
{
    UserOptions options;
    const std::unique_ptr<QSettings> store = openStore(m_iniFile);
    if (store->contains(TxtUtf8Key))
        setUserOptionByKey(options, u"TxtUtf8"_s, store->value(TxtUtf8Key).toString());
    return options;
}

void UserPathStore::writeOptions(const UserOptions &options) const
{
    const std::unique_ptr<QSettings> store = openStore(m_iniFile);
    store->setValue(TxtUtf8Key, options.TxtUtf8 ? 1 : 0);
    store->sync();
}

} // namespace potomnik
