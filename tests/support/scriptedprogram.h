// The whole program as start-up leaves it, the main menu shown, with scripted dialogs
// in place of the real ones and a folder of its own for the files a test opens.
#pragma once

#include "shell/navigator.h"
#include "support/scripteddialogs.h"

#include <QSize>
#include <QTemporaryDir>
#include <gtest/gtest.h>

struct ScriptedProgram {
    explicit ScriptedProgram(int screenWidth = 1016)
    {
        EXPECT_TRUE(folder.isValid());
        navigator.useDialogs(&dialogs, &dialogs);
        navigator.useScreenSize(QSize(screenWidth, 740));
        navigator.showMainMenu();
    }

    QWidget *window() const { return navigator.currentWindow(); }
    template<typename T> T *find(const char *name) const
    {
        return window()->findChild<T *>(QString::fromLatin1(name));
    }
    QString path(const char *name) const { return folder.filePath(QLatin1String(name)); }

    QTemporaryDir folder;
    // The navigator asks the dialogs to the very end, so they are made first and go last.
    ScriptedDialogs dialogs;
    Navigator navigator;
};
