// The About window: the program's title, version and a short description,
// with a button that shows what the program knows of the system it runs on.
#pragma once

#include <QDialog>

namespace potomnik {

// What the system information button shows: the system, its kernel, the
// processor, the Qt version and the screens.
QString systemInformation();

class frmOProgramie : public QDialog {
    Q_OBJECT
public:
    explicit frmOProgramie(QWidget *parent = nullptr);
};

} // namespace potomnik
