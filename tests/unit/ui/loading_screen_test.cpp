// The loading screen on the null device, run frame by frame: the progress
// line, the two waits of the first run, the variant a save's header gives,
// the hand-over to the lot or, for a refused save, back to the load page,
// and the end of the screen whatever lists can be read.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/language.h"
#include "core/lot_records.h"
#include "core/text_format.h"
#include "game/save_game.h"
#include "game/tables.h"
#include "media/mesh_object.h"
#include "media/resource_store.h"
#include "support/screen_driver.h"
#include "ui/loading_screen.h"
#include "ui/modes.h"
#include "ui/slots.h"

namespace {

int32_t g_enteredMode = 0;

// Takes the place of the lot's and the load page's builders, so a hand-over can be seen without
// building either page. It reads g_mode, which therefore has to be set before the builder is
// called.
void BUILD_STAND_IN_PAGE() {
    g_enteredMode = g_mode;
    SET_MESSAGE_HANDLER(nullptr);
}

time_t FixedSaveTime() {
    // A constant in place of the clock, so the time handed to the save does not depend on when the
    // test runs.
    return 741476948;
}

// "saves\sav%d.sav" of the given size, its header's 3D byte set, every other
// byte `fill`.
void WriteSave(int32_t slot, size_t size, uint8_t is3D, uint8_t fill = 0) {
    std::filesystem::create_directories("saves");
    std::vector<uint8_t> bytes(size, fill);
    // A file too short to reach the 3D byte is written with the fill alone; without this check the
    // store would go past the vector's end.
    if (size > offsetof(SaveHeader, is3D)) {
        bytes[offsetof(SaveHeader, is3D)] = is3D;
    }
    std::ofstream out("saves/sav" + std::to_string(slot) + ".sav", std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

void WriteList(const char* gameName, std::initializer_list<std::string> names) {
    // Opening the stream empties an existing file, so a list can be written again with other
    // names. Each name ends in \r\n, which binary mode leaves untouched.
    std::ofstream out(ScreenGamePath(gameName), std::ios::binary);
    for (const std::string& name : names) {
        out << name << "\r\n";
    }
}

class LoadingScreenTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        g_loadPending = 0;
        g_loadSlot = 0;
        g_loadingWait = 0.0f;
        // The two waits run in opposite directions: g_loadingWait starts at 0 and is over at
        // LOADING_FIRST_WAIT, while this one starts at LOADING_LAST_WAIT and is over at 0. Tests
        // that want no waiting set both to their end values.
        g_loadingDelay = LOADING_LAST_WAIT;
        g_loadListsInWork = 0;
        g_loadStartSignal = 0;
        g_enteredMode = 0;
        for (int32_t mode : {MODE_LOT, MODE_LOAD_GAME}) {
            builders.Use(UI_BUILDER_MODE, mode, BUILD_STAND_IN_PAGE);
        }
        WriteScreenTga("interface\\a.tga", 8, 8, ScreenFill(8, 8, 0xFF2040A0u));
        WriteScreenTga("interface\\b.tga", 8, 8, ScreenFill(8, 8, 0xFFA04020u));
        WriteLists();
    }
    // Five names over the four lists: a mesh and a picture, then one each.
    static void WriteLists() {
        // The mesh stands in three of the lists on purpose: a repeated name takes a slot of its
        // own each time, so all four lists together give five resources and not three.
        WriteList(LOADING_LISTS[0], {"xdata\\dummy.x", "interface\\a.tga"});
        WriteList(LOADING_LISTS[1], {"xdata\\dummy.x"});
        WriteList(LOADING_LISTS[2], {"interface\\b.tga"});
        WriteList(LOADING_LISTS[3], {"xdata\\dummy.x"});
        // Tests remove lists and write them again, so the cached folder contents must be dropped
        // for the new files to be found.
        PlatForgetFolderCache();
    }
    void TearDown() override {
        builders.Restore();
        ScreenTest::TearDown();
    }

    void Frame(float seconds) {
        g_app.elapsedTime = seconds;
        g_app.AdvanceFrame();
    }
    // Frames of 0.04 s until the screen hands over (at most a few seconds' worth).
    void RunToHandOver() {
        // 200 frames make 8 seconds, more than both waits together. If the screen never hands
        // over, the loop still ends and the caller's check of the mode fails.
        for (int frame = 0; frame < 200 && g_mode == MODE_LOADING; ++frame) {
            Frame(0.04f);
        }
    }
    static std::string ProgressLine(int32_t percent) {
        char text[100];
        // The line is text 855 with the percentage filled in, followed by one dot per percent: 33
        // gives 33 dots and 0 gives none.
        FORMAT_TEXT(text, sizeof(text), 855, percent);
        return std::string(text) + std::string(static_cast<size_t>(percent), '.');
    }

    BuilderSwaps builders;
};

TEST_F(LoadingScreenTest, TheProgressLineNeverPassesAHundred) {
    SWITCH_MODE(MODE_LOADING);
    // Handed over already, so the frame only writes the line.
    g_loadingHandedOver = 1;
    // A total of 0 counts as complete. Fractions are dropped, so 7 of 8 shows 87, and counts above
    // the total are held at 100. 99 of 100 already shows 100, while 98 still shows 98.
    const struct {
        int32_t count;
        int32_t total;
        int32_t shown;
    } cases[] = {{0, 0, 100},   {5, 0, 100},    {0, 10, 0},      {1, 3, 33},      {49, 100, 49},
                 {98, 100, 98}, {99, 100, 100}, {100, 100, 100}, {300, 100, 100}, {7, 8, 87}};
    for (const auto& c : cases) {
        g_loadCount = c.count;
        g_loadTotal = c.total;
        LOADING_PROGRESS_FRAME(0.04f);
        EXPECT_EQ(ScreenDriver::Text(SLOT_LOADING_PROGRESS), ProgressLine(c.shown))
            << c.count << " of " << c.total;
        // The line is written anew by each call, and it must not become clickable by that.
        EXPECT_FALSE(ScreenDriver::Clickable(SLOT_LOADING_PROGRESS));
    }
    EXPECT_EQ(g_mode, MODE_LOADING);
}

TEST_F(LoadingScreenTest, TheBuilderShowsThePictureAndTwoLinesAndHidesTheArrow) {
    // Turned on first, so that the hidden arrow below is known to be the builder's doing.
    g_app.cursorSprites[CURSOR_ARROW]->shown = 1;
    SWITCH_MODE(MODE_LOADING);
    EXPECT_EQ(g_messageHandler, &LOADING_MESSAGE_CALLBACK);
    EXPECT_EQ(g_frameHandler, &LOADING_FRAME_CALLBACK);
    EXPECT_EQ(ScreenDriver::Text(SLOT_LOADING_CAPTION), GET_TEXT(853));
    EXPECT_EQ(ScreenDriver::Position(SLOT_LOADING_CAPTION).x, 315.0f);
    // The second line starts with text 854 and changes to the percentage only when the progress
    // frames begin.
    EXPECT_EQ(ScreenDriver::Text(SLOT_LOADING_PROGRESS), GET_TEXT(854));
    EXPECT_EQ(ScreenDriver::Position(SLOT_LOADING_PROGRESS).y, 520.0f);
    for (int32_t slot : {SLOT_LOADING_CAPTION, SLOT_LOADING_PROGRESS}) {
        EXPECT_FALSE(ScreenDriver::Clickable(slot)) << slot;
        EXPECT_TRUE(ScreenDriver::Sprite(slot)->hasShadow) << slot;
    }
    EXPECT_EQ(g_app.cursorSprites[CURSOR_ARROW]->shown, 0);
    EXPECT_EQ(g_modeReady, 1);
}

TEST_F(LoadingScreenTest, TheFirstRunWaitsBeforeAndAfterAndALaterOneDoesNot) {
    SWITCH_MODE(MODE_LOADING);
    for (int frame = 0; frame < 3; ++frame) {
        Frame(0.5f);
    }
    // Clicks and keys do nothing meanwhile.
    driver.Click(400, 300);
    driver.KeyPress(VK_ESCAPE);
    EXPECT_EQ(g_frameHandler, &LOADING_FRAME_CALLBACK) << "1.5 s is not 2";
    EXPECT_EQ(g_app.resourceCount, 0);

    // The fourth half second completes the 2 s. The whole load pass runs inside this one frame,
    // which also puts the progress frame in as the handler.
    Frame(0.5f);
    EXPECT_EQ(g_frameHandler, &LOADING_PROGRESS_FRAME);
    EXPECT_EQ(g_app.resourceCount, 5);
    // Ten for five resources, so each one counts twice towards the total.
    EXPECT_EQ(g_loadTotal, 10);
    EXPECT_EQ(g_loadCount, 10);
    EXPECT_EQ(g_loadFinished, 1);
    EXPECT_EQ(g_loadListsInWork, 0);
    for (int32_t slot = 0; slot < 5; ++slot) {
        EXPECT_NE(g_app.resources[slot]->clone, nullptr) << slot;
    }
    EXPECT_EQ(g_app.cursorSprites[CURSOR_ARROW]->shown, 0) << "shown again by the next frame";

    // The last wait starts with this frame: 0.5 s here and twice 0.25 s below make exactly 1 s,
    // and the last of them hands over.
    Frame(0.5f);
    EXPECT_EQ(g_app.cursorSprites[CURSOR_ARROW]->shown, 1);
    EXPECT_EQ(ScreenDriver::Text(SLOT_LOADING_PROGRESS), ProgressLine(100));
    Frame(0.25f);
    EXPECT_EQ(g_mode, MODE_LOADING) << "0.75 s of the 1 s wait";
    Frame(0.25f);
    EXPECT_EQ(g_mode, MODE_LOT);
    EXPECT_EQ(g_enteredMode, MODE_LOT);
    EXPECT_EQ(g_loadingHandedOver, 1);

    // The second loading screen loads at its first frame and hands over at the next.
    SWITCH_MODE(MODE_LOADING);
    // The builder clears the mark of the screen before. The two waits are not started again, which
    // is why this run needs no pause.
    EXPECT_EQ(g_loadingHandedOver, 0);
    Frame(0.04f);
    EXPECT_EQ(g_mode, MODE_LOADING) << "the hand-over waits for the frame after the load pass";
    // Still five and not ten: loading the lists a second time does not add to the store.
    EXPECT_EQ(g_app.resourceCount, 5);
    Frame(0.04f);
    EXPECT_EQ(g_mode, MODE_LOT);
}

TEST_F(LoadingScreenTest, FinishLoadingDoesNothingUntilTheWaitRanOut) {
    SWITCH_MODE(MODE_LOADING);
    FINISH_LOADING();
    EXPECT_EQ(g_mode, MODE_LOADING);
    // The main loop's call once the flag is up hands over just the same.
    g_loadingFinished = 1;
    FINISH_LOADING();
    EXPECT_EQ(g_mode, MODE_LOT);
    // The hand-over takes the flag down again, so one raised flag serves for one hand-over.
    EXPECT_EQ(g_loadingFinished, 0);
    EXPECT_EQ(g_loadingHandedOver, 1);
}

TEST_F(LoadingScreenTest, AStoreLoadedWhileAPassRunsIsNotHandedOver) {
    SWITCH_MODE(MODE_LOADING);
    g_loadingDelay = 0.0f;
    g_loadFinished = 1;
    // The wait is over and the load is marked finished, so the running pass is the only thing left
    // that can hold the screen back.
    g_loadListsInWork = 1;
    LOADING_PROGRESS_FRAME(0.04f);
    EXPECT_EQ(g_mode, MODE_LOADING);
    g_loadListsInWork = 0;
    LOADING_PROGRESS_FRAME(0.04f);
    EXPECT_EQ(g_mode, MODE_LOT);
}

TEST_F(LoadingScreenTest, TheVariantComesFromTheSaveHeader) {
    const struct {
        const char* what;
        bool write;
        size_t size;
        uint8_t is3D;
        // What READ_SAVE_VARIANT returns: the header's byte as it is, even a 2, but 0 if the file
        // is missing or does not have exactly the size of a save.
        uint8_t variantByte;
        // What the builder makes of that byte. Only a 1 gives variant 0; everything else, an
        // unreadable save included, gives variant 1.
        int32_t gameVariant;
    } cases[] = {
        {"3D save", true, SAVE_FILE_SIZE, 1, 1, 0},
        {"flat save", true, SAVE_FILE_SIZE, 0, 0, 1},
        {"byte 2", true, SAVE_FILE_SIZE, 2, 2, 1},
        {"missing file", false, 0, 0, 0, 1},
        {"short file", true, sizeof(SaveHeader), 1, 0, 1},
        {"long file", true, SAVE_FILE_SIZE + 1, 1, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removing a file that is not there is no error, so the first round needs no special case.
        std::filesystem::remove("saves/sav5.sav");
        if (c.write) {
            WriteSave(5, c.size, c.is3D);
        }
        PlatForgetFolderCache();
        EXPECT_EQ(READ_SAVE_VARIANT(5), c.variantByte);

        // Set to the opposite of the expected value, so a builder that left the variant alone
        // could not pass.
        g_gameVariant = c.gameVariant == 0 ? 1 : 0;
        g_loadPending = 1;
        g_loadSlot = 5;
        SWITCH_MODE(MODE_LOADING);
        EXPECT_EQ(g_gameVariant, c.gameVariant);
    }
    // Without a pending load the main menu's choice stands.
    g_loadPending = 0;
    g_gameVariant = 0;
    // g_loadSlot still names the long file, which would give variant 1. The 0 survives only
    // because nothing is pending.
    SWITCH_MODE(MODE_LOADING);
    EXPECT_EQ(g_gameVariant, 0);
}

TEST_F(LoadingScreenTest, AGoodSaveIsLoadedAtTheHandOver) {
    g_saveLocalTime = FixedSaveTime;
    g_gameVariant = 1;
    std::strcpy(g_companies[0].name, "Saved Pictures");
    g_week = 9;
    ASSERT_EQ(SAVE_GAME(2), 1);
    // The live values are changed after the save, so the saved ones can come back only by a real
    // load.
    std::strcpy(g_companies[0].name, "Fresh");
    g_week = 0;
    g_gameVariant = 0;

    g_loadPending = 1;
    g_loadSlot = 2;
    g_loadingWait = LOADING_FIRST_WAIT;
    g_loadingDelay = 0.0f;
    SWITCH_MODE(MODE_LOADING);
    // The variant is taken from the header as the screen is built, ahead of the rest of the save,
    // because it decides which lists are loaded.
    EXPECT_EQ(g_gameVariant, 1);
    RunToHandOver();
    EXPECT_EQ(g_mode, MODE_LOT) << debug.text();
    EXPECT_EQ(g_loadPending, 0);
    EXPECT_STREQ(g_companies[0].name, "Saved Pictures");
    EXPECT_EQ(g_week, 9);
}

TEST_F(LoadingScreenTest, ARefusedSaveLeadsBackToTheLoadPageWithTheTablesAsTheyWere) {
    // A saved game's size and header, its tables out of every range.
    WriteSave(4, SAVE_FILE_SIZE, 1, 0xEE);
    PlatForgetFolderCache();
    std::strcpy(g_companies[0].name, "Fresh");
    g_week = 3;
    g_loadPending = 1;
    g_loadSlot = 4;
    g_loadingWait = LOADING_FIRST_WAIT;
    g_loadingDelay = 0.0f;
    // The file has the right size and a 3D byte of 1, so the builder accepts it. The refusal comes
    // only at the hand-over, when the tables are read.
    SWITCH_MODE(MODE_LOADING);
    RunToHandOver();
    EXPECT_EQ(g_mode, MODE_LOAD_GAME);
    EXPECT_EQ(g_enteredMode, MODE_LOAD_GAME);
    // A refused load is no longer pending either, so the next loading screen does not try it
    // again.
    EXPECT_EQ(g_loadPending, 0);
    EXPECT_STREQ(g_companies[0].name, "Fresh");
    EXPECT_EQ(g_week, 3);
    EXPECT_NE(debug.text().find("not loaded: back to the load page"), std::string::npos)
        << debug.text();
}

TEST_F(LoadingScreenTest, TheScreenEndsWhateverListsCanBeRead) {
    // The lists hold 2, 1, 1 and 1 names, and the expected counts are the sums of those left:
    // without lists 2 and 3 it is 2 + 1 = 3. Variant 1 reads list 0 alone, so it gets 2 or
    // nothing.
    const struct {
        const char* what;
        int32_t variant;
        std::vector<int32_t> missing;  // lists removed
        int32_t resources;
    } cases[] = {
        {"all four", 0, {}, 5},
        {"two of four", 0, {2, 3}, 3},
        {"one of four", 0, {1, 2, 3}, 2},
        {"only the last", 0, {0, 1, 2}, 1},
        {"none of four", 0, {0, 1, 2, 3}, 0},
        {"the flat lot's one", 1, {1, 2, 3}, 2},
        {"the flat lot without it", 1, {0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the store between the rounds, so each count comes from that round's lists only.
        g_app.FreeResources();
        WriteLists();
        for (int32_t list : c.missing) {
            std::filesystem::remove(ScreenGamePath(LOADING_LISTS[list]));
        }
        PlatForgetFolderCache();
        debug.clear();
        g_gameVariant = c.variant;
        g_loadingWait = LOADING_FIRST_WAIT;
        g_loadingDelay = 0.0f;
        SWITCH_MODE(MODE_LOADING);
        RunToHandOver();
        EXPECT_EQ(g_mode, MODE_LOT);
        // The load counts as finished even when no list could be read; otherwise the screen would
        // wait forever.
        EXPECT_EQ(g_loadFinished, 1);
        EXPECT_EQ(g_app.resourceCount, c.resources);
        for (int32_t slot = 0; slot < c.resources; ++slot) {
            EXPECT_NE(g_app.resources[slot]->clone, nullptr) << slot;
        }
        for (int32_t list : c.missing) {
            // Variant 1 never asks for lists 1 to 3, so a message is expected only for a list that
            // was really tried.
            if (c.variant == 0 || list == 0) {
                EXPECT_NE(debug.text().find(std::string("Resource list not read: ") +
                                            LOADING_LISTS[list]),
                          std::string::npos)
                    << LOADING_LISTS[list] << "\n"
                    << debug.text();
            }
        }
    }
}

}  // namespace
