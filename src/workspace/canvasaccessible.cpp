/*
 * Exposes the canvas widget to assistive technology by listing the controller's shown shapes as
 * its children. expose stores the controller on the canvas as a dynamic property and installs a
 * factory once. The factory then builds a CanvasAccessible for any CanvasWidget that carries that
 * property. The canvas interface creates one ShapeAccessible per shape number the first time it is
 * asked for and keeps its registered id. Controller signals become reorder, name and selection
 * events, whose child index is the shape's position among the shown shapes.
 */
#include "canvasaccessible.h"

#include "platform/canvaswidget.h"
#include "workspacecontroller.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <map>

namespace
{

// Name of the dynamic property through which the factory, which receives only the QObject, finds
// the canvas's controller.
const char controllerProperty[] = "miltanCanvasController";

WorkspaceController *controllerOf(QObject *canvas)
{
    // Null when the property was never set or holds something other than a WorkspaceController;
    // the factory relies on this to recognise exposed canvases.
    return qobject_cast<WorkspaceController *>(
        canvas->property(controllerProperty).value<QObject *>());
}

// One shape on the canvas: a graphic that can be selected.
class ShapeAccessible : public QAccessibleInterface
{
public:
    // shape is the controller's shape number, not the child index: the index shifts as other
    // shapes are shown or hidden, while the number stays.
    ShapeAccessible(QAccessibleInterface *canvas, WorkspaceController *controller, int shape)
        : m_canvas(canvas)
        , m_controller(controller)
        , m_shape(shape)
    {
    }

    // Turns invalid once the controller is destroyed, because the QPointer then reads as null.
    bool isValid() const override { return m_controller && m_canvas->isValid(); }
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *parent() const override { return m_canvas; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QString text(QAccessible::Text t) const override
    {
        if (!m_controller || t != QAccessible::Name)
            return {};
        return m_controller->describeShape(m_shape);
    }
    void setText(QAccessible::Text, const QString &) override { }
    // Each shape reports the whole canvas's rectangle as its own.
    QRect rect() const override { return m_canvas->rect(); }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.selectable = true;
        // selectedShape is optional, so with nothing selected the comparison is false and no shape
        // is marked selected.
        state.selected = m_controller && m_controller->selectedShape() == m_shape;
        return state;
    }

private:
    QAccessibleInterface *m_canvas;
    QPointer<WorkspaceController> m_controller;
    int m_shape;
};

class CanvasAccessible : public QAccessibleWidget
{
public:
    explicit CanvasAccessible(QWidget *canvas)
        : QAccessibleWidget(canvas, QAccessible::Canvas, QStringLiteral("方眼のキャンバス"))
    {
    }
    // The shape interfaces were registered with QAccessible, so they are deleted through it by id.
    ~CanvasAccessible() override
    {
        for (const auto &[shape, id] : m_children)
            QAccessible::deleteAccessibleInterface(id);
    }

    // Asks the controller each time, so the count follows shapes being shown or hidden without
    // touching the map.
    int childCount() const override { return int(shapes().size()); }
    QAccessibleInterface *child(int index) const override
    {
        // Example: with shown shapes {0, 2, 5}, index 1 gives shape 2, and the entry already made
        // for shape 2 is reused, so every call returns the same interface.
        const std::vector<int> shown = shapes();
        if (index < 0 || index >= int(shown.size()))
            return nullptr;
        const int shape = shown[size_t(index)];
        auto found = m_children.find(shape);
        if (found == m_children.end()) {
            auto *child = new ShapeAccessible(
                const_cast<CanvasAccessible *>(this), controllerOf(widget()), shape);
            found
                = m_children.emplace(shape, QAccessible::registerAccessibleInterface(child)).first;
        }
        return QAccessible::accessibleInterface(found->second);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // A linear search through child(i), which registers interfaces for any shapes not asked
        // for before.
        for (int i = 0; i < childCount(); ++i)
            if (this->child(i) == child)
                return i;
        return -1;
    }

private:
    std::vector<int> shapes() const
    {
        const WorkspaceController *controller = controllerOf(widget());
        return controller ? controller->shownShapes() : std::vector<int> {};
    }

    // Mutable because child is const; entries stay for shape numbers even after those shapes stop
    // being shown.
    mutable std::map<int, QAccessible::Id> m_children;
};

QAccessibleInterface *canvasFactory(const QString &className, QObject *object)
{
    // Only canvases that expose has given a controller get this interface; returning null leaves
    // every other object to Qt's other factories.
    if (className == QLatin1String("CanvasWidget") && object && object->isWidgetType()
        && controllerOf(object))
        return new CanvasAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

// The child index of a shape among the shown ones, or -1.
int childIndex(const WorkspaceController &controller, int shape)
{
    const std::vector<int> shown = controller.shownShapes();
    const auto at = std::find(shown.begin(), shown.end(), shape);
    // Example: with shown shapes {0, 2, 5}, shape 5 gives 2 and shape 3 gives -1.
    return at == shown.end() ? -1 : int(at - shown.begin());
}

} // namespace

namespace canvasaccessible
{

void expose(CanvasWidget *canvas, WorkspaceController *controller)
{
    // The static initialiser runs once per process, so the factory is installed a single time
    // however many canvases are exposed.
    static const bool installed = [] {
        QAccessible::installFactory(canvasFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // Set before any interface for the canvas is requested, since the factory refuses a canvas
    // without it.
    canvas->setProperty(controllerProperty, QVariant::fromValue<QObject *>(controller));
    canvas->setAccessibleName(QStringLiteral("方眼のキャンバス"));

    QObject::connect(controller, &WorkspaceController::shapesChanged, canvas,
        [canvas, controller](const QList<int> &shapes) {
            // The children are the shown shapes: their number and names change.
            QAccessibleEvent reorder(canvas, QAccessible::ObjectReorder);
            QAccessible::updateAccessibility(&reorder);
            for (const int shape : shapes) {
                const int child = childIndex(*controller, shape);
                // A shape in the signal that is not shown has no child to rename.
                if (child < 0)
                    continue;
                QAccessibleEvent renamed(canvas, QAccessible::NameChanged);
                renamed.setChild(child);
                QAccessible::updateAccessibility(&renamed);
            }
        });
    QObject::connect(
        controller, &WorkspaceController::selectionChanged, canvas, [canvas, controller] {
            const std::optional<int> selected = controller->selectedShape();
            // A selected shape that is not shown gives -1 and is announced the same way as no
            // selection.
            const int child = selected ? childIndex(*controller, *selected) : -1;
            QAccessibleEvent event(
                canvas, child >= 0 ? QAccessible::Selection : QAccessible::SelectionRemove);
            if (child >= 0)
                event.setChild(child);
            QAccessible::updateAccessibility(&event);
        });
}

} // namespace canvasaccessible
