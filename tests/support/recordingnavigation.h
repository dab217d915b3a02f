// A Navigation that records where windows asked to go, instead of opening windows.
#pragma once

#include "program/navigation.h"
#include "shapes/shapekind.h"

#include <QStringList>

class RecordingNavigation : public Navigation
{
public:
    QStringList visits;

    void showMainMenu() override { visits << QStringLiteral("main menu"); }
    void showWorkspace(const ShapeKind &kind) override { visits << kind.texts.windowName; }
    void showEditor() override { visits << QStringLiteral("editor"); }
    void endProgram() override { visits << QStringLiteral("end"); }
};
