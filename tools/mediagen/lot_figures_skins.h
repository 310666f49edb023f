// The figures' and the cart's skins, drawn to the layouts of
// lot_figures_body.h and lot_figures_cart.h. The staff wear their role's
// colour on the shirt, the sleeves and (the men) the cap, and its emblem on
// the back and the chest, so a member of staff reads at a glance on the lot.
#pragma once

#include <cstdint>

#include "mediagen.h"

// The skins, in the variant order of DRAW_FIGURE_SKIN.
enum FigureSkinId : int32_t {
    SKIN_BOSS,          // mboss.jpg: the player in a dark suit and a red tie
    SKIN_SCREENWRITER,  // mscre.jpg: green, a pen
    SKIN_DIRECTOR,      // mdire.jpg: purple, a beret
    SKIN_DOP,           // mdofp.jpg: teal, a camera
    SKIN_MAKEUP,        // mmake.jpg: pink, a brush
    SKIN_ACTOR,         // macto.jpg: gold, a star
    SKIN_ACTRESS,       // mactr.jpg: red, a star
    SKIN_CAST,          // mcast.jpg: yellow, a clipboard
    SKIN_COSTUME,       // mcost.jpg: magenta, scissors
    SKIN_COUNT,
};

bool DRAW_FIGURE_SKIN(const MediaContext& context, int32_t skin, MediaImage* out);
bool DRAW_CART_SKIN(const MediaContext& context, int32_t variant, MediaImage* out);
