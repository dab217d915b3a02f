// The compass dialog frmcompas and the protractor dialog frmbundoki: one small modal
// window, filled from a table per dialog.
#pragma once

#include "tooldialogs.h"

#include <QDialog>

class QLineEdit;
class QWidget;

class InputDialog : public QDialog
{
    Q_OBJECT
public:
    struct Text {
        QString text;
        QRect twips; // left, top, width, height
        QString family;
        double points;
        bool bold = false;
    };
    struct Design {
        QString name, caption;
        QSize twips;
        Text instructions, label, box, ok;
        QColor labelColor;
        bool labelCentred;
        QColor okFace;
    };
    static const Design &compassDesign();
    static const Design &protractorDesign();

    InputDialog(
        const Design &design, const QString &text, ToolDialogs::AcceptText accept, QWidget *parent);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void okPressed();

    QLineEdit *m_box;
    ToolDialogs::AcceptText m_accept;
};

// The real tool dialogs of a workspace window.
class QtToolDialogs : public ToolDialogs
{
public:
    explicit QtToolDialogs(QWidget *parent)
        : m_parent(parent)
    {
    }
    void askCompassRadius(const QString &text, const AcceptText &accept) override;
    void askProtractorAngle(const QString &text, const AcceptText &accept) override;

private:
    QWidget *m_parent;
};
