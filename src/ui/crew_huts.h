// The Director's Building (SCREEN_DIRECTORS_BUILDING, lot building 6) and the
// Scriptwriter's Hut (SCREEN_SCRIPTWRITERS_HUT, lot building 5): the two
// screens that hire the first people a film needs. Each shows the current
// film (the Director's Building its grade, the Hut its setting, both its
// planned genres) and either the person hired for it or the list page of the
// free people (ui/hire_lists.h). A pick of a free person shows the offer
// button; the offer goes to the game model's hiring rule. While an offer is
// pending the film cannot be switched and the back button shows its greyed
// picture, though leaving stays possible.
//
// The Director's Building writes in white on black shadows; the Hut its
// captions in red and the rest in black. Both use font 1.
#pragma once

#include <cstdint>

// ---- Slots, the same numbers on both screens, in table order ---------------------------
// (200 the background; the list rows are the directors' and the screenwriters'
// of ui/hire_lists.h, names 500..507.)
constexpr int32_t SLOT_CREW_CAPTION = 300;       // what to do, or that the film has its person
constexpr int32_t SLOT_CREW_FILM_LABEL = 302;    // "Film grade:" / "Setting:"
constexpr int32_t SLOT_CREW_GENRES_LABEL = 304;  // "Genres:"
constexpr int32_t SLOT_CREW_FEE_LABEL = 530;     // "Asking fee"
constexpr int32_t SLOT_CREW_RATING_LABEL = 560;  // "and rating"
constexpr int32_t SLOT_CREW_FILM_VALUE = 303;    // the grade letter / the setting name
constexpr int32_t SLOT_CREW_FIRST_GENRE = 305;   // 305..311 the seven genre pictures
constexpr int32_t SLOT_CREW_FILM_ROW = 812;      // the frame behind the film's levels
constexpr int32_t SLOT_CREW_FIRST_LEVEL = 312;   // 312..318 the film's planned genre levels
constexpr int32_t SLOT_CREW_HIRED_FRAME = 1285;  // the hired person's row
constexpr int32_t SLOT_CREW_HIRED_NAME = 1385;
// The hired person's skill squares: 386..392 on the Director's Building,
// 1386..1392 on the Hut (the hired panels of ui/hire_lists.h).
constexpr int32_t SLOT_CREW_HIRED_FEE = 539;
constexpr int32_t SLOT_CREW_HIRED_ICON = 559;
constexpr int32_t SLOT_CREW_PREVIOUS = 510;  // the list's arrows
constexpr int32_t SLOT_CREW_NEXT = 509;
constexpr int32_t SLOT_CREW_OFFER = 508;       // shown while a pick can be offered
constexpr int32_t SLOT_CREW_OFFER_LINE = 608;  // "for", then the picked name
constexpr int32_t SLOT_CREW_FIRST_NAME = 500;  // 500..507 the list's names, the pick targets
constexpr int32_t SLOT_CREW_LAST_NAME = 507;

// The pictures the two screens load.
inline constexpr char DIRECTORS_BUILDING_BACKGROUND[] = "interface\\director.jpt";
inline constexpr char SCRIPTWRITERS_HUT_BACKGROUND[] = "interface\\scriptw.jpt";
inline constexpr char CREW_OFFER_BUTTON_FILE[] = "interface\\offer.tga";  // 80 x 26, from its file
inline constexpr char CREW_ARROWS_FILE[] = "interface\\arrows.tga";       // 72 x 18, store
// The genre pictures are "interface\" and g_genreIconFiles (18 x 18, store);
// the rating icons interface\person1..3.tga (store).

// Builders of screens 13 and 14 (run by OPEN_SCREEN).
void BUILD_DIRECTORS_BUILDING_SCREEN();
void BUILD_SCRIPTWRITERS_HUT_SCREEN();
// The screens' handlers: the top bar first, the hover over the names, the
// pick, the offer and the arrows, the global keys and back button last.
void HANDLE_DIRECTORS_BUILDING_INPUT(int32_t message);
void HANDLE_SCRIPTWRITERS_HUT_INPUT(int32_t message);
// The film part for the current film: caption, grade letter or setting name,
// the planned levels.
void SHOW_DIRECTORS_BUILDING_PANEL();
void SHOW_SCRIPTWRITERS_HUT_PANEL();
// What REFRESH_OPEN_SCREEN runs for the two screens after a week change or a
// film switch: a rival's film only refills the list; for the player's film
// the pick becomes the film's person and the page shows the list or the
// hired panel by the film's field. A pending pick is cleared, and film
// switching stays blocked until the next offer or the screen is left.
void REFRESH_DIRECTORS_BUILDING();
void REFRESH_SCRIPTWRITERS_HUT();
