#include "qtdialogs.h"

#include "filefilter.h"
#include "printermodule.h"
#include "programfolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

namespace
{

// Qt's file and colour dialogs keep their state for the next run (the last folder,
// the folders visited, the view, the custom colours) in the user's QtProject.conf,
// and the file dialog starts from that last folder. On a computer that pupils share,
// the next pupil would see where the last one saved, and a folder remembered there
// can stall every later dialog. The program keeps nothing outside the files the
// user saves, so Qt's own settings are sent where no file can be read or made, not
// even by root: below /dev/null, which is never a folder.
void keepNoDialogState()
{
    static const bool redirected = [] {
        const QString nowhere = QStringLiteral("/dev/null/miltan");
        for (const QSettings::Format format : { QSettings::NativeFormat, QSettings::IniFormat })
            for (const QSettings::Scope scope : { QSettings::UserScope, QSettings::SystemScope })
                QSettings::setPath(format, scope, nowhere);
        return true;
    }();
    Q_UNUSED(redirected);
}

// Qt's own dialog is used on every desktop, as a platform's dialog would keep a
// history of its own. It opens where the user can write, whatever the last one
// showed; the folder is set again once the dialog has built its widgets.
void prepare(QFileDialog &dialog, const QString &folder)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDirectory(folder);
}

} // namespace

QtDialogs::QtDialogs(QWidget *parent)
    : m_parent(parent)
{
}

QWidget *QtDialogs::parent() const
{
    // Without a parent of its own a dialog belongs to the window that asks, so that it
    // opens over it.
    return m_parent ? m_parent.data() : QApplication::activeWindow();
}

bool QtDialogs::askYesNo(const QString &text, const QString &title)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No, parent());
    box.setObjectName(QStringLiteral("questionBox"));
    box.button(QMessageBox::Yes)->setText(QStringLiteral("はい(&Y)"));
    box.button(QMessageBox::No)->setText(QStringLiteral("いいえ(&N)"));
    return box.exec() == QMessageBox::Yes;
}

void QtDialogs::notify(const QString &text, const QString &title)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent());
    box.setObjectName(QStringLiteral("noticeBox"));
    box.exec();
}

int QtDialogs::choose(const QString &text, const QString &title, const QStringList &buttons)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::NoButton, parent());
    box.setObjectName(QStringLiteral("choiceBox"));
    QList<QAbstractButton *> made;
    for (const QString &caption : buttons)
        made << box.addButton(caption, QMessageBox::ActionRole);
    if (made.isEmpty())
        return -1;
    box.setDefaultButton(static_cast<QPushButton *>(made.constFirst()));
    box.setEscapeButton(made.constLast());
    box.exec();
    const qsizetype chosen = made.indexOf(box.clickedButton());
    return int(chosen < 0 ? made.size() - 1 : chosen);
}

QString QtDialogs::openFileName(const QString &filter, const QString &where)
{
    keepNoDialogState();
    QFileDialog dialog(parent(), QString(), where, filefilter::toQtFilter(filter));
    prepare(dialog, where);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString QtDialogs::saveFileName(
    const QString &filter, const QString &defaultExtension, const QString &where)
{
    keepNoDialogState();
    // A file proposed opens its folder with its name in the box.
    const QFileInfo proposed(where);
    const bool file = !where.isEmpty() && !proposed.isDir();
    const QString folder = file ? proposed.absolutePath() : where;
    QFileDialog dialog(parent(), QString(), folder, filefilter::toQtFilter(filter));
    prepare(dialog, folder);
    if (file)
        dialog.selectFile(proposed.fileName());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultExtension);
    // Replacing an existing file is confirmed by the dialog itself.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

std::optional<QColor> QtDialogs::chooseColor(const QColor &initial)
{
    keepNoDialogState();
    const QColor color
        = QColorDialog::getColor(initial, parent(), QString(), QColorDialog::DontUseNativeDialog);
    if (!color.isValid())
        return std::nullopt;
    // Plain red, green and blue: what a drawing file can store.
    return QColor(color.red(), color.green(), color.blue());
}

std::unique_ptr<QPagedPaintDevice> QtDialogs::choosePrinter(const QPageLayout &layout)
{
    return printermodule::choosePrinter(layout, parent());
}
