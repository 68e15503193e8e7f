// The photo box of the person panel: white, with the picture drawn as large as
// the box allows, its proportions kept, centred.
#pragma once

#include <QImage>
#include <QWidget>

namespace potomnik {

class PhotoBox : public QWidget {
    Q_OBJECT
public:
    explicit PhotoBox(QWidget *parent = nullptr);

    void clear();
    // Reads the picture file; false (and an empty box) when it is not a
    // picture that can be read.
    bool showFile(const QString &path);
    void showImage(const QImage &image);

    const QImage &image() const { return m_image; }
    // Where the picture lies in the box; empty when there is none.
    QRectF pictureRect() const;

    QSize sizeHint() const override { return {209, 313}; }
    QSize minimumSizeHint() const override { return {120, 180}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
};

} // namespace potomnik
