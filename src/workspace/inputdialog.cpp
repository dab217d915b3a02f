/*
 * Builds the modal number-entry dialog of the compass and the protractor from a fixed Design given
 * in twips: an instruction label, a caption label, a text box and an OK button. OK hands the typed
 * text to the accept callback. True closes the dialog; false empties the box for another try.
 * QtToolDialogs runs one dialog per request with exec, so the callback runs while the caller
 * waits.
 */
#include "inputdialog.h"

#include "platform/focusring.h"
#include "platform/fonts.h"
#include "platform/widgets.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

const InputDialog::Design &InputDialog::compassDesign()
{
    // The static is built on the first call, so the returned reference stays valid after it.
    static const Design design {
        QStringLiteral("frmcompas"),
        QStringLiteral("コンパスをつかう"),
        QSize(6630, 1530),
        { QStringLiteral(
              "はんけいを入れて、（OK）をおしてください。マウスで中心をクリックすると円がか"
              "けます。１ますが１cmです。"),
            QRect(240, 120, 6255, 615), fonts::mincho, 12 },
        { QStringLiteral("はんけい"), QRect(600, 960, 1215, 375), fonts::pGothic, 14.25, true },
        { QString(), QRect(1920, 840, 1095, 495), fonts::pGothic, 15.75 },
        { QStringLiteral("OK"), QRect(4200, 840, 1815, 495), fonts::pGothic, 14.25, true },
        QColor(0, 0, 0),
        false,
        QColor(255, 255, 0),
    };
    return design;
}

const InputDialog::Design &InputDialog::protractorDesign()
{
    static const Design design {
        QStringLiteral("frmbundoki"),
        QStringLiteral("ぶんどきをつかおう"),
        QSize(7125, 1485),
        { QStringLiteral(
              "はかりたい角度を入れて、（OK）をおしてください。マウスでドラッグすると線がうご"
              "きます。"),
            QRect(120, 120, 6855, 615), fonts::mincho, 14.25 },
        { QStringLiteral("かくど"), QRect(240, 960, 1095, 495), fonts::pGothic, 15.75, true },
        { QString(), QRect(1320, 840, 1095, 495), fonts::pGothic, 15.75 },
        { QStringLiteral("OK"), QRect(3480, 840, 1695, 495), fonts::pGothic, 15.75, true },
        QColor(255, 0, 0),
        true,
        QColor(0, 255, 255),
    };
    return design;
}

namespace
{

QRect pixels(const QRect &twips)
{
    // Every geometry in a Design is in twips; each rectangle becomes pixels here before it is
    // placed.
    return widgets::twipsRect(twips.left(), twips.top(), twips.width(), twips.height());
}

} // namespace

InputDialog::InputDialog(
    const Design &design, const QString &text, ToolDialogs::AcceptText accept, QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
            | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_accept(std::move(accept))
{
    setObjectName(design.name);
    setWindowTitle(design.caption);
    setFixedSize(widgets::twipsToPixels(design.twips.width()),
        widgets::twipsToPixels(design.twips.height()));

    auto *instructions = new QLabel(design.instructions.text, this);
    instructions->setObjectName(QStringLiteral("Label1"));
    instructions->setWordWrap(true);
    instructions->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    instructions->setFont(
        fonts::designFont(design.instructions.family, design.instructions.points));
    instructions->setGeometry(pixels(design.instructions.twips));

    auto *label = new QLabel(design.label.text, this);
    label->setObjectName(QStringLiteral("Label2"));
    label->setFont(fonts::designFont(design.label.family, design.label.points, design.label.bold));
    label->setGeometry(pixels(design.label.twips));
    label->setAlignment(
        design.labelCentred ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
    widgets::setTextColor(label, design.labelColor);

    // The box starts with the text the caller passes; for the compass that is the radius last
    // accepted.
    m_box = new QLineEdit(text, this);
    m_box->setObjectName(QStringLiteral("Text1"));
    m_box->setFont(fonts::designFont(design.box.family, design.box.points));
    m_box->setGeometry(pixels(design.box.twips));
    // The box takes a number: an input method that honours the hint offers digits,
    // and the full-width forms it may still give read like ASCII (numbers::typedNumber).
    m_box->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // A screen reader names the box by the label beside it.
    label->setBuddy(m_box);
    m_box->setAccessibleName(design.label.text);

    auto *ok = widgets::makeButton(this, QStringLiteral("Command1"), design.ok.text);
    ok->setFont(fonts::designFont(design.ok.family, design.ok.points, design.ok.bold));
    ok->setGeometry(pixels(design.ok.twips));
    // As the default button, OK is pressed by Enter in the box. Enter therefore goes through
    // okPressed and the callback, and never closes the dialog directly.
    ok->setDefault(true);
    ok->setAutoDefault(true);
    widgets::setFaceColor(ok, design.okFace);
    connect(ok, &QPushButton::clicked, this, &InputDialog::okPressed);

    widgets::showFocusRing(this);
    // Centred once before showing and again in showEvent, when the frame size is known.
    widgets::centreOnScreen(this);
    m_box->setFocus();
}

void InputDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centred on the whole screen, now that the frame is known.
    widgets::centreOnScreen(this);
}

void InputDialog::okPressed()
{
    // accept() ends exec only when the callback took the text. Escape or the close button calls
    // reject and never consults the callback, which keeps the last accepted value.
    if (m_accept(m_box->text())) {
        accept();
        return;
    }
    m_box->clear();
    m_box->setFocus();
}

void QtToolDialogs::askCompassRadius(const QString &text, const AcceptText &accept)
{
    // Constructed on the stack and run with exec, so askCompassRadius returns only after the
    // dialog closes, and the references the callback captured stay valid throughout.
    InputDialog dialog(InputDialog::compassDesign(), text, accept, m_parent);
    dialog.exec();
}

void QtToolDialogs::askProtractorAngle(const QString &text, const AcceptText &accept)
{
    InputDialog dialog(InputDialog::protractorDesign(), text, accept, m_parent);
    dialog.exec();
}
