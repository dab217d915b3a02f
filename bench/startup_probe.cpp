// miltan's own start-up, ending when the main menu has painted itself.
#include "firstpaint.h"
#include "shell/startup.h"

#include <QWidget>

int main(int argc, char **argv)
{
    return startup::run(argc, argv,
        [](QWidget *mainMenu) { mainMenu->installEventFilter(new QuitAfterFirstPaint(mainMenu)); });
}
