// The game menu over a stand-in lot and the load page, on the null device in
// a temporary saves folder: the slots' captions from present, absent, short
// and unterminated files, saving into a slot, the people editor's item by
// date, each item acting on the press, and the load page's lines that light
// up and act (used slots, the autosave, the way back) and those that do not.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/language.h"
#include "core/text_format.h"
#include "game/save_game.h"
#include "game/tables.h"
#include "game/week_clock.h"
#include "lot/lot_mode.h"
#include "support/screen_driver.h"
#include "ui/building_map.h"
#include "ui/confirm_dialog.h"
#include "ui/game_menu.h"
#include "ui/loading_screen.h"
#include "ui/modes.h"
#include "ui/options_screen.h"
#include "ui/slots.h"

namespace {

// Text colours as the sprites hold them, with the top byte set for full opacity. A menu item rests
// in white and turns black under the mouse, while the captions beside the slots are black from the
// start.
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kBlack = 0xFF000000u;

// Copy of g_mode taken by the replacement mode builders, so a test can tell which mode was built
// last. SetUp puts it back to 0, which stands for no mode built yet.
int32_t g_enteredMode = 0;
// The same trace for screens. The game menu keeps its own builder, so opening the menu leaves this
// value alone and a nonzero value means that an item led on to another screen.
int32_t g_openedScreen = 0;

void BUILD_STAND_IN_LOT() {
    g_enteredMode = g_mode;
    g_lotViewActive = 1;
    SET_MESSAGE_HANDLER(STAND_IN_SCREEN_INPUT);
}

// Shared by the loading page and the main menu. Clearing the handler keeps the page just left from
// staying in charge of input, and g_enteredMode tells the two modes apart.
void BUILD_STAND_IN_PAGE() {
    g_enteredMode = g_mode;
    SET_MESSAGE_HANDLER(nullptr);
}

void BUILD_STAND_IN_SCREEN() {
    g_openedScreen = g_screen;
    SET_MESSAGE_HANDLER(nullptr);
}

// Takes the place of the clock behind g_saveLocalTime, so the time a save asks for is the same on
// every run.
time_t FixedSaveTime() {
    return 741476948;
}

// "saves\sav%d.sav" of the given size whose header holds the date text.
void WriteSave(int32_t slot, size_t size, const std::string& date) {
    std::filesystem::create_directories("saves");
    std::vector<uint8_t> bytes(size, 0);
    // The text goes in at the start of the file and is cut to the file's size, so a small size
    // cannot overrun the buffer. The bytes after it stay zero and end the text, unless the text is
    // longer than the header's field.
    std::memcpy(bytes.data(), date.data(), std::min(date.size(), size));
    std::ofstream out("saves/sav" + std::to_string(slot) + ".sav", std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // The file was written past the platform layer, whose remembered folder contents would
    // otherwise be out of date when the page looks for saves.
    PlatForgetFolderCache();
}

// Expected captions come from the game's own text table and formatter, so the checks hold whatever
// the wording of the text.
std::string SlotLine(int32_t textId, int32_t number) {
    char text[100];
    FORMAT_TEXT(text, sizeof(text), textId, number);
    return text;
}

// Runs the real game menu and load page while the places they lead to are replaced by builders
// that merely record the visit. A test writes its save files first and opens the page afterwards,
// because the captions are read when the page is built.
class GameMenuTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ASSERT_TRUE(CopyGameFile("interface\\intro\\0.jpg"));
        PlatForgetFolderCache();
        g_enteredMode = 0;
        g_openedScreen = 0;
        g_optionsFromGame = 0;
        g_loadPending = 0;
        g_saveLocalTime = FixedSaveTime;
        builders.Use(UI_BUILDER_MODE, MODE_LOT, BUILD_STAND_IN_LOT);
        for (int32_t mode : {MODE_LOADING, MODE_MAIN_MENU}) {
            builders.Use(UI_BUILDER_MODE, mode, BUILD_STAND_IN_PAGE);
        }
        for (int32_t screen : {SCREEN_OPTIONS, SCREEN_PEOPLE_EDITOR, SCREEN_BUILDING_MAP}) {
            builders.Use(UI_BUILDER_SCREEN, screen, BUILD_STAND_IN_SCREEN);
        }
        debug.clear();
    }
    void TearDown() override {
        // The real builders go back into the table before the base class takes the screen down, so
        // the next test does not inherit the replacements.
        builders.Restore();
        ScreenTest::TearDown();
    }

    // The load page draws in the colours the main menu left.
    static void EnterLoadPage() {
        USE_WHITE_TEXT_BLACK_HOVER_COLOURS();
        SWITCH_MODE(MODE_LOAD_GAME);
    }
    // Enters the lot first, so that the menu has a mode to close back to, and sets the clock
    // running so that a test can see the menu stop it.
    void OpenMenu() {
        SWITCH_MODE(MODE_LOT);
        g_clockRunning = 1;
        OPEN_SCREEN(SCREEN_GAME_MENU);
        ASSERT_EQ(g_messageHandler, &HANDLE_GAME_MENU_INPUT);
    }
    void MoveOver(int32_t slot) {
        const ScreenPoint centre = ScreenDriver::Centre(slot);
        driver.MoveTo(static_cast<int>(centre.x), static_cast<int>(centre.y));
    }
    // The press alone: both pages act on it.
    void PressOn(int32_t slot) {
        // LeftPress takes no position of its own, so the mouse has to be brought over the slot
        // beforehand.
        MoveOver(slot);
        driver.LeftPress();
    }

    BuilderSwaps builders;
};

TEST_F(GameMenuTest, TheMenuStopsTheClockAndCaptionsEverySlot) {
    const std::string date = "Wed Jun 30 23:49:08 1993\n";
    WriteSave(0, SAVE_FILE_SIZE, date);
    WriteSave(2, sizeof(SaveHeader), "Short file");       // a header and nothing more
    WriteSave(3, SAVE_FILE_SIZE, std::string(400, 'A'));  // no terminator in the field
    // Ten bytes too many are refused just like a short file: a save counts when its size is
    // exactly SAVE_FILE_SIZE.
    WriteSave(4, SAVE_FILE_SIZE + 10, "Too long");
    // With a good autosave on disk, the missing slots 240 and 501 at the end of the test are the
    // menu's choice and not the result of a missing file.
    WriteSave(SAVE_SLOT_AUTO, SAVE_FILE_SIZE, date);
    OpenMenu();

    EXPECT_EQ(g_clockRunning, 0);
    EXPECT_TRUE(ScreenDriver::Loaded(SLOT_BACKGROUND));
    EXPECT_FALSE(ScreenDriver::Clickable(SLOT_BACKGROUND));
    EXPECT_EQ(ScreenDriver::Text(1234), GET_TEXT(387));
    EXPECT_EQ(ScreenDriver::Text(1235), GET_TEXT(388));
    const std::string empty = GET_TEXT(621);
    // One entry per slot. Slot 1 has no file, 2 is short and 4 is too long, so these read as
    // empty; the 400 letters of slot 3 are cut to 259.
    const std::vector<std::string> captions = {
        date, empty, empty, std::string(259, 'A'), empty, empty, empty, empty, empty, empty};
    for (int32_t i = 0; i < SAVE_SLOT_COUNT; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(g_saveSlotCaptions[i], captions[i]);
        // Slot 3 counts as used although its text has no terminator: the file's size decides, not
        // the state of its text.
        EXPECT_EQ(g_saveSlotUsed[i], (i == 0 || i == 3) ? 1 : 0);
        EXPECT_EQ(ScreenDriver::Text(1213 + i), SlotLine(389, i + 1));
        // Each slot has its label at 1213 + i and its caption at 1223 + i, in rows 20 apart. Slot
        // 3, for example, has label 1216 with the number 4, caption 1226 and y = 250.
        EXPECT_EQ(ScreenDriver::Position(1213 + i).y, 190.0f + 20.0f * static_cast<float>(i));
        EXPECT_EQ(ScreenDriver::Text(1223 + i), captions[i]);
        EXPECT_EQ(ScreenDriver::Position(1223 + i).x, 240.0f);
        EXPECT_EQ(ScreenDriver::TextColour(1223 + i), kBlack);
        EXPECT_FALSE(ScreenDriver::Sprite(1223 + i)->hasShadow);
    }
    for (int32_t slot : {1208, 1209, 1210, 1212}) {
        EXPECT_TRUE(ScreenDriver::Loaded(slot)) << slot;
        EXPECT_EQ(ScreenDriver::TextColour(slot), kWhite) << slot;
    }
    // The autosave is the load page's alone.
    EXPECT_FALSE(ScreenDriver::Loaded(240));
    EXPECT_FALSE(ScreenDriver::Loaded(501));
}

TEST_F(GameMenuTest, SavingIntoASlotRewritesEveryCaptionAtOnce) {
    OpenMenu();
    ASSERT_EQ(ScreenDriver::Text(1226), GET_TEXT(621));
    // Another slot written while the menu is up is read again too.
    WriteSave(5, SAVE_FILE_SIZE, "Elsewhere");

    // 1216 is the label of slot 3 (1213 + 3), whose caption is 1226. The press saves at once,
    // without waiting for the release.
    PressOn(1216);
    SaveHeader header{};
    ASSERT_EQ(READ_SAVE_HEADER(3, &header), 1);
    EXPECT_EQ(header.slot, 3);
    // Compared with the text read back from the file, so the caption is shown to come from what
    // was really saved.
    EXPECT_EQ(ScreenDriver::Text(1226), header.dateText);
    EXPECT_EQ(ScreenDriver::TextColour(1226), kBlack);
    EXPECT_EQ(g_saveSlotUsed[3], 1);
    EXPECT_EQ(ScreenDriver::Text(1228), "Elsewhere");
    EXPECT_EQ(ScreenDriver::Text(1223), GET_TEXT(621));
    // The menu stays up.
    EXPECT_EQ(g_screenOpen, 1);
    EXPECT_EQ(g_messageHandler, &HANDLE_GAME_MENU_INPUT);
    // Saving by hand into a slot must leave the autosave's file alone.
    EXPECT_FALSE(std::filesystem::exists("saves/sav27.sav"));
}

TEST_F(GameMenuTest, ThePeopleEditorIsOfferedInTheFirstTwoWeeksOnly) {
    const struct {
        int32_t year;
        int32_t week;
        bool offered;
    } cases[] = {{1, 0, true}, {1, 1, true}, {1, 2, false}, {1, 30, false}, {2, 0, false}};
    for (const auto& c : cases) {
        // The date has to be set before the menu opens, since the builder decides then whether
        // item 1211 is loaded.
        g_year = c.year;
        g_week = c.week;
        OpenMenu();
        EXPECT_EQ(ScreenDriver::Loaded(1211), c.offered) << c.year << " " << c.week;
        if (c.offered) {
            EXPECT_EQ(ScreenDriver::Text(1211), GET_TEXT(394));
        }
        CLOSE_SCREEN();
    }
}

TEST_F(GameMenuTest, EachItemActsOnThePress) {
    const struct {
        int32_t item;
        int32_t confirmKind;  // 0: no dialog
        int32_t screen;       // the screen open afterwards, 0 none
    } cases[] = {
        {1208, CONFIRM_RETURN_TO_MENU, SCREEN_GAME_MENU},
        {1209, CONFIRM_QUIT, SCREEN_GAME_MENU},
        {1210, 0, SCREEN_OPTIONS},
        {1211, 0, SCREEN_PEOPLE_EDITOR},
        {1212, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // Cleared for each case, or the quit dialog's kind from the second case would still be
        // there when the options item, which opens no dialog, is checked.
        g_confirmKind = 0;
        g_openedScreen = 0;
        g_optionsFromGame = 0;
        g_lotViewActive = 0;
        OpenMenu();
        PressOn(c.item);
        EXPECT_EQ(g_confirmKind, c.confirmKind);
        if (c.screen == SCREEN_GAME_MENU) {
            // Under the dialog: the menu is still open, the clock still stopped.
            EXPECT_EQ(g_screenOpen, 1);
            EXPECT_EQ(g_clockRunning, 0);
            // The dialog lies over the menu, so it is closed first and the menu itself at the end
            // of the round.
            CLOSE_CONFIRM_DIALOG();
        } else {
            // The menu closed back to the lot, the clock running, first.
            EXPECT_EQ(g_clockRunning, 1);
            EXPECT_EQ(g_lotViewActive, 1);
            EXPECT_EQ(g_openedScreen, c.screen);
            EXPECT_EQ(g_screenOpen, c.screen != 0 ? 1 : 0);
            // The people editor sets this flag as well as the options screen; resuming the game
            // leaves it at 0.
            EXPECT_EQ(g_optionsFromGame, c.screen != 0 ? 1 : 0);
            if (c.screen == 0) {
                EXPECT_EQ(g_messageHandler, &STAND_IN_SCREEN_INPUT);
            }
        }
        if (g_screenOpen) {
            CLOSE_SCREEN();
        }
    }
}

TEST_F(GameMenuTest, ResumingOverTheBuildingMapReturnsToTheMap) {
    OpenMenu();
    // Set after the menu is open, as if the menu had been called up over the map. Item 1212 then
    // has to open the map again instead of stopping at the lot.
    g_buildingMapOpen = 1;
    PressOn(1212);
    EXPECT_EQ(g_openedScreen, SCREEN_BUILDING_MAP);
    EXPECT_EQ(g_screen, SCREEN_BUILDING_MAP);
    EXPECT_EQ(g_screenOpen, 1);
    EXPECT_EQ(g_clockRunning, 1);
}

TEST_F(GameMenuTest, TheItemUnderTheMouseLightsUp) {
    OpenMenu();
    MoveOver(1213);
    EXPECT_EQ(g_gameMenuHighlight, 1213);
    EXPECT_EQ(ScreenDriver::TextColour(1213), kBlack);
    MoveOver(1209);
    EXPECT_EQ(g_gameMenuHighlight, 1209);
    // Moving on to another item must also give the old one its resting colour back, or two items
    // would look lit.
    EXPECT_EQ(ScreenDriver::TextColour(1213), kWhite);
    EXPECT_EQ(ScreenDriver::TextColour(1209), kBlack);
    // The captions beside the slots are no items.
    MoveOver(1224);
    EXPECT_EQ(g_gameMenuHighlight, 0);
    EXPECT_EQ(ScreenDriver::TextColour(1209), kWhite);
    // 1224 is the caption of slot 1. With nothing highlighted the press has to do nothing, so
    // neither the menu closes nor sav1.sav appears.
    driver.LeftPress();
    EXPECT_EQ(g_screenOpen, 1);
    EXPECT_FALSE(std::filesystem::exists("saves/sav1.sav"));
}

TEST_F(GameMenuTest, TheLoadPageShowsTheAutosaveOnlyForAGoodFile) {
    const std::string date = "Thu Jul  1 08:00:00 1993\n";
    const struct {
        const char* what;
        size_t size;  // 0: no file
        bool shown;
    } cases[] = {
        {"none", 0, false}, {"short", sizeof(SaveHeader), false}, {"good", SAVE_FILE_SIZE, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removing a file that does not exist is no error, so the first case passes through here
        // too.
        std::filesystem::remove("saves/sav27.sav");
        if (c.size != 0) {
            WriteSave(SAVE_SLOT_AUTO, c.size, date);
        }
        // Needed for the case without a file, where WriteSave does not run and so does not drop
        // the folder cache after the removal.
        PlatForgetFolderCache();
        EnterLoadPage();
        EXPECT_EQ(g_messageHandler, &LOAD_GAME_MESSAGE_CALLBACK);
        EXPECT_FALSE(ScreenDriver::Clickable(SLOT_BACKGROUND));
        EXPECT_EQ(ScreenDriver::Text(1234), GET_TEXT(395));
        EXPECT_EQ(ScreenDriver::Text(241), GET_TEXT(397));
        // The load page numbers its slot lines from 230, so 239 is slot 9, shown as number 10, and
        // 1232 is its caption.
        EXPECT_EQ(ScreenDriver::Text(239), SlotLine(398, 10));
        EXPECT_EQ(ScreenDriver::Text(1232), GET_TEXT(621));
        EXPECT_EQ(ScreenDriver::Loaded(240), c.shown);
        EXPECT_EQ(ScreenDriver::Loaded(501), c.shown);
        if (c.shown) {
            EXPECT_EQ(ScreenDriver::Text(240), GET_TEXT(399));
            EXPECT_EQ(ScreenDriver::Position(240).x, 97.0f);
            EXPECT_EQ(ScreenDriver::Text(501), date);
            EXPECT_EQ(ScreenDriver::TextColour(501), kBlack);
        }
    }
}

TEST_F(GameMenuTest, OnTheLoadPageAnEmptySlotNeitherLightsUpNorActs) {
    WriteSave(1, SAVE_FILE_SIZE, "Saved");
    EnterLoadPage();
    MoveOver(230);
    EXPECT_EQ(g_loadPageHighlight, 230);
    // The highlight follows the mouse even over an empty slot; it is the colour that stays at rest
    // and the press that is ignored.
    EXPECT_EQ(ScreenDriver::TextColour(230), kWhite);
    driver.LeftPress();
    EXPECT_EQ(g_mode, MODE_LOAD_GAME);
    EXPECT_EQ(g_loadPending, 0);

    MoveOver(231);
    EXPECT_EQ(g_loadPageHighlight, 231);
    EXPECT_EQ(ScreenDriver::TextColour(231), kBlack);
    driver.LeftPress();
    EXPECT_EQ(g_enteredMode, MODE_LOADING);
    // The load page just notes which slot to load and changes to the loading mode. The replacement
    // loading page does not carry the load out, so the request can still be read here.
    EXPECT_EQ(g_loadPending, 1);
    EXPECT_EQ(g_loadSlot, 1);
}

TEST_F(GameMenuTest, TheLoadPagesAutosaveAndBackLines) {
    WriteSave(SAVE_SLOT_AUTO, SAVE_FILE_SIZE, "Autosaved");
    EnterLoadPage();
    MoveOver(240);
    EXPECT_EQ(ScreenDriver::TextColour(240), kBlack);
    driver.LeftPress();
    EXPECT_EQ(g_enteredMode, MODE_LOADING);
    EXPECT_EQ(g_loadPending, 1);
    EXPECT_EQ(g_loadSlot, SAVE_SLOT_AUTO);

    // The request left by the autosave line is cleared, so that the last check shows the way back
    // asking for no load.
    g_loadPending = 0;
    EnterLoadPage();
    PressOn(241);
    EXPECT_EQ(g_enteredMode, MODE_MAIN_MENU);
    EXPECT_EQ(g_loadPending, 0);
}

}  // namespace
