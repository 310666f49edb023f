// What the tests of the In-Development Office, the new-film panel and the
// film's road through them stand on: a screen test that leaves no panel or
// lock behind, and the store filled with the given generated pictures and
// the screens' background beside it.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>

#include "core/screen_state.h"
#include "support/screen_driver.h"
#include "ui/building_map.h"
#include "ui/top_bar.h"

class FilmPlanTest : public ScreenTest {
protected:
    // Modal, the panel and the map are flags of the interface that outlive
    // a screen.
    void TearDown() override {
        g_modalPanel = 0;
        g_newFilmPanelOpen = 0;
        g_buildingMapOpen = 0;
        ScreenTest::TearDown();
    }

    // The pictures copied from the runtime folder and listed for the store,
    // the store filled, and the background pair copied for the builder.
    template <size_t N>
    ::testing::AssertionResult FillStoreWith(const char* const (&pictures)[N]) {
        std::filesystem::create_directories("level");
        std::ofstream list("level/mesh3D.txt", std::ios::binary);
        for (const char* picture : pictures) {
            ::testing::AssertionResult copied = CopyGameFile(picture);
            if (!copied) {
                return copied;
            }
            list << picture << "\r\n";
        }
        list.close();
        ::testing::AssertionResult filled = driver.FillStore();
        if (!filled) {
            return filled;
        }
        for (const char* name : {"interface\\indevs.jpg", "interface\\indevs.tga"}) {
            ::testing::AssertionResult copied = CopyGameFile(name);
            if (!copied) {
                return copied;
            }
        }
        return ::testing::AssertionSuccess();
    }
};
