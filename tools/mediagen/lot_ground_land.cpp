// The lot's ground, baked as the level editor would bake it, but straight
// from the walked legs: a grid of 2-unit cells over the whole lot marks what
// is paved, each strip's cells of one kind are merged greedily into long
// rectangles, and every rectangle is cut into triangles that share their
// corners with all the rectangles around it (no corner of one lies in the
// middle of another's edge, so no crack shows between them).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <unordered_map>
#include <utility>

#include "lot/walk_graph.h"
#include "lot/walk_legs.h"
#include "lot_ground.h"
#include "lot_table.h"

namespace {

constexpr float kCell = 2.0f;
constexpr int32_t kColumns = static_cast<int32_t>(LOT_STRIP_COUNT * LOT_STRIP_WIDTH / kCell);
constexpr int32_t kRows = static_cast<int32_t>((LOT_GROUND_FAR_Z - LOT_GROUND_NEAR_Z) / kCell);
constexpr int32_t kStripColumns = static_cast<int32_t>(LOT_STRIP_WIDTH / kCell);
// The ground's texture coordinates: one repeat of the texture every 128 units.
constexpr float kTextureRepeat = 128.0f;
// A door stands at most this far in front of its façade.
constexpr float kDoorFrontMost = 20.0f;

enum Ground : uint8_t {
    kGrass = 0,
    kPavement = 1
};

// A rectangle of cells, right and top exclusive.
struct CellRect {
    int32_t c0, r0, c1, r1;
    Ground ground;
};

float ColumnX(int32_t column) {
    return static_cast<float>(column) * kCell;
}
float RowZ(int32_t row) {
    return LOT_GROUND_NEAR_Z + static_cast<float>(row) * kCell;
}

// The distance from the point to the rectangle (0 inside).
double PointRectDistance(double x, double z, double x0, double z0, double x1, double z1) {
    const double dx = std::max({x0 - x, 0.0, x - x1});
    const double dz = std::max({z0 - z, 0.0, z - z1});
    return std::hypot(dx, dz);
}

double PointSegmentDistance(double x, double z, double ax, double az, double bx, double bz) {
    const double dx = bx - ax;
    const double dz = bz - az;
    const double lengthSquared = dx * dx + dz * dz;
    double t = lengthSquared > 0.0 ? ((x - ax) * dx + (z - az) * dz) / lengthSquared : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(x - (ax + t * dx), z - (az + t * dz));
}

// Whether the segment passes through the rectangle (Liang-Barsky clipping).
bool SegmentCrossesRect(double ax, double az, double bx, double bz, double x0, double z0, double x1,
                        double z1) {
    double t0 = 0.0;
    double t1 = 1.0;
    const double d[2] = {bx - ax, bz - az};
    const double low[2] = {x0 - ax, z0 - az};
    const double high[2] = {x1 - ax, z1 - az};
    for (int axis = 0; axis < 2; ++axis) {
        if (d[axis] == 0.0) {
            if (low[axis] > 0.0 || high[axis] < 0.0) {
                return false;
            }
            continue;
        }
        double ta = low[axis] / d[axis];
        double tb = high[axis] / d[axis];
        if (ta > tb) {
            std::swap(ta, tb);
        }
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1) {
            return false;
        }
    }
    return true;
}

// The distance between a segment and a rectangle: when they do not meet,
// the nearest points include a corner of one or an end of the other.
double SegmentRectDistance(double ax, double az, double bx, double bz, double x0, double z0,
                           double x1, double z1) {
    if (SegmentCrossesRect(ax, az, bx, bz, x0, z0, x1, z1)) {
        return 0.0;
    }
    double best = std::min(PointRectDistance(ax, az, x0, z0, x1, z1),
                           PointRectDistance(bx, bz, x0, z0, x1, z1));
    const double corners[4][2] = {{x0, z0}, {x0, z1}, {x1, z0}, {x1, z1}};
    for (const auto& corner : corners) {
        best = std::min(best, PointSegmentDistance(corner[0], corner[1], ax, az, bx, bz));
    }
    return best;
}

class GroundPlan {
public:
    GroundPlan() : cells_(static_cast<size_t>(kColumns) * kRows, kGrass) {
        const std::unique_ptr<WalkLegList> legs = std::make_unique<WalkLegList>();
        if (!LIST_WALK_LEGS(legs.get())) {
            std::fprintf(
                stderr,
                "mediagen: the walked legs do not fit their list; the ground misses some\n");
        }
        for (int32_t i = 0; i < legs->count; ++i) {
            PaveLeg(legs->legs[i]);
        }
        for (int32_t node = 0; node < WALK_NODE_COUNT; ++node) {
            if (g_walkGraphLayout[node].building != 0) {
                PaveApron(node);
            }
        }
    }

    Ground At(int32_t column, int32_t row) const {
        return static_cast<Ground>(cells_[static_cast<size_t>(row) * kColumns + column]);
    }

private:
    void PaveLeg(const WalkLeg& leg) {
        const double half =
            leg.kind == WALK_LEG_CART ? LOT_CART_PATH_HALF_WIDTH : LOT_PATH_HALF_WIDTH;
        const double lowX = std::min(leg.fromX, leg.toX) - half;
        const double highX = std::max(leg.fromX, leg.toX) + half;
        const double lowZ = std::min(leg.fromZ, leg.toZ) - half;
        const double highZ = std::max(leg.fromZ, leg.toZ) + half;
        for (int32_t row = RowOf(lowZ); row <= RowOf(highZ); ++row) {
            for (int32_t column = ColumnOf(lowX); column <= ColumnOf(highX); ++column) {
                // A cell is paved when some point of it lies nearer than the
                // half width, so the edges of straight paths fall on cell lines.
                const double d =
                    SegmentRectDistance(leg.fromX, leg.fromZ, leg.toX, leg.toZ, ColumnX(column),
                                        RowZ(row), ColumnX(column + 1), RowZ(row + 1));
                if (d < half) {
                    Set(column, row, kPavement);
                }
            }
        }
    }

    // The apron lies against the façade of the door's building, across the
    // door, and reaches out past the door node.
    void PaveApron(int32_t door) {
        const float dx = static_cast<float>(g_walkGraphLayout[door].cellX) * WALK_CELL_SIZE;
        const float dz = static_cast<float>(g_walkGraphLayout[door].cellZ) * WALK_CELL_SIZE;
        float facade = dz + LOT_APRON_DEPTH / 2.0f;
        for (const LotBuilding& building : g_lotBuildings) {
            if (dx >= building.x0 && dx <= building.x1 && building.z0 >= dz &&
                building.z0 - dz <= kDoorFrontMost) {
                facade = building.z0;
            }
        }
        const double x0 = dx - LOT_APRON_WIDTH / 2.0f;
        const double x1 = dx + LOT_APRON_WIDTH / 2.0f;
        const double z0 = facade - LOT_APRON_DEPTH;
        for (int32_t row = RowOf(z0); row <= RowOf(facade); ++row) {
            for (int32_t column = ColumnOf(x0); column <= ColumnOf(x1); ++column) {
                if (ColumnX(column) >= x0 && ColumnX(column + 1) <= x1 && RowZ(row) >= z0 &&
                    RowZ(row + 1) <= facade) {
                    Set(column, row, kPavement);
                }
            }
        }
    }

    static int32_t ColumnOf(double x) {
        return std::clamp(static_cast<int32_t>(std::floor(x / kCell)), 0, kColumns - 1);
    }
    static int32_t RowOf(double z) {
        return std::clamp(static_cast<int32_t>(std::floor((z - LOT_GROUND_NEAR_Z) / kCell)), 0,
                          kRows - 1);
    }
    void Set(int32_t column, int32_t row, Ground ground) {
        cells_[static_cast<size_t>(row) * kColumns + column] = ground;
    }

    std::vector<uint8_t> cells_;
};

const GroundPlan& Plan() {
    static const GroundPlan* s_plan = new GroundPlan;
    return *s_plan;
}

// Greedy rectangles of one strip: the first free cell starts a run as long
// as the strip allows, which then grows sideways while the next row (or
// column) holds the same run. Runs along x suit the paths across the lot,
// runs along z those down it; the strip takes whichever gives fewer.
void MergeStrip(const GroundPlan& plan, int32_t strip, bool runsAlongX,
                std::vector<CellRect>* rects) {
    const int32_t first = strip * kStripColumns;
    std::vector<uint8_t> used(static_cast<size_t>(kStripColumns) * kRows, 0);
    // Run coordinate a (along the run) and b (across it) to a cell.
    const int32_t aCount = runsAlongX ? kStripColumns : kRows;
    const int32_t bCount = runsAlongX ? kRows : kStripColumns;
    const auto column = [&](int32_t a, int32_t b) { return first + (runsAlongX ? a : b); };
    const auto row = [&](int32_t a, int32_t b) { return runsAlongX ? b : a; };
    const auto isUsed = [&](int32_t a, int32_t b) -> uint8_t& {
        return used[static_cast<size_t>(row(a, b)) * kStripColumns + (column(a, b) - first)];
    };
    const auto free = [&](int32_t a, int32_t b, Ground ground) {
        return isUsed(a, b) == 0 && plan.At(column(a, b), row(a, b)) == ground;
    };
    for (int32_t b = 0; b < bCount; ++b) {
        for (int32_t a = 0; a < aCount; ++a) {
            if (isUsed(a, b) != 0) {
                continue;
            }
            const Ground ground = plan.At(column(a, b), row(a, b));
            int32_t aEnd = a + 1;
            while (aEnd < aCount && free(aEnd, b, ground)) {
                ++aEnd;
            }
            int32_t bEnd = b + 1;
            for (; bEnd < bCount; ++bEnd) {
                bool same = true;
                for (int32_t k = a; k < aEnd && same; ++k) {
                    same = free(k, bEnd, ground);
                }
                if (!same) {
                    break;
                }
            }
            for (int32_t j = b; j < bEnd; ++j) {
                for (int32_t k = a; k < aEnd; ++k) {
                    isUsed(k, j) = 1;
                }
            }
            if (runsAlongX) {
                rects->push_back({column(a, b), b, column(aEnd, b), bEnd, ground});
            } else {
                rects->push_back({column(a, b), a, column(a, bEnd), aEnd, ground});
            }
        }
    }
}

// Every rectangle's corners, over the whole lot.
class CornerMap {
public:
    explicit CornerMap(const std::vector<CellRect>& rects)
        : marks_(static_cast<size_t>(kColumns + 1) * (kRows + 1), 0) {
        for (const CellRect& rect : rects) {
            Mark(rect.c0, rect.r0);
            Mark(rect.c0, rect.r1);
            Mark(rect.c1, rect.r0);
            Mark(rect.c1, rect.r1);
        }
    }
    bool Has(int32_t column, int32_t row) const {
        return marks_[static_cast<size_t>(row) * (kColumns + 1) + column] != 0;
    }

private:
    void Mark(int32_t column, int32_t row) {
        marks_[static_cast<size_t>(row) * (kColumns + 1) + column] = 1;
    }
    std::vector<uint8_t> marks_;
};

class PieceBuilder {
public:
    explicit PieceBuilder(LotMesh* mesh) : mesh_(mesh) {}

    // The rectangle as triangles, clockwise seen from above: two when no
    // other corner lies on its edges, else a fan from its middle through
    // every corner on its boundary.
    void AddRect(const CellRect& rect, const CornerMap& corners) {
        std::vector<std::pair<int32_t, int32_t>> ring;
        for (int32_t r = rect.r0; r < rect.r1; ++r) {
            AddIfCorner(&ring, corners, rect.c0, r);
        }
        for (int32_t c = rect.c0; c < rect.c1; ++c) {
            AddIfCorner(&ring, corners, c, rect.r1);
        }
        for (int32_t r = rect.r1; r > rect.r0; --r) {
            AddIfCorner(&ring, corners, rect.c1, r);
        }
        for (int32_t c = rect.c1; c > rect.c0; --c) {
            AddIfCorner(&ring, corners, c, rect.r0);
        }
        if (ring.size() == 4) {
            const uint16_t a = Vertex(ColumnX(rect.c0), RowZ(rect.r0));
            const uint16_t b = Vertex(ColumnX(rect.c0), RowZ(rect.r1));
            const uint16_t c = Vertex(ColumnX(rect.c1), RowZ(rect.r1));
            const uint16_t d = Vertex(ColumnX(rect.c1), RowZ(rect.r0));
            Triangle(a, b, c);
            Triangle(a, c, d);
            return;
        }
        const uint16_t middle = Vertex((ColumnX(rect.c0) + ColumnX(rect.c1)) / 2.0f,
                                       (RowZ(rect.r0) + RowZ(rect.r1)) / 2.0f);
        for (size_t i = 0; i < ring.size(); ++i) {
            const auto& p = ring[i];
            const auto& q = ring[(i + 1) % ring.size()];
            Triangle(middle, Vertex(ColumnX(p.first), RowZ(p.second)),
                     Vertex(ColumnX(q.first), RowZ(q.second)));
        }
    }

private:
    static void AddIfCorner(std::vector<std::pair<int32_t, int32_t>>* ring,
                            const CornerMap& corners, int32_t column, int32_t row) {
        if (corners.Has(column, row)) {
            ring->push_back({column, row});
        }
    }

    // Vertices are shared within the piece: every one faces up.
    uint16_t Vertex(float x, float z) {
        const int64_t key = (static_cast<int64_t>(std::lround(x * 2.0f)) << 32) ^
                            static_cast<int64_t>(static_cast<uint32_t>(std::lround(z * 2.0f)));
        const auto found = index_.find(key);
        if (found != index_.end()) {
            return found->second;
        }
        const uint16_t index = static_cast<uint16_t>(mesh_->vertices.size());
        mesh_->vertices.push_back(
            {x, 0.0f, z, 0.0f, 1.0f, 0.0f, x / kTextureRepeat, z / kTextureRepeat});
        index_.emplace(key, index);
        return index;
    }

    void Triangle(uint16_t a, uint16_t b, uint16_t c) {
        mesh_->indices.push_back(a);
        mesh_->indices.push_back(b);
        mesh_->indices.push_back(c);
    }

    LotMesh* mesh_;
    std::unordered_map<int64_t, uint16_t> index_;
};

std::vector<LotGroundPiece> BakePieces() {
    const GroundPlan& plan = Plan();
    std::vector<std::vector<CellRect>> strips(LOT_STRIP_COUNT);
    std::vector<CellRect> all;
    for (int32_t strip = 0; strip < LOT_STRIP_COUNT; ++strip) {
        std::vector<CellRect> alongZ;
        MergeStrip(plan, strip, true, &strips[strip]);
        MergeStrip(plan, strip, false, &alongZ);
        if (alongZ.size() < strips[strip].size()) {
            strips[strip] = std::move(alongZ);
        }
        all.insert(all.end(), strips[strip].begin(), strips[strip].end());
    }
    const CornerMap corners(all);
    std::vector<LotGroundPiece> pieces;
    for (int32_t strip = 0; strip < LOT_STRIP_COUNT; ++strip) {
        int32_t number = 0;
        for (Ground ground : {kGrass, kPavement}) {
            LotGroundPiece piece;
            piece.strip = strip;
            piece.piece = number;
            piece.texture = ground == kGrass ? LOT_GRASS_TEXTURE : LOT_PAVEMENT_TEXTURE;
            PieceBuilder builder(&piece.mesh);
            for (const CellRect& rect : strips[strip]) {
                if (rect.ground == ground) {
                    builder.AddRect(rect, corners);
                }
            }
            if (piece.mesh.indices.empty()) {
                continue;
            }
            char name[32];
            std::snprintf(name, sizeof(name), "xdata\\land\\l%02d_%d.x", strip, number);
            piece.name = name;
            pieces.push_back(std::move(piece));
            ++number;
        }
    }
    return pieces;
}

}  // namespace

const std::vector<LotGroundPiece>& LOT_GROUND_PIECES() {
    static const std::vector<LotGroundPiece>* s_pieces =
        new std::vector<LotGroundPiece>(BakePieces());
    return *s_pieces;
}

bool COMPOSE_GROUND_PIECE(int32_t variant, std::vector<uint8_t>* out) {
    const std::vector<LotGroundPiece>& pieces = LOT_GROUND_PIECES();
    if (variant < 0 || static_cast<size_t>(variant) >= pieces.size()) {
        std::fprintf(stderr, "mediagen: no ground piece %d\n", variant);
        return false;
    }
    return LOT_MESH_BYTES(pieces[variant].mesh, pieces[variant].name.c_str(), out);
}

bool COMPOSE_STRIP_LIST(int32_t variant, std::vector<uint8_t>* out) {
    std::string text;
    for (const LotGroundPiece& piece : LOT_GROUND_PIECES()) {
        text += piece.name;
        if (variant == 0) {
            text += ',';
            text += piece.texture;
        }
        text += "\r\n";
    }
    out->assign(text.begin(), text.end());
    return !out->empty();
}
