// Enabled, shown and pressed states of a window's controls and menu items, by
// objectName. The workspace logic sets them; the window applies the names that
// changed after each event. A name never set keeps its designed state, which the
// window gives it when it builds its controls.
#pragma once

#include <QHash>
#include <QSet>
#include <QString>

class ControlStates
{
public:
    void clear();

    void setEnabled(const QString &name, bool enabled);
    void setVisible(const QString &name, bool visible);
    void setChecked(const QString &name, bool checked);

    // Unknown names are enabled, shown and not pressed, as designed.
    bool isEnabled(const QString &name) const;
    bool isVisible(const QString &name) const;
    bool isChecked(const QString &name) const;

    // Names changed since the last call, so the window applies only those.
    QSet<QString> takeChanged();

private:
    struct State {
        bool enabled = true;
        bool visible = true;
        bool checked = false;
    };
    template<typename Setter> void change(const QString &name, Setter setter);

    QHash<QString, State> m_states;
    QSet<QString> m_changed;
};
