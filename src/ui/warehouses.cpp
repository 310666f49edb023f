/*
 * Keeps the film filters that the top bar's film switching reads.
 */
#include "ui/warehouses.h"

int32_t g_usFilmFilter = 0;
int32_t g_intFilmFilter = 0;
