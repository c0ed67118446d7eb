#include "services/menu_setup.h"

MenuSetup setup;
