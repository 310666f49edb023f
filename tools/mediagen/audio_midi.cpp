// The MIDI writer: turns a tune's written-out design (chords, melodies and
// step patterns, see TuneSection) into note events and writes them as a
// standard MIDI file of format 1: a conductor track with the tempo and time
// signature, then one track a voice. No running status, every note-on has
// its note-off, and all tracks end together at the tune's length.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

#include "mediagen.h"

namespace {

// Length of one step, a sixteenth note, in ticks. Notes are released 12 ticks early, so a step
// must last longer than 12 ticks for a one-step note to sound at all.
constexpr int32_t kTicksPerStep = TUNE_TICKS_PER_QUARTER / 4;

// A complete MIDI message, status byte included, with its absolute tick from the start of the
// tune. The delta times of the file are worked out later, in PutTrack.
struct Event {
    uint32_t tick;
    int32_t order;      // at one tick: set-up first, then note-offs, then note-ons
    uint32_t sequence;  // keeps the writing order otherwise
    std::vector<uint8_t> bytes;
};

// Collects events in whatever order they are written; a note's release is added before notes that
// start earlier than it ends. PutTrack does the sorting.
struct Track {
    std::vector<Event> events;
    void Add(uint32_t tick, int32_t order, std::vector<uint8_t> bytes) {
        events.push_back({tick, order, static_cast<uint32_t>(events.size()), std::move(bytes)});
    }
};

// A parsed chord token. ParseChord fills it completely when it succeeds. The bass is kept apart
// from the intervals, so Voicing ignores a slash and just the bass symbol 'R' plays it.
struct Chord {
    int32_t root;                    // pitch class 0..11
    int32_t bass;                    // pitch class of the lowest note (the root unless slashed)
    std::vector<int32_t> intervals;  // above the root, ascending, root included
    int32_t steps;                   // length in sixteenths
};

// The repeatable variation of loudness: a small linear congruential step.
struct Variation {
    // Moves on once for each note written, across all voices of a tune, so adding or removing one
    // note changes the loudness of those written after it.
    uint32_t state;
    int32_t Next(int32_t spread) {
        // Unsigned arithmetic wraps around by definition, so a given seed yields the same series
        // on any platform.
        state = state * 1103515245u + 12345u;
        // Uses the upper half of the state, because the low bits of such a generator repeat after
        // short periods. Next(4) takes the remainder by 9, giving 0 to 8, and shifts it to -4 to
        // 4.
        return static_cast<int32_t>((state >> 16) % static_cast<uint32_t>(2 * spread + 1)) - spread;
    }
};

// Returns false in every case, so a caller can report and give up in a single return statement.
bool Fail(const TuneDesign& design, const std::string& where, const std::string& what) {
    std::fprintf(stderr, "mediagen: tune %s, %s: %s\n", design.title, where.c_str(), what.c_str());
    return false;
}

// Empty pieces are dropped, so doubled, leading or trailing separators do no harm: the space after
// the colon in "mel: A4:32" makes no token. Callers may therefore read the first character of a
// piece without a check.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    for (const char c : text) {
        if (c == separator) {
            if (!part.empty()) {
                parts.push_back(part);
            }
            part.clear();
        } else {
            part.push_back(c);
        }
    }
    if (!part.empty()) {
        parts.push_back(part);
    }
    return parts;
}

// "C", "F#", "Bb": the pitch class, and how many characters it took.
bool ParsePitchClass(const std::string& text, size_t* at, int32_t* pitchClass) {
    // Indexed by letter from A, while pitch classes count from C: A is 9, B is 11 and C is 0.
    constexpr int32_t kNatural[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
    if (*at >= text.size() || text[*at] < 'A' || text[*at] > 'G') {
        return false;
    }
    int32_t pc = kNatural[text[*at] - 'A'];
    ++*at;
    if (*at < text.size() && (text[*at] == '#' || text[*at] == 'b')) {
        // May step outside 0 to 11 for a moment: Cb gives -1 and B# gives 12. The final remainder
        // folds them to 11 and 0.
        pc += text[*at] == '#' ? 1 : -1;
        ++*at;
    }
    *pitchClass = (pc + 12) % 12;
    return true;
}

// "E5", "Bb3": a key number, C4 being 60; the octave follows the letter.
bool ParseNote(const std::string& text, int32_t* key) {
    constexpr int32_t kNatural[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
    if (text.size() < 2 || text[0] < 'A' || text[0] > 'G') {
        return false;
    }
    // Worked example: "Bb3" starts at 11, the flat makes it 10, and octave 3 adds 48, giving key
    // 58. The value isn't folded, so B#4 comes out as 72, the same key as C5.
    int32_t value = kNatural[text[0] - 'A'];
    size_t at = 1;
    if (text[at] == '#' || text[at] == 'b') {
        value += text[at] == '#' ? 1 : -1;
        ++at;
    }
    // Exactly one octave digit must end the text, so "Bb" without an octave and "C10" are both
    // refused.
    if (at + 1 != text.size() || text[at] < '0' || text[at] > '8') {
        return false;
    }
    *key = (text[at] - '0' + 1) * 12 + value;
    return *key >= 0 && *key <= 127;
}

// Takes "D/F#:16" apart as follows: length 16, root 2, bass 6, and an empty quality once the slash
// part is cut off, which means a major triad. On failure the chord may be partly filled and must
// not be used.
bool ParseChord(const std::string& token, Chord* chord) {
    const size_t colon = token.find(':');
    if (colon == std::string::npos) {
        return false;
    }
    std::string name = token.substr(0, colon);
    // atoi gives 0 when no digits follow the colon, so a missing length is refused together with a
    // zero or negative one.
    chord->steps = std::atoi(token.c_str() + colon + 1);
    if (chord->steps <= 0) {
        return false;
    }
    size_t at = 0;
    if (!ParsePitchClass(name, &at, &chord->root)) {
        return false;
    }
    chord->bass = chord->root;
    const size_t slash = name.find('/');
    if (slash != std::string::npos) {
        size_t bassAt = slash + 1;
        // The bass name must reach the end of the text, otherwise leftover characters after it
        // would be silently ignored.
        if (!ParsePitchClass(name, &bassAt, &chord->bass) || bassAt != name.size()) {
            return false;
        }
        // The slash cannot come before the end of the root, so "at" still points to the start of
        // the quality in the shortened name.
        name = name.substr(0, slash);
    }
    const std::string quality = name.substr(at);
    // Qualities are compared whole, so the order of the rows doesn't matter and "m7" cannot be
    // taken for "m". Ninths are stored as 2, not 14, which keeps the intervals ascending and
    // inside one octave.
    const struct {
        const char* name;
        std::vector<int32_t> intervals;
    } kQualities[] = {
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},
        {"m7", {0, 3, 7, 10}},   {"maj7", {0, 4, 7, 11}}, {"sus4", {0, 5, 7}},
        {"sus2", {0, 2, 7}},     {"add9", {0, 2, 4, 7}},  {"dim", {0, 3, 6}},
        {"6", {0, 4, 7, 9}},     {"m6", {0, 3, 7, 9}},    {"5", {0, 7}},
        {"madd9", {0, 2, 3, 7}}, {"9", {0, 2, 4, 7, 10}}, {"m9", {0, 2, 3, 7, 10}},
    };
    for (const auto& q : kQualities) {
        if (quality == q.name) {
            chord->intervals = q.intervals;
            return true;
        }
    }
    return false;
}

// The chord's notes within one octave from C of that octave, ascending.
std::vector<int32_t> Voicing(const Chord& chord, int32_t octave) {
    // Folding each note into the octave inverts chords so that they stay in one register. Am7 in
    // octave 4 has base 60 and yields 69, 60, 64 and 67, sorted to 60, 64, 67, 69.
    const int32_t base = (octave + 1) * 12;
    std::vector<int32_t> keys;
    for (const int32_t interval : chord.intervals) {
        keys.push_back(base + (chord.root + interval) % 12);
    }
    std::sort(keys.begin(), keys.end());
    // unique removes equal neighbours and nothing else, so the sort has to come first.
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

// The first of the wanted intervals the chord has, else the fallback.
int32_t FindInterval(const Chord& chord, std::initializer_list<int32_t> wanted, int32_t fallback) {
    // The order of the wanted list is the order of preference, not the order of the intervals
    // within the chord.
    for (const int32_t interval : wanted) {
        if (std::find(chord.intervals.begin(), chord.intervals.end(), interval) !=
            chord.intervals.end()) {
            return interval;
        }
    }
    return fallback;
}

// Writes the notes of one section of one voice. A note is (start, length,
// key, velocity) in ticks from the section's start.
struct Writer {
    const TuneDesign& design;
    const TuneVoice& voice;
    Track* track;
    // Shared by all writers of a tune, so the loudness series runs on from voice to voice and
    // section to section.
    Variation* variation;
    uint32_t sectionTick;
    // A percentage applied to the loudness of the whole section; 100 leaves it unchanged.
    int32_t dynamics;

    // Start and length are counted in steps and turned into ticks here. A note without length or
    // with a key outside 0 to 127 is skipped without an error, and uses up no loudness variation.
    void Note(int32_t startStep, int32_t steps, int32_t key, int32_t velocity) const {
        if (steps <= 0 || key < 0 || key > 127) {
            return;
        }
        // A drum hit of 108 raised by 4 in a section with dynamics 115 comes to 128 and is held at
        // 127. The lower bound is 1 because a note-on with velocity 0 means a note-off in MIDI.
        const int32_t v = std::clamp((velocity + variation->Next(4)) * dynamics / 100, 1, 127);
        const uint32_t on = sectionTick + static_cast<uint32_t>(startStep * kTicksPerStep);
        // Released a little early, so repeated keys are heard as repeated.
        const uint32_t off = on + static_cast<uint32_t>(steps * kTicksPerStep) - 12;
        // Goes into the low four bits of the status bytes, so it must be 0 to 15 to leave the
        // message type intact.
        const uint8_t channel = static_cast<uint8_t>(voice.channel);
        track->Add(on, 2,
                   {static_cast<uint8_t>(0x90 | channel), static_cast<uint8_t>(key),
                    static_cast<uint8_t>(v)});
        track->Add(off, 1, {static_cast<uint8_t>(0x80 | channel), static_cast<uint8_t>(key), 0});
    }
};

// The loudness a metric position is played at, on top of the line's base.
int32_t Accent(const TuneDesign& design, int32_t step) {
    // Bar length in sixteenths: 16 in 4/4, and 12 in both 3/4 and 6/8.
    const int32_t bar = design.meterTop * 16 / design.meterBottom;
    // The beat tells the two 12-step bars apart: 6/8 has beats at steps 0 and 6, while 3/4 has
    // them at 0, 4 and 8.
    const int32_t beat = design.meterBottom == 8 ? 6 : 4;
    const int32_t inBar = step % bar;
    if (inBar == 0) {
        return 10;
    }
    return inBar % beat == 0 ? 3 : -6;
}

// A repeated pattern must fit the bar: a whole number of bars, or a whole
// number of repeats to the bar, so a mistyped step shows up here.
bool FitsBar(const TuneDesign& design, size_t length) {
    const size_t bar = static_cast<size_t>(design.meterTop * 16 / design.meterBottom);
    // With a 12-step bar, lengths 4, 6, 12 and 24 fit and 16 does not. Zero must be ruled out
    // first: it would pass the first remainder test, and callers then take remainders by the
    // length.
    return length > 0 && (length % bar == 0 || bar % length == 0);
}

bool WriteMelody(const Writer& w, const std::string& notes, int32_t transpose, int32_t total,
                 const std::string& where) {
    int32_t step = 0;
    for (const std::string& token : Split(notes, ' ')) {
        const size_t colon = token.find(':');
        const int32_t steps = colon == std::string::npos ? 0 : std::atoi(token.c_str() + colon + 1);
        if (steps <= 0) {
            return Fail(w.design, where, "bad melody token " + token);
        }
        const std::string name = token.substr(0, colon);
        // A rest writes nothing but still moves the step on below, so it counts towards the total
        // length.
        if (name != "r") {
            int32_t key = 0;
            if (!ParseNote(name, &key)) {
                return Fail(w.design, where, "bad note " + token);
            }
            w.Note(step, steps, key + transpose, 92 + Accent(w.design, step));
        }
        step += steps;
    }
    // The melody has to last exactly as long as the section's chords, so a mistyped length is
    // reported rather than letting the voice drift away from the others.
    if (step != total) {
        return Fail(
            w.design, where,
            "melody lasts " + std::to_string(step) + " steps, chords " + std::to_string(total));
    }
    return true;
}

// The chord sounding at a step, by index into the section's chords.
const Chord* ChordAt(const std::vector<Chord>& chords, int32_t step, int32_t* chordStart) {
    int32_t at = 0;
    for (const Chord& chord : chords) {
        // Each chord covers its first step up to, but not including, the next chord's: in "Am:6
        // E:6" step 6 already belongs to E. Null comes back for steps past the last chord, which
        // WritePattern avoids by stopping at the total.
        if (step < at + chord.steps) {
            *chordStart = at;
            return &chord;
        }
        at += chord.steps;
    }
    return nullptr;
}

// Step patterns over the chords: arp and bass lines. A symbol's note lasts
// through the holds after it, and never past its chord.
bool WritePattern(const Writer& w, bool bass, int32_t octave, const std::string& pattern,
                  const std::vector<Chord>& chords, int32_t total, const std::string& where) {
    if (!FitsBar(w.design, pattern.size())) {
        return Fail(w.design, where, "pattern " + pattern + " does not fit the bar");
    }
    for (int32_t step = 0; step < total; ++step) {
        // The pattern repeats from the start of the section, not from each chord, so a chord
        // change in mid-bar picks up the pattern wherever it stands.
        const char symbol = pattern[static_cast<size_t>(step) % pattern.size()];
        // A hold reached here was either covered by the note before it or cut off by a chord
        // change. With "R---------------" over "Bsus4:8 B7:8" the note lasts 8 steps and the B7
        // half stays silent.
        if (symbol == '-' || symbol == '.') {
            continue;
        }
        int32_t chordStart = 0;
        const Chord* chord = ChordAt(chords, step, &chordStart);
        int32_t length = 1;
        while (step + length < total && step + length < chordStart + chord->steps &&
               pattern[static_cast<size_t>(step + length) % pattern.size()] == '-') {
            ++length;
        }
        std::vector<int32_t> keys;
        const int32_t base = (octave + 1) * 12;
        if (bass) {
            // The root is the reference for all bass symbols except 'R', which takes the slashed
            // note. For D/F# in octave 2, 'R' is key 42 while '8' is 38 + 12 = 50.
            const int32_t root = base + chord->root;
            const int32_t low = base + chord->bass;
            switch (symbol) {
            case 'R': keys.push_back(low); break;
            // Prefers the major, then the minor third, and lets a suspended chord give its fourth
            // or second instead. A bare fifth chord has none of these and gets the major third.
            case '3': keys.push_back(root + FindInterval(*chord, {4, 3, 5, 2}, 4)); break;
            case '5': keys.push_back(root + FindInterval(*chord, {7, 6}, 7)); break;
            // Falls back from the sevenths to the sixth, and on a plain triad to the octave.
            case '7': keys.push_back(root + FindInterval(*chord, {10, 11, 9}, 12)); break;
            case '8': keys.push_back(root + 12); break;
            // The fifth below the root: a perfect fifth gives 7 - 12, five semitones down.
            case 'L': keys.push_back(root + FindInterval(*chord, {7, 6}, 7) - 12); break;
            default: return Fail(w.design, where, std::string("bad bass symbol ") + symbol);
            }
        } else {
            const std::vector<int32_t> voicing = Voicing(*chord, octave);
            if (symbol == 'C') {
                keys = voicing;
            } else if (symbol >= '0' && symbol <= '9') {
                // Digits beyond the chord's size carry on in the next octave. For C in octave 5
                // the voicing is 72, 76, 79, so '4' takes entry 1 one octave up, key 88.
                const size_t index = static_cast<size_t>(symbol - '0');
                keys.push_back(voicing[index % voicing.size()] +
                               12 * static_cast<int32_t>(index / voicing.size()));
            } else {
                return Fail(w.design, where, std::string("bad arp symbol ") + symbol);
            }
        }
        for (const int32_t key : keys) {
            w.Note(step, length, key, (bass ? 96 : 76) + Accent(w.design, step));
        }
    }
    return true;
}

// Strikes the whole voicing anew at each chord and holds it for the chord's length. It adds no
// metric accent, so pads stay even under the other voices.
bool WritePad(const Writer& w, int32_t octave, const std::vector<Chord>& chords) {
    int32_t step = 0;
    for (const Chord& chord : chords) {
        for (const int32_t key : Voicing(chord, octave)) {
            w.Note(step, chord.steps, key, 64);
        }
        step += chord.steps;
    }
    return true;
}

bool WriteDrums(const Writer& w, std::string grid, int32_t total, const std::string& where) {
    // Spaces must go before the lanes are split, or the '!' in "drum: !49:x" would not be the
    // first character of its lane.
    grid.erase(std::remove(grid.begin(), grid.end(), ' '), grid.end());
    for (const std::string& lane : Split(grid, ',')) {
        // A lane marked '!' plays its steps once, from the stretch's start.
        const bool once = lane[0] == '!';
        const size_t colon = lane.find(':');
        const int32_t key =
            colon == std::string::npos ? 0 : std::atoi(lane.c_str() + (once ? 1 : 0));
        const std::string steps = colon == std::string::npos ? "" : lane.substr(colon + 1);
        // A lane played once need not fit the bar, since it doesn't repeat; "!49:x" is a single
        // step long.
        if (key < 27 || key > 87 || steps.empty() || (!once && !FitsBar(w.design, steps.size()))) {
            return Fail(w.design, where, "bad drum lane " + lane);
        }
        // A one-time lane longer than the section is cut at the section's end.
        const int32_t last =
            once ? std::min<int32_t>(total, static_cast<int32_t>(steps.size())) : total;
        for (int32_t step = 0; step < last; ++step) {
            const char symbol = steps[static_cast<size_t>(step) % steps.size()];
            // The symbols themselves carry the accents, so Accent is not added as it is for
            // melodies and patterns.
            const int32_t velocity = symbol == 'x'   ? 108
                                     : symbol == 'o' ? 80
                                     : symbol == 'g' ? 50
                                                     : 0;
            if (velocity == 0 && symbol != '.') {
                return Fail(w.design, where, std::string("bad drum symbol ") + symbol);
            }
            if (velocity > 0) {
                w.Note(step, 1, key, velocity);
            }
        }
    }
    return true;
}

bool WriteLine(const Writer& w, const std::string& line, const std::vector<Chord>& chords,
               int32_t total, const std::string& where) {
    const size_t colon = line.find(':');
    const std::string kind = line.substr(0, colon);
    const std::string rest = colon == std::string::npos ? "" : line.substr(colon + 1);
    // Matches the beginning of the kind, leaving room for the transposition. Plain "mel" leaves
    // nothing for atoi to read, which gives 0.
    if (kind.rfind("mel", 0) == 0) {
        // "mel+12:" plays the written notes an octave up.
        const int32_t transpose = std::atoi(kind.c_str() + 3);
        return WriteMelody(w, rest, transpose, total, where);
    }
    if (kind == "drum") {
        return WriteDrums(w, rest, total, where);
    }
    // Melodies and drums were handled above because they carry no octave. For the remaining kinds
    // the digit must follow the colon directly; a space there counts as a bad octave.
    const int32_t octave = rest.empty() ? -1 : rest[0] - '0';
    if (octave < 0 || octave > 7) {
        return Fail(w.design, where, "bad octave in " + line);
    }
    if (kind == "pad") {
        return WritePad(w, octave, chords);
    }
    // The size test guarantees at least one pattern character after the octave and its colon.
    if ((kind == "arp" || kind == "bass") && rest.size() > 2 && rest[1] == ':') {
        return WritePattern(w, kind == "bass", octave, rest.substr(2), chords, total, where);
    }
    return Fail(w.design, where, "bad line " + line);
}

// Writes seven bits a byte, highest group first, with the top bit set on all but the last byte.
// 200 is 1 * 128 + 72 and becomes 0x81 0x48.
void PutVarLength(std::vector<uint8_t>* out, uint32_t value) {
    // Five groups of seven bits cover any 32-bit value. The loop runs at least once, so zero still
    // produces a byte.
    uint8_t bytes[5];
    int32_t count = 0;
    do {
        bytes[count++] = static_cast<uint8_t>(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    while (count > 0) {
        --count;
        out->push_back(static_cast<uint8_t>(bytes[count] | (count > 0 ? 0x80 : 0)));
    }
}

void PutBe(std::vector<uint8_t>* out, uint32_t value, int32_t bytes) {
    for (int32_t i = bytes - 1; i >= 0; --i) {
        out->push_back(static_cast<uint8_t>((value >> (8 * i)) & 0xFF));
    }
}

// Sorts its own copy of the track. endTick must not lie before the last event, because the closing
// delta is an unsigned difference.
void PutTrack(std::vector<uint8_t>* out, Track track, uint32_t endTick) {
    std::stable_sort(track.events.begin(), track.events.end(), [](const Event& a, const Event& b) {
        if (a.tick != b.tick) {
            return a.tick < b.tick;
        }
        if (a.order != b.order) {
            return a.order < b.order;
        }
        return a.sequence < b.sequence;
    });
    // Built separately because the chunk's byte count is written ahead of its contents.
    std::vector<uint8_t> body;
    uint32_t now = 0;
    for (const Event& event : track.events) {
        PutVarLength(&body, event.tick - now);
        now = event.tick;
        body.insert(body.end(), event.bytes.begin(), event.bytes.end());
    }
    PutVarLength(&body, endTick - now);
    body.insert(body.end(), {0xFF, 0x2F, 0x00});
    out->insert(out->end(), {'M', 'T', 'r', 'k'});
    PutBe(out, static_cast<uint32_t>(body.size()), 4);
    out->insert(out->end(), body.begin(), body.end());
}

// The length counts the text without its terminating zero, which is not written either.
std::vector<uint8_t> MetaText(uint8_t type, const char* text) {
    std::vector<uint8_t> bytes = {0xFF, type};
    PutVarLength(&bytes, static_cast<uint32_t>(std::strlen(text)));
    bytes.insert(bytes.end(), text, text + std::strlen(text));
    return bytes;
}

}  // namespace

// Returns false after printing the reason. The output is left alone until all sections have been
// written, so a failed tune doesn't disturb what it held.
bool ENCODE_TUNE(const TuneDesign& design, std::vector<uint8_t>* out) {
    if (design.voiceCount < 1 || design.voiceCount > TUNE_MAX_VOICES ||
        design.quartersPerMinute <= 0 || (design.meterBottom != 4 && design.meterBottom != 8)) {
        return Fail(design, "design", "bad voices, tempo or metre");
    }
    std::vector<Track> voices(static_cast<size_t>(design.voiceCount));
    Variation variation{design.seed};
    for (int32_t v = 0; v < design.voiceCount; ++v) {
        const TuneVoice& voice = design.voices[v];
        const uint8_t channel = static_cast<uint8_t>(voice.channel & 0x0F);
        Track& track = voices[static_cast<size_t>(v)];
        // The drum channel gets no program change, so the program number in a drum voice's row has
        // no effect.
        if (voice.channel != TUNE_DRUM_CHANNEL) {
            track.Add(0, 0,
                      {static_cast<uint8_t>(0xC0 | channel), static_cast<uint8_t>(voice.program)});
        }
        // Controllers 7, 10 and 91 set volume, pan and reverb. Order 0 places them ahead of any
        // note that starts at tick 0.
        track.Add(0, 0,
                  {static_cast<uint8_t>(0xB0 | channel), 7, static_cast<uint8_t>(voice.volume)});
        track.Add(0, 0,
                  {static_cast<uint8_t>(0xB0 | channel), 10, static_cast<uint8_t>(voice.pan)});
        track.Add(0, 0,
                  {static_cast<uint8_t>(0xB0 | channel), 91, static_cast<uint8_t>(voice.reverb)});
    }
    uint32_t tick = 0;
    // A repeated letter writes its section afresh, and since the loudness variation has moved on
    // by then, the repeat is not an exact copy.
    for (const char* letter = design.form; *letter != '\0'; ++letter) {
        if (*letter == ' ') {
            continue;
        }
        const int32_t index = *letter - 'A';
        const std::string where = std::string("section ") + *letter;
        if (index < 0 || index >= design.sectionCount) {
            return Fail(design, where, "no such section");
        }
        const TuneSection& section = design.sections[index];
        std::vector<Chord> chords;
        int32_t total = 0;
        // All chords are read before any voice is written, because every line needs the section's
        // total length or its chords.
        for (const std::string& token : Split(section.chords, ' ')) {
            Chord chord;
            if (!ParseChord(token, &chord)) {
                return Fail(design, where, "bad chord " + token);
            }
            chords.push_back(chord);
            total += chord.steps;
        }
        for (int32_t v = 0; v < design.voiceCount; ++v) {
            // A null line leaves the voice silent for the section; the tick still advances for all
            // voices alike, so they stay together.
            if (section.lines[v] == nullptr) {
                continue;
            }
            // Keeps a pointer into the voices vector, which got its full size up front and so
            // doesn't move its tracks.
            const Writer writer{
                design, design.voices[v], &voices[static_cast<size_t>(v)], &variation,
                tick,   section.dynamics};
            if (!WriteLine(writer, section.lines[v], chords, total,
                           where + ", voice " + std::to_string(v))) {
                return false;
            }
        }
        tick += static_cast<uint32_t>(total * kTicksPerStep);
    }
    // A beat of quiet after the last note lets the final chord ring out.
    const uint32_t endTick = tick + TUNE_TICKS_PER_QUARTER;
    Track conductor;
    conductor.Add(0, 0, MetaText(0x03, design.title));
    // MIDI stores the tempo as microseconds per quarter note, in three bytes. At 80 quarters a
    // minute this is 750000, or 0x0B 0x71 0xB0.
    const uint32_t microseconds = 60000000u / static_cast<uint32_t>(design.quartersPerMinute);
    conductor.Add(0, 0,
                  {0xFF, 0x51, 0x03, static_cast<uint8_t>(microseconds >> 16),
                   static_cast<uint8_t>((microseconds >> 8) & 0xFF),
                   static_cast<uint8_t>(microseconds & 0xFF)});
    // The time signature holds its lower number as a power of two. The click length is in MIDI
    // clocks, 24 to the quarter, so 36 makes 6/8 click on dotted quarters.
    const uint8_t power = design.meterBottom == 8 ? 3 : 2;
    conductor.Add(0, 0,
                  {0xFF, 0x58, 0x04, static_cast<uint8_t>(design.meterTop), power,
                   static_cast<uint8_t>(design.meterBottom == 8 ? 36 : 24), 8});
    out->clear();
    out->insert(out->end(), {'M', 'T', 'h', 'd'});
    PutBe(out, 6, 4);
    PutBe(out, 1, 2);
    // One more than the voices, for the conductor track, which must be the first track of a format
    // 1 file.
    PutBe(out, static_cast<uint32_t>(design.voiceCount + 1), 2);
    PutBe(out, TUNE_TICKS_PER_QUARTER, 2);
    PutTrack(out, std::move(conductor), endTick);
    for (Track& track : voices) {
        PutTrack(out, std::move(track), endTick);
    }
    return true;
}
