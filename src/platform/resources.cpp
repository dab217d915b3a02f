/*
 * Registers the compiled-in assets resource, which must happen before its pictures load.
 */
#include "resources.h"

#include <QtGlobal>

static void initAssets()
{
    Q_INIT_RESOURCE(assets);
}

void initResources()
{
    initAssets();
}
