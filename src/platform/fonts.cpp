#include "fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHash>
#include <dlfcn.h>

namespace fonts
{

namespace
{

// Each design name with the installed faces that stand in for it, best first.
struct StandIns {
    const QString &design;
    QStringList faces;
};

// The installed face each design name is drawn with; empty until
// installSubstitutions has run, and without a name none of its faces is installed.
QHash<QString, QString> &chosenFaces()
{
    static QHash<QString, QString> chosen;
    return chosen;
}

} // namespace

ConfigurationPreload::ConfigurationPreload()
{
    // fontconfig is loaded with Qt's own libraries; its FcInit is looked up rather
    // than linked, so that nothing is built against it. Should Qt's font database
    // ask for the configuration while it is still being read, fontconfig lets one of
    // the two readings win and drops the other.
    using Init = int (*)();
    if (const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit")))
        m_thread = std::thread(init);
}

ConfigurationPreload::~ConfigurationPreload()
{
    wait();
}

void ConfigurationPreload::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

void installSubstitutions()
{
    // The IPA fonts were drawn as stand-ins for these very faces, with matching
    // proportional and fixed widths, and are light to load; Noto CJK stands in where
    // they are not installed.
    const StandIns standIns[] = {
        { pGothic,
            { QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP"),
                QStringLiteral("Sans Serif") } },
        { pMincho,
            { QStringLiteral("IPAPMincho"), QStringLiteral("Noto Serif CJK JP"),
                QStringLiteral("Serif") } },
        { mincho,
            { QStringLiteral("IPAMincho"), QStringLiteral("Noto Serif CJK JP"),
                QStringLiteral("Serif") } },
    };
    // A font asked for by a name the font database does not hold makes Qt ask
    // fontconfig for a sorted list of every font that might do, several
    // milliseconds each time. Naming the installed face straight away skips that
    // search; the substitutions stay for any font still made by its design name.
    const QStringList installed = QFontDatabase::families();
    for (const StandIns &standIn : standIns) {
        QFont::insertSubstitutions(standIn.design, standIn.faces);
        for (const QString &face : standIn.faces)
            if (installed.contains(face, Qt::CaseInsensitive)) {
                chosenFaces().insert(standIn.design, face);
                break;
            }
    }
    QApplication::setFont(designFont(pGothic, 9));
}

QFont designFont(const QString &family, double points, bool bold)
{
    QFont font(chosenFaces().value(family, family));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace fonts
