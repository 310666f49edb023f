/*
 * Holds the constant data that places buildings and switched models on the lot, plus two lookups
 * that turn a model name into its row. Nothing here is changed at run time, so the pointers handed
 * out stay valid for the whole program and are not to be freed. Building rows give a footprint as
 * edges in lot coordinates, while switched rows give an origin and a size. Code that combines them
 * must first subtract the building's centre, as the trailer's plan does for its windows.
 */
#include "lot_table.h"

#include <cstring>

// Footprints and heights as the lot's plan has them; each door node stands
// 0..20 units in front (-z) of its footprint.
const LotBuilding g_lotBuildings[LOT_BUILDING_COUNT] = {
    {"xdata\\z1prog.x", "textures\\z1prog.jpg", nullptr, false, 256, 480, 736, 460, 716, 150,
     "CURRENT POSITION", LOT_FAMILY_FRONT},
    {"xdata\\z1news.x", "textures\\z1news.jpg", nullptr, false, 256, 752, 912, 396, 604, 60, "NEWS",
     LOT_FAMILY_FRONT},
    {"xdata\\z1award.x", "textures\\z1award.jpg", nullptr, false, 256, 976, 1200, 492, 748, 130,
     "AWARDS", LOT_FAMILY_FRONT},
    {"xdata\\z1finan.x", "textures\\z1finan.jpg", nullptr, false, 256, 1344, 1600, 492, 748, 120,
     "FINANCE", LOT_FAMILY_FRONT},
    {"xdata\\z2script.x", "textures\\z2script.jpg", nullptr, false, 256, 1968, 2192, 428, 684, 80,
     "SCRIPTWRITER", LOT_FAMILY_DEVELOPMENT},
    {"xdata\\z2direc.x", "textures\\z2direc.jpg", nullptr, false, 256, 2224, 2448, 460, 716, 120,
     "DIRECTOR", LOT_FAMILY_DEVELOPMENT},
    {"xdata\\z2status.x", "textures\\z2status.jpg", nullptr, false, 256, 2624, 2960, 492, 700, 96,
     "IN DEVELOPMENT", LOT_FAMILY_DEVELOPMENT},
    {"xdata\\z3dofp.x", "textures\\z3dofp.jpg", "textures\\z3dofp2.jpg", true, 256, 3376, 3536, 172,
     380, 80, "D OF P", LOT_FAMILY_PRE_PRODUCTION},
    {"xdata\\z3stars.x", "textures\\z3stars.jpg", nullptr, false, 512, 3592, 3940, 172, 332, 60,
     "ACTORS", LOT_FAMILY_PRE_PRODUCTION},
    {"xdata\\z3cast.x", "textures\\z3cast.jpg", "textures\\z3cast2.jpg", true, 256, 3456, 3648, 396,
     636, 80, "REST OF CAST", LOT_FAMILY_PRE_PRODUCTION},
    {"xdata\\z3cost.x", "textures\\z3cost.jpg", "textures\\z3cost2.jpg", true, 256, 3904, 4096, 396,
     636, 90, "COSTUME", LOT_FAMILY_PRE_PRODUCTION},
    {"xdata\\z3status.x", "textures\\z3status.jpg", nullptr, false, 256, 2992, 3152, 140, 268, 100,
     "PRE-PRODUCTION", LOT_FAMILY_PRE_PRODUCTION},
    {"xdata\\z3makeup.x", "textures\\z3makeup.jpg", "textures\\z3makeu2.jpg", true, 256, 4128, 4320,
     172, 412, 90, "MAKE-UP", LOT_FAMILY_PRE_PRODUCTION},
    {"xdata\\z3prod.x", "textures\\z3prod.jpg", nullptr, false, 512, 3904, 4224, 1068, 1324, 220,
     "SOUNDSTAGE", LOT_FAMILY_SOUNDSTAGE},
    {"xdata\\z5edit.x", "textures\\z5edit.jpg", "textures\\z5edit2.jpg", true, 256, 3504, 3728, 780,
     1036, 80, "EDITOR", LOT_FAMILY_POST_PRODUCTION},
    // The Music Shell and the Sound FX Room stand dark in their "2" textures.
    {"xdata\\z5music.x", "textures\\z5music2.jpg", "textures\\z5music.jpg", true, 256, 3072, 3264,
     1164, 1404, 110, "MUSIC", LOT_FAMILY_POST_PRODUCTION},
    {"xdata\\z5sfx.x", "textures\\z5sfx2.jpg", "textures\\z5sfx.jpg", true, 256, 2688, 2848, 1036,
     1244, 90, "SOUND FX", LOT_FAMILY_POST_PRODUCTION},
    {"xdata\\z5sound.x", "textures\\z5sound.jpg", "textures\\z5sound2.jpg", true, 256, 2864, 3024,
     1228, 1436, 90, "SOUND", LOT_FAMILY_POST_PRODUCTION},
    {"xdata\\z5cgi.x", "textures\\z5cgi.jpg", "textures\\z5cgi2.jpg", true, 256, 2288, 2512, 1068,
     1324, 110, "CGI", LOT_FAMILY_POST_PRODUCTION},
    {"xdata\\z5fx.x", "textures\\z5fx.jpg", "textures\\z5fx2.jpg", true, 256, 2544, 2704, 1260, 1468,
     80, "SPECIAL FX", LOT_FAMILY_POST_PRODUCTION},
    {"xdata\\z5status.x", "textures\\z5status.jpg", nullptr, false, 256, 1952, 2272, 1132, 1300, 96,
     "POST-PRODUCTION", LOT_FAMILY_POST_PRODUCTION},
    {"xdata\\warehse.x", "textures\\warehse.jpg", nullptr, false, 512, 200, 888, 1068, 1292, 130,
     "WAREHOUSE", LOT_FAMILY_RELEASE},
    {"xdata\\z6tv.x", "textures\\z6tv.jpg", "textures\\z6tv2.jpg", true, 256, 1264, 1488, 1132, 1388,
     100, "TV RIGHTS", LOT_FAMILY_RELEASE},
    {"xdata\\z6indev.x", "textures\\z6indev.jpg", nullptr, false, 256, 1530, 1860, 1132, 1300, 96,
     "ON RELEASE", LOT_FAMILY_RELEASE},
};

// Each row's z plus its depth equals the z0 of the building it sits on, so the model's back
// touches the front wall and its face stands proud of it: the trailer's windows have 170 + 2 =
// 172, the soundstage signs 1064 + 4 = 1068. Moving a building means moving its rows here too. The
// trailer also cuts its window holes from these numbers: 3700 less the trailer's centre of 3766
// puts the actors' window at -66, from 30 to 50 high.
const LotSwitchedModel g_lotSwitchedModels[LOT_SWITCHED_MODEL_COUNT] = {
    // Roller doors closing the warehouse's bays, just in front of its wall.
    {"xdata\\door1.x", "textures\\door.jpg", 320, 0, 1066, 112, 96, 2},
    {"xdata\\door2.x", "textures\\door.jpg", 544, 0, 1066, 112, 96, 2},
    {"xdata\\door3.x", "textures\\door.jpg", 768, 0, 1066, 112, 96, 2},
    // Lit windows over the trailer's window holes.
    {"xdata\\z3actow.x", "textures\\z3win.jpg", 3700, 30, 170, 48, 20, 2},
    {"xdata\\z3actrw.x", "textures\\z3win.jpg", 3884, 30, 170, 48, 20, 2},
    // The soundstage's state signs over its door, one shown at a time.
    {"xdata\\z4sign1.x", "textures\\z4sign1.jpg", 4064, 150, 1064, 100, 30, 4},
    {"xdata\\z4sign2.x", "textures\\z4sign2.jpg", 4064, 150, 1064, 100, 30, 4},
    {"xdata\\z4sign3.x", "textures\\z4sign3.jpg", 4064, 150, 1064, 100, 30, 4},
    // The shooting-week counter: units and tens.
    {"xdata\\z4num1.x", "textures\\pro0.tga", 4164, 96, 1064, 28, 36, 4},
    {"xdata\\z4num2.x", "textures\\pro0.tga", 4132, 96, 1064, 28, 36, 4},
    // The In-development Office's open door and its two "in" signs.
    {"xdata\\z2door.x", "textures\\z2door.jpg", 2688, 0, 490, 40, 64, 2},
    {"xdata\\z2statusS.x", "textures\\z2statusS.jpg", 2760, 70, 490, 80, 20, 2},
    {"xdata\\z2statusD.x", "textures\\z2statusD.jpg", 2870, 70, 490, 80, 20, 2},
};

// Scans the table from the top and returns a pointer into it, not a copy. The name must not be
// null, since it goes straight to strcmp.
const LotBuilding* FIND_LOT_BUILDING(const char* model) {
    for (const LotBuilding& building : g_lotBuildings) {
        // Compares the text, not the pointers, and the match is exact, including case and the
        // "xdata\" prefix. Every row needs a model name: if the count in the header outgrew the
        // rows, the spare ones would be zero-filled and a null would reach strcmp here.
        if (std::strcmp(building.model, model) == 0) {
            return &building;
        }
    }
    // An unknown name is an ordinary result that callers have to test; the trailer's plan returns
    // false on it, which stops both its mesh and its picture.
    return nullptr;
}

// Same scan and same conditions as the building lookup, but over the other table: a building's
// name is not found here, nor a switched model's there.
const LotSwitchedModel* FIND_LOT_SWITCHED_MODEL(const char* model) {
    for (const LotSwitchedModel& switched : g_lotSwitchedModels) {
        // Several rows share a texture, so only the model name can tell them apart; with a
        // repeated name the earlier row would win.
        if (std::strcmp(switched.model, model) == 0) {
            return &switched;
        }
    }
    return nullptr;
}
