// The three-call JPEG library the image loaders use: initialise a properties
// record, read from the file it names, free it.
//
//   PlatJpegInit(&props)                      record ready; 0 or an error
//   props.jpegFile = name
//   PlatJpegRead(&props, PLAT_JPEG_READ_PARAMS)
//       -> jpegWidth, jpegHeight, jpegChannels (1 grey, 3 colour, 4 CMYK...)
//   props.outBytes = buffer of width x height x 3 bytes, outWidth/outHeight =
//   the image's, outChannels = 3, outColor = PLAT_JPEG_COLOR_BGR,
//   outPadBytes = 0, jpegColor = the file's colour code by its channels
//   PlatJpegRead(&props, PLAT_JPEG_READ_WHOLE_IMAGE)
//       -> the buffer holds top-down rows of blue, green, red bytes with no
//          padding; a grey image arrives expanded to three channels
//   PlatJpegFree(&props)                      after every successful init
//
// Every result is 0 on success and negative on failure. A corrupt, truncated
// or CMYK file fails (with a line on the debug output) and is never reported
// as a complete image; a file libjpeg only warns about without doubting its
// data (an unknown JFIF revision) decodes. File names are the game's own ('\' separated).
#pragma once

#include <cstdint>

// Read modes.
constexpr int PLAT_JPEG_READ_PARAMS = 0;
constexpr int PLAT_JPEG_READ_WHOLE_IMAGE = 2;

// Colour codes: outColor takes BGR; jpegColor describes the file.
constexpr int32_t PLAT_JPEG_COLOR_BGR = 2;
constexpr int32_t PLAT_JPEG_COLOR_YCBCR = 3;
constexpr int32_t PLAT_JPEG_COLOR_GREY = 4;
constexpr int32_t PLAT_JPEG_COLOR_OTHER = 255;

// Results.
constexpr int PLAT_JPEG_OK = 0;
constexpr int PLAT_JPEG_ERR_ARGUMENTS = -1;  // record, mode or output description refused
constexpr int PLAT_JPEG_ERR_FILE = -2;       // the file cannot be read
constexpr int PLAT_JPEG_ERR_DATA = -3;       // not a JPEG we decode: corrupt, truncated, CMYK

struct PlatJpegProperties {
    // In, both modes.
    const char* jpegFile;
    // Out of PLAT_JPEG_READ_PARAMS.
    int32_t jpegWidth;
    int32_t jpegHeight;
    int32_t jpegChannels;
    // In, PLAT_JPEG_READ_WHOLE_IMAGE.
    int32_t jpegColor;
    uint8_t* outBytes;
    int32_t outWidth;
    int32_t outHeight;  // positive: the top row first
    int32_t outChannels;
    int32_t outColor;
    int32_t outPadBytes;
    // Set by PlatJpegInit, cleared by PlatJpegFree.
    int32_t ready;
};

int PlatJpegInit(PlatJpegProperties* props);
int PlatJpegRead(PlatJpegProperties* props, int mode);
int PlatJpegFree(PlatJpegProperties* props);
