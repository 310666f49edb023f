#include "ui/new_film_panel.h"

int32_t g_newFilmStep = 0;
int32_t g_newFilmSetting = 0;
int32_t g_newFilmGenreLevels[GENRE_COUNT] = {};
