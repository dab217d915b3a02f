// The module that printermodule.h loads: Qt's print dialog and printer.
#include "printermodule.h"

#include <QPrintDialog>
#include <QPrinter>

extern "C" Q_DECL_EXPORT QPagedPaintDevice *miltanChoosePrinter(
    const QPageLayout &layout, QWidget *parent)
{
    // Checked against what the program expects to call.
    [[maybe_unused]] const printermodule::ChoosePrinter matches = &miltanChoosePrinter;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPageLayout(layout);
    QPrintDialog dialog(printer.get(), parent);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return printer.release();
}
