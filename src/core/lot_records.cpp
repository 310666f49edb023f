#include "core/lot_records.h"

LotCharacter g_lotCharacters[LOT_CHARACTER_COUNT];
LotCharacter g_savedLotCharacters[LOT_CHARACTER_COUNT];
LotCharacterSnapshot g_lotCharacterSnapshots[LOT_CHARACTER_COUNT];
LotWalker g_lotWalkers[LOT_WALKER_COUNT];
int32_t g_cartRiders[2] = {0, 1};

D3DVECTOR g_cameraEye = {100.0f, 100.0f, 0.0f};
D3DVECTOR g_cameraLookAt = {100.0f, 100.0f, 100.0f};
D3DVECTOR g_cameraUp = {0.0f, 1.0f, 0.0f};
D3DVECTOR g_followLookAt = {0.0f, 0.0f, 0.0f};
D3DVECTOR g_followEye = {0.0f, 0.0f, 0.0f};
uint8_t g_cameraFollowing = 0;
uint8_t g_cameraFastFollow = 0;

uint8_t g_lot3dActive = 1;
int32_t g_gameVariant = 0;
