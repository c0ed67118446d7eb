#include "shell/menu_setup.h"

MenuSetup setup;
