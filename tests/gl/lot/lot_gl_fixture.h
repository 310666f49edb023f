// What the lot's GL tests share: the 3D lot's four lists and the files they
// name copied from the runtime folder into the working folder, and the store
// filled from those lists as the loading screen's load pass fills it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "app/game_app.h"
#include "core/lot_records.h"
#include "lot/camera.h"
#include "media/resource_store.h"
#include "support/screen_driver_gl.h"
#include "ui/modes.h"

// The lists the loading screen reads for the 3D lot, in its order.
inline constexpr const char* kLotLists[] = {"level\\mesh3D.txt", "level\\e_mesh.txt",
                                            "level\\e_tex.txt", "level\\strip_x.txt"};

// The named files from the runtime folder into the working folder; all that
// are missing are named.
template <class Names>
::testing::AssertionResult CopyNamedGameFiles(const Names& names) {
    std::string missing;
    for (const auto& name : names) {
        if (!CopyGameFile(name)) {
            missing += std::string(" ") + name;
        }
    }
    if (!missing.empty()) {
        return ::testing::AssertionFailure() << "missing:" << missing;
    }
    return ::testing::AssertionSuccess();
}

// Every file the four lists (already in the working folder) name, from the
// runtime folder into the working folder; all that are missing are named.
inline ::testing::AssertionResult CopyLotFiles() {
    std::string missing;
    for (const char* list : kLotLists) {
        std::ifstream in(ScreenGamePath(list), std::ios::binary);
        if (!in) {
            missing += std::string(" ") + list;
            continue;
        }
        for (std::string line; std::getline(in, line);) {
            while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) {
                line.pop_back();
            }
            if (!line.empty() && !CopyGameFile(line)) {
                missing += " " + line;
            }
        }
    }
    if (!missing.empty()) {
        return ::testing::AssertionFailure() << "missing:" << missing;
    }
    return ::testing::AssertionSuccess();
}

// The four lists into the emptied store from its first slot, then onto the
// device, as the loading screen's load pass does.
inline ::testing::AssertionResult FillLotStore() {
    g_app.FreeResources();
    g_loadListsLeft = static_cast<int32_t>(std::size(kLotLists));
    g_loadTotal = 0;
    g_loadCount = 0;
    g_loadFinished = 0;
    g_app.resourceCount = 0;
    for (const char* list : kLotLists) {
        if (g_app.LoadResourceList(list, 0, 0) != 0) {
            return ::testing::AssertionFailure() << list << " cannot be read";
        }
    }
    if (!g_loadFinished) {
        return ::testing::AssertionFailure() << "the store did not go on the device";
    }
    return ::testing::AssertionSuccess();
}

// The lot camera's placement and the clear colour as a test found them, put
// back when it ends.
struct SavedLotView {
    void Save() {
        eye = g_cameraEye;
        lookAt = g_cameraLookAt;
        tilt = g_cameraTilt;
        distance = g_cameraDistance;
        targetDistance = g_cameraTargetDistance;
        heading = g_cameraHeading;
        fov = g_fieldOfView;
        clear = g_clearColour;
    }
    void Restore() const {
        g_cameraEye = eye;
        g_cameraLookAt = lookAt;
        g_cameraTilt = tilt;
        g_cameraDistance = distance;
        g_cameraTargetDistance = targetDistance;
        g_cameraHeading = heading;
        g_fieldOfView = fov;
        g_clearColour = clear;
    }

    D3DVECTOR eye{};
    D3DVECTOR lookAt{};
    float tilt = 0.0f;
    float distance = 0.0f;
    float targetDistance = 0.0f;
    int32_t heading = 0;
    float fov = 0.0f;
    uint32_t clear = 0;
};
