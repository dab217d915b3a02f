/*
 * Builds the menu actions of one workspace window as children of this object. Each action gets an
 * object name, a Japanese text, and where it applies a shortcut or a checkable state. The texts
 * that depend on the shape come from the ShapeKind. The width options share one QActionGroup, and
 * the opening enabled states are set at the end. Nothing is connected to triggered here.
 */
#include "workspaceactions.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>

WorkspaceActions::WorkspaceActions(const ShapeKind &kind, QObject *parent)
    : QObject(parent)
    , m_widthOptions(new QActionGroup(this))
{
    const ShapeKind::Texts &t = kind.texts;
    load = make(QStringLiteral("mnuyomikomu"), QStringLiteral("よみこむ"));
    load->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    save = make(QStringLiteral("mnuhozon"), QStringLiteral("ほぞんする"));
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    print = make(QStringLiteral("mnuinsatu"), QStringLiteral("いんさつ"));
    print->setShortcut(QKeySequence::Print);
    copy = make(QStringLiteral("mnucopy"), QStringLiteral("コピー"));
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    newShape = make(QStringLiteral("mnusankaku"), t.newShapeMenu);
    newShape->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    undo = make(QStringLiteral("mnuundo"), QStringLiteral("とりけす"));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo = make(QStringLiteral("mnuredo"), QStringLiteral("やりなおす"));
    // Redo answers to two key sequences.
    redo->setShortcuts(
        { QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) });
    back = make(QStringLiteral("mnumodoru"), QStringLiteral("もどる"));
    end = make(QStringLiteral("mnuend"), QStringLiteral("おわり"));

    hideGrid = make(QStringLiteral("mnuhkesu"), QStringLiteral("方眼をけす"));
    showGrid = make(QStringLiteral("mnuhtukeru"), QStringLiteral("方眼をだす"));
    // gridSize, width and widthOption are arrays indexed in the order their actions are created.
    gridSize = { make(QStringLiteral("mnudai"), QStringLiteral("大")),
        make(QStringLiteral("mnutyu"), QStringLiteral("中")),
        make(QStringLiteral("mnusyo"), QStringLiteral("小")) };
    snap = make(QStringLiteral("mnusnap"), QStringLiteral("方眼にあわせる"));
    snap->setCheckable(true);
    showLengths = make(QStringLiteral("mnulength"), QStringLiteral("長さをみる"));
    showAngles = make(QStringLiteral("mnuangle"), QStringLiteral("角度をみる"));
    showNames = make(QStringLiteral("mnukind"), QStringLiteral("なまえをみる"));
    for (QAction *measure : { showLengths, showAngles, showNames })
        measure->setCheckable(true);

    color = make(QStringLiteral("mnucolor"), QStringLiteral("せんの色"));
    width = { make(QStringLiteral("mnuwidth1"), QStringLiteral("ほそい")),
        make(QStringLiteral("mnuwidth2"), QStringLiteral("ふつう")),
        make(QStringLiteral("mnuwidth3"), QStringLiteral("ふとい")),
        make(QStringLiteral("mnuwidth4"), QStringLiteral("もっとふとい")) };
    // optionTexts is read at index k, one text per width option.
    const QString optionTexts[] = { QStringLiteral("ほそい"), QStringLiteral("ふつう"),
        QStringLiteral("ふとい"), QStringLiteral("もっと太") };
    for (size_t k = 0; k < widthOption.size(); ++k) {
        // The width options have no object names; only their index tells them apart.
        widthOption[k] = make(QString(), optionTexts[k]);
        widthOption[k]->setCheckable(true);
        m_widthOptions->addAction(widthOption[k]);
    }
    deleteShape = make(QStringLiteral("mnukesu"), t.deleteMenu);
    deleteShape->setShortcut(QKeySequence(Qt::Key_Delete));
    restoreShapes = make(QStringLiteral("mnudasu"), t.restoreMenu);

    // The compass action takes its object name from the ShapeKind, unlike the other actions.
    compass = make(t.compassItemName, QStringLiteral("コンパス"));
    eraseCircles = make(QStringLiteral("mnuyarinaosi"), QStringLiteral("円をけす"));
    protractor = make(QStringLiteral("mnubundoki"), QStringLiteral("ぶんどき"));
    clearProtractor = make(QStringLiteral("mnuclear"), QStringLiteral("ぶんどきをけす"));

    notice = make(QStringLiteral("mnusirase"), QStringLiteral("お知らせ"));

    // The problem actions have no object names.
    showProblems = make(QString(), QStringLiteral("もんだい"));
    nextProblem = make(QString(), QStringLiteral("次の問題"));
    previousProblem = make(QString(), QStringLiteral("もどる"));

    // What a window offers when it opens: the grid is shown, nothing is selected and
    // no protractor is out.
    showGrid->setEnabled(false);
    // Undo and redo both start disabled.
    undo->setEnabled(false);
    redo->setEnabled(false);
    protractor->setEnabled(false);
    clearProtractor->setEnabled(false);
}

QAction *WorkspaceActions::make(const QString &name, const QString &text)
{
    // Each action is parented to this object, so Qt deletes it along with this object.
    auto *action = new QAction(text, this);
    // Names such as mnuclear and mnuhkesu are the same strings that the tools code passes to
    // setEnabled.
    action->setObjectName(name);
    return action;
}
