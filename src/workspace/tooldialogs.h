// The two small input dialogs of the workspace tools, as the logic sees them.
#pragma once

#include <QString>
#include <functional>

class ToolDialogs
{
public:
    virtual ~ToolDialogs() = default;

    // Each dialog shows text in its box and calls accept with the typed text
    // whenever OK is pressed; accept decides whether the dialog closes (true) or
    // stays open for another value (false). Closing from the title bar just returns.
    using AcceptText = std::function<bool(const QString &text)>;
    virtual void askCompassRadius(const QString &text, const AcceptText &accept) = 0;
    virtual void askProtractorAngle(const QString &text, const AcceptText &accept) = 0;
};
