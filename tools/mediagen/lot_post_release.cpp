// The post-production and release areas' files: each building's mesh and
// its textures (a state model's dark look and its look at work), and the
// warehouse's three roller doors.
#include "lot_post_release.h"

namespace {

// These values tie an entry of the list to the look its drawing function paints, so one function
// can serve both pictures of a building. They match the texture variants given in the header, 0
// dark and 1 at work, and must change together with them.
constexpr int32_t kDark = 0;
constexpr int32_t kAtWork = 1;

// A mesh is made by its composer, so the size is 0 x 0 and the drawing function null. The values
// fill MediaDecl by position: a change in the order of its fields must be followed here and in
// Texture.
MediaDecl Mesh(const char* name, MediaComposeFn compose, int32_t variant = 0) {
    return {name, 0, 0, MEDIA_TEXT, nullptr, variant, compose};
}

// The reverse of Mesh: a drawing function and a null composer. A painter that begins with
// POST_START_TEXTURE refuses any size but its own, so width and height here must agree with it.
MediaDecl Texture(const char* name, int32_t width, int32_t height, MediaDrawFn draw,
                  int32_t variant) {
    return {name, width, height, MEDIA_JPEG, draw, variant, nullptr};
}

}  // namespace

void ADD_LOT_POST_RELEASE_MEDIA(std::vector<MediaDecl>* list) {
    // The file name alone doesn't tell the look: z5edit.jpg is dark and z5edit2.jpg at work, while
    // z5music.jpg is at work and z5music2.jpg dark. Textures with a single look pass a plain 0.
    const MediaDecl files[] = {
        Mesh("xdata/z5edit.x", COMPOSE_EDIT_MESH),
        Texture("textures/z5edit.jpg", 256, 256, DRAW_EDIT_TEXTURE, kDark),
        Texture("textures/z5edit2.jpg", 256, 256, DRAW_EDIT_TEXTURE, kAtWork),
        // The Music Shell and the Sound FX Room stand dark in their "2" textures.
        Mesh("xdata/z5music.x", COMPOSE_MUSIC_MESH),
        Texture("textures/z5music.jpg", 256, 256, DRAW_MUSIC_TEXTURE, kAtWork),
        Texture("textures/z5music2.jpg", 256, 256, DRAW_MUSIC_TEXTURE, kDark),
        Mesh("xdata/z5sfx.x", COMPOSE_SFX_MESH),
        Texture("textures/z5sfx.jpg", 256, 256, DRAW_SFX_TEXTURE, kAtWork),
        Texture("textures/z5sfx2.jpg", 256, 256, DRAW_SFX_TEXTURE, kDark),
        Mesh("xdata/z5sound.x", COMPOSE_SOUND_MESH),
        Texture("textures/z5sound.jpg", 256, 256, DRAW_SOUND_TEXTURE, kDark),
        Texture("textures/z5sound2.jpg", 256, 256, DRAW_SOUND_TEXTURE, kAtWork),
        Mesh("xdata/z5cgi.x", COMPOSE_CGI_MESH),
        Texture("textures/z5cgi.jpg", 256, 256, DRAW_CGI_TEXTURE, kDark),
        Texture("textures/z5cgi2.jpg", 256, 256, DRAW_CGI_TEXTURE, kAtWork),
        Mesh("xdata/z5fx.x", COMPOSE_FX_MESH),
        Texture("textures/z5fx.jpg", 256, 256, DRAW_FX_TEXTURE, kDark),
        Texture("textures/z5fx2.jpg", 256, 256, DRAW_FX_TEXTURE, kAtWork),
        Mesh("xdata/z5status.x", COMPOSE_POST_OFFICE_MESH),
        Texture("textures/z5status.jpg", 256, 256, DRAW_POST_OFFICE_TEXTURE, 0),
        Mesh("xdata/warehse.x", COMPOSE_WAREHOUSE_MESH),
        Texture("textures/warehse.jpg", 512, 256, DRAW_WAREHOUSE_TEXTURE, 0),
        // The three bays' doors are one mesh at three places.
        Mesh("xdata/door1.x", COMPOSE_ROLLER_DOOR_MESH),
        Mesh("xdata/door2.x", COMPOSE_ROLLER_DOOR_MESH),
        Mesh("xdata/door3.x", COMPOSE_ROLLER_DOOR_MESH),
        Texture("textures/door.jpg", 128, 64, DRAW_ROLLER_DOOR_TEXTURE, 0),
        Mesh("xdata/z6tv.x", COMPOSE_TV_MESH),
        Texture("textures/z6tv.jpg", 256, 256, DRAW_TV_TEXTURE, kDark),
        Texture("textures/z6tv2.jpg", 256, 256, DRAW_TV_TEXTURE, kAtWork),
        Mesh("xdata/z6indev.x", COMPOSE_RELEASE_OFFICE_MESH),
        Texture("textures/z6indev.jpg", 256, 256, DRAW_RELEASE_OFFICE_TEXTURE, 0),
    };
    // Appends in table order and keeps the entries the caller's list already holds.
    list->insert(list->end(), std::begin(files), std::end(files));
}
