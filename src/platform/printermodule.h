// The print dialog lives in a module of its own beside the program, loaded the first
// time the pupil prints: only then does Qt's printing library come in, and not at
// every start for a main menu that prints nothing.
#pragma once

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <memory>

class QWidget;

namespace printermodule
{

// What the module exports, under this name.
using ChoosePrinter = QPagedPaintDevice *(*)(const QPageLayout &layout, QWidget *parent);
inline constexpr char choosePrinterName[] = "miltanChoosePrinter";

// The print dialog over parent, starting with layout: the printer chosen, or nothing
// when the pupil cancelled or the module cannot be loaded (which is said on stderr).
std::unique_ptr<QPagedPaintDevice> choosePrinter(const QPageLayout &layout, QWidget *parent);

} // namespace printermodule
