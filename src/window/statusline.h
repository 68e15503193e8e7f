// The status line at the foot of the main window: a message over a navy
// progress bar, as PokazPostep draws it.
#pragma once

#include <QString>
#include <QWidget>

namespace potomnik {

// The percentage shown for a fraction: 100 × fraction rounded half up, never
// 0 and never exactly 100 while a task runs.
int statusPercent(float fraction);
// The text shown: the message followed by the percentage and "%" when asked
// for, "Postęp " and the percentage for an empty message, else the message.
QString statusText(float fraction, const QString &text, bool withPercent);

class StatusLine : public QWidget {
    Q_OBJECT
public:
    explicit StatusLine(QWidget *parent = nullptr);

    // Shows the message and the bar (fraction 0..1 for a running task, 100
    // for a finished one) and draws them at once.
    void PokazPostep(float fraction, const QString &text, bool withPercent);

    const QString &shownText() const { return m_text; }
    float fraction() const { return m_fraction; }
    // The bar's share of the width, 0..1.
    float barShare() const;

    QSize sizeHint() const override;
signals:
    // Every change of the status line, as shown.
    void shown(float fraction, const QString &text);

public:
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    float m_fraction = 0.0f;
};

} // namespace potomnik
