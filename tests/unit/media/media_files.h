// The generated files of the default media set, as the runtime folder holds
// them (the game's names with '/'): pictures with the size, depth and TGA
// type each is read at, sounds and music with their format and length, the
// lot's models and level files. A new generated file adds a line here (a
// picture pair adds both its halves).
#pragma once

#include <cstdint>

struct MediaImageFile {
    const char* name;
    int32_t width;
    int32_t height;
    int32_t depth;  // a JPEG's is 24: three channels
    int32_t type;   // TGA image type: 2 plain, 10 run-length; 0 for a JPEG
};

inline constexpr MediaImageFile kMediaImages[] = {
    {"interface/Font1E.tga", 1024, 256, 32, 10},
    {"interface/Font1F.tga", 512, 256, 32, 10},
    {"interface/Font1G.tga", 512, 256, 32, 10},
    {"interface/cursor.tga", 32, 32, 32, 2},
    {"interface/cursor2.tga", 32, 32, 32, 2},
    {"interface/loading.jpg", 800, 600, 24, 0},
    {"interface/tutor.tga", 256, 256, 32, 2},
    {"interface/offer.tga", 80, 26, 32, 2},
    {"interface/go.tga", 64, 26, 32, 2},
    {"interface/cancel.tga", 102, 26, 32, 2},
    {"interface/arrows.tga", 72, 18, 32, 2},
    {"interface/numsqrsb.tga", 90, 18, 32, 2},
    {"interface/lrbuts.tga", 98, 26, 32, 2},
    {"interface/udbuts.tga", 98, 26, 32, 2},
    {"interface/cashbuts.tga", 159, 36, 32, 2},
    {"interface/relbuts.tga", 285, 64, 32, 2},
    {"interface/uswdbuts.tga", 285, 64, 32, 2},
    {"interface/bar.tga", 800, 18, 32, 2},
    {"interface/barhl.tga", 800, 18, 32, 2},
    {"interface/bar2.tga", 18, 800, 32, 2},
    {"interface/person1.tga", 18, 18, 32, 2},
    {"interface/person2.tga", 18, 18, 32, 2},
    {"interface/person3.tga", 18, 18, 32, 2},
    {"interface/speed1.tga", 18, 18, 32, 2},
    {"interface/speed2.tga", 18, 18, 32, 2},
    {"interface/speed3.tga", 18, 18, 32, 2},
    {"interface/inbuts.tga", 192, 32, 32, 2},
    {"interface/conf.jpg", 800, 600, 24, 0},
    {"interface/conf.tga", 800, 600, 24, 10},
    {"interface/newfilm.tga", 277, 106, 32, 2},
    {"interface/endweek.tga", 389, 101, 32, 2},
    {"interface/zokmap.jpg", 400, 150, 24, 0},
    {"interface/pepic.tga", 260, 71, 24, 2},
    {"interface/phis.tga", 260, 71, 24, 2},
    {"interface/psea.tga", 260, 71, 24, 2},
    {"interface/pmod.tga", 260, 71, 24, 2},
    {"interface/pspace.tga", 260, 71, 24, 2},
    {"interface/pepic2.tga", 260, 71, 24, 2},
    {"interface/phis2.tga", 260, 71, 24, 2},
    {"interface/psea2.tga", 260, 71, 24, 2},
    {"interface/pmod2.tga", 260, 71, 24, 2},
    {"interface/pspace2.tga", 260, 71, 24, 2},
    {"interface/d1.jpg", 64, 32, 24, 0},
    {"interface/d2.jpg", 64, 32, 24, 0},
    {"interface/d3.jpg", 64, 32, 24, 0},
    {"interface/d4.jpg", 64, 32, 24, 0},
    {"interface/d5.jpg", 64, 32, 24, 0},
    {"interface/d6.jpg", 64, 32, 24, 0},
    {"interface/d7.jpg", 64, 32, 24, 0},
    {"interface/back.tga", 80, 26, 32, 2},
    {"interface/back2.tga", 80, 26, 32, 2},
    {"interface/volbar.tga", 256, 64, 32, 2},
    {"interface/intro/0.jpg", 800, 600, 24, 0},
    // The intro's countdown frames, scratch, dust, bars and clapperboard skins.
    {"interface/intro/1.jpg", 400, 300, 24, 0},
    {"interface/intro/2.jpg", 400, 300, 24, 0},
    {"interface/intro/3.jpg", 400, 300, 24, 0},
    {"interface/intro/4.jpg", 400, 300, 24, 0},
    {"interface/intro/5.jpg", 400, 300, 24, 0},
    {"interface/intro/6.jpg", 400, 300, 24, 0},
    {"interface/intro/7.jpg", 400, 300, 24, 0},
    {"interface/intro/8.jpg", 400, 300, 24, 0},
    {"interface/intro/9.jpg", 400, 300, 24, 0},
    {"interface/intro/line.tga", 8, 400, 32, 2},
    {"interface/intro/splodge1.tga", 32, 32, 32, 2},
    {"interface/intro/splodge2.tga", 16, 16, 32, 2},
    {"interface/intro/splodge3.tga", 16, 16, 32, 2},
    {"interface/intro/splodge4.tga", 16, 16, 32, 2},
    {"interface/intro/black.tga", 32, 32, 32, 2},
    {"interface/intro/green.tga", 32, 32, 32, 2},
    {"interface/intro/clap_tex.jpg", 256, 256, 24, 0},
    {"interface/intro/clapbord.jpg", 256, 256, 24, 0},
    // The lot's building textures: the front wall in the upper half, 512
    // across for the three long buildings; a state model has both looks.
    {"textures/z1prog.jpg", 256, 256, 24, 0},
    {"textures/z1news.jpg", 256, 256, 24, 0},
    {"textures/z1award.jpg", 256, 256, 24, 0},
    {"textures/z1finan.jpg", 256, 256, 24, 0},
    {"textures/z2script.jpg", 256, 256, 24, 0},
    {"textures/z2direc.jpg", 256, 256, 24, 0},
    {"textures/z2status.jpg", 256, 256, 24, 0},
    {"textures/z3stars.jpg", 512, 256, 24, 0},
    {"textures/z3status.jpg", 256, 256, 24, 0},
    {"textures/z3prod.jpg", 512, 256, 24, 0},
    {"textures/z5status.jpg", 256, 256, 24, 0},
    {"textures/warehse.jpg", 512, 256, 24, 0},
    {"textures/z6indev.jpg", 256, 256, 24, 0},
    {"textures/z5cgi.jpg", 256, 256, 24, 0},
    {"textures/z5cgi2.jpg", 256, 256, 24, 0},
    {"textures/z5edit.jpg", 256, 256, 24, 0},
    {"textures/z5edit2.jpg", 256, 256, 24, 0},
    {"textures/z5sound.jpg", 256, 256, 24, 0},
    {"textures/z5sound2.jpg", 256, 256, 24, 0},
    {"textures/z5sfx.jpg", 256, 256, 24, 0},
    {"textures/z5sfx2.jpg", 256, 256, 24, 0},
    {"textures/z5fx.jpg", 256, 256, 24, 0},
    {"textures/z5fx2.jpg", 256, 256, 24, 0},
    {"textures/z5music.jpg", 256, 256, 24, 0},
    {"textures/z5music2.jpg", 256, 256, 24, 0},
    {"textures/z3cost.jpg", 256, 256, 24, 0},
    {"textures/z3cost2.jpg", 256, 256, 24, 0},
    {"textures/z3dofp.jpg", 256, 256, 24, 0},
    {"textures/z3dofp2.jpg", 256, 256, 24, 0},
    {"textures/z3cast.jpg", 256, 256, 24, 0},
    {"textures/z3cast2.jpg", 256, 256, 24, 0},
    {"textures/z3makeup.jpg", 256, 256, 24, 0},
    {"textures/z3makeu2.jpg", 256, 256, 24, 0},
    {"textures/z6tv.jpg", 256, 256, 24, 0},
    {"textures/z6tv2.jpg", 256, 256, 24, 0},
    // The switched models' doors, windows and signs, the digit faces of the
    // shooting-week counter, the props, the ground and the shadow.
    {"textures/door.jpg", 128, 64, 24, 0},
    {"textures/z3win.jpg", 128, 64, 24, 0},
    {"textures/z4sign1.jpg", 128, 64, 24, 0},
    {"textures/z4sign2.jpg", 128, 64, 24, 0},
    {"textures/z4sign3.jpg", 128, 64, 24, 0},
    {"textures/z2door.jpg", 128, 64, 24, 0},
    {"textures/z2statusS.jpg", 128, 64, 24, 0},
    {"textures/z2statusD.jpg", 128, 64, 24, 0},
    {"textures/pro0.tga", 64, 64, 24, 2},
    {"textures/pro1.tga", 64, 64, 24, 2},
    {"textures/pro2.tga", 64, 64, 24, 2},
    {"textures/pro3.tga", 64, 64, 24, 2},
    {"textures/pro4.tga", 64, 64, 24, 2},
    {"textures/pro5.tga", 64, 64, 24, 2},
    {"textures/pro6.tga", 64, 64, 24, 2},
    {"textures/pro7.tga", 64, 64, 24, 2},
    {"textures/pro8.tga", 64, 64, 24, 2},
    {"textures/pro9.tga", 64, 64, 24, 2},
    {"textures/panel.jpg", 128, 64, 24, 0},
    {"textures/tree.jpg", 128, 128, 24, 0},
    {"textures/grass.tga", 128, 128, 24, 2},
    {"textures/pavement.tga", 128, 128, 24, 2},
    {"textures/shadow.tga", 16, 16, 32, 2},
    {"textures/white.tga", 8, 8, 24, 2},
    // The lot boards' marks, the post-production and genre icons and the progress cells.
    {"interface/red.tga", 18, 18, 24, 2},
    {"interface/green.tga", 18, 18, 24, 2},
    {"interface/z5editor.tga", 18, 18, 32, 2},
    {"interface/z5music.tga", 18, 18, 32, 2},
    {"interface/z5sunit.tga", 18, 18, 32, 2},
    {"interface/z5sndfx.tga", 18, 18, 32, 2},
    {"interface/z5cgi.tga", 18, 18, 32, 2},
    {"interface/z5specfx.tga", 18, 18, 32, 2},
    {"interface/action.tga", 18, 18, 32, 2},
    {"interface/comedy.tga", 18, 18, 32, 2},
    {"interface/drama.tga", 18, 18, 32, 2},
    {"interface/romance.tga", 18, 18, 32, 2},
    {"interface/suspense.tga", 18, 18, 32, 2},
    {"interface/horror.tga", 18, 18, 32, 2},
    {"interface/sci-fi.tga", 18, 18, 32, 2},
    {"interface/progress.tga", 90, 36, 32, 2},
    // The lot's figures' skins and the carts' paint.
    {"textures/mboss.jpg", 256, 256, 24, 0},
    {"textures/mscre.jpg", 256, 256, 24, 0},
    {"textures/mdire.jpg", 256, 256, 24, 0},
    {"textures/mdofp.jpg", 256, 256, 24, 0},
    {"textures/mmake.jpg", 256, 256, 24, 0},
    {"textures/macto.jpg", 256, 256, 24, 0},
    {"textures/mactr.jpg", 256, 256, 24, 0},
    {"textures/mcast.jpg", 256, 256, 24, 0},
    {"textures/mcost.jpg", 256, 256, 24, 0},
    {"textures/cart.jpg", 256, 256, 24, 0},
    // The Director's Building and the Scriptwriter's Hut, and the fire button.
    {"interface/director.jpg", 800, 600, 24, 0},
    {"interface/director.tga", 800, 600, 24, 10},
    {"interface/scriptw.jpg", 800, 600, 24, 0},
    {"interface/scriptw.tga", 800, 600, 24, 10},
    {"interface/fire.tga", 64, 26, 32, 2},
    // The In-Development Office and the new-film panel: their background and buttons.
    {"interface/indevs.jpg", 800, 600, 24, 0},
    {"interface/indevs.tga", 800, 600, 24, 10},
    {"interface/escript.tga", 134, 26, 32, 2},
    {"interface/kscript.tga", 134, 26, 32, 2},
    {"interface/edscript.tga", 134, 26, 32, 2},
    {"interface/continue.tga", 18, 18, 32, 2},
};

// Picture pairs ("x.jpt": colour in x.jpg, alpha in the red byte of x.tga).
inline constexpr const char* kMediaPicturePairs[] = {
    "interface/conf.jpt",
    "interface/indevs.jpt", "interface/director.jpt", "interface/scriptw.jpt",
};

// The store list both lot variants load, and the pictures the screens take
// from the store, as the game spells them (the poster's store name differs
// from its file's in case: the game opens files without regard to case). The
// screens set a row frame's alpha through its store index, and index 0 means
// the sprite's own texture, so no frame may be the list's first line.
inline constexpr char kMediaStoreList[] = "level/mesh3D.txt";
inline constexpr const char* kMediaStorePictures[] = {
    "interface\\numsqrsb.tga", "interface\\arrows.tga",   "interface\\bar.tga",
    "interface\\barhl.tga",    "interface\\bar2.tga",     "interface\\person1.tga",
    "interface\\person2.tga",  "interface\\person3.tga",  "interface\\speed1.tga",
    "interface\\speed2.tga",   "interface\\speed3.tga",   "interface\\inbuts.tga",
    "interface\\lrbuts.tga",   "interface\\udbuts.tga",   "interface\\cashbuts.tga",
    "interface\\relbuts.tga",  "interface\\uswdbuts.tga",  "interface\\newfilm.tga",
    "interface\\endweek.tga",  "interface\\zokmap.jpg",    "interface\\pEpic.tga",
    "interface\\d1.jpg",       "interface\\d2.jpg",        "interface\\d3.jpg",
    "interface\\d4.jpg",       "interface\\d5.jpg",        "interface\\d6.jpg",
    "interface\\d7.jpg",       "interface\\back.tga",      "interface\\back2.tga",
    "interface\\tutor.tga",     "interface\\red.tga",      "interface\\green.tga",
    "interface\\z5editor.tga",  "interface\\z5music.tga",  "interface\\z5sunit.tga",
    "interface\\z5sndfx.tga",   "interface\\z5cgi.tga",    "interface\\z5specfx.tga",
    "interface\\action.tga",    "interface\\comedy.tga",   "interface\\drama.tga",
    "interface\\romance.tga",   "interface\\suspense.tga", "interface\\horror.tga",
    "interface\\sci-fi.tga",    "interface\\progress.tga",
};
inline constexpr const char* kMediaRowFrames[] = {
    "interface\\bar.tga",
    "interface\\barhl.tga",
    "interface\\bar2.tga",
};

enum MediaSoundKind : int32_t {
    MEDIA_SOUND_WAV,   // 16-bit PCM
    MEDIA_SOUND_MIDI,  // standard MIDI file, General MIDI
};

struct MediaSoundFile {
    const char* name;
    MediaSoundKind kind;
    int32_t rate;       // WAV: frames a second
    int32_t channels;   // WAV
    double minSeconds;  // WAV and MIDI (at the file's own tempo)
    double maxSeconds;  // WAV; 0 for no limit
    bool loops;         // WAV: its end runs on into its start
    bool drums;         // MIDI: plays the drum kit on channel 10
};

inline constexpr MediaSoundFile kMediaSounds[] = {
    {"wav/PrStart.wav", MEDIA_SOUND_WAV, 22050, 2, 2.0, 4.0, false, false},
    {"wav/PrLoop.wav", MEDIA_SOUND_WAV, 22050, 2, 8.0, 30.0, true, false},
    {"wav/PrEnd.wav", MEDIA_SOUND_WAV, 22050, 2, 2.0, 3.0, false, false},
    {"wav/ZOK02.mid", MEDIA_SOUND_MIDI, 0, 0, 60.0, 0.0, false, true},
    {"wav/ZOK03.mid", MEDIA_SOUND_MIDI, 0, 0, 60.0, 0.0, false, true},
    {"wav/ZOK04.mid", MEDIA_SOUND_MIDI, 0, 0, 60.0, 0.0, false, true},
    {"wav/ZOK05.mid", MEDIA_SOUND_MIDI, 0, 0, 60.0, 0.0, false, false},
    {"wav/ZOK06.mid", MEDIA_SOUND_MIDI, 0, 0, 60.0, 0.0, false, true},
};

// Files the build copies from data/ as they stand, under the names the game
// opens them by.
inline constexpr const char* kMediaDataFiles[] = {
    "english.txt", "films.txt", "actors.txt", "actress.txt", "dirs.txt", "scree.txt",
    "dop.txt", "editor.txt", "music.txt", "studio.txt", "inprod.txt",
    "xdata/dummy.x", "level/mesh3D.txt", "level/intromsh.txt", "level/e_mesh.txt", "level/e_tex.txt",
    "shader/membrane.nvv", "shader/stand.nvv", "shader/halo1.nvv", "shader/morph.nvv",
    "shader/fishm.nvv",
};

// The intro's meshes, which its own list puts on the device.
inline constexpr const char* kMediaIntroModels[] = {
    "interface/intro/clapper.x",
    "interface/intro/board.x",
    "interface/intro/clapbord.x",
};

// The 3D lot's resource lists, in the order the loading screen reads them.
// The store holds 1000 slots, so the four lists together stay below that.
inline constexpr const char* kMediaLotLists[] = {
    "level/mesh3D.txt", "level/e_mesh.txt", "level/e_tex.txt", "level/strip_x.txt"};
inline constexpr int32_t kMediaStoreSlots = 1000;

// The lot's models as the game spells them: the buildings (the first
// kMediaLotBuildingCount), the models the lot switches on and off, the props
// and the editor's tile and marker. level/e_mesh.txt names exactly these.
inline constexpr const char* kMediaLotModels[] = {
    "xdata\\z1prog.x",   "xdata\\z1news.x",   "xdata\\z1award.x",  "xdata\\z1finan.x",
    "xdata\\z2script.x", "xdata\\z2direc.x",  "xdata\\z2status.x", "xdata\\z3dofp.x",
    "xdata\\z3stars.x",  "xdata\\z3cast.x",   "xdata\\z3cost.x",   "xdata\\z3status.x",
    "xdata\\z3makeup.x", "xdata\\z3prod.x",   "xdata\\z5edit.x",   "xdata\\z5music.x",
    "xdata\\z5sfx.x",    "xdata\\z5sound.x",  "xdata\\z5cgi.x",    "xdata\\z5fx.x",
    "xdata\\z5status.x", "xdata\\warehse.x",  "xdata\\z6tv.x",     "xdata\\z6indev.x",
    "xdata\\door1.x",    "xdata\\door2.x",    "xdata\\door3.x",    "xdata\\z3actow.x",
    "xdata\\z3actrw.x",  "xdata\\z4sign1.x",  "xdata\\z4sign2.x",  "xdata\\z4sign3.x",
    "xdata\\z4num1.x",   "xdata\\z4num2.x",   "xdata\\z2door.x",   "xdata\\z2statusS.x",
    "xdata\\z2statusD.x", "xdata\\panel.x",   "xdata\\tree.x",     "xdata\\tile.x",
    "xdata\\marker.x",
};
inline constexpr int32_t kMediaLotBuildingCount = 24;

// The lot's textures as the game spells them: level/e_tex.txt names exactly
// these (the pictures of the same names above).
inline constexpr const char* kMediaLotTextures[] = {
    "textures\\z1prog.jpg", "textures\\z1news.jpg", "textures\\z1award.jpg", "textures\\z1finan.jpg",
    "textures\\z2script.jpg", "textures\\z2direc.jpg", "textures\\z2status.jpg", "textures\\z3stars.jpg",
    "textures\\z3status.jpg", "textures\\z3prod.jpg", "textures\\z5status.jpg", "textures\\warehse.jpg",
    "textures\\z6indev.jpg", "textures\\z5cgi.jpg", "textures\\z5cgi2.jpg", "textures\\z5edit.jpg",
    "textures\\z5edit2.jpg", "textures\\z5sound.jpg", "textures\\z5sound2.jpg", "textures\\z5sfx.jpg",
    "textures\\z5sfx2.jpg", "textures\\z5fx.jpg", "textures\\z5fx2.jpg", "textures\\z5music.jpg",
    "textures\\z5music2.jpg", "textures\\z3cost.jpg", "textures\\z3cost2.jpg", "textures\\z3dofp.jpg",
    "textures\\z3dofp2.jpg", "textures\\z3cast.jpg", "textures\\z3cast2.jpg", "textures\\z3makeup.jpg",
    "textures\\z3makeu2.jpg", "textures\\z6tv.jpg", "textures\\z6tv2.jpg", "textures\\door.jpg",
    "textures\\z3win.jpg", "textures\\z4sign1.jpg", "textures\\z4sign2.jpg", "textures\\z4sign3.jpg",
    "textures\\z2door.jpg", "textures\\z2statusS.jpg", "textures\\z2statusD.jpg", "textures\\pro0.tga",
    "textures\\pro1.tga", "textures\\pro2.tga", "textures\\pro3.tga", "textures\\pro4.tga",
    "textures\\pro5.tga", "textures\\pro6.tga", "textures\\pro7.tga", "textures\\pro8.tga",
    "textures\\pro9.tga", "textures\\panel.jpg", "textures\\tree.jpg", "textures\\grass.tga",
    "textures\\pavement.tga", "textures\\shadow.tga", "textures\\white.tga",
};

// The level files the generator writes from the lot's tables: the placed
// objects, and the ground pieces with their textures and as a resource list.
// The pieces themselves (xdata/land/) are the ones level/strip_x.txt names.
inline constexpr char kMediaObjectFile[] = "level/zok.obj";
inline constexpr char kMediaStripTextureList[] = "level/striptex.txt";
inline constexpr char kMediaStripList[] = "level/strip_x.txt";

// The land's strips: strip s covers x 160 s .. 160 s + 160, and the baked
// ground reaches from z -1280 to 4160 in every strip.
inline constexpr int32_t kMediaStripCount = 28;
inline constexpr float kMediaStripWidth = 160.0f;
inline constexpr float kMediaGroundNearZ = -1280.0f;
inline constexpr float kMediaGroundFarZ = 4160.0f;

// The building models that show the current film's state by their texture:
// the look the level file places them with and the other one. The Sound FX
// Room and the Music Shell stand in their "2" texture while not set.
struct MediaStateModel {
    const char* model;
    const char* notSet;
    const char* set;
};
inline constexpr MediaStateModel kMediaStateModels[] = {
    {"xdata\\z5cgi.x", "textures\\z5cgi.jpg", "textures\\z5cgi2.jpg"},
    {"xdata\\z5edit.x", "textures\\z5edit.jpg", "textures\\z5edit2.jpg"},
    {"xdata\\z5sound.x", "textures\\z5sound.jpg", "textures\\z5sound2.jpg"},
    {"xdata\\z5sfx.x", "textures\\z5sfx2.jpg", "textures\\z5sfx.jpg"},
    {"xdata\\z5fx.x", "textures\\z5fx.jpg", "textures\\z5fx2.jpg"},
    {"xdata\\z5music.x", "textures\\z5music2.jpg", "textures\\z5music.jpg"},
    {"xdata\\z3cost.x", "textures\\z3cost.jpg", "textures\\z3cost2.jpg"},
    {"xdata\\z3dofp.x", "textures\\z3dofp.jpg", "textures\\z3dofp2.jpg"},
    {"xdata\\z3cast.x", "textures\\z3cast.jpg", "textures\\z3cast2.jpg"},
    {"xdata\\z3makeup.x", "textures\\z3makeup.jpg", "textures\\z3makeu2.jpg"},
    {"xdata\\z6tv.x", "textures\\z6tv.jpg", "textures\\z6tv2.jpg"},
};

// The lot's figures and carts with the figures' animations.
inline constexpr const char* kMediaFigureFiles[] = {
    "xdata/mboss.x",     "xdata/zokman.x",    "xdata/zokfem.x",  "xdata/cart.x",
    "xdata/cartw.x",     "xdata/BStand.anx",  "xdata/BosWalk.anx", "xdata/maleS.anx",
    "xdata/maleW.anx",   "xdata/zokfems.anx", "xdata/zokfemw.anx", "xdata/cartm.anx",
    "xdata/cartw.anx",
};

// The lot boards' quads: the whole picture, and the five cells of the number strip.
inline constexpr const char* kMediaBoardModels[] = {
    "xdata/vert1.x",   "xdata/vert1o5.x", "xdata/vert2o5.x",
    "xdata/vert3o5.x", "xdata/vert4o5.x", "xdata/vert5o5.x",
};
