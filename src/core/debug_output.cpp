/*
 * Sends single lines to the debugger through OutputDebugString, taking a null text as an empty
 * one.
 */
#include "core/debug_output.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/base/win_base.h"

void DEBUG_PRINT_LINE(const char* text) {
    std::string line = text != nullptr ? text : "";
    line += '\n';
    OutputDebugString(line.c_str());
}

void DEBUG_PRINT_PAIR(const char* text, const char* detail) {
    // Room for 255 characters, the line feed at index 255 at the latest and the zero at 256.
    char line[257];
    std::snprintf(line, 256, "%s %s", text != nullptr ? text : "", detail != nullptr ? detail : "");
    const size_t length = std::strlen(line);
    line[length] = '\n';
    line[length + 1] = '\0';
    OutputDebugString(line);
}
