// The pre-production area's buildings, the soundstage and the models the
// lot switches on them: each mesh built in its own lot space (a building's
// origin at its footprint's centre on the ground, front towards -z; a
// switched model's at the point the lot table places it) and the textures
// painted through the same plans. A state model's texture takes lit 1 for
// its look at work, 0 for its dark look.
#pragma once

#include <cstdint>

#include "lot_kit.h"
#include "mediagen.h"

// The D of P's hut and the Rest of Cast hut (lot_pre_production_huts.cpp).
bool BUILD_DOFP_HUT(LotMesh* mesh);
bool DRAW_DOFP_HUT(const MediaContext& context, int32_t lit, MediaImage* out);
bool BUILD_CAST_HUT(LotMesh* mesh);
bool DRAW_CAST_HUT(const MediaContext& context, int32_t lit, MediaImage* out);

// The Costume and Make-Up shops (lot_pre_production_shops.cpp).
bool BUILD_COSTUME_SHOP(LotMesh* mesh);
bool DRAW_COSTUME_SHOP(const MediaContext& context, int32_t lit, MediaImage* out);
bool BUILD_MAKEUP_SHOP(LotMesh* mesh);
bool DRAW_MAKEUP_SHOP(const MediaContext& context, int32_t lit, MediaImage* out);

// The Pre-production Board beside its cabin (lot_pre_production_board.cpp).
bool BUILD_PRE_PRODUCTION_BOARD(LotMesh* mesh);
bool DRAW_PRE_PRODUCTION_BOARD(const MediaContext& context, int32_t variant, MediaImage* out);

// The stars' trailer and its lit windows (lot_pre_production_trailer.cpp).
bool BUILD_STAR_TRAILER(LotMesh* mesh);
bool DRAW_STAR_TRAILER(const MediaContext& context, int32_t variant, MediaImage* out);
bool DRAW_TRAILER_WINDOW(const MediaContext& context, int32_t variant, MediaImage* out);

// The soundstage, its state signs and its week counter's digits
// (lot_pre_production_stage.cpp). Sign variants: 0 wrapped, 1 on set,
// 2 problem; digit variants 0..9.
bool BUILD_SOUNDSTAGE(LotMesh* mesh);
bool DRAW_SOUNDSTAGE(const MediaContext& context, int32_t variant, MediaImage* out);
bool DRAW_STAGE_SIGN(const MediaContext& context, int32_t variant, MediaImage* out);
bool DRAW_STAGE_DIGIT(const MediaContext& context, int32_t digit, MediaImage* out);

// A switched model as a panel of the table's size around its origin: the
// front face shows the whole texture, the other faces its edge strip
// (within a few hundredths of the left edge).
bool BUILD_SWITCHED_PANEL(const char* model, LotMesh* mesh);
