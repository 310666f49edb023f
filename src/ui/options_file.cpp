/*
 * Moves g_options between memory and a raw file. At start-up the record gets its defaults, then
 * whatever bytes the file supplies are laid over them; a successful read also normalises the byte
 * flags and applies the volume. Saving writes the record back whole, so the layout of OptionsBlock
 * is the file format.
 */
#include "ui/options_file.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "app/game_app.h"
#include "core/debug_output.h"
#include "media/sound.h"
#include "platform/base/files.h"
#include "platform/d3d/d3d8types.h"

namespace {

constexpr char SAVES_FOLDER[] = "saves";

// Flags are flipped by exclusive-or with 1, so each must hold 0 or 1: a 7
// read from a file would flip to 6 and never turn off.
void NormaliseFlags(OptionsBlock* options) {
    for (uint8_t* flag : {&options->shadows, &options->tutorial, &options->weeklyReport,
                          &options->tooltips, &options->screensOnly, &options->autosave}) {
        *flag = *flag != 0 ? 1 : 0;
    }
}

}  // namespace

void INIT_OPTIONS() {
    g_options = OPTIONS_DEFAULTS;
    // Set before the load, so that a value saved in the file wins over the one derived from the
    // depth format.
    g_options.shadows = g_app.depthFormat == D3DFMT_D16 ? 0 : 1;
    LOAD_OPTIONS();
}

int32_t LOAD_OPTIONS() {
    FILE* file = PlatOpenFile(OPTIONS_FILE_NAME, "rb");
    if (file == nullptr) {
        return 0;
    }
    // One byte more than the record tells a longer file from an exact one.
    uint8_t bytes[OPTIONS_BLOCK_SIZE + 1];
    const size_t count = std::fread(bytes, 1, sizeof(bytes), file);
    // The error state belongs to the stream, so it must be taken before fclose.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        DEBUG_PRINT_PAIR("Unable to read", OPTIONS_FILE_NAME);
        return 0;
    }
    if (count != OPTIONS_BLOCK_SIZE) {
        DEBUG_PRINT_PAIR(count < OPTIONS_BLOCK_SIZE
                             ? "Options file shorter than 48 bytes, the rest keep their values:"
                             : "Options file longer than 48 bytes, the rest is ignored:",
                         OPTIONS_FILE_NAME);
    }
    // A 20-byte file replaces bytes 0 to 19 only; a 60-byte file reads as 49 and is cut to 48.
    const size_t used = count < OPTIONS_BLOCK_SIZE ? count : OPTIONS_BLOCK_SIZE;
    std::memcpy(&g_options, bytes, used);
    NormaliseFlags(&g_options);
    APPLY_SOUND_VOLUME();
    return 1;
}

int32_t SAVE_OPTIONS() {
    // The folder comes first because the file's path lies inside it.
    if (!PlatMakeFolder(SAVES_FOLDER)) {
        DEBUG_PRINT_PAIR("Unable to create the folder", SAVES_FOLDER);
        return 0;
    }
    if (!PlatWriteFileAtomic(OPTIONS_FILE_NAME, &g_options, OPTIONS_BLOCK_SIZE)) {
        DEBUG_PRINT_PAIR("Unable to write", OPTIONS_FILE_NAME);
        return 0;
    }
    return 1;
}
