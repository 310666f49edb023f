// The building map over a stand-in lot on the GL device, with the shipped
// pictures: the map's names under their six headings, the top bar with a film
// in development on the film panel, the money and the date, compared with the
// golden picture.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>

#include "core/text_format.h"
#include "game/tables.h"
#include "game/week_clock.h"
#include "lot/lot_mode.h"
#include "support/screen_driver_gl.h"
#include "ui/building_map.h"
#include "ui/modes.h"
#include "ui/top_bar.h"

namespace {


void STAND_IN_LOT_INPUT(int32_t) {
    HANDLE_TOP_BAR_INPUT();
}

void BUILD_STAND_IN_LOT() {
    g_clockRunning = 1;
    g_lotViewActive = 1;
    SET_MESSAGE_HANDLER(STAND_IN_LOT_INPUT);
    DRAW_HUD();
}

std::string Lower(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// Copies a file of the runtime folder into the working folder under the name
// the game asks for, finding it there whatever the case of its spelling (the
// game's file layer reads it so).
::testing::AssertionResult CopyShippedFile(const std::string& gameName) {
    const std::filesystem::path wanted = ScreenGamePath(gameName);
    std::filesystem::path from = ROSTAVELL_GAME_DIR;
    for (const std::filesystem::path& part : wanted) {
        std::filesystem::path found;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(from, error)) {
            if (Lower(entry.path().filename().string()) == Lower(part.string())) {
                found = entry.path();
                break;
            }
        }
        if (found.empty()) {
            return ::testing::AssertionFailure() << "no shipped " << gameName;
        }
        from = found;
    }
    if (wanted.has_parent_path()) {
        std::filesystem::create_directories(wanted.parent_path());
    }
    std::error_code error;
    std::filesystem::copy_file(from, wanted, std::filesystem::copy_options::overwrite_existing,
                               error);
    if (error) {
        return ::testing::AssertionFailure() << "cannot copy " << from << ": " << error.message();
    }
    return ::testing::AssertionSuccess();
}

class BuildingMapPixelsTest : public GlScreenTest {};

TEST_F(BuildingMapPixelsTest, MapWithTheTopBarAndAFilmInDevelopment) {
    const char* shipped[] = {
        "interface\\newfilm.tga", "interface\\endweek.tga", "interface\\zokmap.jpg",
        "interface\\person3.tga", "interface\\pEpic.tga",   "interface\\d1.jpg",
        "interface\\back.tga",    "interface\\back2.tga",   "interface\\inbuts.tga",
        "interface\\phis.tga",    "interface\\intro\\0.jpg",
    };
    for (const char* name : shipped) {
        ASSERT_TRUE(CopyShippedFile(name));
    }
    WriteStoreList({"interface\\newfilm.tga", "interface\\endweek.tga", "interface\\zokmap.jpg",
                    "interface\\person3.tga", "interface\\pEpic.tga", "interface\\d1.jpg",
                    "interface\\back.tga", "interface\\back2.tga", "interface\\inbuts.tga"});
    ASSERT_TRUE(driver.FillStore());
    g_hasLotPicture = 0;

    FilmRecord& film = g_films[0];
    film.owner = 0;
    film.stage = STAGE_IN_DEVELOPMENT;
    film.setting = 1;  // historical
    COPY_TEXT_BOUNDED(film.title, sizeof(film.title), "The Long Harbour");
    g_currentFilm = 0;
    g_companies[0].cash = 12500000;
    g_week = 9;
    g_weekStartTick = GetTickCount();

    const UiBuilder previous = SET_UI_BUILDER(UI_BUILDER_MODE, MODE_LOT, BUILD_STAND_IN_LOT);
    SWITCH_MODE(MODE_LOT);
    driver.KeyPress(VK_F8);
    ASSERT_EQ(g_buildingMapOpen, 1);
    EXPECT_EQ(debug.text(), "") << "every picture of the map and the top bar loads";

    ASSERT_TRUE(DrawOneFrame());
    ExpectMatchesGolden("building_map", {0, 0, 800, 600});
    SET_UI_BUILDER(UI_BUILDER_MODE, MODE_LOT, previous);
}

}  // namespace
