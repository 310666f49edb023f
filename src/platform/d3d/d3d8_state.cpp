// The device's state tables: Direct3D 8's documented defaults, and which
// values of which states the device carries out.
#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "platform/base/win_base.h"
#include "platform/d3d/d3d8_internal.h"

namespace {

// Holds the tables that define a fresh device state and decide which state values are accepted,
// along with helpers that reduce state to what drawing needs. A render or stage value is looked up
// in a rule table, tested against its range and its exceptions, and reported through the debug
// output when refused. The default table does double duty, filling a new state and answering
// whether a render state exists. The stage-zero helper boils the texture stage settings down to a
// few flags plus a verdict on whether they can be expressed.
constexpr DWORD kFloatOne = 0x3F800000;  // 1.0f as the render-state tables hold it
constexpr DWORD kFloat64 = 0x42800000;   // 64.0f

// One row serves two readers: PlatDefaultState copies the value, and PlatKnownRenderState just
// looks for the state number.
struct RenderStateDefault {
    DWORD state;
    // The raw DWORD as the state table holds it; float states keep their bit pattern, not a
    // converted integer.
    DWORD value;
};

// Every render state Direct3D 8 defines, with its default. ZENABLE is set
// from the present parameters in PlatDefaultState.
constexpr RenderStateDefault kRenderDefaults[] = {
    {D3DRS_ZENABLE, D3DZB_FALSE},
    {D3DRS_FILLMODE, D3DFILL_SOLID},
    {D3DRS_SHADEMODE, D3DSHADE_GOURAUD},
    {D3DRS_LINEPATTERN, 0},
    {D3DRS_ZWRITEENABLE, TRUE},
    {D3DRS_ALPHATESTENABLE, FALSE},
    {D3DRS_LASTPIXEL, TRUE},
    {D3DRS_SRCBLEND, D3DBLEND_ONE},
    {D3DRS_DESTBLEND, D3DBLEND_ZERO},
    {D3DRS_CULLMODE, D3DCULL_CCW},
    {D3DRS_ZFUNC, D3DCMP_LESSEQUAL},
    {D3DRS_ALPHAREF, 0},
    {D3DRS_ALPHAFUNC, D3DCMP_ALWAYS},
    {D3DRS_DITHERENABLE, FALSE},
    {D3DRS_ALPHABLENDENABLE, FALSE},
    {D3DRS_FOGENABLE, FALSE},
    {D3DRS_SPECULARENABLE, FALSE},
    {D3DRS_ZVISIBLE, 0},
    {D3DRS_FOGCOLOR, 0},
    {D3DRS_FOGTABLEMODE, D3DFOG_NONE},
    {D3DRS_FOGSTART, 0},
    {D3DRS_FOGEND, kFloatOne},
    {D3DRS_FOGDENSITY, kFloatOne},
    {D3DRS_EDGEANTIALIAS, FALSE},
    {D3DRS_ZBIAS, 0},
    {D3DRS_RANGEFOGENABLE, FALSE},
    {D3DRS_STENCILENABLE, FALSE},
    {D3DRS_STENCILFAIL, D3DSTENCILOP_KEEP},
    {D3DRS_STENCILZFAIL, D3DSTENCILOP_KEEP},
    {D3DRS_STENCILPASS, D3DSTENCILOP_KEEP},
    {D3DRS_STENCILFUNC, D3DCMP_ALWAYS},
    {D3DRS_STENCILREF, 0},
    {D3DRS_STENCILMASK, 0xFFFFFFFF},
    {D3DRS_STENCILWRITEMASK, 0xFFFFFFFF},
    {D3DRS_TEXTUREFACTOR, 0xFFFFFFFF},
    {D3DRS_WRAP0, 0},
    {D3DRS_WRAP1, 0},
    {D3DRS_WRAP2, 0},
    {D3DRS_WRAP3, 0},
    {D3DRS_WRAP4, 0},
    {D3DRS_WRAP5, 0},
    {D3DRS_WRAP6, 0},
    {D3DRS_WRAP7, 0},
    {D3DRS_CLIPPING, TRUE},
    {D3DRS_LIGHTING, TRUE},
    {D3DRS_AMBIENT, 0},
    {D3DRS_FOGVERTEXMODE, D3DFOG_NONE},
    {D3DRS_COLORVERTEX, TRUE},
    {D3DRS_LOCALVIEWER, TRUE},
    {D3DRS_NORMALIZENORMALS, FALSE},
    {D3DRS_DIFFUSEMATERIALSOURCE, D3DMCS_COLOR1},
    {D3DRS_SPECULARMATERIALSOURCE, D3DMCS_COLOR2},
    {D3DRS_AMBIENTMATERIALSOURCE, D3DMCS_MATERIAL},
    {D3DRS_EMISSIVEMATERIALSOURCE, D3DMCS_MATERIAL},
    {D3DRS_VERTEXBLEND, D3DVBF_DISABLE},
    {D3DRS_CLIPPLANEENABLE, 0},
    {D3DRS_SOFTWAREVERTEXPROCESSING, FALSE},
    {D3DRS_POINTSIZE, kFloatOne},
    {D3DRS_POINTSIZE_MIN, 0},
    {D3DRS_POINTSPRITEENABLE, FALSE},
    {D3DRS_POINTSCALEENABLE, FALSE},
    {D3DRS_POINTSCALE_A, kFloatOne},
    {D3DRS_POINTSCALE_B, 0},
    {D3DRS_POINTSCALE_C, 0},
    {D3DRS_MULTISAMPLEANTIALIAS, TRUE},
    {D3DRS_MULTISAMPLEMASK, 0xFFFFFFFF},
    {D3DRS_PATCHEDGESTYLE, 0},
    {D3DRS_PATCHSEGMENTS, kFloatOne},
    {D3DRS_DEBUGMONITORTOKEN, 0},
    {D3DRS_POINTSIZE_MAX, kFloat64},
    {D3DRS_INDEXEDVERTEXBLENDENABLE, FALSE},
    {D3DRS_COLORWRITEENABLE, 0x0000000F},
    {D3DRS_TWEENFACTOR, 0},
    {D3DRS_BLENDOP, D3DBLENDOP_ADD},
};

// How a state's values are checked: [low, high], or any value at all.
struct ValueRule {
    // A render state in kRenderRules, a texture stage state in kStageRules. The numbers overlap,
    // so a rule means nothing without knowing its table.
    DWORD state;
    // Both ends are inclusive and compared as unsigned values, so equal ends accept a single
    // value.
    DWORD low;
    DWORD high;
};

// As a rule's upper end this switches the range test off altogether, and the lower end is then
// ignored.
constexpr DWORD kAny = 0xFFFFFFFF;

// The render states the device carries out, and the values it carries out.
// States the game only ever sets to their off value accept that value alone.
constexpr ValueRule kRenderRules[] = {
    {D3DRS_ZENABLE, D3DZB_FALSE, D3DZB_TRUE},
    {D3DRS_FILLMODE, D3DFILL_WIREFRAME, D3DFILL_SOLID},
    {D3DRS_SHADEMODE, D3DSHADE_GOURAUD, D3DSHADE_GOURAUD},
    {D3DRS_ZWRITEENABLE, FALSE, TRUE},
    {D3DRS_ALPHATESTENABLE, FALSE, TRUE},
    {D3DRS_SRCBLEND, D3DBLEND_ZERO, D3DBLEND_INVDESTCOLOR},
    {D3DRS_DESTBLEND, D3DBLEND_ZERO, D3DBLEND_INVDESTCOLOR},
    {D3DRS_CULLMODE, D3DCULL_NONE, D3DCULL_CCW},
    {D3DRS_ZFUNC, D3DCMP_NEVER, D3DCMP_ALWAYS},
    {D3DRS_ALPHAREF, 0, 255},
    {D3DRS_ALPHAFUNC, D3DCMP_NEVER, D3DCMP_ALWAYS},  // see InRule
    // Dithering cannot show on an 8-bit-per-channel target: accepted, no effect.
    {D3DRS_DITHERENABLE, FALSE, TRUE},
    {D3DRS_ALPHABLENDENABLE, FALSE, TRUE},
    {D3DRS_FOGENABLE, FALSE, FALSE},
    {D3DRS_SPECULARENABLE, FALSE, FALSE},
    {D3DRS_ZBIAS, 0, 16},
    {D3DRS_STENCILENABLE, FALSE, FALSE},
    {D3DRS_EDGEANTIALIAS, FALSE, FALSE},
    // GL always clips; without clipping Direct3D only expects the vertices to be
    // inside already, so both values draw the same.
    {D3DRS_CLIPPING, FALSE, TRUE},
    {D3DRS_LIGHTING, FALSE, TRUE},
    {D3DRS_AMBIENT, 0, kAny},
    // The formats the device draws with never carry a colour where lighting
    // applies, so the colour-vertex switch changes nothing they draw.
    {D3DRS_COLORVERTEX, FALSE, TRUE},
    {D3DRS_NORMALIZENORMALS, FALSE, TRUE},
    {D3DRS_VERTEXBLEND, D3DVBF_DISABLE, D3DVBF_DISABLE},
    {D3DRS_CLIPPLANEENABLE, 0, 0},
    {D3DRS_INDEXEDVERTEXBLENDENABLE, FALSE, FALSE},
};

// The ranges lean on the order of the Direct3D enumerations: DISABLE to MODULATE also takes in
// SELECTARG1 and SELECTARG2, and DIFFUSE to TEXTURE takes in CURRENT. A type with no row, such as
// ADDRESSW, is refused even though it has a default.
constexpr ValueRule kStageRules[] = {
    {D3DTSS_COLOROP, D3DTOP_DISABLE, D3DTOP_MODULATE},
    {D3DTSS_COLORARG1, D3DTA_DIFFUSE, D3DTA_TEXTURE},
    {D3DTSS_COLORARG2, D3DTA_DIFFUSE, D3DTA_TEXTURE},
    {D3DTSS_ALPHAOP, D3DTOP_DISABLE, D3DTOP_MODULATE},
    {D3DTSS_ALPHAARG1, D3DTA_DIFFUSE, D3DTA_TEXTURE},
    {D3DTSS_ALPHAARG2, D3DTA_DIFFUSE, D3DTA_TEXTURE},
    {D3DTSS_TEXCOORDINDEX, 0, 1},
    {D3DTSS_ADDRESSU, D3DTADDRESS_WRAP, D3DTADDRESS_CLAMP},
    {D3DTSS_ADDRESSV, D3DTADDRESS_WRAP, D3DTADDRESS_CLAMP},
    {D3DTSS_MAGFILTER, D3DTEXF_POINT, D3DTEXF_LINEAR},
    {D3DTSS_MINFILTER, D3DTEXF_POINT, D3DTEXF_LINEAR},
    {D3DTSS_MIPFILTER, D3DTEXF_NONE, D3DTEXF_LINEAR},
    {D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_DISABLE, D3DTTFF_DISABLE},
};

// Tests the range first, then the values inside it that are still not carried out. The stage flag
// says which enumeration rule.state belongs to; without it D3DRS_ZWRITEENABLE and D3DTSS_ADDRESSV,
// both 14, would be confused.
bool InRule(const ValueRule& rule, DWORD value, bool stage) {
    if (rule.high == kAny) return true;
    if (value < rule.low || value > rule.high) return false;
    // The alpha test passes the alphas from a lower bound up: never, greater,
    // greater or equal, always.
    if (!stage && rule.state == D3DRS_ALPHAFUNC && value != D3DCMP_NEVER && value != D3DCMP_GREATER &&
        value != D3DCMP_GREATEREQUAL && value != D3DCMP_ALWAYS) {
        return false;
    }
    // Mirror addressing sits between wrap and clamp and is not carried out.
    if (stage && (rule.state == D3DTSS_ADDRESSU || rule.state == D3DTSS_ADDRESSV) &&
        value == D3DTADDRESS_MIRROR) {
        return false;
    }
    return true;
}

}  // namespace

// Builds one line in a fixed buffer: a 10-character prefix, the formatted text, a newline and a
// zero. Longer text is cut, not refused.
void PlatD3DDebug(const char* format, ...) {
    char text[512];
    // Copies the prefix without its terminator, as the formatted text starts right behind it.
    std::memcpy(text, "Direct3D: ", 10);
    va_list args;
    va_start(args, format);
    // The size of 500 allows 499 characters and a zero, which leaves space for the newline added
    // afterwards.
    int n = std::vsnprintf(text + 10, sizeof(text) - 12, format, args);
    va_end(args);
    // vsnprintf gives the length the text would have had uncut, so it is capped at 499; a negative
    // result counts as no text. At the cap, length is 509, the newline goes to 509 and the zero to
    // 510, inside the 512 bytes.
    size_t length = 10 + (n < 0 ? 0 : std::min<size_t>(static_cast<size_t>(n), sizeof(text) - 13));
    text[length] = '\n';
    text[length + 1] = '\0';
    OutputDebugString(text);
}

// Known is wider than supported: D3DRS_FOGCOLOR is found here, yet PlatCheckRenderState refuses it
// for want of a rule.
bool PlatKnownRenderState(DWORD state) {
    for (const RenderStateDefault& d : kRenderDefaults) {
        if (d.state == state) return true;
    }
    return false;
}

bool PlatKnownStageState(DWORD type) {
    // The enumeration jumps from TEXCOORDINDEX at 11 to ADDRESSU at 13, so 12 lies inside the
    // range but names no state.
    return type >= D3DTSS_COLOROP && type < D3DTSS_TABLE_SIZE && type != 12;
}

// The first rule for the state decides. A state without a rule is refused, and the debug line
// tells that case apart from a bad value.
bool PlatCheckRenderState(DWORD state, DWORD value) {
    for (const ValueRule& rule : kRenderRules) {
        if (rule.state != state) continue;
        if (InRule(rule, value, false)) return true;
        PlatD3DDebug("SetRenderState(%u, %u): value not supported", state, value);
        return false;
    }
    PlatD3DDebug("SetRenderState(%u, %u): state not supported", state, value);
    return false;
}

// Three gates in turn: the stage number, the restriction on stage 1, then the shared rule table.
bool PlatCheckStageState(DWORD stage, DWORD type, DWORD value) {
    if (stage >= PLAT_MAX_STAGES) {
        PlatD3DDebug("SetTextureStageState(%u, %u, %u): stage not supported", stage, type, value);
        return false;
    }
    // The game never blends a second stage; stage 1 only ever gets disabled.
    if (stage == 1 && (type == D3DTSS_COLOROP || type == D3DTSS_ALPHAOP) && value != D3DTOP_DISABLE) {
        PlatD3DDebug("SetTextureStageState(1, %u, %u): stage 1 can only be disabled", type, value);
        return false;
    }
    for (const ValueRule& rule : kStageRules) {
        if (rule.state != type) continue;
        if (InRule(rule, value, true)) return true;
        PlatD3DDebug("SetTextureStageState(%u, %u, %u): value not supported", stage, type, value);
        return false;
    }
    PlatD3DDebug("SetTextureStageState(%u, %u, %u): state not supported", stage, type, value);
    return false;
}

// Resets a whole state. Plain values are overwritten, while textures, streams and indices are
// cleared through PlatRebind, so this is not a substitute for zeroing raw memory.
void PlatDefaultState(PlatState* state, bool autoDepth, UINT width, UINT height) {
    // The array is indexed by state number and the enumeration has gaps; zeroing first gives the
    // entries without a default a defined value.
    std::memset(state->renderStates, 0, sizeof(state->renderStates));
    for (const RenderStateDefault& d : kRenderDefaults) state->renderStates[d.state] = d.value;
    // Must follow the loop, which has just written the table's D3DZB_FALSE.
    state->renderStates[D3DRS_ZENABLE] = autoDepth ? D3DZB_TRUE : D3DZB_FALSE;

    for (DWORD stage = 0; stage < PLAT_MAX_STAGES; ++stage) {
        DWORD* s = state->stageStates[stage];
        // The size is taken from the array itself, because s is a pointer and sizeof(s) would
        // cover just a few bytes.
        std::memset(s, 0, sizeof(state->stageStates[stage]));
        // Stage 0 multiplies texture by current colour, and the later stages start disabled. Fed
        // to PlatStageZeroTerms, this gives texture and diffuse for colour, but texture alone for
        // alpha.
        s[D3DTSS_COLOROP] = stage == 0 ? D3DTOP_MODULATE : D3DTOP_DISABLE;
        s[D3DTSS_COLORARG1] = D3DTA_TEXTURE;
        s[D3DTSS_COLORARG2] = D3DTA_CURRENT;
        s[D3DTSS_ALPHAOP] = stage == 0 ? D3DTOP_SELECTARG1 : D3DTOP_DISABLE;
        s[D3DTSS_ALPHAARG1] = D3DTA_TEXTURE;
        s[D3DTSS_ALPHAARG2] = D3DTA_CURRENT;
        // By default a stage reads the texture coordinate set with its own number.
        s[D3DTSS_TEXCOORDINDEX] = stage;
        s[D3DTSS_ADDRESSU] = D3DTADDRESS_WRAP;
        s[D3DTSS_ADDRESSV] = D3DTADDRESS_WRAP;
        s[D3DTSS_ADDRESSW] = D3DTADDRESS_WRAP;
        s[D3DTSS_MAGFILTER] = D3DTEXF_POINT;
        s[D3DTSS_MINFILTER] = D3DTEXF_POINT;
        s[D3DTSS_MIPFILTER] = D3DTEXF_NONE;
        s[D3DTSS_MAXANISOTROPY] = 1;
        s[D3DTSS_TEXTURETRANSFORMFLAGS] = D3DTTFF_DISABLE;
        s[D3DTSS_COLORARG0] = D3DTA_CURRENT;
        s[D3DTSS_ALPHAARG0] = D3DTA_CURRENT;
        s[D3DTSS_RESULTARG] = D3DTA_CURRENT;
    }

    for (DWORD i = 0; i < PLAT_MAX_STAGES; ++i)
        PlatRebind(state->textures[i], static_cast<PlatTexture*>(nullptr));
    // Every transform starts as the identity: cleared first, then ones on the diagonal.
    for (D3DMATRIX& m : state->transforms) {
        std::memset(&m, 0, sizeof(m));
        m._11 = m._22 = m._33 = m._44 = 1.0f;
    }
    std::memset(&state->material, 0, sizeof(state->material));
    // Zeroing also clears the set and enabled marks, so a fresh state has no light defined or
    // switched on.
    std::memset(state->lights, 0, sizeof(state->lights));
    // Covers the full width and height with the depth range 0 to 1.
    state->viewport = D3DVIEWPORT8{0, 0, width, height, 0.0f, 1.0f};
    // Zero stands for no shader or vertex format chosen, the same value DeleteVertexShader leaves
    // behind.
    state->vertexShader = 0;
    for (DWORD i = 0; i < PLAT_MAX_STREAMS; ++i) {
        PlatRebind(state->streams[i], static_cast<PlatVertexBuffer*>(nullptr));
        state->strides[i] = 0;
    }
    PlatRebind(state->indices, static_cast<PlatIndexBuffer*>(nullptr));
    state->baseVertexIndex = 0;
    std::memset(state->constants, 0, sizeof(state->constants));
}

namespace {

// One operation's terms; diffuse and current are the same colour at stage 0.
bool Terms(DWORD op, DWORD arg1, DWORD arg2, bool* texture, bool* diffuse) {
    // An argument is either the texture or it is treated as diffuse; there is no third case.
    bool t1 = arg1 == D3DTA_TEXTURE, t2 = arg2 == D3DTA_TEXTURE;
    switch (op) {
    case D3DTOP_SELECTARG1:
        *texture = t1, *diffuse = !t1;
        return true;
    case D3DTOP_SELECTARG2:
        *texture = t2, *diffuse = !t2;
        return true;
    case D3DTOP_MODULATE:
        *texture = *diffuse = true;
        // Two flags can describe texture times diffuse in either order, but not a colour
        // multiplied by itself, so exactly one argument must be the texture.
        return t1 != t2;
    default:  // disabled: the diffuse colour goes on
        *texture = false, *diffuse = true;
        return true;
    }
}

}  // namespace

// Works out which inputs feed colour and alpha at stage 0. Callers need to look at supported
// first, since the flags are filled in even when a combination cannot be expressed.
PlatStageTerms PlatStageZeroTerms(const PlatState& state) {
    const DWORD* t = state.stageStates[0];
    PlatStageTerms terms{};
    bool colour = Terms(t[D3DTSS_COLOROP], t[D3DTSS_COLORARG1], t[D3DTSS_COLORARG2], &terms.colourTexture,
                        &terms.colourDiffuse);
    // A disabled colour operation turns the whole stage off, alpha included.
    DWORD alphaOp =
        t[D3DTSS_COLOROP] == D3DTOP_DISABLE ? static_cast<DWORD>(D3DTOP_DISABLE) : t[D3DTSS_ALPHAOP];
    // Runs whatever the colour result was, so the alpha flags are set as well when colour is
    // unsupported.
    bool alpha =
        Terms(alphaOp, t[D3DTSS_ALPHAARG1], t[D3DTSS_ALPHAARG2], &terms.alphaTexture, &terms.alphaDiffuse);
    terms.supported = colour && alpha;
    return terms;
}

// Vertex size in bytes for the two accepted formats; zero for others. The match is on the exact
// flag set, so a format with one flag more or less also gives zero.
UINT PlatFvfSize(DWORD fvf) {
    switch (fvf) {
    case D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_TEX1:
        // Position 12, normal 12 and one pair of texture coordinates 8.
        return 32;
    case D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1:
        // Transformed position with its w 16, diffuse colour 4 and one pair of texture coordinates
        // 8.
        return 28;
    default:
        return 0;
    }
}
