// The questions a window asks the user. Windows talk to this small interface only,
// so that the real dialogs (QMessageBox, QFileDialog, QColorDialog and the program's
// own small dialogs) can be replaced by scripted answers in tests.
#pragma once

#include <QColor>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // A message box without icon, buttons Yes and No; true only for Yes.
    virtual bool askYesNo(const QString &text, const QString &title) = 0;
    // A message box without icon and a single OK button.
    virtual void notify(const QString &text, const QString &title) = 0;
    // A message box without icon and the given buttons, the last of which also answers
    // Escape and the box's close button: the index of the button chosen.
    virtual int choose(const QString &text, const QString &title, const QStringList &buttons) = 0;

    // File dialogs. filter is "description|pattern"; the empty text means cancelled.
    // The dialog opens in the folder where.
    virtual QString openFileName(const QString &filter, const QString &where) = 0;
    // Asks before replacing an existing file; defaultExtension is added to a typed
    // name that has none. where is the folder the dialog opens in, or a file in a
    // folder, whose name the dialog then proposes.
    virtual QString saveFileName(
        const QString &filter, const QString &defaultExtension, const QString &where)
        = 0;

    // The colour dialog, starting at initial; an opaque colour, or empty when cancelled.
    virtual std::optional<QColor> chooseColor(const QColor &initial) = 0;

    // The print dialog, starting with layout: the printer to paint the pages on, or
    // nothing when cancelled.
    virtual std::unique_ptr<QPagedPaintDevice> choosePrinter(const QPageLayout &layout) = 0;
};
