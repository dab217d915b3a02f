// The pictures compiled into the program (cursor, main-menu picture, icon). A
// static library's resources must be registered by hand before first use.
#pragma once

void initResources();
