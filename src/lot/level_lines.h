// The level files' record: one scene object per line of an object file
// (.obj) or a land file (.lnd), 21 fields separated by commas. The line
// formatter and the tokeniser are pure, so the editor and the media
// generator write and read these files the same way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

constexpr int32_t LEVEL_LINE_FIELD_COUNT = 21;
// The size of a scene object's name fields: names of 259 characters at most.
constexpr size_t LEVEL_LINE_NAME_SIZE = 260;

struct LevelObjectLine {
    char model[LEVEL_LINE_NAME_SIZE];    // field 0
    char texture[LEVEL_LINE_NAME_SIZE];  // field 1
    float x, y, z;                       // fields 2-4
    float rotX, rotY, rotZ;              // fields 5-7, radians
    float scaleX, scaleY, scaleZ;        // fields 8-10; readers use only scaleX
    int32_t alpha;                       // field 11
    int32_t kind;                        // field 12
    int32_t castShadow;                  // field 13
    int32_t faceCamera;                  // field 14
    // Fields 15-20 are written 0 and 0.0 and never read.
};

// The record's line text, ending in CR LF, numbers in the C locale.
std::string FORMAT_LEVEL_LINE(const LevelObjectLine& line);

// The next token of a level file from *at on: runs of ',', CR and LF are
// one delimiter, so an empty field vanishes. The token is ended in place
// with a zero and *at moves past it; null at the end of the data. data[size]
// must be a zero, as the whole-file reader leaves it, to end the last token.
char* NEXT_LEVEL_TOKEN(char* data, size_t size, size_t* at);

// One record from its 21 tokens: fields 0 and 1 copied, 2-10 read as
// decimal numbers and 11-14 as integers by their leading characters (0 when
// there is no number), 15-20 skipped. Null on success, else why the record
// cannot be used (a name too long for its field, a number that is not
// finite); *line is then unspecified.
const char* PARSE_LEVEL_RECORD(char* const tokens[LEVEL_LINE_FIELD_COUNT], LevelObjectLine* line);
