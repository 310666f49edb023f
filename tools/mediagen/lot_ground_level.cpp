// level\zok.obj, the default lot's object file, written from the building
// and switched-model tables and the props through the editor's own line
// formatter, in the order the editor saves (one texture's lines together,
// the textures in the order they first appear), so reading the file into
// the editor and saving it gives the same bytes back.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "lot/level_lines.h"
#include "lot_ground.h"
#include "lot_table.h"

namespace {

constexpr int32_t kKindPlaced = 11;

bool Fill(LevelObjectLine* line, const char* model, const char* texture, float x, float y, float z,
          float yaw, bool castsShadow) {
    *line = LevelObjectLine{};
    if (std::strlen(model) >= sizeof(line->model) ||
        std::strlen(texture) >= sizeof(line->texture)) {
        std::fprintf(stderr, "mediagen: a name too long for the level file: %s %s\n", model,
                     texture);
        return false;
    }
    std::strcpy(line->model, model);
    std::strcpy(line->texture, texture);
    line->x = x;
    line->y = y;
    line->z = z;
    line->rotY = yaw;
    line->scaleX = 1.0f;
    line->scaleY = 1.0f;
    line->scaleZ = 1.0f;
    line->kind = kKindPlaced;
    line->castShadow = castsShadow ? 1 : 0;
    return true;
}

}  // namespace

bool COMPOSE_LEVEL_FILE(int32_t, std::vector<uint8_t>* out) {
    std::vector<LevelObjectLine> lines;
    LevelObjectLine line;
    for (const LotBuilding& building : g_lotBuildings) {
        if (!Fill(&line, building.model, building.texture, building.CentreX(), 0.0f,
                  building.CentreZ(), 0.0f, true)) {
            return false;
        }
        lines.push_back(line);
    }
    for (const LotSwitchedModel& model : g_lotSwitchedModels) {
        if (!Fill(&line, model.model, model.texture, model.x, model.y, model.z, 0.0f, false)) {
            return false;
        }
        lines.push_back(line);
    }
    for (const LotProp& prop : LOT_PROPS()) {
        if (!Fill(&line, prop.model, prop.texture, prop.x, 0.0f, prop.z, prop.yaw,
                  prop.castsShadow)) {
            return false;
        }
        lines.push_back(line);
    }

    std::string text;
    std::vector<bool> written(lines.size(), false);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (written[i]) {
            continue;
        }
        for (size_t k = i; k < lines.size(); ++k) {
            if (!written[k] && std::strcmp(lines[k].texture, lines[i].texture) == 0) {
                written[k] = true;
                text += FORMAT_LEVEL_LINE(lines[k]);
            }
        }
    }
    out->assign(text.begin(), text.end());
    return !out->empty();
}
