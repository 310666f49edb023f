// The default media set, one line a file (a picture pair's line makes its
// two files). A new file is a new line: its name as the game spells it and
// how it is made. Pictures give their size, how
// they are stored and which kind of drawing makes them; sounds and music
// give their composer.
#include <iterator>
#include <vector>

#include "mediagen.h"

namespace {

// Puts the arguments into a MediaDecl with no composer. Only the name's pointer is kept, not its
// text, so it must outlive the list, as the string literals in the table do.
constexpr MediaDecl Picture(const char* name, int32_t width, int32_t height, MediaFormat format,
                            MediaDrawFn draw, int32_t variant) {
    // The values follow the field order of MediaDecl, and width and height share a type, so
    // swapping those two would still compile. The null composer at the end is what sends Make down
    // its drawing branch.
    return {name, width, height, format, draw, variant, nullptr};
}

// The variant comes last here but sits before the composer in MediaDecl. Make does not read the
// format of such an entry: the composer's bytes go out as they are.
constexpr MediaDecl Sound(const char* name, MediaFormat format, MediaComposeFn compose,
                          int32_t variant) {
    // The zero size and null draw function are never used, because Make returns from its composer
    // branch before it reaches them.
    return {name, 0, 0, format, nullptr, variant, compose};
}

// The last number of a line means something only to the function beside it, and the size has to
// suit that function's own table. For cashbuts.tga, strip 3 has three cells 53 wide and two rows
// 18 high, which gives 159 x 36; DRAW_BUTTON_STRIP returns false for a smaller picture, and that
// ends the whole run. A MEDIA_JPT_PAIR name must contain ".jpt", or Make cannot derive the two
// halves and fails.
const MediaDecl kMedia[] = {
    Picture("interface/Font1E.tga", 1024, 256, MEDIA_TGA32_RLE, DRAW_FONT_SHEET, 0),
    Picture("interface/Font1F.tga", 512, 256, MEDIA_TGA32_RLE, DRAW_FONT_SHEET, 1),
    Picture("interface/Font1G.tga", 512, 256, MEDIA_TGA32_RLE, DRAW_FONT_SHEET, 2),
    Picture("interface/cursor.tga", 32, 32, MEDIA_TGA32, DRAW_CURSOR, 0),
    Picture("interface/cursor2.tga", 32, 32, MEDIA_TGA32, DRAW_CURSOR, 1),
    Picture("interface/loading.jpg", 800, 600, MEDIA_JPEG, DRAW_BACKGROUND, 0),
    Picture("interface/tutor.tga", 256, 256, MEDIA_TGA32, DRAW_PANEL, 0),
    Picture("interface/offer.tga", 80, 26, MEDIA_TGA32, DRAW_BUTTON, 0),
    Picture("interface/go.tga", 64, 26, MEDIA_TGA32, DRAW_BUTTON, 1),
    Picture("interface/cancel.tga", 102, 26, MEDIA_TGA32, DRAW_BUTTON, 2),
    Picture("interface/arrows.tga", 72, 18, MEDIA_TGA32, DRAW_ICON_SHEET, 0),
    Picture("interface/numsqrsb.tga", 90, 18, MEDIA_TGA32, DRAW_BUTTON_STRIP, 0),
    Picture("interface/lrbuts.tga", 98, 26, MEDIA_TGA32, DRAW_BUTTON_STRIP, 1),
    Picture("interface/udbuts.tga", 98, 26, MEDIA_TGA32, DRAW_BUTTON_STRIP, 2),
    Picture("interface/cashbuts.tga", 159, 36, MEDIA_TGA32, DRAW_BUTTON_STRIP, 3),
    Picture("interface/relbuts.tga", 285, 64, MEDIA_TGA32, DRAW_BUTTON_STRIP, 4),
    Picture("interface/uswdbuts.tga", 285, 64, MEDIA_TGA32, DRAW_BUTTON_STRIP, 5),
    Picture("interface/bar.tga", 800, 18, MEDIA_TGA32, DRAW_ROW_FRAME, 0),
    Picture("interface/barhl.tga", 800, 18, MEDIA_TGA32, DRAW_ROW_FRAME, 1),
    Picture("interface/bar2.tga", 18, 800, MEDIA_TGA32, DRAW_ROW_FRAME, 0),
    Picture("interface/person1.tga", 18, 18, MEDIA_TGA32, DRAW_RATING_ICON, 0),
    Picture("interface/person2.tga", 18, 18, MEDIA_TGA32, DRAW_RATING_ICON, 1),
    Picture("interface/person3.tga", 18, 18, MEDIA_TGA32, DRAW_RATING_ICON, 2),
    Picture("interface/speed1.tga", 18, 18, MEDIA_TGA32, DRAW_RATING_ICON, 3),
    Picture("interface/speed2.tga", 18, 18, MEDIA_TGA32, DRAW_RATING_ICON, 4),
    Picture("interface/speed3.tga", 18, 18, MEDIA_TGA32, DRAW_RATING_ICON, 5),
    Picture("interface/inbuts.tga", 192, 32, MEDIA_TGA32, DRAW_LOT_AREA_ICONS, 0),
    Picture("interface/conf.jpt", 800, 600, MEDIA_JPT_PAIR, DRAW_DIALOG_BOX, 0),
    Picture("interface/newfilm.tga", 277, 106, MEDIA_TGA32, DRAW_FILM_PANEL, 0),
    Picture("interface/endweek.tga", 389, 101, MEDIA_TGA32, DRAW_TOP_BAR_PANEL, 0),
    Picture("interface/zokmap.jpg", 400, 150, MEDIA_JPEG, DRAW_LOT_PLAN, 0),
    Picture("interface/pepic.tga", 260, 71, MEDIA_TGA24, DRAW_POSTER, 0),
    Picture("interface/phis.tga", 260, 71, MEDIA_TGA24, DRAW_POSTER, 1),
    Picture("interface/psea.tga", 260, 71, MEDIA_TGA24, DRAW_POSTER, 2),
    Picture("interface/pmod.tga", 260, 71, MEDIA_TGA24, DRAW_POSTER, 3),
    Picture("interface/pspace.tga", 260, 71, MEDIA_TGA24, DRAW_POSTER, 4),
    Picture("interface/pepic2.tga", 260, 71, MEDIA_TGA24, DRAW_POSTER, 5),
    Picture("interface/phis2.tga", 260, 71, MEDIA_TGA24, DRAW_POSTER, 6),
    Picture("interface/psea2.tga", 260, 71, MEDIA_TGA24, DRAW_POSTER, 7),
    Picture("interface/pmod2.tga", 260, 71, MEDIA_TGA24, DRAW_POSTER, 8),
    Picture("interface/pspace2.tga", 260, 71, MEDIA_TGA24, DRAW_POSTER, 9),
    Picture("interface/d1.jpg", 64, 32, MEDIA_JPEG, DRAW_CLOCK_FACE, 1),
    Picture("interface/d2.jpg", 64, 32, MEDIA_JPEG, DRAW_CLOCK_FACE, 2),
    Picture("interface/d3.jpg", 64, 32, MEDIA_JPEG, DRAW_CLOCK_FACE, 3),
    Picture("interface/d4.jpg", 64, 32, MEDIA_JPEG, DRAW_CLOCK_FACE, 4),
    Picture("interface/d5.jpg", 64, 32, MEDIA_JPEG, DRAW_CLOCK_FACE, 5),
    Picture("interface/d6.jpg", 64, 32, MEDIA_JPEG, DRAW_CLOCK_FACE, 6),
    Picture("interface/d7.jpg", 64, 32, MEDIA_JPEG, DRAW_CLOCK_FACE, 7),
    Picture("interface/back.tga", 80, 26, MEDIA_TGA32, DRAW_BUTTON, 3),
    Picture("interface/back2.tga", 80, 26, MEDIA_TGA32, DRAW_BUTTON, 4),
    Picture("interface/intro/0.jpg", 800, 600, MEDIA_JPEG, DRAW_BACKGROUND, 1),
    Sound("wav/PrStart.wav", MEDIA_WAV, COMPOSE_INTRO_SOUND, 0),
    Sound("wav/PrLoop.wav", MEDIA_WAV, COMPOSE_INTRO_SOUND, 1),
    Sound("wav/PrEnd.wav", MEDIA_WAV, COMPOSE_INTRO_SOUND, 2),
    Sound("wav/ZOK02.mid", MEDIA_MIDI, COMPOSE_TUNE, 2),
    Sound("wav/ZOK03.mid", MEDIA_MIDI, COMPOSE_TUNE, 3),
    Sound("wav/ZOK04.mid", MEDIA_MIDI, COMPOSE_TUNE, 4),
    Sound("wav/ZOK05.mid", MEDIA_MIDI, COMPOSE_TUNE, 5),
    Sound("wav/ZOK06.mid", MEDIA_MIDI, COMPOSE_TUNE, 6),
};

}  // namespace

// Builds the list on the first call and hands out the same array on later ones. The count is
// written unconditionally, so the pointer must not be null. Generate works through the entries in
// order and stops at the first failure, leaving the files before it already written.
const MediaDecl* MEDIA_LIST(int32_t* count) {
    static std::vector<MediaDecl> s_list;
    // An empty list means it has not been built yet; kMedia has entries, so this holds only once.
    // Without the test, a second call would rebuild the array while an earlier caller might still
    // be reading it.
    if (s_list.empty()) {
        // This has to come before the sections, since assign replaces whatever the vector holds.
        s_list.assign(std::begin(kMedia), std::end(kMedia));
        // The order of these calls is the order in which the sections' files are written.
        ADD_LOT_FRONT_MEDIA(&s_list);
        ADD_LOT_PRE_PRODUCTION_MEDIA(&s_list);
        ADD_LOT_POST_RELEASE_MEDIA(&s_list);
        ADD_LOT_GROUND_MEDIA(&s_list);
        ADD_LOT_FIGURE_MEDIA(&s_list);
        ADD_INTRO_MEDIA(&s_list);
        ADD_BOARD_MEDIA(&s_list);
        ADD_FRONT_END_MEDIA(&s_list);
        ADD_HIRE_MEDIA(&s_list);
        ADD_DEVELOPMENT_MEDIA(&s_list);
    }
    *count = static_cast<int32_t>(s_list.size());
    // Taken only after the last section is added, because a growing vector can move its elements
    // and leave an earlier pointer dangling. The vector is static, so the array outlives this call
    // and the caller must not free it.
    return s_list.data();
}
