/*
 * Turns key presses, zoom steps and view requests into positions of the shared look-at and eye
 * points. Heading, distance and tilt fix the eye relative to the look-at, so most changes either
 * move the look-at and bring the eye along, or move the eye and then store the new distance. Pans
 * depend on an order: the old look-at is saved, the look-at is moved and clamped, then the eye is
 * shifted by the move that remains. Zone and character views write follow targets and flags
 * instead of the camera itself. The ground searches work the other way, from a screen point
 * through the view matrix to a place on the lot.
 */
#include "lot/camera.h"

#include <algorithm>
#include <cmath>

#include "app/game_app.h"
#include "core/geometry.h"
#include "core/lot_records.h"
#include "core/screen_state.h"
#include "lot/picking.h"
#include "lot/scene_object.h"
#include "lot/walk_graph.h"
#include "platform/d3dx/d3dx8math.h"
#include "platform/win/win32.h"
#include "ui/modes.h"

// At -180 degrees the tangent is practically 0, so applying this tilt is refused and the eye stays
// level with the look-at. Half a degree more, -179.5, already gives a height of about 3.7 at
// distance 420 and is accepted.
float g_cameraTilt = -180.0f;
float g_cameraDistance = 420.0f;
float g_cameraTargetDistance = 420.0f;
int32_t g_cameraHeading = CAMERA_HEADING_MINUS_Z;
// Pans and eye placement read g_cameraHeading, while the ground searches read this one.
// TURN_CAMERA brings the two into line; SET_CAMERA_HEADING alone leaves this one as it was.
int32_t g_cameraTurnHeading = CAMERA_HEADING_MINUS_Z;
float g_cameraEyeHeight = 0.0f;
float g_cameraZoomStep = 10.0f;
float g_cameraPanStep = 10.0f;
float g_cameraDepthPanStep = 3.0f;
float g_lookAtMinZ = 0.0f;
D3DVECTOR g_panReference = {0.0f, 0.0f, 0.0f};
float g_fieldOfView = 0.75f;
uint32_t g_clearColour = 0;

namespace {

// The eye's height above the look-at that zoom steps keep.
constexpr float kLowestZoomHeight = 133.155f;
constexpr float kHighestZoomHeight = 2000.0f;
// Where pans keep the look-at (z stops one short of x's limit).
constexpr float kLookAtMostX = 10000.0f;
constexpr float kLookAtMostZ = 9999.0f;
// The follow eye when the 45-degree height would be below 1.
constexpr float kFallbackFollowHeight = 100.0f;
constexpr float kFollowTilt = 45.0f;
// KEEP_EYE_ABOVE_GROUND's clearance; ground pieces from 1000 up mean none.
constexpr float kEyeClearance = 15.0f;
// SCREEN_TO_GROUND_BY_HEADING: the screen height it normalises by, its march
// step and the bound on its march.
constexpr float kGroundSearchHeight = 600.0f;
// The ray has depth 1 in view space, so one step goes 10 units deeper into the view. 4096 steps
// reach a depth of 40960, well past the far plane.
constexpr float kGroundMarchStep = 10.0f;
// Half the forward step, so a march that overshot the ground is brought back to within about 5
// units of depth.
constexpr float kGroundBackStep = 5.0f;
constexpr int32_t kGroundMarchMost = 4096;
constexpr float kGroundMarchBound = 10000.0f;
// VISIBLE_GROUND_AREA: the two screen points of the view's far edge and how
// far beyond the eye it may reach.
constexpr int32_t kFarEdgeRightX = 608;
constexpr float kFarthestGround = 2000.0f;
// The lot's perspective.
constexpr float kNearPlane = 1.0f;
constexpr float kFarPlane = 10000.0f;
constexpr int kNumpad2 = VK_NUMPAD0 + 2;
constexpr int kNumpad4 = VK_NUMPAD0 + 4;
constexpr int kNumpad6 = VK_NUMPAD0 + 6;
constexpr int kNumpad8 = VK_NUMPAD0 + 8;

// The reference node of each lot area's view and the fixed views that snap
// gives three of them.
struct ZoneView {
    // Index into g_walkGraph; the node's cell becomes the look-at when the fixed view is not used.
    int32_t node;
    bool snaps;
    D3DVECTOR snapLookAt;
    D3DVECTOR snapEye;
};
// The position in this table is the zone number callers pass, so the order of the rows matters.
// The three fixed eyes stand on the -z side, 903.12 up and about 1198.48 back, which is a view
// down at roughly 37 degrees.
constexpr ZoneView kZoneViews[] = {
    {4, false, {}, {}},
    {24, true, {2844.36f, 0.0f, 1066.98f}, {2844.36f, 903.12f, -131.505f}},
    {54, false, {}, {}},
    {62, false, {}, {}},
    {36, true, {2097.39f, 0.0f, 1799.72f}, {2097.39f, 903.12f, 601.239f}},
    {18, true, {1681.99f, 0.0f, 1779.73f}, {1681.99f, 903.12f, 581.247f}},
};
constexpr int32_t kZoneCount = static_cast<int32_t>(sizeof(kZoneViews) / sizeof(kZoneViews[0]));

// tan(degrees) x distance, the angle taken in double precision: at exactly
// 90 degrees the converted angle stays just below a right angle.
float TiltHeight(float degrees, float distance) {
    const double radians =
        static_cast<double>(degrees) * static_cast<double>(CAMERA_DEGREES_TO_RADIANS);
    return static_cast<float>(std::tan(radians) * static_cast<double>(distance));
}

// How a forward and a right pan move the look-at seen from a heading: the
// axis (0 x, 2 z) and the sign of each.
struct PanAxes {
    int32_t heading;
    int32_t forwardAxis;
    float forwardSign;
    int32_t rightAxis;
    float rightSign;
};
// Right follows from forward in a left-handed world with y up: from the +x side the camera looks
// towards -x, so forward lowers x and right raises z. A sign changed here must still agree with
// the side PlaceEyeForHeading uses.
constexpr PanAxes kPanAxes[] = {
    {CAMERA_HEADING_PLUS_Z, 2, -1.0f, 0, -1.0f},
    {CAMERA_HEADING_PLUS_X, 0, -1.0f, 2, 1.0f},
    {CAMERA_HEADING_MINUS_Z, 2, 1.0f, 0, 1.0f},
    {CAMERA_HEADING_MINUS_X, 0, 1.0f, 2, -1.0f},
};

// Null for a heading that is not one of the four.
const PanAxes* FindPanAxes(int32_t heading) {
    // Callers must test for null, because SET_CAMERA_HEADING stores whatever code it is given.
    for (const PanAxes& axes : kPanAxes) {
        if (axes.heading == heading) {
            return &axes;
        }
    }
    return nullptr;
}

// Returns a reference, so the caller's addition changes the vector itself. Any axis other than 0
// means z.
float& Axis(D3DVECTOR* v, int32_t axis) {
    return axis == 0 ? v->x : v->z;
}

// The eye on the heading's side of the look-at, before the tilt; false (eye
// untouched) for a heading that is not one of the four.
bool PlaceEyeForHeading(int32_t heading) {
    // The eye starts level with the look-at; SET_CAMERA_TILT must follow to raise it. If the tilt
    // is refused, the eye stays at this level.
    const D3DVECTOR& l = g_cameraLookAt;
    const float d = g_cameraDistance;
    switch (heading) {
    case CAMERA_HEADING_PLUS_Z:
        g_cameraEye = {l.x, l.y, l.z + d};
        return true;
    case CAMERA_HEADING_PLUS_X:
        g_cameraEye = {l.x + d, l.y, l.z};
        return true;
    case CAMERA_HEADING_MINUS_Z:
        g_cameraEye = {l.x, l.y, l.z - d};
        return true;
    case CAMERA_HEADING_MINUS_X:
        g_cameraEye = {l.x - d, l.y, l.z};
        return true;
    default:
        return false;
    }
}

void StartFastFollow() {
    g_cameraFollowing = 1;
    g_cameraFastFollow = 1;
}

bool KeyHeld(uint32_t virtualKey) {
    return IS_KEY_DOWN(virtualKey) != 0;
}

}  // namespace

void SET_CAMERA_HEADING(int32_t heading) {
    g_cameraHeading = heading;
    // An unknown code gets the +z side for the eye but remains stored as the heading, so forward
    // and sideways pans then find no axes and move nothing.
    if (!PlaceEyeForHeading(heading)) {
        PlaceEyeForHeading(CAMERA_HEADING_PLUS_Z);
    }
    SET_CAMERA_TILT(g_cameraTilt);
}

void PLACE_EYE_FROM_LOOK_AT() {
    if (!PlaceEyeForHeading(g_cameraHeading)) {
        // Levels the eye as the known headings do, so a refused tilt leaves the same height in
        // both cases.
        g_cameraEye.y = g_cameraLookAt.y;
    }
    SET_CAMERA_TILT(g_cameraTilt);
}

int32_t SET_CAMERA_TILT(float degrees) {
    // The tangent repeats every 180 degrees: at distance 420, both 45 and -135 give a height of
    // 420.
    const float height = TiltHeight(degrees, g_cameraDistance);
    g_cameraEyeHeight = height;
    // Covers tilts of 0 and below, above 90 (a negative tangent) and tiny ones.
    if (height < 1.0f) {
        // Only the recorded height changes on a refusal. The last accepted tilt is kept, so a held
        // tilt key stops at the limit instead of running on beyond it.
        g_cameraEyeHeight = 1.0f;
        return 0;
    }
    g_cameraEye.y = g_cameraLookAt.y + height;
    g_cameraTilt = degrees;
    return 1;
}

int32_t ZOOM_CAMERA_STEP(int32_t in) {
    const D3DVECTOR eye = g_cameraEye;
    const D3DVECTOR lookAt = g_cameraLookAt;
    // Unit vector from the look-at to the eye, so a positive step moves outwards. With the eye 420
    // away and 420 up, a step of 10 inwards takes about 7.07 off both.
    const D3DVECTOR u = NORMALISE_VECTOR({eye.x - lookAt.x, eye.y - lookAt.y, eye.z - lookAt.z});
    const float step = in ? -g_cameraZoomStep : g_cameraZoomStep;
    g_cameraEye = {eye.x + u.x * step, eye.y + u.y * step, eye.z + u.z * step};
    const float height = std::fabs(g_cameraEye.y - g_cameraLookAt.y);
    // The height is tested after the move, and the saved eye is put back on refusal. An eye level
    // with the look-at is therefore refused in both directions until a tilt raises it.
    if (height < kLowestZoomHeight || height > kHighestZoomHeight) {
        g_cameraEye = eye;
        return 0;
    }
    g_cameraEyeHeight = height;
    const float dx = g_cameraEye.x - g_cameraLookAt.x;
    const float dz = g_cameraEye.z - g_cameraLookAt.z;
    // Later tilts and turns place the eye from this distance, so without the update they would
    // undo the zoom. The step stays on the view line, so the angle holds and the tilt needs no
    // change.
    g_cameraDistance = std::sqrt(dx * dx + dz * dz);
    RESET_GROUND_CHECK_LIMIT();
    return 1;
}

void ZOOM_CAMERA_TO_DISTANCE() {
    // A refused step leaves the distance as it was, so stepping ends there.
    if (g_cameraDistance < g_cameraTargetDistance) {
        // Steps are not shortened to fit, so the distance can end up to one step past the target.
        // The loop relies on a refused step returning 0 to end when a height limit comes first.
        while (g_cameraDistance < g_cameraTargetDistance && ZOOM_CAMERA_STEP(0)) {
        }
    } else {
        while (g_cameraDistance > g_cameraTargetDistance && ZOOM_CAMERA_STEP(1)) {
        }
    }
}

void RESET_GROUND_CHECK_LIMIT() {
    g_lookAtMinZ = 0.0f;
}

void TURN_CAMERA() {
    // The heading codes are odd, so adding 2 gives the next side; 7 becomes 9 and wraps to 1.
    g_cameraTurnHeading += 2;
    if (g_cameraTurnHeading > CAMERA_HEADING_MINUS_X) {
        g_cameraTurnHeading = CAMERA_HEADING_PLUS_Z;
    }
    SET_CAMERA_HEADING(g_cameraTurnHeading);
    g_cameraHeading = g_cameraTurnHeading;
}

void PAN_CAMERA(int32_t direction, float amount) {
    D3DVECTOR* l = &g_cameraLookAt;
    const PanAxes* axes = FindPanAxes(g_cameraHeading);
    switch (direction) {
    case CAMERA_PAN_UP:
        l->y += amount;
        break;
    case CAMERA_PAN_DOWN:
        l->y -= amount;
        break;
    case CAMERA_PAN_FORWARD:
    case CAMERA_PAN_BACK:
        if (axes != nullptr) {
            const float sign =
                direction == CAMERA_PAN_FORWARD ? axes->forwardSign : -axes->forwardSign;
            // For example, a forward pan of 30 from the +x side lowers x by 30, and a back pan
            // raises it by 30.
            Axis(l, axes->forwardAxis) += sign * amount;
        }
        break;
    case CAMERA_PAN_RIGHT:
    case CAMERA_PAN_LEFT:
        if (axes != nullptr) {
            const float sign = direction == CAMERA_PAN_RIGHT ? axes->rightSign : -axes->rightSign;
            Axis(l, axes->rightAxis) += sign * amount;
        }
        break;
    default:
        break;
    }
    l->y = std::max(l->y, 0.0f);
    l->x = std::clamp(l->x, 0.0f, kLookAtMostX);
    // The lower limit is applied first and the upper one second, so the upper limit wins should
    // g_lookAtMinZ ever exceed it.
    l->z = std::max(l->z, g_lookAtMinZ);
    l->z = std::min(l->z, kLookAtMostZ);
}

void PAN_CAMERA_BY_KEY(int32_t virtualKey) {
    // Must be saved before the pan, since the eye is moved by the difference from it.
    g_panReference = g_cameraLookAt;
    const float f = g_frameFactor;
    switch (virtualKey) {
    case VK_END:
        PAN_CAMERA(CAMERA_PAN_DOWN, g_cameraDepthPanStep * f);
        break;
    case VK_HOME:
        PAN_CAMERA(CAMERA_PAN_UP, g_cameraDepthPanStep * f);
        break;
    case VK_LEFT:
        PAN_CAMERA(CAMERA_PAN_LEFT, g_cameraPanStep * f);
        break;
    case VK_UP:
        PAN_CAMERA(CAMERA_PAN_FORWARD, g_cameraDepthPanStep * f);
        break;
    case VK_RIGHT:
        PAN_CAMERA(CAMERA_PAN_RIGHT, g_cameraPanStep * f);
        break;
    case VK_DOWN:
        PAN_CAMERA(CAMERA_PAN_BACK, g_cameraDepthPanStep * f);
        break;
    default:
        break;
    }
    // Uses the move left after clamping: if x is 9995 and a pan adds 20, the look-at stops at
    // 10000 and the eye moves only 5. Adding the requested amount to the eye instead would skew
    // the view at the lot's edges.
    PAN_EYE_WITH_LOOK_AT();
    // A pan of the player's own takes over from the follow, unless the
    // player's character walks: then the glide pulls the camera back.
    if (virtualKey >= VK_END && virtualKey <= VK_DOWN && g_lotCharacters[0].moving == 0) {
        // The targets are set to the camera's present position as well, so no older target remains
        // to draw it back.
        g_cameraFollowing = 0;
        g_cameraFastFollow = 0;
        g_followLookAt = g_cameraLookAt;
        g_followEye = g_cameraEye;
    }
}

void PAN_EYE_WITH_LOOK_AT() {
    g_cameraEye.x += g_cameraLookAt.x - g_panReference.x;
    g_cameraEye.y += g_cameraLookAt.y - g_panReference.y;
    g_cameraEye.z += g_cameraLookAt.z - g_panReference.z;
}

void HANDLE_CAMERA_KEYS() {
    if (!g_modeReady || KeyHeld(VK_SHIFT) || KeyHeld(VK_CONTROL)) {
        return;
    }
    if (g_screenOpen) {
        return;
    }
    // A key, its numpad twin and the edge scroll count as one pan per call, not as a sum. The four
    // directions are tested separately, so up and right together pan diagonally.
    if (KeyHeld(VK_UP) || g_edgeScrollUp || KeyHeld(kNumpad8)) {
        PAN_CAMERA_BY_KEY(VK_UP);
    }
    if (KeyHeld(VK_DOWN) || g_edgeScrollDown || KeyHeld(kNumpad2)) {
        PAN_CAMERA_BY_KEY(VK_DOWN);
    }
    if (KeyHeld(VK_LEFT) || g_edgeScrollLeft || KeyHeld(kNumpad4)) {
        PAN_CAMERA_BY_KEY(VK_LEFT);
    }
    if (KeyHeld(VK_RIGHT) || g_edgeScrollRight || KeyHeld(kNumpad6)) {
        PAN_CAMERA_BY_KEY(VK_RIGHT);
    }
    if (KeyHeld(VK_ADD)) {
        // The stored tilt changes only if SET_CAMERA_TILT accepts the new angle; the clamp merely
        // bounds what is asked for.
        SET_CAMERA_TILT(std::min(g_cameraTilt + 0.5f, 180.0f));
    }
    if (KeyHeld(VK_SUBTRACT)) {
        SET_CAMERA_TILT(std::max(g_cameraTilt - 0.5f, -180.0f));
    }
    if (KeyHeld('Z') || KeyHeld(VK_NUMPAD0)) {
        ZOOM_CAMERA_STEP(1);
    }
    if (KeyHeld('X') || KeyHeld(VK_DECIMAL)) {
        ZOOM_CAMERA_STEP(0);
    }
}

void SHOW_ZONE_VIEW(int32_t zone, uint8_t snap) {
    if (zone < 0 || zone >= kZoneCount) {
        return;
    }
    const ZoneView& view = kZoneViews[zone];
    const WalkNode& node = g_walkGraph[view.node];
    g_followLookAt = {static_cast<float>(node.cellX) * WALK_CELL_SIZE, 0.0f,
                      static_cast<float>(node.cellZ) * WALK_CELL_SIZE};
    // Derives the eye from the target just set, so it has to come after g_followLookAt. A zone
    // without a fixed view keeps this result even when snap is set.
    PLACE_FOLLOW_EYE();
    if (snap && view.snaps) {
        g_followLookAt = view.snapLookAt;
        g_followEye = view.snapEye;
    }
    StartFastFollow();
}

void FOCUS_CAMERA_ON_CHARACTER(int32_t slot) {
    if (slot < 0 || slot >= LOT_CHARACTER_COUNT) {
        return;
    }
    const LotCharacter& character = g_lotCharacters[slot];
    // Cell numbers times the cell size give lot coordinates, and the target lies on the floor at y
    // 0.
    g_followLookAt = {static_cast<float>(character.cellX) * WALK_CELL_SIZE, 0.0f,
                      static_cast<float>(character.cellZ) * WALK_CELL_SIZE};
    PLACE_FOLLOW_EYE();
    StartFastFollow();
}

void PLACE_FOLLOW_EYE() {
    // The tangent of 45 degrees is 1, so the height practically equals the distance, and the
    // fallback applies only when the distance is about 1 or less.
    float height = TiltHeight(kFollowTilt, g_cameraDistance);
    if (height < 1.0f) {
        height = kFallbackFollowHeight;
    }
    const D3DVECTOR& f = g_followLookAt;
    g_followEye = {f.x, f.y + height, f.z - g_cameraDistance};
}

void KEEP_EYE_ABOVE_GROUND() {
    if (g_cameraEye.z < g_lookAtMinZ) {
        return;
    }
    // The floor, unless a ground piece supplies its height.
    float ground = 0.0f;
    const int32_t piece = FIND_GROUND_PIECE_AT(g_cameraEye.x, g_cameraEye.z);
    if (piece < GROUND_PIECE_NONE) {
        GET_GROUND_HEIGHT_AT(piece, &g_cameraEye, &ground);
    }
    if (ground + kEyeClearance > g_cameraEye.y) {
        // The pan raises only the look-at, so the eye has to be placed again afterwards. With
        // ground at 40 and the eye at 50, the required height is 55 and the look-at rises by 5.
        PAN_CAMERA(CAMERA_PAN_UP, ground + kEyeClearance - g_cameraEye.y);
        PLACE_EYE_FROM_LOOK_AT();
    }
}

D3DVECTOR SET_UP_SCREEN_RAY(int32_t screenX, int32_t screenY, float width, float height,
                            D3DMATRIX* view) {
    D3DXMATRIX projection;
    D3DXMatrixPerspectiveFovLH(&projection, g_fieldOfView, g_aspectRatio, kNearPlane, kFarPlane);
    const D3DXVECTOR3 eye(g_cameraEye);
    const D3DXVECTOR3 lookAt(g_cameraLookAt);
    const D3DXVECTOR3 up(g_cameraUp);
    D3DXMATRIX lookAtView;
    D3DXMatrixLookAtLH(&lookAtView, &eye, &lookAt, &up);
    // The matrices are built without a device too, so the returned ray does not depend on one.
    if (g_app.device != nullptr) {
        g_app.device->SetTransform(D3DTS_PROJECTION, &projection);
        g_app.device->SetTransform(D3DTS_VIEW, &lookAtView);
    }
    if (view != nullptr) {
        *view = lookAtView;
    }
    // Maps the pixel to -1..1, flips y because screen rows count downwards, and divides by the
    // projection's scale to undo the perspective. The centre of the screen gives (0, 0, 1).
    return {(2.0f * static_cast<float>(screenX) / width - 1.0f) / projection._11,
            -(2.0f * static_cast<float>(screenY) / height - 1.0f) / projection._22, 1.0f};
}

void SCREEN_TO_GROUND_BY_HEADING(int32_t screenX, int32_t screenY, float* groundX, float* groundZ) {
    D3DMATRIX view;
    const D3DVECTOR v =
        SET_UP_SCREEN_RAY(screenX, screenY, static_cast<float>(g_app.backBufferDesc.Width),
                          kGroundSearchHeight, &view);
    D3DMATRIX inverse;
    // A non-zero result means there is no inverse; the outputs are then left untouched, so callers
    // should give them a value beforehand.
    if (AFFINE_INVERSE(&inverse, &view) != 0) {
        return;
    }
    // Turns the view-space ray into lot space with the rotation rows only; a direction must not
    // take up the translation.
    const D3DVECTOR d = {v.x * inverse._11 + v.y * inverse._21 + v.z * inverse._31,
                         v.x * inverse._12 + v.y * inverse._22 + v.z * inverse._32,
                         v.x * inverse._13 + v.y * inverse._23 + v.z * inverse._33};
    // The last row of the inverted view matrix is the eye's position, where the march begins.
    D3DVECTOR p = {inverse._41, inverse._42, inverse._43};
    // A ray that never comes down (pointing above the horizon, or an eye
    // under the ground) ends where the bound on the march leaves it.
    for (int32_t step = 0; p.y > 0.0f && step < kGroundMarchMost; ++step) {
        p = {p.x + kGroundMarchStep * d.x, p.y + kGroundMarchStep * d.y,
             p.z + kGroundMarchStep * d.z};
        // The heading's bounds end the march on the ground.
        const D3DVECTOR before = p;
        if (g_cameraTurnHeading == CAMERA_HEADING_PLUS_Z) {
            p.x = std::max(p.x, 0.0f);
            p.z = std::max(p.z, 0.0f);
        } else if (g_cameraTurnHeading == CAMERA_HEADING_PLUS_X) {
            p.x = std::max(p.x, 0.0f);
        } else {
            // Both remaining headings look towards growing coordinates, so the upper bound is the
            // one that stops them.
            p.x = std::min(p.x, kGroundMarchBound);
            p.z = std::min(p.z, kGroundMarchBound);
        }
        if (p.x != before.x || p.z != before.z) {
            // Height 0 ends this loop and also keeps the backward loop from running, so the point
            // stays on the boundary.
            p.y = 0.0f;
        }
    }
    // Walks back up the ray after an overshoot. With d.y at -0.7, a point at height 4 goes to -3
    // and one back step brings it to 0.5, where the search ends.
    for (int32_t step = 0; p.y < 0.0f && step < kGroundMarchMost; ++step) {
        p = {p.x - kGroundBackStep * d.x, p.y - kGroundBackStep * d.y, p.z - kGroundBackStep * d.z};
    }
    if (groundX != nullptr) {
        *groundX = p.x;
    }
    if (groundZ != nullptr) {
        *groundZ = p.z;
    }
}

void VISIBLE_GROUND_AREA(float area[4]) {
    // Zeroed because the search writes nothing when the view cannot be inverted.
    D3DVECTOR left = {};
    D3DVECTOR right = {};
    SCREEN_TO_GROUND_BY_HEADING(0, 0, &left.x, &left.z);
    SCREEN_TO_GROUND_BY_HEADING(kFarEdgeRightX, 0, &right.x, &right.z);
    const D3DVECTOR& eye = g_cameraEye;
    float minX = std::min(left.x, right.x);
    float maxX = std::max(left.x, right.x);
    float minZ = std::min(left.z, right.z);
    float maxZ = std::max(left.z, right.z);
    // From the eye to the far edge along the view, never more than 2000 on.
    switch (g_cameraTurnHeading) {
    case CAMERA_HEADING_PLUS_Z:
        // The near side is the eye itself. With the eye at z 3000 and the far edge found at 0, the
        // area runs from 1000 to 3000.
        minZ = std::max(minZ, eye.z - kFarthestGround);
        maxZ = eye.z;
        break;
    case CAMERA_HEADING_PLUS_X:
        minX = std::max(minX, eye.x - kFarthestGround);
        maxX = eye.x;
        break;
    case CAMERA_HEADING_MINUS_X:
        minX = eye.x;
        maxX = std::min(maxX, eye.x + kFarthestGround);
        break;
    // Takes in the -z side as well as any unknown code.
    default:
        minZ = eye.z;
        maxZ = std::min(maxZ, eye.z + kFarthestGround);
        break;
    }
    area[0] = minX;
    area[1] = minZ;
    area[2] = maxX;
    area[3] = maxZ;
}
