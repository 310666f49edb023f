// The level editor's object files (.obj) and land files (.lnd): one line per
// scene object, written with the shared line formatter and read back as one
// stream of tokens, 21 to a record wherever the lines break. The lot itself
// is the object file level\zok.obj, read here too.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "core/debug_output.h"
#include "core/files.h"
#include "core/screen_state.h"
#include "editor/land_grid.h"
#include "editor/level_editor.h"
#include "editor/level_project.h"
#include "lot/level_lines.h"
#include "lot/picking.h"
#include "lot/scene_object.h"
#include "platform/base/files.h"

// Each row ties a model's file name to the screen its building opens. The screen is not part of
// what LineOf writes, so LoadObjectFile derives it again from the model name by way of this table.
// A model added here must be spelled as the object files spell it, folder included.
const BuildingModelScreen BUILDING_MODEL_SCREENS[BUILDING_MODEL_SCREEN_COUNT] = {
    {"xdata\\z1news.x", SCREEN_NEWS_STAND},
    {"xdata\\z1award.x", SCREEN_AWARDS_BUILDING},
    {"xdata\\z1finan.x", SCREEN_FINANCE_OFFICE},
    {"xdata\\z1prog.x", SCREEN_CURRENT_POSITION_BUILDING},
    {"xdata\\z6tv.x", SCREEN_TV_RIGHTS_OFFICE},
    {"xdata\\z6indev.x", SCREEN_ON_RELEASE_OFFICE},
    {"xdata\\warehse.x", SCREEN_US_WAREHOUSE},
    {"xdata\\z2script.x", SCREEN_SCRIPTWRITERS_HUT},
    {"xdata\\z2direc.x", SCREEN_DIRECTORS_BUILDING},
    {"xdata\\z2status.x", SCREEN_IN_DEVELOPMENT_OFFICE},
    {"xdata\\z5status.x", SCREEN_POST_PRODUCTION_OFFICE},
    {"xdata\\z5cgi.x", SCREEN_CGI_UNIT},
    {"xdata\\z5sound.x", SCREEN_SOUND_UNIT},
    {"xdata\\z5edit.x", SCREEN_EDITORS_HUT},
    {"xdata\\z5fx.x", SCREEN_SPECIAL_FX_HUT},
    {"xdata\\z5sfx.x", SCREEN_SOUND_FX_ROOM},
    {"xdata\\z5music.x", SCREEN_MUSIC_SHELL},
    {"xdata\\z3prod.x", SCREEN_SOUNDSTAGE},
    {"xdata\\z3status.x", SCREEN_PRE_PRODUCTION_BOARD},
    {"xdata\\z3dofp.x", SCREEN_D_OF_PS_HUT},
    {"xdata\\z3stars.x", SCREEN_ACTORS_TRAILER},
    {"xdata\\z3actres.x", SCREEN_ACTRESSES_TRAILER},
    {"xdata\\z3cast.x", SCREEN_REST_OF_CAST_HUT},
    {"xdata\\z3cost.x", SCREEN_COSTUME_SHOP},
    {"xdata\\z3makeup.x", SCREEN_MAKE_UP_SHOP},
};

// Walks the table from the top and returns the first exact match; strcmp minds case, so a name in
// capitals finds nothing. A null or unlisted name gives 0, which LoadObjectFile stores for objects
// that have no screen.
int32_t FIND_BUILDING_MODEL_SCREEN(const char* modelName) {
    if (modelName == nullptr) {
        return 0;
    }
    for (const BuildingModelScreen& entry : BUILDING_MODEL_SCREENS) {
        if (std::strcmp(entry.model, modelName) == 0) {
            return entry.screen;
        }
    }
    return 0;
}

namespace {

// A path the project record can hold whole; a longer one is refused.
bool FitsProjectPath(const char* path) {
    // The strict comparison leaves room for the terminating zero: with a size of 260, a path of
    // 259 characters passes and one of 260 is refused.
    return path != nullptr && path[0] != '\0' &&
           std::strlen(path) < static_cast<size_t>(LEVEL_PROJECT_PATH_SIZE);
}

// Taking the field as a reference to an array of the exact size stops a caller from handing over a
// smaller buffer. The copy itself has no bound, so each caller runs FitsProjectPath first.
void RememberPath(char (&field)[LEVEL_PROJECT_PATH_SIZE], const char* path) {
    std::strcpy(field, path);  // FitsProjectPath checked the length
}

// The editor's own marker sits in the same object table as the scene, so it is told apart by its
// index and kept out of the saved files.
bool IsWritten(const SceneObject& object, int32_t index, int32_t kind, int32_t marker) {
    return object.inUse != 0 && object.kind == kind && index != marker;
}

// Land lines are written with shadow and facing as 0 whatever the object holds; LoadLandFile does
// not read those two back.
LevelObjectLine LineOf(const SceneObject& object, bool withShadowAndFacing) {
    // The empty braces zero the whole line, so a field not set below goes out as zero rather than
    // as stray memory.
    LevelObjectLine line{};
    // Copies the full size of the line's field, not up to the end of the name, so the object's
    // name arrays must be at least as large as the line's.
    std::memcpy(line.model, object.modelName, sizeof(line.model));
    std::memcpy(line.texture, object.textureName, sizeof(line.texture));
    // Forces an end on both names, since the fixed-size copy brings one along only if the source
    // had it within that length. A name that fills the field loses its last character.
    line.model[LEVEL_LINE_NAME_SIZE - 1] = '\0';
    line.texture[LEVEL_LINE_NAME_SIZE - 1] = '\0';
    line.x = object.position.x;
    line.y = object.position.y;
    line.z = object.position.z;
    line.rotX = object.rotation.x;
    line.rotY = object.rotation.y;
    line.rotZ = object.rotation.z;
    line.scaleX = object.scale.x;
    line.scaleY = object.scale.y;
    line.scaleZ = object.scale.z;
    line.alpha = object.alphaBlend;
    line.kind = object.kind;
    line.castShadow = withShadowAndFacing ? object.castsShadow : 0;
    line.faceCamera = withShadowAndFacing ? object.faceCamera : 0;
    return line;
}

// Takes the finished text in one piece, so the callers format every line before the file is
// touched. The first argument only opens the debug line on failure.
bool WriteLines(const char* what, const char* path, const std::string& text) {
    if (!PlatWriteFileAtomic(path, text.data(), text.size())) {
        DEBUG_PRINT_PAIR(what, path);
        return false;
    }
    return true;
}

// The file's complete records, each checked; a record that cannot be used is
// left out with a debug line. False, with a debug line, for a file that
// cannot be read or holds no complete record (too short or not a level
// file): the caller then changes nothing.
bool ReadRecords(const char* path, std::vector<LevelObjectLine>* records) {
    int32_t size = 0;
    std::unique_ptr<uint8_t[]> data = READ_WHOLE_FILE(path, &size);
    if (data == nullptr || size <= 0) {
        DEBUG_PRINT_PAIR("Level file: cannot read", path);
        return false;
    }
    char* text = reinterpret_cast<char*>(data.get());
    char* tokens[LEVEL_LINE_FIELD_COUNT];
    int32_t held = 0;
    int32_t complete = 0;
    // The read position lives outside the loop because NEXT_LEVEL_TOKEN carries on from it at each
    // call; it returns null when the text is used up.
    size_t at = 0;
    while (char* token = NEXT_LEVEL_TOKEN(text, static_cast<size_t>(size), &at)) {
        // Tokens gather until a record is full, and line breaks play no part. With 21 to a record,
        // 45 tokens make two complete records and leave held at 3, which is reported below as an
        // incomplete last record.
        tokens[held++] = token;
        if (held < LEVEL_LINE_FIELD_COUNT) {
            continue;
        }
        held = 0;
        // Counted before the parse, so the number in the skip message is the record's place in the
        // file, faulty ones included.
        ++complete;
        LevelObjectLine line;
        // PARSE_LEVEL_RECORD returns null for a usable record and otherwise the text of the fault.
        if (const char* fault = PARSE_LEVEL_RECORD(tokens, &line)) {
            char message[160];
            std::snprintf(message, sizeof(message), "Level file: record %d skipped (%s) in", complete, fault);
            DEBUG_PRINT_PAIR(message, path);
            continue;
        }
        records->push_back(line);
    }
    if (complete == 0) {
        DEBUG_PRINT_PAIR("Level file: no complete record, not read:", path);
        return false;
    }
    if (held > 0) {
        DEBUG_PRINT_PAIR("Level file: an incomplete last record ignored in", path);
    }
    return true;
}

// Hands over a single scale, the line's scaleX. Kind, blending, shadow and facing are not passed,
// so the loaders set them on the new object afterwards.
int32_t CreateFrom(const LevelObjectLine& line) {
    return CREATE_SCENE_OBJECT(line.model, line.texture, line.x, line.y, line.z, line.rotX, line.rotY,
                               line.rotZ, line.scaleX);
}

}  // namespace

bool CLevelEditor::SaveObjectFile(const char* path) {
    if (!FitsProjectPath(path)) {
        DEBUG_PRINT_PAIR("Object file: no path or one too long:", path != nullptr ? path : "");
        return false;
    }
    // One flag per table slot, set once its line is in the text, so that an object gathered with
    // an earlier texture is not written again when the outer loop reaches it.
    std::vector<uint8_t> written(SCENE_OBJECT_COUNT, 0);
    std::string text;
    // Textures come out in the order they first appear: objects textured A, B, A are written A, A,
    // B. The inner scan can start at i because any earlier object of this texture would already
    // have gathered this one.
    for (int32_t i = 0; i < SCENE_OBJECT_COUNT; ++i) {
        const SceneObject& first = g_app.sceneObjects[i];
        if (!IsWritten(first, i, OBJECT_KIND_PLACED, markerObject) || written[i] != 0) {
            continue;
        }
        // Every object of i's texture, in table order, so one texture's
        // lines stand together.
        for (int32_t k = i; k < SCENE_OBJECT_COUNT; ++k) {
            const SceneObject& object = g_app.sceneObjects[k];
            if (IsWritten(object, k, OBJECT_KIND_PLACED, markerObject) && written[k] == 0 &&
                std::strcmp(object.textureName, first.textureName) == 0) {
                written[k] = 1;
                text += FORMAT_LEVEL_LINE(LineOf(object, true));
            }
        }
    }
    if (!WriteLines("Object file: cannot write", path, text)) {
        return false;
    }
    // The project takes the new path only after the write succeeded, so a failed save leaves it
    // pointing at the former file.
    RememberPath(g_levelProject.objectFile, path);
    return true;
}

bool CLevelEditor::SaveLandFile(const char* path) {
    if (!FitsProjectPath(path)) {
        DEBUG_PRINT_PAIR("Land file: no path or one too long:", path != nullptr ? path : "");
        return false;
    }
    std::string text;
    for (int32_t i = 0; i < SCENE_OBJECT_COUNT; ++i) {
        const SceneObject& object = g_app.sceneObjects[i];
        if (IsWritten(object, i, OBJECT_KIND_LAND, markerObject)) {
            text += FORMAT_LEVEL_LINE(LineOf(object, false));
        }
    }
    if (!WriteLines("Land file: cannot write", path, text)) {
        return false;
    }
    RememberPath(g_levelProject.landFile, path);
    return true;
}

// Goes by kind, so land survives the loading of an object file; LoadLandFile clears the land
// through the land grid instead.
void CLevelEditor::DeletePlacedObjects() {
    for (int32_t index = 0; index < SCENE_OBJECT_COUNT; ++index) {
        const SceneObject& object = g_app.sceneObjects[index];
        if (object.inUse != 0 && object.kind == OBJECT_KIND_PLACED) {
            DELETE_SCENE_OBJECT(index);
        }
    }
}

// The file is read in full before anything is deleted, so a refused path or unreadable file leaves
// both the scene and the remembered path as they were.
bool CLevelEditor::LoadObjectFile(const char* path) {
    std::vector<LevelObjectLine> records;
    if (!FitsProjectPath(path) || !ReadRecords(path, &records)) {
        return false;
    }
    RememberPath(g_levelProject.objectFile, path);
    // The old objects go first, which also frees their slots for the ones about to be created.
    DeletePlacedObjects();
    for (const LevelObjectLine& line : records) {
        const int32_t index = CreateFrom(line);
        if (index == SCENE_OBJECT_NONE) {
            continue;  // a model the store lacks, or no free slot
        }
        SceneObject& object = g_app.sceneObjects[index];
        object.kind = line.kind;
        // Any nonzero number in the file becomes 1, so the flags hold just 0 or 1 and the
        // comparison with 1 below is enough.
        object.alphaBlend = line.alpha != 0 ? 1 : 0;
        object.castsShadow = line.castShadow != 0 ? 1 : 0;
        object.faceCamera = line.faceCamera != 0 ? 1 : 0;
        // The shadow is marked for work only while shadows are being rendered.
        if (object.castsShadow == 1 && renderShadows != 0) {
            object.shadowDirty = 1;
        }
        object.userValues[USER_VALUE_BUILDING_SCREEN] = FIND_BUILDING_MODEL_SCREEN(line.model);
    }
    return true;
}

bool CLevelEditor::LoadLandFile(const char* path) {
    std::vector<LevelObjectLine> records;
    if (!FitsProjectPath(path) || !ReadRecords(path, &records)) {
        return false;
    }
    RememberPath(g_levelProject.landFile, path);
    // Must come before the new tiles are created, or the recount below would take old and new land
    // together.
    g_landGrid.DeleteLand();
    for (const LevelObjectLine& line : records) {
        const int32_t index = CreateFrom(line);
        if (index == SCENE_OBJECT_NONE) {
            continue;
        }
        SceneObject& object = g_app.sceneObjects[index];
        object.kind = line.kind;
        object.alphaBlend = line.alpha != 0 ? 1 : 0;
    }

    // The recount trusts the editor's layout: tiles in row order, one z per
    // row, rows one after another.
    int32_t width = 0;
    int32_t depth = 0;
    float firstRowZ = 0.0f;
    float rowZ = 0.0f;
    for (int32_t index = 0; index < SCENE_OBJECT_COUNT; ++index) {
        const SceneObject& object = g_app.sceneObjects[index];
        if (object.inUse == 0 || object.visible == 0 || object.kind != OBJECT_KIND_LAND) {
            continue;
        }
        if (width == 0) {
            g_landGrid.firstTile = index;
            firstRowZ = object.position.z;
            rowZ = object.position.z;
            width = 1;
            depth = 1;
            continue;
        }
        // Compares floats exactly, which works only while the tiles of a row carry the very same
        // z.
        if (object.position.z == firstRowZ) {
            ++width;
        }
        // Counts changes of z from one tile to the next, not distinct values, so a row split up in
        // the table would be counted more than once.
        if (object.position.z != rowZ) {
            ++depth;
            rowZ = object.position.z;
        }
    }
    g_landGrid.tilesWide = width;
    g_landGrid.tilesDeep = depth;
    g_landGrid.tileCount = width * depth;
    // The editor keeps its own copy of the size, which has to match the land grid's.
    tilesWide = width;
    tilesDeep = depth;
    return true;
}

// Tells whether the strip holding the object's x is flagged visible. An x of 2.5 strip widths
// falls in strip 2; positions beyond either end count as the first or last strip. A bad index or
// free slot gives false.
bool CLevelEditor::IsObjectStripVisible(int32_t index) {
    if (index < 0 || index >= SCENE_OBJECT_COUNT || g_app.sceneObjects[index].inUse == 0) {
        return false;
    }
    float strip = g_app.sceneObjects[index].position.x / STRIP_WIDTH;
    if (!(strip >= 0.0f)) {
        strip = 0.0f;  // also a position that is not a number
    }
    // The clamp comes before the cast, because converting a float too large for an int32 is
    // undefined and the result indexes g_stripVisible.
    if (strip > static_cast<float>(STRIP_COUNT - 1)) {
        strip = static_cast<float>(STRIP_COUNT - 1);
    }
    return g_stripVisible[static_cast<int32_t>(strip)] != 0;
}
