// One of the program's own windows (the main menu, the problem editor) built on its
// own and shown, with scripted dialogs and a navigation that only records.
#pragma once

#include "program/programstate.h"
#include "support/recordingnavigation.h"
#include "support/scripteddialogs.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <type_traits>

template<typename Window> struct ShownWindow {
    ShownWindow()
        : window(make())
    {
        window->show();
    }
    ~ShownWindow() { delete window; }

    template<typename T> T *find(const char *name)
    {
        return window->template findChild<T *>(QString::fromLatin1(name));
    }
    // Whether the window has closed itself; a closed window deletes itself later.
    bool closed()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window.isNull();
    }

    ProgramState program;
    RecordingNavigation navigation;
    ScriptedDialogs dialogs;
    QPointer<Window> window;

private:
    // The main menu works on the whole program state, the editor on the problem set.
    Window *make()
    {
        if constexpr (std::is_constructible_v<Window, ProgramState &, Navigation &, Dialogs &>)
            return new Window(program, navigation, dialogs);
        else
            return new Window(program.problems, navigation, dialogs);
    }
};
