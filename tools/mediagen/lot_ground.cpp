// The ground section of the media list: the baked ground pieces and their
// two lists, the props and the editor's models with their textures, the
// ground's textures and the level file.
#include <string>
#include <vector>

#include "lot_ground.h"

namespace {

// Appends the ground section to the caller's media list: one text entry per baked ground piece,
// then this fixed table. An entry names either a draw function, with the image's size, or a
// compose function, with size 0, and its variant number selects what that function makes. The
// first request for the pieces bakes the whole ground.
constexpr MediaDecl kGroundMedia[] = {
    {"xdata/panel.x", 0, 0, MEDIA_TEXT, nullptr, LOT_PROP_PANEL, COMPOSE_PROP_MESH},
    {"xdata/tree.x", 0, 0, MEDIA_TEXT, nullptr, LOT_PROP_TREE, COMPOSE_PROP_MESH},
    {"xdata/tile.x", 0, 0, MEDIA_TEXT, nullptr, LOT_PROP_TILE, COMPOSE_PROP_MESH},
    {"xdata/marker.x", 0, 0, MEDIA_TEXT, nullptr, LOT_PROP_MARKER, COMPOSE_PROP_MESH},
    {"textures/panel.jpg", 128, 64, MEDIA_JPEG, DRAW_GROUND_TEXTURE, LOT_TEXTURE_PANEL, nullptr},
    {"textures/tree.jpg", 128, 128, MEDIA_JPEG, DRAW_GROUND_TEXTURE, LOT_TEXTURE_TREE, nullptr},
    {"textures/grass.tga", 128, 128, MEDIA_TGA24, DRAW_GROUND_TEXTURE, LOT_TEXTURE_GRASS, nullptr},
    {"textures/pavement.tga", 128, 128, MEDIA_TGA24, DRAW_GROUND_TEXTURE, LOT_TEXTURE_PAVEMENT,
     nullptr},
    {"textures/shadow.tga", 16, 16, MEDIA_TGA32, DRAW_GROUND_TEXTURE, LOT_TEXTURE_SHADOW, nullptr},
    {"textures/white.tga", 8, 8, MEDIA_TGA24, DRAW_GROUND_TEXTURE, LOT_TEXTURE_WHITE, nullptr},
    {"level/striptex.txt", 0, 0, MEDIA_TEXT, nullptr, 0, COMPOSE_STRIP_LIST},
    {"level/strip_x.txt", 0, 0, MEDIA_TEXT, nullptr, 1, COMPOSE_STRIP_LIST},
    {"level/zok.obj", 0, 0, MEDIA_TEXT, nullptr, 0, COMPOSE_LEVEL_FILE},
};

// The runtime folder's name of a game name: '/' for '\'.
std::string FolderName(const std::string& gameName) {
    std::string name = gameName;
    for (char& c : name) {
        if (c == '\\') {
            c = '/';
        }
    }
    return name;
}

}  // namespace

void ADD_LOT_GROUND_MEDIA(std::vector<MediaDecl>* list) {
    // Static because the entries keep pointers into these strings after the function returns.
    static std::vector<std::string> s_pieceNames;
    const std::vector<LotGroundPiece>& pieces = LOT_GROUND_PIECES();
    // Filled once, and completely before any c_str() is taken: a later push_back could move the
    // strings and leave earlier entries dangling.
    if (s_pieceNames.empty()) {
        for (const LotGroundPiece& piece : pieces) {
            // For example, xdata\land\l00_0.x becomes xdata/land/l00_0.x.
            s_pieceNames.push_back(FolderName(piece.name));
        }
    }
    for (size_t i = 0; i < pieces.size(); ++i) {
        // The variant is the piece's index, which COMPOSE_GROUND_PIECE looks up in the same
        // vector, so both must keep one order.
        list->push_back({s_pieceNames[i].c_str(), 0, 0, MEDIA_TEXT, nullptr,
                         static_cast<int32_t>(i), COMPOSE_GROUND_PIECE});
    }
    list->insert(list->end(), std::begin(kGroundMedia), std::end(kGroundMedia));
}
