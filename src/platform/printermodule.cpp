#include "printermodule.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

namespace printermodule
{

std::unique_ptr<QPagedPaintDevice> choosePrinter(const QPageLayout &layout, QWidget *parent)
{
    // Loaded once and kept: the printers it makes belong to its code.
    static const ChoosePrinter choose = [] {
        // Only the program's own folders are looked in, never a search path.
        const QString name = QStringLiteral("/libmiltan-print.so");
        QString path = QCoreApplication::applicationDirPath() + name;
        if (!QFileInfo::exists(path))
            path = QStringLiteral(MILTAN_MODULE_DIR) + name;
        QLibrary module(path);
        const auto function = reinterpret_cast<ChoosePrinter>(module.resolve(choosePrinterName));
        if (!function)
            qWarning("miltan: no print dialog: %s", qPrintable(module.errorString()));
        return function;
    }();
    if (!choose)
        return nullptr;
    return std::unique_ptr<QPagedPaintDevice>(choose(layout, parent));
}

} // namespace printermodule
