#include "core/screen_state.h"

int32_t g_screen = 0;
uint8_t g_screenOpen = 0;
int32_t g_modalPanel = 0;
uint8_t g_weekReportTour = 0;
int32_t g_tourStep = 0;
int32_t g_tourFilmCursor = 0;
int32_t g_tourSavedFilm = 0;
int32_t g_tourScreens[TOUR_SCREEN_COUNT] = {9, 9, 9, 9, 10, 12, 8, 44};
int32_t g_awardsPage = 0;
int32_t g_shownNewsItem = 0;
char g_messageText[MESSAGE_TEXT_SIZE] = {};
char g_messageTitle[MESSAGE_TITLE_SIZE] = {};
char g_messageLines[MESSAGE_LINE_COUNT][MESSAGE_LINE_SIZE] = {};
