// A picture that fills its widget, drawn from whichever of its renderings has enough
// pixels for the widget on its screen (at 1x or 2x, say), smoothly scaled. The
// renderings are resources of pixels ready to show (render_pictures' .pixels files,
// stored uncompressed), used where they lie: nothing is decoded or copied.
#pragma once

#include <QImage>
#include <QStringList>
#include <QWidget>

class PictureWidget : public QWidget
{
    Q_OBJECT
public:
    // The renderings' resource paths, smallest first.
    PictureWidget(const QStringList &renderings, QWidget *parent);

    // The rendering the widget draws now.
    QImage shown() const;

    // A .pixels resource as an image over its data; null when it is missing, compressed
    // or shorter than it says.
    static QImage pixels(const QString &resource);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QStringList m_renderings;
};
