// The real dialogs: QMessageBox without icon and with Japanese buttons, Qt's file
// and colour dialogs, all modal over the window that asks.
#pragma once

#include "dialogs.h"

#include <QPointer>
#include <QWidget>

class QtDialogs : public Dialogs
{
public:
    explicit QtDialogs(QWidget *parent);

    bool askYesNo(const QString &text, const QString &title) override;
    void notify(const QString &text, const QString &title) override;
    int choose(const QString &text, const QString &title, const QStringList &buttons) override;
    QString openFileName(const QString &filter, const QString &where) override;
    QString saveFileName(
        const QString &filter, const QString &defaultExtension, const QString &where) override;
    std::optional<QColor> chooseColor(const QColor &initial) override;
    std::unique_ptr<QPagedPaintDevice> choosePrinter(const QPageLayout &layout) override;

private:
    QWidget *parent() const;

    QPointer<QWidget> m_parent;
};
