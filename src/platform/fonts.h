// The windows name the fonts of a Japanese desktop ("ＭＳ Ｐゴシック", "ＭＳ 明朝" …).
// The code keeps those names; they are mapped once, at start-up, to the Japanese
// fonts installed here.
#pragma once

#include <QFont>
#include <QString>
#include <thread>

namespace fonts
{

inline const QString pGothic = QStringLiteral("ＭＳ Ｐゴシック");
inline const QString mincho = QStringLiteral("ＭＳ 明朝");
inline const QString pMincho = QStringLiteral("ＭＳ Ｐ明朝");

// Reads the system's font configuration (fontconfig's files and caches, several
// milliseconds) on a thread of its own, from before the application exists, so that
// the reading overlaps with connecting to the display; any text drawn later finds it
// done. Does nothing where Qt does not use fontconfig.
class ConfigurationPreload
{
public:
    ConfigurationPreload();
    ~ConfigurationPreload();
    ConfigurationPreload(const ConfigurationPreload &) = delete;
    ConfigurationPreload &operator=(const ConfigurationPreload &) = delete;

    // Waits until the configuration has been read.
    void wait();

private:
    std::thread m_thread;
};

void installSubstitutions();

QFont designFont(const QString &family, double points, bool bold = false);

} // namespace fonts
