// Dialogs that answer from a script and record every question, so that tests
// never open a real dialog.
#pragma once

#include "platform/dialogs.h"
#include "workspace/tooldialogs.h"

#include <QDir>
#include <QPdfWriter>
#include <QStringList>
#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <utility>

class ScriptedDialogs : public Dialogs, public ToolDialogs
{
public:
    struct Question {
        QString kind, text, title;
    };

    std::vector<Question> asked;
    std::deque<bool> yesNoAnswers; // empty: answer No
    std::deque<int> choices; // the button chosen in each choice box; empty: the last
    std::deque<QString> fileNames; // empty: cancel
    std::deque<std::optional<QColor>> colours; // empty: cancel
    // Texts typed into the compass or protractor dialog, one per OK press; when
    // they run out the dialog is closed from its title bar.
    std::deque<QString> typed;
    QStringList filters, extensions;
    // Where each file dialog was told to open: a folder, or a file proposed.
    QStringList folders;

    int choose(const QString &text, const QString &title, const QStringList &buttons) override
    {
        asked.push_back({ QStringLiteral("choose"), text, title });
        choiceButtons = buttons;
        if (choices.empty())
            return int(buttons.size()) - 1;
        const int chosen = choices.front();
        choices.pop_front();
        return chosen;
    }
    QStringList choiceButtons; // the buttons of the last choice box

    bool askYesNo(const QString &text, const QString &title) override
    {
        asked.push_back({ QStringLiteral("yesno"), text, title });
        if (yesNoAnswers.empty())
            return false;
        const bool answer = yesNoAnswers.front();
        yesNoAnswers.pop_front();
        return answer;
    }
    void notify(const QString &text, const QString &title) override
    {
        asked.push_back({ QStringLiteral("notify"), text, title });
        // Once, as a real message box runs the event loop while it is open.
        if (whileTelling)
            std::exchange(whileTelling, {})();
    }
    // Runs while the next message box is open.
    std::function<void()> whileTelling;
    // Whether a message box told the user this text, under whatever title.
    bool told(const QString &text) const
    {
        return std::any_of(asked.begin(), asked.end(), [&](const Question &q) {
            return q.kind == QStringLiteral("notify") && q.text == text;
        });
    }
    // How many message boxes told the user this text under this title.
    qsizetype timesTold(const QString &text, const QString &title) const
    {
        return std::count_if(asked.begin(), asked.end(), [&](const Question &q) {
            return q.kind == QStringLiteral("notify") && q.text == text && q.title == title;
        });
    }
    QString openFileName(const QString &filter, const QString &where) override
    {
        asked.push_back({ QStringLiteral("open"), QString(), QString() });
        filters << filter;
        folders << where;
        return nextFileName();
    }
    QString saveFileName(
        const QString &filter, const QString &defaultExtension, const QString &where) override
    {
        asked.push_back({ QStringLiteral("save"), QString(), QString() });
        filters << filter;
        folders << where;
        extensions << defaultExtension;
        return nextFileName();
    }
    std::optional<QColor> chooseColor(const QColor &) override
    {
        asked.push_back({ QStringLiteral("colour"), QString(), QString() });
        if (colours.empty())
            return std::nullopt;
        const auto colour = colours.front();
        colours.pop_front();
        return colour;
    }
    // A print goes to a PDF file of the next name, as if that were the printer; no
    // name left means the print dialog was cancelled.
    std::deque<QString> printFiles;
    std::unique_ptr<QPagedPaintDevice> choosePrinter(const QPageLayout &layout) override
    {
        asked.push_back({ QStringLiteral("print"), QString(), QString() });
        if (printFiles.empty())
            return nullptr;
        auto printer = std::make_unique<QPdfWriter>(printFiles.front());
        printFiles.pop_front();
        printer->setPageLayout(layout);
        return printer;
    }
    void askCompassRadius(const QString &text, const AcceptText &accept) override
    {
        runInput(QStringLiteral("compass"), text, accept);
    }
    void askProtractorAngle(const QString &text, const AcceptText &accept) override
    {
        runInput(QStringLiteral("protractor"), text, accept);
    }

    // What the last compass or protractor dialog showed when it opened.
    QString shownText;
    // Runs while a compass or protractor dialog is open, before anything is typed.
    std::function<void()> whileOpen;

private:
    QString nextFileName()
    {
        if (fileNames.empty())
            return {};
        const QString name = fileNames.front();
        fileNames.pop_front();
        return name;
    }
    void runInput(const QString &kind, const QString &text, const AcceptText &accept)
    {
        if (whileOpen)
            whileOpen();
        asked.push_back({ kind, text, QString() });
        shownText = text;
        while (!typed.empty()) {
            const QString next = typed.front();
            typed.pop_front();
            if (accept(next))
                return;
        }
    }
};
