// The Win32 services that need no outside library: clocks, the registry of the
// run, the debugger output and the working folder.
#pragma once

#include "platform/base/win_types.h"

// ---- Clocks ---------------------------------------------------------------
// All four read one source: CLOCK_MONOTONIC, or the manual clock of a test.
// The performance counter ticks in nanoseconds (frequency 1,000,000,000).
BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency);
BOOL QueryPerformanceCounter(LARGE_INTEGER* count);
DWORD timeGetTime();   // milliseconds, wraps at 2^32 like Windows
DWORD GetTickCount();  // the same clock as timeGetTime
// Waits (0 yields); under the manual clock it advances virtual time instead.
void Sleep(DWORD milliseconds);

// The manual clock for tests and virtual-time runs: time stands still except
// through PlatAdvanceManualClock and Sleep. PlatUseRealClock goes back.
void PlatUseManualClock(uint64_t startNanoseconds);
void PlatAdvanceManualClock(uint64_t nanoseconds);
void PlatUseRealClock();
bool PlatManualClockActive();
uint64_t PlatNowNanoseconds();

// ---- Registry ---------------------------------------------------------------
// An in-memory store that lives as long as the run; nothing reaches the disk.
typedef struct HKEY__* HKEY;
typedef DWORD REGSAM;
typedef HKEY* PHKEY;

#define HKEY_CLASSES_ROOT (reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000000u)))
#define HKEY_CURRENT_USER (reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000001u)))
#define HKEY_LOCAL_MACHINE (reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000002u)))

constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;
constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
constexpr DWORD REG_CREATED_NEW_KEY = 1;
constexpr DWORD REG_OPENED_EXISTING_KEY = 2;
constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
constexpr REGSAM KEY_SET_VALUE = 0x0002;
constexpr REGSAM KEY_READ = 0x20019;
constexpr REGSAM KEY_WRITE = 0x20006;
constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

LONG RegCreateKeyEx(HKEY key, LPCSTR subKey, DWORD reserved, LPSTR keyClass, DWORD options,
                    REGSAM access, void* security, PHKEY result, LPDWORD disposition);
LONG RegOpenKeyEx(HKEY key, LPCSTR subKey, DWORD options, REGSAM access, PHKEY result);
LONG RegSetValueEx(HKEY key, LPCSTR valueName, DWORD reserved, DWORD type, const BYTE* data,
                   DWORD size);
// As Windows: data may be null to ask the size; a short buffer gives
// ERROR_MORE_DATA with the size needed in *size.
LONG RegQueryValueEx(HKEY key, LPCSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data,
                     LPDWORD size);
LONG RegCloseKey(HKEY key);
// Forgets every key and value (tests).
void PlatResetRegistry();

// ---- Debugger output ----------------------------------------------------------
// Writes the text as it stands to standard error and to the installed sink.
void OutputDebugString(LPCSTR text);
typedef void (*PlatDebugSink)(const char* text, void* user);
// One sink at a time; null removes it.
void PlatSetDebugSink(PlatDebugSink sink, void* user);
// Standard error can be silenced (tests that expect many lines).
void PlatSetDebugToStderr(bool enabled);

// ---- Working folder -------------------------------------------------------------
// Copies the working folder (with '/' separators, no trailing one) into buffer;
// returns its length, or the size needed (with the terminator) when too small,
// or 0 when the folder cannot be read. The root folder is "/".
DWORD GetCurrentDirectory(DWORD bufferLength, LPSTR buffer);
