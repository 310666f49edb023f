// The user interface's state that the model reads or writes: the mode codes
// and screen ids, which screen is open, the flags that hold the week clock,
// the weekly report tour, the pages the turn resets, the sprite slots the
// turn writes and the confirm dialog's message buffers. The user interface
// gives them their behaviour; they live here so the model builds and runs
// without it.
#pragma once

#include <cstdint>

// ---- Mode codes ----------------------------------------------------------------
constexpr int32_t MODE_INTRO = 10;
constexpr int32_t MODE_EDITOR = 32;
constexpr int32_t MODE_LOADING = 33;
constexpr int32_t MODE_LOAD_GAME = 39;
constexpr int32_t MODE_LOT = 44;
constexpr int32_t MODE_TEXT_PAGE = 51;
constexpr int32_t MODE_OPTIONS = 60;
constexpr int32_t MODE_MAIN_MENU = 103;
constexpr int32_t MODE_NEW_GAME = 104;

// ---- Screen ids ----------------------------------------------------------------
// The 27 building screens.
constexpr int32_t SCREEN_CURRENT_POSITION_BUILDING = 8;
constexpr int32_t SCREEN_NEWS_STAND = 9;
constexpr int32_t SCREEN_FINANCE_OFFICE = 10;
constexpr int32_t SCREEN_AWARDS_BUILDING = 11;
constexpr int32_t SCREEN_IN_DEVELOPMENT_OFFICE = 12;
constexpr int32_t SCREEN_DIRECTORS_BUILDING = 13;
constexpr int32_t SCREEN_SCRIPTWRITERS_HUT = 14;
constexpr int32_t SCREEN_PRE_PRODUCTION_BOARD = 15;
constexpr int32_t SCREEN_D_OF_PS_HUT = 16;
constexpr int32_t SCREEN_COSTUME_SHOP = 17;
constexpr int32_t SCREEN_MAKE_UP_SHOP = 18;
constexpr int32_t SCREEN_ACTORS_TRAILER = 19;
constexpr int32_t SCREEN_ACTRESSES_TRAILER = 20;
constexpr int32_t SCREEN_REST_OF_CAST_HUT = 21;
constexpr int32_t SCREEN_SOUNDSTAGE = 22;
constexpr int32_t SCREEN_POST_PRODUCTION_OFFICE = 25;
constexpr int32_t SCREEN_EDITORS_HUT = 26;
constexpr int32_t SCREEN_MUSIC_SHELL = 27;
constexpr int32_t SCREEN_SOUND_UNIT = 28;
constexpr int32_t SCREEN_SOUND_FX_ROOM = 29;
constexpr int32_t SCREEN_CGI_UNIT = 30;
constexpr int32_t SCREEN_SPECIAL_FX_HUT = 31;
constexpr int32_t SCREEN_ON_RELEASE_OFFICE = 32;
constexpr int32_t SCREEN_US_WAREHOUSE = 33;
constexpr int32_t SCREEN_INTERNATIONAL_WAREHOUSE = 34;
constexpr int32_t SCREEN_DVD_WAREHOUSE = 35;
constexpr int32_t SCREEN_TV_RIGHTS_OFFICE = 36;
// The other overlays.
constexpr int32_t SCREEN_GAME_MENU = 41;
constexpr int32_t SCREEN_NEW_FILM = 42;
constexpr int32_t SCREEN_TEST_SCREENING = 49;
constexpr int32_t SCREEN_CRITICS_SCREENING = 50;
constexpr int32_t SCREEN_PEOPLE_EDITOR = 52;
constexpr int32_t SCREEN_BUILDING_MAP = 53;
constexpr int32_t SCREEN_OPTIONS = 60;

// ---- Sprite slots the model writes ----------------------------------------------
constexpr int32_t SLOT_HUD_CASH = 156;
constexpr int32_t SLOT_HUD_DATE = 158;
constexpr int32_t SLOT_CLOCK_FACE = 161;
constexpr int32_t SLOT_AWARDS_PAGE_BUTTON = 1129;

// ---- Open screen ---------------------------------------------------------------
extern int32_t g_screen;      // the last screen opened; kept after it closes
extern uint8_t g_screenOpen;  // a screen is open now

// ---- What holds the week clock ----------------------------------------------------
// Nonzero while a screen holds the player in a step that must be finished:
// the new-film panel until GO or cancel, the D of P's Hut between a hire and
// the choice of film format, the Make-Up Shop between the level choice and
// the booking (the screen that sets it clears it). A due week waits, the
// week cannot be ended early, and the top bar and the back button do
// nothing. The hire offers only hold the film switching.
extern int32_t g_modalPanel;

// ---- Weekly report tour ------------------------------------------------------------
constexpr int32_t TOUR_SCREEN_COUNT = 8;
// 1 while the tour runs; the tour's own handler clears it at the end.
extern uint8_t g_weekReportTour;
extern int32_t g_tourStep;
extern int32_t g_tourFilmCursor;
extern int32_t g_tourSavedFilm;
// The screens shown in turn; the last entry is the screen (or MODE_LOT) to
// return to, set when the tour starts.
extern int32_t g_tourScreens[TOUR_SCREEN_COUNT];

// ---- Pages the turn resets ---------------------------------------------------------
extern int32_t g_awardsPage;     // the page of the Awards Building screen
extern int32_t g_shownNewsItem;  // the news entry the News Stand shows; 0 the newest

// ---- Confirm dialog's message ---------------------------------------------------
constexpr int32_t MESSAGE_TEXT_SIZE = 1000;
constexpr int32_t MESSAGE_TITLE_SIZE = 260;
constexpr int32_t MESSAGE_LINE_COUNT = 16;
constexpr int32_t MESSAGE_LINE_SIZE = 260;
extern char g_messageText[MESSAGE_TEXT_SIZE];  // the message before wrapping
extern char g_messageTitle[MESSAGE_TITLE_SIZE];
extern char g_messageLines[MESSAGE_LINE_COUNT][MESSAGE_LINE_SIZE];  // the wrapped message
