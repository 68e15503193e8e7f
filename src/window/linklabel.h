// A label that acts as a link: dark blue, a hand pointer, and a signal when
// clicked. It keeps a number of its own as its tag (a person's index).
#pragma once

#include <QLabel>

namespace potomnik {

class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget *parent = nullptr);

    qint32 tag() const { return m_tag; }
    void setTag(qint32 tag) { m_tag = tag; }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    qint32 m_tag = -1;
};

} // namespace potomnik
