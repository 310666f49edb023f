#include "core/lot_walkers_check.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr int32_t kLastFrame = 3;
constexpr int32_t kLastEnteringMark = 2;  // 0 on the path, 1 entering a door, 2 back from a screen

bool InRange(int32_t v, int32_t low, int32_t high) {
    return v >= low && v <= high;
}

bool CheckWalker(const LotWalker& w, int32_t index, char* fault, size_t faultSize) {
    bool finite =
        std::isfinite(w.position[0]) && std::isfinite(w.position[1]) && std::isfinite(w.distance);
    for (float v : w.velocity) {
        finite = finite && std::isfinite(v);
    }
    if (!finite) {
        std::snprintf(fault, faultSize,
                      "saved lot walker %d: a position, distance or velocity not finite", index);
        return false;
    }
    const char* field = nullptr;
    int32_t value = 0;
    if (!InRange(w.waypoint, 0, LOT_WALKER_WAYPOINT_COUNT - 1)) {
        field = "waypoint";
        value = w.waypoint;
    } else if (!InRange(w.frame, 0, kLastFrame)) {
        field = "frame";
        value = w.frame;
    } else if (!InRange(w.enteringStop, 0, kLastEnteringMark)) {
        field = "entering mark";
        value = w.enteringStop;
    }
    // A walk clears the whole path before filling it, so every entry counts.
    for (int32_t k = 0; field == nullptr && k < LOT_WALKER_PATH_CAPACITY; ++k) {
        if (!InRange(w.path[k], 0, LOT_WALKER_WAYPOINT_COUNT - 1)) {
            field = "path entry";
            value = w.path[k];
        }
    }
    if (field == nullptr) {
        return true;
    }
    std::snprintf(fault, faultSize, "saved lot walker %d: %s %d out of range", index, field, value);
    return false;
}

}  // namespace

bool FIND_LOT_WALKER_FAULT(const uint8_t* walkers, char* fault, size_t faultSize) {
    char ignored[8];
    if (fault == nullptr || faultSize == 0) {
        fault = ignored;
        faultSize = sizeof(ignored);
    }
    fault[0] = '\0';
    for (int32_t i = 0; i < LOT_WALKER_COUNT; ++i) {
        LotWalker walker;
        std::memcpy(&walker, walkers + i * sizeof(LotWalker), sizeof(walker));
        if (!CheckWalker(walker, i, fault, faultSize)) {
            return true;
        }
    }
    return false;
}
