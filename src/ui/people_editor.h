// Two small pages. The text page (MODE_TEXT_PAGE) of the main menu: twelve
// fixed lines and a way back. The people editor (SCREEN_PEOPLE_EDITOR),
// opened from the game menu in the first two weeks of the first year: it
// steps through every person of every profession and changes their skills,
// fee, rating and wanted share straight in g_people, with the week clock
// stopped. FEE_STEP, the step of its fee arrows, serves the lead negotiation
// too.
#pragma once

#include <cstdint>

// Editor categories, in the order the category arrows step through them;
// category k shows people k x 50 .. k x 50 + 49. The supporting cast is
// stepped over.
constexpr int32_t EDITOR_DIRECTOR = 0;
constexpr int32_t EDITOR_SCREENWRITER = 1;
constexpr int32_t EDITOR_ACTOR = 2;
constexpr int32_t EDITOR_ACTRESS = 3;
constexpr int32_t EDITOR_DOP = 4;
constexpr int32_t EDITOR_CAST = 5;
constexpr int32_t EDITOR_EDITOR = 6;
constexpr int32_t EDITOR_COMPOSER = 7;
constexpr int32_t EDITOR_CATEGORY_COUNT = 8;
constexpr int32_t EDITOR_PEOPLE_PER_CATEGORY = 50;

// The editor's selection, kept for the whole run: the category shown, the
// person shown (a g_people index) and the category's first and end index.
struct PeopleEditorSelection {
    int32_t category;
    int32_t person;
    int32_t first;
    int32_t end;
};
extern PeopleEditorSelection g_peopleEditor;  // {0, 0, 0, 50} at start

// The slot each page shows highlighted; 0 none.
extern int32_t g_textPageHighlight;
extern int32_t g_peopleEditorHighlight;

// Fees the arrows reach: never below the floor, never above the cap.
constexpr int32_t EDITOR_FEE_FLOOR = 1000;
constexpr int32_t EDITOR_FEE_CAP = 50000000;

// The step by which fee arrows change an amount: 1,000,000 from 10,000,000
// up, then 500,000 / 100,000 / 50,000 / 25,000 / 10,000 / 5,000 / 2,500 from
// 2,500,000 / 1,000,000 / 500,000 / 250,000 / 100,000 / 30,000 / 10,000, and
// 1,000 below 10,000.
int32_t FEE_STEP(int32_t amount);

// Builder of MODE_TEXT_PAGE and its handler: the back text returns to the
// main menu on the press.
void ENTER_TEXT_PAGE_MODE();
void TEXT_PAGE_MESSAGE_CALLBACK(int32_t message);

// Builder of SCREEN_PEOPLE_EDITOR: stops the week clock and draws the page
// for the selection.
void BUILD_PEOPLE_EDITOR_SCREEN();
// Hover over the arrows and the back text; a left press applies an arrow (or
// leaves, giving the clock back), a right press on a fee arrow halves or
// doubles the fee.
void HANDLE_PEOPLE_EDITOR_INPUT(int32_t message);
// Rewrites the lines for the selected category and person.
void SHOW_PEOPLE_EDITOR_PAGE();
// Applies one arrow (its slot) to the selection or the selected person.
void ADJUST_PEOPLE_EDITOR_VALUE(int32_t slot);
