/*
 * Marking a button sets a property on it, and the first marking installs a factory once. Whenever
 * Qt asks for a marked button's accessible interface, that factory wraps the button in a
 * RadioButtonAccessible, which reads checked state from the button and turns the press action into
 * a click. Any other object gets nullptr, so Qt's other factories answer for it.
 */
#include "radiorole.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>

namespace
{

const char radioProperty[] = "miltanAnnouncedAsRadioButton";

// What a screen reader hears of an option button: a radio button named by its
// accessible name, or else its caption, which a press checks.
class RadioButtonAccessible : public QAccessibleWidget
{
public:
    explicit RadioButtonAccessible(QAbstractButton *button)
        : QAccessibleWidget(button, QAccessible::RadioButton)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && button()->accessibleName().isEmpty())
            return button()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Checkable is forced on even for a button that is not checkable itself, so the reader
        // always reports a checked or unchecked state.
        state.checkable = true;
        state.checked = button()->isChecked();
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList { pressAction() } + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &name) override
    {
        // Other action names go to the base class; a press on a disabled button does nothing.
        if (name != pressAction())
            QAccessibleWidget::doAction(name);
        else if (button()->isEnabled())
            button()->click();
    }

private:
    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }
};

QAccessibleInterface *radioFactory(const QString &, QObject *object)
{
    auto *button = qobject_cast<QAbstractButton *>(object);
    if (button && button->property(radioProperty).toBool())
        return new RadioButtonAccessible(button);
    return nullptr;
}

} // namespace

namespace widgets
{

void announceAsRadioButton(QAbstractButton *button)
{
    static const bool installed = [] {
        QAccessible::installFactory(radioFactory);
        return true;
    }();
    Q_UNUSED(installed);
    button->setProperty(radioProperty, true);
}

} // namespace widgets
