// Ends the program as soon as a window has painted itself for the first time, so
// that a whole-process timing covers start-up up to a window the user can see.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdlib>

class QuitAfterFirstPaint : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            // End once the paint itself has finished and reached the screen. The
            // process ends on the spot, so that its lifetime is the start-up alone and
            // not the tidying up of an exit.
            QTimer::singleShot(0, qApp, [] { std::_Exit(0); });
        }
        return false;
    }

private:
    bool m_done = false;
};
