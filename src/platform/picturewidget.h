// A picture that fills its widget, drawn from whichever of its renderings has enough
// pixels for the widget on its screen (at 1x or 2x, say), smoothly scaled.
#pragma once

#include <QImage>
#include <QStringList>
#include <QWidget>

class PictureWidget : public QWidget
{
    Q_OBJECT
public:
    // The renderings' files, smallest first; each is read only when a screen needs it.
    PictureWidget(const QStringList &renderings, QWidget *parent);

    // The rendering the widget draws now.
    QImage shown() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QStringList m_renderings;
    mutable QString m_loadedFile;
    mutable QImage m_loaded;
};
