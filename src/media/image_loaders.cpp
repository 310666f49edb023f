#include "media/image_loaders.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "core/debug_output.h"
#include "platform/base/files.h"
#include "platform/d3dx/d3dx8.h"
#include "platform/jpeg/jpeg_library.h"

namespace {

constexpr size_t TGA_HEADER_SIZE = 18;
constexpr uint8_t TGA_TYPE_TRUE_COLOUR = 2;
constexpr uint8_t TGA_TYPE_RLE_COLOUR_MAPPED = 9;
constexpr uint8_t TGA_TYPE_RLE_TRUE_COLOUR = 10;
constexpr uint8_t TGA_DESCRIPTOR_TOP_DOWN = 0x20;
constexpr uint8_t TGA_DESCRIPTOR_ALPHA_BITS = 0x0F;

// How one source pixel becomes a texel.
enum TexelWrite {
    TEXEL_COPY_16,         // 2 bytes copied unchanged
    TEXEL_PACK_565,        // blue, green, red packed to R5G6B5
    TEXEL_COPY_32,         // 4 bytes copied unchanged
    TEXEL_ALPHA_FROM_RED,  // the red byte ORed into the alpha of an A8R8G8B8 texel
};

struct TgaImage {
    const uint8_t* bytes;  // the whole file
    size_t size;
    size_t pixelOffset;    // where the pixel data starts
    uint8_t imageType;
    uint8_t depth;         // bits per pixel
    bool topDown;
    uint8_t alphaBits;     // attribute bits per pixel the descriptor declares
    int32_t width;
    int32_t height;
};

uint16_t ReadU16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// The file whole, in one zero-filled block. Failure to open is silent: the
// generic path may still find the file elsewhere.
std::unique_ptr<uint8_t[]> ReadTgaFile(const char* name, size_t* size) {
    FILE* file = PlatOpenFile(name, "rb");
    if (file == nullptr) {
        return nullptr;
    }
    long length = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) {
        length = std::ftell(file);
    }
    if (length < 0 || std::fseek(file, 0, SEEK_SET) != 0) {
        std::fclose(file);
        return nullptr;
    }
    // A block's size is a 32-bit count.
    if (length > INT32_MAX - 1) {
        DEBUG_PRINT_LINE("LOAD_TGA_INTO_BUFFER : Allocated memory not large enough.");
        std::fclose(file);
        return nullptr;
    }
    const size_t wanted = static_cast<size_t>(length);
    std::unique_ptr<uint8_t[]> block(new (std::nothrow) uint8_t[wanted + 1]());
    if (!block) {
        std::fclose(file);
        return nullptr;
    }
    const size_t got = wanted == 0 ? 0 : std::fread(block.get(), 1, wanted, file);
    if (std::fclose(file) != 0) {
        DEBUG_PRINT_LINE("LOAD_TGA_INTO_BUFFER : File read error.");
    }
    if (got != wanted) {
        DEBUG_PRINT_LINE("LOAD_TGA_INTO_BUFFER : Not enough bytes read.");
        return nullptr;
    }
    *size = wanted;
    return block;
}

// The header's fields and where the pixels start; false (with a line) for a
// file too short for its header, ID field and colour map, or without pixels.
bool ParseTga(const uint8_t* bytes, size_t size, const char* name, TgaImage* image) {
    if (size < TGA_HEADER_SIZE) {
        DEBUG_PRINT_PAIR("LOAD_TGA_INTO_BUFFER : File shorter than its header:", name);
        return false;
    }
    size_t offset = TGA_HEADER_SIZE + bytes[0];
    if (bytes[1] != 0) {
        // A partial byte of an entry counts as a whole one.
        offset += static_cast<size_t>(ReadU16(bytes + 5)) * ((bytes[7] + 7u) / 8u);
    }
    if (offset > size) {
        DEBUG_PRINT_PAIR("LOAD_TGA_INTO_BUFFER : File shorter than its header:", name);
        return false;
    }
    image->bytes = bytes;
    image->size = size;
    image->pixelOffset = offset;
    image->imageType = bytes[2];
    image->depth = bytes[16];
    image->topDown = (bytes[17] & TGA_DESCRIPTOR_TOP_DOWN) != 0;
    image->alphaBits = bytes[17] & TGA_DESCRIPTOR_ALPHA_BITS;
    image->width = ReadU16(bytes + 12);
    image->height = ReadU16(bytes + 14);
    if (image->width == 0 || image->height == 0) {
        DEBUG_PRINT_PAIR("LOAD_TGA_INTO_BUFFER : Image has no pixels:", name);
        return false;
    }
    return true;
}

// The texture's size, levels and format for an image, as the device's
// requirements adjust them, and the scales. False (with a line where the
// image is at fault) when the image would not fit or the device would give
// another format than the one the loaders write.
bool PlanTexture(IDirect3DDevice8* device, const char* name, int32_t width, int32_t height,
                 D3DFORMAT format, TextureRecord* record) {
    UINT textureWidth = static_cast<UINT>(width);
    UINT textureHeight = static_cast<UINT>(height);
    UINT levels = 1;
    D3DFORMAT adjusted = format;
    if (FAILED(D3DXCheckTextureRequirements(device, &textureWidth, &textureHeight, &levels, 0,
                                            &adjusted, D3DPOOL_MANAGED))) {
        return false;
    }
    if (adjusted != format) {
        DEBUG_PRINT_PAIR("Image loader: the device has no texture in the image's format:", name);
        return false;
    }
    if (textureWidth < static_cast<UINT>(width) || textureHeight < static_cast<UINT>(height)) {
        DEBUG_PRINT_PAIR("Image loader: image larger than the largest texture:", name);
        return false;
    }
    record->textureWidth = static_cast<int32_t>(textureWidth);
    record->textureHeight = static_cast<int32_t>(textureHeight);
    record->mipLevels = static_cast<int32_t>(levels);
    record->textureFormat = static_cast<int32_t>(adjusted);
    record->uScale = static_cast<float>(width) / static_cast<float>(textureWidth);
    record->vScale = static_cast<float>(height) / static_cast<float>(textureHeight);
    return true;
}

int32_t BytesPerTexel(const TextureRecord& record) {
    return record.textureFormat == D3DFMT_R5G6B5 ? 2 : 4;
}

// A texture of the record's plan, locked at level 0, with every texel outside
// the width x height image cleared to 0.
IDirect3DTexture8* CreateLockedTexture(IDirect3DDevice8* device, const TextureRecord& record,
                                       int32_t width, int32_t height, D3DLOCKED_RECT* locked) {
    IDirect3DTexture8* texture = nullptr;
    if (FAILED(device->CreateTexture(static_cast<UINT>(record.textureWidth),
                                     static_cast<UINT>(record.textureHeight),
                                     static_cast<UINT>(record.mipLevels), 0,
                                     static_cast<D3DFORMAT>(record.textureFormat), D3DPOOL_MANAGED,
                                     &texture))) {
        return nullptr;
    }
    if (FAILED(texture->LockRect(0, locked, nullptr, D3DLOCK_NOSYSLOCK))) {
        texture->Release();
        return nullptr;
    }
    const size_t imageBytes = static_cast<size_t>(width) * BytesPerTexel(record);
    const size_t pitch = static_cast<size_t>(locked->Pitch);
    uint8_t* base = static_cast<uint8_t*>(locked->pBits);
    for (int32_t row = 0; row < record.textureHeight; ++row) {
        const size_t start = row < height ? imageBytes : 0;
        std::memset(base + row * pitch + start, 0, pitch - start);
    }
    return texture;
}

void WriteTexel(uint8_t* texel, const uint8_t* pixel, TexelWrite write) {
    switch (write) {
    case TEXEL_COPY_16:
        std::memcpy(texel, pixel, 2);
        break;
    case TEXEL_PACK_565: {
        const uint16_t packed = PACK_IMAGE_565(pixel[2], pixel[1], pixel[0]);
        std::memcpy(texel, &packed, 2);
        break;
    }
    case TEXEL_COPY_32:
        std::memcpy(texel, pixel, 4);
        break;
    case TEXEL_ALPHA_FROM_RED:
        texel[3] |= pixel[2];
        break;
    }
}

// The texel of stored pixel index p (rows in the file's order).
uint8_t* TexelOf(const TgaImage& image, const D3DLOCKED_RECT& locked, size_t texelBytes, size_t p) {
    const size_t stored = p / static_cast<size_t>(image.width);
    const size_t x = p % static_cast<size_t>(image.width);
    const size_t row = image.topDown ? stored : static_cast<size_t>(image.height) - 1 - stored;
    return static_cast<uint8_t*>(locked.pBits) + row * static_cast<size_t>(locked.Pitch) +
           x * texelBytes;
}

// Decodes the pixel data into the locked texture. A file shorter than its
// pixels announce, or a run-length packet that would run past the last pixel
// of the image, fails with a line; packets may cross the end of a row.
bool DecodeTgaPixels(const TgaImage& image, const D3DLOCKED_RECT& locked, size_t texelBytes,
                     TexelWrite write, const char* name) {
    const size_t pixelBytes = image.depth / 8u;
    const size_t total = static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
    const uint8_t* data = image.bytes + image.pixelOffset;
    const size_t available = image.size - image.pixelOffset;
    if (image.imageType == TGA_TYPE_TRUE_COLOUR) {
        if (available / pixelBytes < total) {
            DEBUG_PRINT_PAIR("LOAD_TGA_INTO_BUFFER : File shorter than its image:", name);
            return false;
        }
        if (write == TEXEL_COPY_16) {
            // Rows copied as blocks.
            const size_t rowBytes = static_cast<size_t>(image.width) * 2;
            for (size_t p = 0; p < total; p += static_cast<size_t>(image.width)) {
                std::memcpy(TexelOf(image, locked, texelBytes, p), data + p * 2, rowBytes);
            }
            return true;
        }
        for (size_t p = 0; p < total; ++p) {
            WriteTexel(TexelOf(image, locked, texelBytes, p), data + p * pixelBytes, write);
        }
        return true;
    }
    size_t at = 0;
    size_t p = 0;
    while (p < total) {
        if (at >= available) {
            DEBUG_PRINT_PAIR("LOAD_TGA_INTO_BUFFER : File shorter than its image:", name);
            return false;
        }
        const uint8_t head = data[at++];
        const bool run = head >= 128;
        const size_t count = run ? head - 127u : head + 1u;
        if (count > total - p) {
            DEBUG_PRINT_PAIR("LOAD_TGA_INTO_BUFFER : Run-length packet runs past the image:", name);
            return false;
        }
        const size_t packetBytes = run ? pixelBytes : count * pixelBytes;
        if (packetBytes > available - at) {
            DEBUG_PRINT_PAIR("LOAD_TGA_INTO_BUFFER : File shorter than its image:", name);
            return false;
        }
        for (size_t i = 0; i < count; ++i, ++p) {
            WriteTexel(TexelOf(image, locked, texelBytes, p), data + at + (run ? 0 : i * pixelBytes),
                       write);
        }
        at += packetBytes;
    }
    return true;
}

// A 32-bit TGA that declares no alpha bits and whose alpha bytes are all 0
// was written by a tool that left the fourth byte unused: its texels are made
// opaque. A file with any alpha present keeps it as stored.
void MakeOpaqueWhenAlphaIsUnused(const TgaImage& image, const D3DLOCKED_RECT& locked) {
    if (image.depth != 32 || image.alphaBits != 0) {
        return;
    }
    uint8_t* base = static_cast<uint8_t*>(locked.pBits);
    const size_t pitch = static_cast<size_t>(locked.Pitch);
    for (int32_t row = 0; row < image.height; ++row) {
        for (int32_t x = 0; x < image.width; ++x) {
            if (base[row * pitch + static_cast<size_t>(x) * 4 + 3] != 0) {
                return;
            }
        }
    }
    for (int32_t row = 0; row < image.height; ++row) {
        for (int32_t x = 0; x < image.width; ++x) {
            base[row * pitch + static_cast<size_t>(x) * 4 + 3] = 0xFF;
        }
    }
}

// A TGA file on its own.
int32_t LoadTga(IDirect3DDevice8* device, const char* name, IDirect3DTexture8** slot,
                TextureRecord* record) {
    size_t size = 0;
    const std::unique_ptr<uint8_t[]> block = ReadTgaFile(name, &size);
    TgaImage image{};
    if (!block || !ParseTga(block.get(), size, name, &image)) {
        return IMAGE_LOAD_FAILED;
    }
    if (image.imageType == TGA_TYPE_RLE_COLOUR_MAPPED) {
        DEBUG_PRINT_PAIR("LOAD_TGA_INTO_BUFFER : Colour-mapped images are not read:", name);
        return IMAGE_LOAD_FAILED;
    }
    if (image.imageType != TGA_TYPE_TRUE_COLOUR && image.imageType != TGA_TYPE_RLE_TRUE_COLOUR) {
        DEBUG_PRINT_PAIR("LOAD_TGA_INTO_BUFFER : Image type not read:", name);
        return IMAGE_LOAD_FAILED;
    }
    TexelWrite write;
    D3DFORMAT format;
    switch (image.depth) {
    case 16:
        write = TEXEL_COPY_16;
        format = D3DFMT_R5G6B5;
        break;
    case 24:
        write = TEXEL_PACK_565;
        format = D3DFMT_R5G6B5;
        break;
    case 32:
        write = TEXEL_COPY_32;
        format = D3DFMT_A8R8G8B8;
        break;
    default:
        DEBUG_PRINT_PAIR("LOAD_TGA_INTO_BUFFER : Pixel depth not read:", name);
        return IMAGE_LOAD_FAILED;
    }
    TextureRecord planned = *record;
    if (!PlanTexture(device, name, image.width, image.height, format, &planned)) {
        return IMAGE_LOAD_FAILED;
    }
    D3DLOCKED_RECT locked{};
    IDirect3DTexture8* texture = CreateLockedTexture(device, planned, image.width, image.height, &locked);
    if (texture == nullptr) {
        return IMAGE_LOAD_FAILED;
    }
    const bool decoded = DecodeTgaPixels(image, locked, static_cast<size_t>(BytesPerTexel(planned)),
                                         write, name);
    if (decoded) {
        MakeOpaqueWhenAlphaIsUnused(image, locked);
    }
    texture->UnlockRect(0);
    if (!decoded) {
        texture->Release();
        return IMAGE_LOAD_FAILED;
    }
    planned.ownLoader = 1;
    *record = planned;
    *slot = texture;
    return IMAGE_LOAD_OK;
}

// The JPEG library's record for one load; freed on every path once ready.
class JpegRecord {
public:
    JpegRecord() : ready_(PlatJpegInit(&props_) == PLAT_JPEG_OK) {}
    ~JpegRecord() {
        if (ready_) {
            PlatJpegFree(&props_);
        }
    }
    JpegRecord(const JpegRecord&) = delete;
    JpegRecord& operator=(const JpegRecord&) = delete;

    // The image's size from the file's parameters; false when unreadable.
    bool ReadSize(const char* name, int32_t* width, int32_t* height) {
        if (!ready_) {
            return false;
        }
        props_.jpegFile = name;
        if (PlatJpegRead(&props_, PLAT_JPEG_READ_PARAMS) != PLAT_JPEG_OK) {
            return false;
        }
        if (props_.jpegWidth <= 0 || props_.jpegHeight <= 0) {
            DEBUG_PRINT_PAIR("Image loader: JPEG image has no pixels:", name);
            return false;
        }
        *width = props_.jpegWidth;
        *height = props_.jpegHeight;
        return true;
    }

    // After ReadSize: the whole image as top-down rows of blue, green, red bytes.
    std::unique_ptr<uint8_t[]> Decode() {
        const size_t bytes =
            static_cast<size_t>(props_.jpegWidth) * static_cast<size_t>(props_.jpegHeight) * 3;
        std::unique_ptr<uint8_t[]> pixels(new (std::nothrow) uint8_t[bytes]);
        if (!pixels) {
            return nullptr;
        }
        props_.outBytes = pixels.get();
        props_.outWidth = props_.jpegWidth;
        props_.outHeight = props_.jpegHeight;
        props_.outChannels = 3;
        props_.outPadBytes = 0;
        switch (props_.jpegChannels) {
        case 1:
            props_.jpegColor = PLAT_JPEG_COLOR_GREY;
            props_.outColor = PLAT_JPEG_COLOR_BGR;
            break;
        case 3:
            props_.jpegColor = PLAT_JPEG_COLOR_YCBCR;
            props_.outColor = PLAT_JPEG_COLOR_BGR;
            break;
        default:
            props_.jpegColor = PLAT_JPEG_COLOR_OTHER;
            props_.outColor = PLAT_JPEG_COLOR_OTHER;
            break;
        }
        if (PlatJpegRead(&props_, PLAT_JPEG_READ_WHOLE_IMAGE) != PLAT_JPEG_OK) {
            return nullptr;
        }
        return pixels;
    }

private:
    PlatJpegProperties props_{};
    bool ready_;
};

// A JPEG colour image: R5G6B5, or A8R8G8B8 with alpha 0 for a JPT pair. The
// texture comes back unlocked, or null on failure.
IDirect3DTexture8* LoadJpegColour(IDirect3DDevice8* device, const char* name, D3DFORMAT format,
                                  TextureRecord* planned, int32_t* width, int32_t* height) {
    JpegRecord jpeg;
    // The texture is planned before decoding, so that an image no texture can
    // hold is refused before its buffer is allocated.
    if (!jpeg.ReadSize(name, width, height) ||
        !PlanTexture(device, name, *width, *height, format, planned)) {
        return nullptr;
    }
    const std::unique_ptr<uint8_t[]> pixels = jpeg.Decode();
    if (!pixels) {
        return nullptr;
    }
    D3DLOCKED_RECT locked{};
    IDirect3DTexture8* texture = CreateLockedTexture(device, *planned, *width, *height, &locked);
    if (texture == nullptr) {
        return nullptr;
    }
    const uint8_t* source = pixels.get();
    for (int32_t row = 0; row < *height; ++row) {
        uint8_t* texel = static_cast<uint8_t*>(locked.pBits) + static_cast<size_t>(row) * locked.Pitch;
        for (int32_t x = 0; x < *width; ++x, source += 3) {
            if (format == D3DFMT_R5G6B5) {
                WriteTexel(texel + x * 2, source, TEXEL_PACK_565);
            } else {
                const uint32_t value = source[0] | (source[1] << 8) | (source[2] << 16);
                std::memcpy(texel + x * 4, &value, 4);
            }
        }
    }
    texture->UnlockRect(0);
    return texture;
}

int32_t LoadJpeg(IDirect3DDevice8* device, const char* name, IDirect3DTexture8** slot,
                 TextureRecord* record) {
    TextureRecord planned = *record;
    int32_t width = 0;
    int32_t height = 0;
    IDirect3DTexture8* texture = LoadJpegColour(device, name, D3DFMT_R5G6B5, &planned, &width, &height);
    if (texture == nullptr) {
        return IMAGE_LOAD_FAILED;
    }
    planned.ownLoader = 1;
    *record = planned;
    *slot = texture;
    return IMAGE_LOAD_OK;
}

// The alpha TGA of a JPT pair, ORed into the colour texture's alpha.
bool ApplyJptAlpha(IDirect3DTexture8* texture, const char* name, int32_t width, int32_t height) {
    size_t size = 0;
    const std::unique_ptr<uint8_t[]> block = ReadTgaFile(name, &size);
    TgaImage image{};
    if (!block || !ParseTga(block.get(), size, name, &image)) {
        return false;
    }
    if (image.imageType != TGA_TYPE_RLE_TRUE_COLOUR || image.depth != 24) {
        DEBUG_PRINT_PAIR("LOAD_TGA_INTO_BUFFER : Alpha image is not a run-length 24-bit TGA:", name);
        return false;
    }
    if (image.width != width || image.height != height) {
        DEBUG_PRINT_PAIR("LOAD_TGA_INTO_BUFFER : Alpha image differs in size from its colour image:",
                         name);
        return false;
    }
    D3DLOCKED_RECT locked{};
    if (FAILED(texture->LockRect(0, &locked, nullptr, D3DLOCK_NOSYSLOCK))) {
        return false;
    }
    const bool decoded = DecodeTgaPixels(image, locked, 4, TEXEL_ALPHA_FROM_RED, name);
    texture->UnlockRect(0);
    return decoded;
}

// name with its first ".jpt" (at jpt) replaced by extension, in a buffer of
// IMAGE_NAME_BUFFER_SIZE; false for a name that does not fit.
bool CopyWithExtension(const char* name, const char* jpt, const char* extension,
                       char (&out)[IMAGE_NAME_BUFFER_SIZE]) {
    const size_t length = std::strlen(name);
    if (length >= sizeof(out)) {
        DEBUG_PRINT_PAIR("Image loader: name too long:", name);
        return false;
    }
    std::memcpy(out, name, length + 1);
    std::memcpy(out + (jpt - name), extension, 4);
    return true;
}

int32_t LoadJptPair(IDirect3DDevice8* device, const char* name, const char* jpt,
                    IDirect3DTexture8** slot, TextureRecord* record) {
    char colourName[IMAGE_NAME_BUFFER_SIZE];
    char alphaName[IMAGE_NAME_BUFFER_SIZE];
    if (!CopyWithExtension(name, jpt, ".jpg", colourName) ||
        !CopyWithExtension(name, jpt, ".tga", alphaName)) {
        return IMAGE_LOAD_FAILED;
    }
    TextureRecord planned = *record;
    int32_t width = 0;
    int32_t height = 0;
    IDirect3DTexture8* texture =
        LoadJpegColour(device, colourName, D3DFMT_A8R8G8B8, &planned, &width, &height);
    if (texture == nullptr) {
        return IMAGE_LOAD_FAILED;
    }
    // Without its alpha the picture is not what was asked: nothing is kept.
    if (!ApplyJptAlpha(texture, alphaName, width, height)) {
        texture->Release();
        return IMAGE_LOAD_FAILED;
    }
    planned.ownLoader = 1;
    *record = planned;
    *slot = texture;
    return IMAGE_LOAD_OK;
}

}  // namespace

int32_t LOAD_IMAGE_INTO_TEXTURE(IDirect3DDevice8* device, const char* fileName,
                                IDirect3DTexture8** texture, TextureRecord& record,
                                uint8_t screensOnly) {
    record.ownLoader = 0;
    if (device == nullptr || fileName == nullptr || texture == nullptr) {
        return IMAGE_LOAD_FAILED;
    }
    if (const char* jpt = std::strstr(fileName, ".jpt")) {
        if (screensOnly == 0) {
            return LoadJptPair(device, fileName, jpt, texture, &record);
        }
        char plainName[IMAGE_NAME_BUFFER_SIZE];
        if (!CopyWithExtension(fileName, jpt, ".jpg", plainName)) {
            return IMAGE_LOAD_FAILED;
        }
        return LoadJpeg(device, plainName, texture, &record);
    }
    if (std::strstr(fileName, ".jpg") != nullptr) {
        return LoadJpeg(device, fileName, texture, &record);
    }
    return LoadTga(device, fileName, texture, &record);
}
