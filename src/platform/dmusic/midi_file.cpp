/*
 * Turns the bytes of a MIDI file into channel events stamped with frames, plus the song's length.
 * The entry point unwraps a RIFF container if there is one; the header is then checked and each
 * track chunk gets its own reader, which appends to event and tempo lists shared by the tracks.
 * These carry ticks, because a later track may still change the tempo, so ticks become frames once
 * the last track is read. The finished song is moved to the caller as the final step, which is why
 * a failure leaves the caller's song alone.
 */
#include "platform/dmusic/midi_file.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uint32_t DEFAULT_TEMPO = 500000;  // microseconds per quarter note (120 a minute)
// The limit also bounds the narrowing to 64 bits: 21600 seconds times any 32-bit rate fits easily.
constexpr uint64_t LONGEST_SONG_SECONDS = 6 * 3600;

// 64 bits can be too few for the products below: six hours at division 32767 is about 7.1e14 in
// scaled units, and times a rate of 44100 that passes 1.8e19.
typedef unsigned __int128 Wide;

struct TempoChange {
    uint64_t tick;
    uint32_t tempo;
};

struct TickEvent {
    uint64_t tick;
    uint8_t status;
    uint8_t data1;
    uint8_t data2;
};

// Each byte is widened before its shift, since a byte of 0x80 or more shifted by 24 as a signed
// int would reach the sign bit.
uint32_t ReadBig32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

uint16_t ReadBig16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

// RIFF sizes have the low byte first, unlike the sizes inside the MIDI data.
uint32_t ReadLittle32(const uint8_t* p) {
    return (uint32_t{p[3]} << 24) | (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0];
}

// Reads one track chunk's events. The file's rules: a variable-length
// number has at most four bytes; sysex and meta events cancel running
// status; a track ends with its end-of-track event.
class CTrackReader {
public:
    CTrackReader(const uint8_t* data, size_t size, int track) : data_(data), size_(size), track_(track) {}

    // Appends to lists that already hold the earlier tracks' entries. On failure this track's
    // partial entries stay in them, so the caller must drop the lists. endTick is written on
    // success alone.
    bool Read(std::vector<TickEvent>* events, std::vector<TempoChange>* tempos, uint64_t* endTick,
              std::string* error) {
        uint64_t tick = 0;
        // 0 means no running status; it cannot clash with a real one, as those start at 0x80.
        uint8_t running = 0;
        for (;;) {
            if (pos_ >= size_) {
                return Fail(error, "ends without its end-of-track event");
            }
            uint32_t delta = 0;
            if (!ReadNumber(&delta)) {
                return Fail(error, "has a broken delta time");
            }
            // Added for skipped events too: the time before a text event still delays what follows
            // it.
            tick += delta;
            if (pos_ >= size_) {
                return Fail(error, "ends inside an event");
            }
            const uint8_t lead = data_[pos_++];
            if (lead == 0xFF) {
                running = 0;
                if (pos_ >= size_) {
                    return Fail(error, "ends inside a meta event");
                }
                const uint8_t type = data_[pos_++];
                uint32_t length = 0;
                // Compared with the bytes left rather than by adding to pos_, so a huge length
                // cannot wrap. pos_ never passes size_, so the subtraction cannot wrap either.
                if (!ReadNumber(&length) || length > size_ - pos_) {
                    return Fail(error, "has a meta event longer than the track");
                }
                const uint8_t* body = data_ + pos_;
                pos_ += length;
                // Reading stops here and later bytes of the chunk are ignored. The delta before
                // this event counts, so silence at the end of a track lengthens the song.
                if (type == 0x2F) {
                    *endTick = tick;
                    return true;
                }
                if (type == 0x51) {
                    if (length != 3) {
                        return Fail(error, "has a tempo event that is not 3 bytes long");
                    }
                    // High byte first: 07 A1 20 is 500000 microseconds, the default tempo.
                    const uint32_t tempo = (uint32_t{body[0]} << 16) | (uint32_t{body[1]} << 8) | body[2];
                    // At a tempo of 0 the ticks after it would take no time and fall on one frame.
                    if (tempo == 0) {
                        return Fail(error, "has a tempo of 0");
                    }
                    tempos->push_back({tick, tempo});
                }
                continue;
            }
            if (lead == 0xF0 || lead == 0xF7) {
                running = 0;
                uint32_t length = 0;
                if (!ReadNumber(&length) || length > size_ - pos_) {
                    return Fail(error, "has a system-exclusive event longer than the track");
                }
                pos_ += length;
                continue;
            }
            // 0xF0, 0xF7 and 0xFF are handled above, so this catches the rest of the system range
            // and only channel statuses go on.
            if (lead > 0xF0) {
                return Fail(error, "holds a system message that a file cannot carry");
            }
            uint8_t status = lead;
            bool haveFirst = false;
            uint8_t first = 0;
            // With running status the byte just read is already the first data byte. After 90 3C
            // 40, the bytes 3E 40 behind the next delta form the event 90 3E 40.
            if (lead < 0x80) {
                if (running == 0) {
                    return Fail(error, "has a data byte without a status");
                }
                status = running;
                first = lead;
                haveFirst = true;
            }
            running = status;
            // Program change and channel pressure carry one data byte. Reading two would swallow
            // the next delta time and put the track out of step.
            const int count = ((status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0) ? 1 : 2;
            uint8_t bytes[2] = {0, 0};
            for (int i = 0; i < count; ++i) {
                if (i == 0 && haveFirst) {
                    bytes[0] = first;
                    continue;
                }
                if (pos_ >= size_) {
                    return Fail(error, "ends inside a channel event");
                }
                bytes[i] = data_[pos_++];
                if (bytes[i] >= 0x80) {
                    return Fail(error, "has a channel event with a status byte among its data");
                }
            }
            events->push_back({tick, status, bytes[0], bytes[1]});
        }
    }

private:
    // Seven bits per byte, high bit set when more follow: 81 48 gives 1 x 128 + 72 = 200. The
    // largest result is 0x0FFFFFFF. A fourth byte that still asks for more is an error, and value
    // is then not written.
    bool ReadNumber(uint32_t* value) {
        uint32_t result = 0;
        for (int i = 0; i < 4; ++i) {
            if (pos_ >= size_) {
                return false;
            }
            const uint8_t b = data_[pos_++];
            result = (result << 7) | (b & 0x7F);
            if ((b & 0x80) == 0) {
                *value = result;
                return true;
            }
        }
        return false;
    }

    // Returns false so that callers can report and leave in one statement. Tracks are numbered
    // from 0.
    bool Fail(std::string* error, const char* what) const {
        *error = "track " + std::to_string(track_) + " " + what;
        return false;
    }

    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
    int track_;
};

// Ticks to frames over the tempo map: time in microseconds x division is
// summed exactly, then scaled once, so long songs do not drift.
class CTempoMap {
public:
    CTempoMap(std::vector<TempoChange> changes, uint16_t division, uint32_t rate)
        : division_(division), rate_(rate) {
        // Stable, so of two changes at one tick the one read later stays behind the other. Frames
        // picks the last step at a tick, so that one takes effect.
        std::stable_sort(changes.begin(), changes.end(),
                         [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
        // Gives each tick a step to fall back on, even without a tempo event. A change at tick 0
        // is placed after it and wins.
        steps_.push_back({0, DEFAULT_TEMPO, 0});
        for (const TempoChange& change : changes) {
            const Step& last = steps_.back();
            // Computed before push_back, which may move the steps and leave last dangling. At
            // division 480, a change at tick 960 after the default tempo gets 960 x 500000 =
            // 480000000, which is 480 times one second in microseconds.
            const Wide at = last.scaled + static_cast<Wide>(change.tick - last.tick) * last.tempo;
            steps_.push_back({change.tick, change.tempo, at});
        }
    }

    Wide Frames(uint64_t tick) const {
        // The last step at or before tick (the first always is).
        auto after = std::upper_bound(steps_.begin(), steps_.end(), tick,
                                      [](uint64_t t, const Step& s) { return t < s.tick; });
        const Step& step = *(after - 1);
        const Wide scaled = step.scaled + static_cast<Wide>(tick - step.tick) * step.tempo;
        // Multiplies first and divides once, rounding down. Tick 480 at division 480, the default
        // tempo and rate 44100 gives frame 22050.
        return scaled * rate_ / (static_cast<Wide>(division_) * 1000000u);
    }

private:
    struct Step {
        uint64_t tick;
        uint32_t tempo;
        Wide scaled;  // microseconds x division up to tick
    };
    std::vector<Step> steps_;
    uint16_t division_;
    uint32_t rate_;
};

bool ReadStandardFile(const uint8_t* bytes, size_t size, uint32_t rate, PlatMidiSong* song,
                      std::string* error) {
    // 14 bytes are the chunk's 8-byte head and its three 16-bit fields, so the reads below stay
    // inside and size - 8 cannot wrap.
    if (size < 14 || std::memcmp(bytes, "MThd", 4) != 0) {
        *error = "not a standard MIDI file";
        return false;
    }
    const uint32_t headerLength = ReadBig32(bytes + 4);
    if (headerLength < 6 || headerLength > size - 8) {
        *error = "the header has a wrong length";
        return false;
    }
    const uint16_t format = ReadBig16(bytes + 8);
    const uint16_t trackCount = ReadBig16(bytes + 10);
    const uint16_t division = ReadBig16(bytes + 12);
    if (format > 1) {
        *error = "format " + std::to_string(format) + " is not played";
        return false;
    }
    if (trackCount == 0 || (format == 0 && trackCount != 1)) {
        *error = "a wrong number of tracks for its format";
        return false;
    }
    // A set top bit means time in SMPTE frames. What passes is 1 to 32767, so the division in the
    // tempo map never has a zero divisor.
    if (division == 0 || (division & 0x8000) != 0) {
        *error = "time is not in ticks per quarter note";
        return false;
    }
    std::vector<TickEvent> events;
    std::vector<TempoChange> tempos;
    uint64_t endTick = 0;
    // A header longer than 6 bytes is accepted and its extra bytes skipped. From here on pos stays
    // at or below size, which the subtractions in the loop rely on.
    size_t pos = 8 + size_t{headerLength};
    int tracksRead = 0;
    // Counts tracks, not chunks, and stops at the number the header gives; whatever follows is not
    // looked at.
    while (tracksRead < trackCount) {
        if (size - pos < 8) {
            *error = "the file ends before track " + std::to_string(tracksRead);
            return false;
        }
        const uint32_t length = ReadBig32(bytes + pos + 4);
        if (length > size - pos - 8) {
            *error = "a chunk runs past the end of the file";
            return false;
        }
        const bool isTrack = std::memcmp(bytes + pos, "MTrk", 4) == 0;
        const uint8_t* body = bytes + pos + 8;
        pos += 8 + size_t{length};
        if (!isTrack) {
            continue;  // chunks of other kinds are skipped, as the format allows
        }
        uint64_t trackEnd = 0;
        CTrackReader reader(body, length, tracksRead);
        if (!reader.Read(&events, &tempos, &trackEnd, error)) {
            return false;
        }
        endTick = std::max(endTick, trackEnd);
        ++tracksRead;
    }
    // Built after the loop because a tempo change in any track governs the events of all.
    const CTempoMap map(std::move(tempos), division, rate);
    const Wide length = map.Frames(endTick);
    if (length > static_cast<Wide>(LONGEST_SONG_SECONDS) * rate) {
        *error = "longer than six hours";
        return false;
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const TickEvent& a, const TickEvent& b) { return a.tick < b.tick; });
    PlatMidiSong result;
    result.events.reserve(events.size());
    for (const TickEvent& e : events) {
        // A later tick never maps to an earlier frame, so the order by tick is also the order by
        // frame. No event lies beyond endTick, so the length check covers this narrowing too.
        result.events.push_back({static_cast<uint64_t>(map.Frames(e.tick)), e.status, e.data1, e.data2});
    }
    result.lengthFrames = static_cast<uint64_t>(length);
    *song = std::move(result);
    return true;
}

}  // namespace

bool PlatReadMidiFile(const uint8_t* bytes, size_t size, uint32_t rate, PlatMidiSong* song,
                      std::string* error) {
    if (rate == 0) {
        *error = "no frame rate";
        return false;
    }
    if (size >= 12 && std::memcmp(bytes, "RIFF", 4) == 0 && std::memcmp(bytes + 8, "RMID", 4) == 0) {
        size_t pos = 12;
        while (size - pos >= 8) {
            const uint32_t length = ReadLittle32(bytes + pos + 4);
            if (length > size - pos - 8) {
                *error = "a RIFF chunk runs past the end of the file";
                return false;
            }
            if (std::memcmp(bytes + pos, "data", 4) == 0) {
                return ReadStandardFile(bytes + pos + 8, length, rate, song, error);
            }
            // RIFF pads chunks to an even size: a length of 5 moves pos by 8 + 5 + 1 = 14.
            pos += 8 + size_t{length} + (length & 1);
            // When the pad byte of the last chunk is absent, pos ends one past size, and size -
            // pos in the loop test would wrap.
            if (pos > size) {
                break;
            }
        }
        *error = "a RIFF MIDI file without its data chunk";
        return false;
    }
    return ReadStandardFile(bytes, size, rate, song, error);
}
