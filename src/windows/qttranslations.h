#pragma once

// Loads Qt's own Chinese texts (the context menus' 复制 and 全选, the standard buttons' 确定),
// from the translations Qt is installed with, whatever language the desktop speaks: the program
// speaks Chinese throughout. False, with a warning, where they are not installed; Qt then
// speaks English. Call once, after the application object exists.
bool installQtTranslations();
