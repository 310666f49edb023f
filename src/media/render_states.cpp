/*
 * Turns blend modes, lighting and fog into device render states. Blend requests are compared with
 * a cached mode, so a blend state changed elsewhere goes unnoticed until a different mode is
 * requested. The light and fog functions use the device held by g_app, which must exist by then.
 */
#include "media/render_states.h"

#include "app/game_app.h"

int32_t g_blendMode = BLEND_OFF;
D3DLIGHT8 g_sunLight = {};
uint32_t g_ambientColour = 0;
int32_t g_fogOn = 0;
int32_t g_shaderLighting = 0;

void SET_BLEND_MODE(IDirect3DDevice8* device, const D3DCAPS8* caps, int32_t mode) {
    if (mode == g_blendMode) {
        return;
    }
    g_blendMode = mode;
    switch (mode) {
    case BLEND_ALPHA:
        device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
        device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
        device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
        if ((caps->AlphaCmpCaps & D3DPCMPCAPS_GREATEREQUAL) != 0) {
            device->SetRenderState(D3DRS_ALPHATESTENABLE, TRUE);
            // Pixels with alpha 0 to 7 of 255 are dropped before they reach the colour or depth
            // buffer; 8 and above are blended.
            device->SetRenderState(D3DRS_ALPHAREF, BLEND_ALPHA_REFERENCE);
            device->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATEREQUAL);
        }
        break;
    case BLEND_ADDITIVE:
        // The alpha test stays as the previous mode left it.
        device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
        device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_ONE);
        device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_ONE);
        break;
    default:
        // Only this branch turns the alpha test off, so going from alpha to additive and then to
        // off still clears it.
        device->SetRenderState(D3DRS_ALPHATESTENABLE, FALSE);
        device->SetRenderState(D3DRS_ALPHABLENDENABLE, FALSE);
        break;
    }
}

void RESET_LIGHTS() {
    IDirect3DDevice8* device = g_app.device;
    // The loop includes the sun's slot, so it must run before the sun is enabled.
    for (DWORD index = 0; index < LIGHT_SLOT_COUNT; ++index) {
        device->LightEnable(index, FALSE);
    }
    g_sunLight = {};
    g_sunLight.Type = D3DLIGHT_DIRECTIONAL;
    g_sunLight.Diffuse = {0.91f, 0.91f, 0.91f, 0.91f};
    g_sunLight.Specular = {0.0f, 0.0f, 0.0f, 0.0f};
    g_sunLight.Ambient = {0.7f, 0.7f, 0.7f, 0.7f};
    g_sunLight.Position = {0.0f, 0.0f, 0.0f};
    // Not of unit length; the device takes any nonzero direction.
    g_sunLight.Direction = {0.5f, -0.5f, -0.5f};
    device->SetLight(SUN_LIGHT_SLOT, &g_sunLight);
    device->LightEnable(SUN_LIGHT_SLOT, TRUE);
    device->SetRenderState(D3DRS_LIGHTING, TRUE);
    // Lit surfaces still receive the sun's own 0.7 ambient.
    g_ambientColour = 0;
    device->SetRenderState(D3DRS_AMBIENT, g_ambientColour);
}

void APPLY_FOG() {
    if (g_fogOn == 1) {
        g_app.device->SetRenderState(D3DRS_FOGENABLE, TRUE);
    }
}
