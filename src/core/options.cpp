#include "core/options.h"

OptionsBlock g_options = OPTIONS_DEFAULTS;
