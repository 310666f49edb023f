/*
 * Builds the vertices of screen quads and records the fixed-function states they are drawn with.
 * WRITE_GLYPH_QUAD turns a pixel rectangle and its texture coordinates into six vertices through
 * MAKE_SCREEN_VERTEX. RECORD_SCREEN_STATES plays the two tables below into a Direct3D state block,
 * so that a draw can switch to the whole set with one call.
 */
#include "media/screen_states.h"

namespace {

struct RenderStateValue {
    D3DRENDERSTATETYPE state;
    DWORD value;
};

struct StageStateValue {
    DWORD stage;
    D3DTEXTURESTAGESTATETYPE type;
    DWORD value;
};

// Applied in table order by RECORD_SCREEN_STATES. A state missing here is neither set by the
// recorded block nor restored by one that was captured, so a draw that changes another state has
// to add it to this table.
constexpr RenderStateValue kRenderStates[] = {
    {D3DRS_ALPHABLENDENABLE, TRUE},
    {D3DRS_SRCBLEND, D3DBLEND_SRCALPHA},
    {D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA},
    {D3DRS_ALPHATESTENABLE, TRUE},
    {D3DRS_ALPHAREF, 8},
    {D3DRS_ALPHAFUNC, D3DCMP_GREATEREQUAL},
    {D3DRS_FILLMODE, D3DFILL_SOLID},
    {D3DRS_CULLMODE, D3DCULL_CCW},
    {D3DRS_ZENABLE, FALSE},
    {D3DRS_STENCILENABLE, FALSE},
    {D3DRS_CLIPPING, TRUE},
    {D3DRS_EDGEANTIALIAS, FALSE},
    {D3DRS_CLIPPLANEENABLE, 0},
    {D3DRS_VERTEXBLEND, D3DVBF_DISABLE},
    {D3DRS_INDEXEDVERTEXBLENDENABLE, FALSE},
    {D3DRS_FOGENABLE, FALSE},
};

// Stage 0 multiplies texture and vertex colour, for alpha as well; disabling stage 1 ends the
// blending chain there, whatever the scene had set up in it.
constexpr StageStateValue kStageStates[] = {
    {0, D3DTSS_COLOROP, D3DTOP_MODULATE},
    {0, D3DTSS_COLORARG1, D3DTA_TEXTURE},
    {0, D3DTSS_COLORARG2, D3DTA_DIFFUSE},
    {0, D3DTSS_ALPHAOP, D3DTOP_MODULATE},
    {0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE},
    {0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE},
    {0, D3DTSS_MINFILTER, D3DTEXF_POINT},
    {0, D3DTSS_MAGFILTER, D3DTEXF_POINT},
    {0, D3DTSS_MIPFILTER, D3DTEXF_NONE},
    {0, D3DTSS_TEXCOORDINDEX, 0},
    {0, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_DISABLE},
    {1, D3DTSS_COLOROP, D3DTOP_DISABLE},
    {1, D3DTSS_ALPHAOP, D3DTOP_DISABLE},
};

}  // namespace

ScreenVertex MAKE_SCREEN_VERTEX(const float position[4], uint32_t colour, float u, float v) {
    return ScreenVertex{position[0], position[1], position[2], position[3], colour, u, v};
}

D3DVERTEX MAKE_D3DVERTEX(const float position[3], const float normal[3], float u, float v) {
    return D3DVERTEX{position[0], position[1], position[2], normal[0], normal[1], normal[2], u, v};
}

// With x 10 and w 16 the quad runs from 9.5 to 25.5. Both triangles go clockwise on the screen,
// which the D3DCULL_CCW of the state set lets through; another corner order would make them
// vanish.
void WRITE_GLYPH_QUAD(ScreenVertex* out, float x, float y, float w, float h, const float coords[4],
                      uint32_t colour) {
    const float left = x - SCREEN_PIXEL_OFFSET;
    const float top = y - SCREEN_PIXEL_OFFSET;
    const float right = x + w - SCREEN_PIXEL_OFFSET;
    const float bottom = y + h - SCREEN_PIXEL_OFFSET;
    const float texLeft = coords[0];
    const float texTop = coords[1];
    const float texRight = coords[2];
    const float texBottom = coords[3];
    const float corners[6][4] = {
        {left, bottom, texLeft, texBottom}, {left, top, texLeft, texTop},
        {right, bottom, texRight, texBottom}, {right, top, texRight, texTop},
        {right, bottom, texRight, texBottom}, {left, top, texLeft, texTop},
    };
    for (int i = 0; i < 6; ++i) {
        const float position[4] = {corners[i][0], corners[i][1], SCREEN_VERTEX_Z, SCREEN_VERTEX_RHW};
        out[i] = MAKE_SCREEN_VERTEX(position, colour, corners[i][2], corners[i][3]);
    }
}

HRESULT RECORD_SCREEN_STATES(IDirect3DDevice8* device, bool bindTexture, IDirect3DTexture8* texture,
                             DWORD* token) {
    *token = 0;
    // From here to EndStateBlock the device records the Set calls instead of carrying them out, so
    // the scene's current states stay as they are.
    HRESULT hr = device->BeginStateBlock();
    if (FAILED(hr)) {
        return hr;
    }
    if (bindTexture) {
        device->SetTexture(0, texture);
    }
    for (const RenderStateValue& entry : kRenderStates) {
        device->SetRenderState(entry.state, entry.value);
    }
    for (const StageStateValue& entry : kStageStates) {
        device->SetTextureStageState(entry.stage, entry.type, entry.value);
    }
    return device->EndStateBlock(token);
}
