#include "qtdialogs.h"

#include "colorvalue.h"
#include "filefilter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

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

QString QtDialogs::openFileName(const QString &filter)
{
    QFileDialog dialog(parent(), QString(), QDir::currentPath(), filefilter::toQtFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString QtDialogs::saveFileName(const QString &filter, const QString &defaultExtension)
{
    QFileDialog dialog(parent(), QString(), QDir::currentPath(), filefilter::toQtFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultExtension);
    // Replacing an existing file is confirmed by the dialog itself.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

std::optional<quint32> QtDialogs::chooseColor(quint32 initial)
{
    const QColor color = QColorDialog::getColor(colorvalue::toQColor(initial), parent());
    if (!color.isValid())
        return std::nullopt;
    return colorvalue::fromQColor(color);
}

std::unique_ptr<QPagedPaintDevice> QtDialogs::choosePrinter(const QPageLayout &layout)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPageLayout(layout);
    QPrintDialog dialog(printer.get(), parent());
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return printer;
}
