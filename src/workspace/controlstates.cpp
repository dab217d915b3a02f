/*
 * Keeps control states in a hash keyed by name and records each name whose state differs after a
 * set. takeChanged then hands the window only the names it must reapply.
 */
#include "controlstates.h"

void ControlStates::clear()
{
    // Each name that held a state counts as changed, because clearing sends it back to the
    // designed defaults the window must restore.
    for (auto it = m_states.cbegin(); it != m_states.cend(); ++it)
        m_changed.insert(it.key());
    m_states.clear();
}

template<typename Setter> void ControlStates::change(const QString &name, Setter setter)
{
    // operator[] inserts a default State for a new name. Setting a default value on an unknown
    // name therefore adds an entry but marks nothing changed.
    State &state = m_states[name];
    const State before = state;
    setter(state);
    if (before.enabled != state.enabled || before.visible != state.visible
        || before.checked != state.checked)
        m_changed.insert(name);
}

void ControlStates::setEnabled(const QString &name, bool enabled)
{
    change(name, [&](State &s) { s.enabled = enabled; });
}

void ControlStates::setVisible(const QString &name, bool visible)
{
    change(name, [&](State &s) { s.visible = visible; });
}

void ControlStates::setChecked(const QString &name, bool checked)
{
    change(name, [&](State &s) { s.checked = checked; });
}

bool ControlStates::isEnabled(const QString &name) const
{
    // value() gives a default State for names never set.
    return m_states.value(name).enabled;
}

bool ControlStates::isVisible(const QString &name) const
{
    return m_states.value(name).visible;
}

bool ControlStates::isChecked(const QString &name) const
{
    return m_states.value(name).checked;
}

QSet<QString> ControlStates::takeChanged()
{
    QSet<QString> changed;
    // The swap leaves m_changed empty for the next round.
    changed.swap(m_changed);
    return changed;
}
