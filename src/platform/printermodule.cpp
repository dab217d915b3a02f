#include "printermodule.h"

#include <QCoreApplication>
#include <QLibrary>

namespace printermodule
{

std::unique_ptr<QPagedPaintDevice> choosePrinter(const QPageLayout &layout, QWidget *parent)
{
    // Loaded once and kept: the printers it makes belong to its code.
    static const ChoosePrinter choose = [] {
        QLibrary module(
            QCoreApplication::applicationDirPath() + QStringLiteral("/libmiltan-print.so"));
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
