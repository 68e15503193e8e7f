/*
 * Builds the About dialog: the program icon beside the title, the version and a description, then
 * an OK button that accepts and a button that builds a system report with systemInformation and
 * shows it in a message box. The report is put together when that button is clicked, not when the
 * dialog is built.
 */
#include "window/aboutdialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSysInfo>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace potomnik {

QString systemInformation()
{
    // One line per fact, joined below with line feeds. The kernel line puts a single space between
    // the kernel type and its version.
    QStringList lines{
        u"System: "_s + QSysInfo::prettyProductName(),
        u"Jądro: "_s + QSysInfo::kernelType() + u' ' + QSysInfo::kernelVersion(),
        u"Procesor: "_s + QSysInfo::currentCpuArchitecture(),
        u"Nazwa komputera: "_s + QSysInfo::machineHostName(),
        u"Biblioteka Qt: "_s + QString::fromLatin1(qVersion()),
        u"Platforma okien: "_s + QGuiApplication::platformName(),
    };
    // One more line for each screen the application reports, e.g. "Ekran X: 1920 × 1080, skala
    // 1.25", where the scale is the device pixel ratio. With no screens, only the six fixed lines
    // are left.
    for (const QScreen *screen : QGuiApplication::screens()) {
        lines << u"Ekran %1: %2 × %3, skala %4"_s.arg(screen->name())
                     .arg(screen->size().width())
                     .arg(screen->size().height())
                     .arg(screen->devicePixelRatio());
    }
    return lines.join(u'\n');
}

frmOProgramie::frmOProgramie(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"frmOProgramie"_s);
    setWindowTitle(u"O programie"_s);
    auto *layout = new QVBoxLayout(this);
    // SetFixedSize makes the dialog take the size its layout asks for, and the user cannot resize
    // it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto *top = new QHBoxLayout;
    auto *icon = new QLabel(this);
    icon->setPixmap(QIcon(u":/potomnik/potomnik.png"_s).pixmap(64, 64));
    icon->setAlignment(Qt::AlignTop);
    top->addWidget(icon);
    auto *text = new QVBoxLayout;
    auto *title = new QLabel(u"Potomnik - Generator Ksiąg Rodzinnych"_s, this);
    title->setObjectName(u"lblTytul"_s);
    QFont f = title->font();
    f.setBold(true);
    // The title is bold and 1.3 times the label's default point size, e.g. 9 pt becomes 11.7 pt.
    f.setPointSizeF(f.pointSizeF() * 1.3);
    title->setFont(f);
    auto *version = new QLabel(u"Wersja "_s + QCoreApplication::applicationVersion(), this);
    version->setObjectName(u"lblWersja"_s);
    auto *description = new QLabel(
        u"Program wczytuje drzewo genealogiczne zapisane w pliku GEDCOM, pokazuje zapisane "
        "w nim osoby i tworzy Księgę Rodzinną: opis wszystkich potomków wybranego przodka, "
        "pokolenie po pokoleniu, poprawną polszczyzną, jako dokument RTF, strony HTML "
        "albo zwykły tekst."_s,
        this);
    description->setObjectName(u"lblOpis"_s);
    description->setWordWrap(true);
    // The width is fixed at about 60 average characters, so word wrap breaks the description into
    // lines of that width instead of widening the dialog.
    description->setFixedWidth(description->fontMetrics().averageCharWidth() * 60);
    text->addWidget(title);
    text->addWidget(version);
    text->addSpacing(8);
    text->addWidget(description);
    top->addLayout(text);
    layout->addLayout(top);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton *info = buttons->addButton(u"Informacje o systemie..."_s,
                                           QDialogButtonBox::ActionRole);
    info->setObjectName(u"cmdSysInfo"_s);
    // The report is built at the moment of the click, so it lists the screens as they are then.
    connect(info, &QPushButton::clicked, this, [this] {
        QMessageBox::information(this, u"Informacje o systemie"_s, systemInformation());
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

} // namespace potomnik
