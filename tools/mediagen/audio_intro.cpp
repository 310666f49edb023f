// The intro's three sounds, synthesised here from sine partials, filtered
// noise from a seeded generator and a small stereo reverb: a rising brass
// sting in C major, a quiet bed under the countdown that loops without a
// seam, and a closing C major chord.
//
// The bed is built circularly: every note, tail and filter state is written
// modulo the loop's length, and its steady partials complete whole cycles
// over the loop, so its last sample runs straight on into its first.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "mediagen.h"

namespace {

constexpr double kRate = MEDIA_WAV_RATE;
constexpr double kTau = 2.0 * std::numbers::pi;

// Length of the bed in seconds: the countdown, the clapperboard and the
// camera flight play over it, and the closing chord follows it.
constexpr double kBedSeconds = 20.0;

size_t Frames(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kRate));
}

double NoteHz(int32_t midiKey) {
    return 440.0 * std::pow(2.0, (midiKey - 69) / 12.0);
}

// The classic 32-bit xorshift: the same noise on every run.
struct Noise {
    uint32_t state;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

MediaSound Silence(double seconds) {
    MediaSound sound;
    sound.left.assign(Frames(seconds), 0.0f);
    sound.right.assign(Frames(seconds), 0.0f);
    return sound;
}

// Adds a sample at frame n, panned -1 (left) .. 1 (right) at equal power.
// With wrap set, frames past the end come round to the start.
void Put(MediaSound* sound, size_t n, double value, double pan, bool wrap) {
    const size_t count = sound->left.size();
    if (n >= count) {
        if (!wrap) {
            return;
        }
        n %= count;
    }
    const double angle = (pan + 1.0) * std::numbers::pi / 4.0;
    sound->left[n] += static_cast<float>(value * std::cos(angle));
    sound->right[n] += static_cast<float>(value * std::sin(angle));
}

// One held note of an instrument made of harmonic partials.
struct Note {
    double start;  // seconds
    double hold;   // seconds at full level after the attack
    double hz;
    double amp;
    double pan;
    double attack;   // seconds
    double release;  // seconds to silence after the hold
    const double* partials;
    int32_t partialCount;
    double brassiness;  // 0: fixed timbre; above 0: upper partials follow the swell
    double vibrato;     // depth as a fraction of the frequency
};

constexpr double kBrass[] = {1.0, 0.8, 0.62, 0.48, 0.36, 0.27, 0.2, 0.14, 0.1, 0.07};
constexpr double kStrings[] = {1.0, 0.5, 0.33, 0.25, 0.2, 0.16, 0.12, 0.09};
constexpr double kPad[] = {1.0, 0.28, 0.12, 0.05};

double Envelope(const Note& note, double t) {
    if (t < 0.0) {
        return 0.0;
    }
    if (t < note.attack) {
        const double x = t / note.attack;
        return x * x * (3.0 - 2.0 * x);
    }
    t -= note.attack;
    if (t < note.hold) {
        return 1.0;
    }
    t -= note.hold;
    if (t < note.release) {
        const double x = 1.0 - t / note.release;
        return x * x;
    }
    return 0.0;
}

void AddNote(MediaSound* sound, const Note& note, bool wrap) {
    const double length = note.attack + note.hold + note.release;
    const size_t first = Frames(note.start);
    const size_t count = Frames(length);
    double phase = 0.0;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double env = Envelope(note, t);
        const double wobble =
            1.0 + note.vibrato * std::sin(kTau * 5.2 * t) * std::min(1.0, t / 0.4);
        phase += kTau * note.hz * wobble / kRate;
        double value = 0.0;
        for (int32_t p = 0; p < note.partialCount; ++p) {
            const double partialHz = note.hz * (p + 1);
            if (partialHz > kRate * 0.45) {
                break;
            }
            const double bright = note.brassiness > 0.0 ? std::pow(env, note.brassiness * p) : 1.0;
            value += note.partials[p] * bright * std::sin(phase * (p + 1));
        }
        Put(sound, first + i, note.amp * env * value, note.pan, wrap);
    }
}

// A timpani stroke: inharmonic membrane partials with a short pitch drop
// and a felt thump of low noise.
void AddTimpani(MediaSound* sound, double start, int32_t key, double amp, double pan, uint32_t seed,
                bool wrap) {
    constexpr double kRatios[] = {1.0, 1.5, 1.98, 2.44};
    constexpr double kLevels[] = {1.0, 0.5, 0.3, 0.15};
    const double hz = NoteHz(key);
    const size_t first = Frames(start);
    const size_t count = Frames(2.2);
    Noise noise{seed};
    double low = 0.0;
    double phase = 0.0;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        phase += kTau * hz * (1.0 + 0.04 * std::exp(-t * 30.0)) / kRate;
        double value = 0.0;
        for (int32_t p = 0; p < 4; ++p) {
            value += kLevels[p] * std::exp(-t * (1.6 + p * 1.4)) * std::sin(phase * kRatios[p]);
        }
        low += (noise.Next() - low) * 0.08;
        value += 2.5 * low * std::exp(-t * 40.0);
        Put(sound, first + i, amp * value * std::min(1.0, t * 400.0), pan, wrap);
    }
}

// A suspended cymbal: bright noise, swelling in over rise seconds (0 for a
// crash), dying away over about decay seconds.
void AddCymbal(MediaSound* sound, double start, double rise, double decay, double amp,
               uint32_t seed) {
    const size_t first = Frames(start);
    const size_t count = Frames(rise + decay * 3.0);
    Noise noise{seed};
    double previous = 0.0;
    double smooth = 0.0;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double raw = noise.Next();
        const double high = raw - previous;  // first difference: a gentle high pass
        previous = raw;
        smooth += (high - smooth) * 0.6;
        const double env = t < rise ? std::pow(t / rise, 2.0) : std::exp(-(t - rise) / decay);
        const double attack = std::min(1.0, t * 2000.0);
        Put(sound, first + i, amp * env * attack * smooth, -0.3, false);
        Put(sound, first + i, amp * env * attack * high * 0.5, 0.3, false);
    }
}

// A small stereo room: four damped combs and two all-passes per side, the
// right side's delays a little longer for width. Circular: the sound is
// run through twice and the second pass kept, so the loop's end feeds its
// start just as it would when played round.
void AddReverb(MediaSound* sound, double wet, double seconds, bool circular) {
    constexpr double kCombMs[] = {29.7, 37.1, 41.1, 43.7};
    constexpr double kPassMs[] = {5.0, 1.7};
    const size_t count = sound->left.size();
    for (int32_t side = 0; side < 2; ++side) {
        std::vector<float>& channel = side == 0 ? sound->left : sound->right;
        const std::vector<float> dry = channel;
        struct Delay {
            std::vector<double> line;
            size_t at = 0;
            double gain = 0.0;
            double damp = 0.0;
        };
        Delay combs[4];
        Delay passes[2];
        for (int32_t c = 0; c < 4; ++c) {
            const double ms = kCombMs[c] * (side == 0 ? 1.0 : 1.037);
            combs[c].line.assign(static_cast<size_t>(ms * kRate / 1000.0), 0.0);
            combs[c].gain = std::pow(10.0, -3.0 * ms / 1000.0 / seconds);
        }
        for (int32_t a = 0; a < 2; ++a) {
            passes[a].line.assign(static_cast<size_t>(kPassMs[a] * kRate / 1000.0), 0.0);
        }
        const int32_t rounds = circular ? 2 : 1;
        for (int32_t round = 0; round < rounds; ++round) {
            for (size_t i = 0; i < count; ++i) {
                const double in = dry[i];
                double sum = 0.0;
                for (Delay& comb : combs) {
                    const double out = comb.line[comb.at];
                    comb.damp = out * 0.7 + comb.damp * 0.3;
                    comb.line[comb.at] = in + comb.damp * comb.gain;
                    comb.at = (comb.at + 1) % comb.line.size();
                    sum += out;
                }
                double value = sum * 0.25;
                for (Delay& pass : passes) {
                    const double delayed = pass.line[pass.at];
                    pass.line[pass.at] = value + delayed * 0.5;
                    pass.at = (pass.at + 1) % pass.line.size();
                    value = delayed - value * 0.5;
                }
                if (round == rounds - 1) {
                    channel[i] = static_cast<float>(in + wet * value);
                }
            }
        }
    }
}

// Scales the peak to the given level and, when fade is above 0, fades the
// last fade seconds out to exact silence.
void Finish(MediaSound* sound, double peak, double fade) {
    float highest = 0.0f;
    for (size_t i = 0; i < sound->left.size(); ++i) {
        highest = std::max({highest, std::fabs(sound->left[i]), std::fabs(sound->right[i])});
    }
    const double gain = highest > 0.0f ? peak / highest : 1.0;
    const size_t count = sound->left.size();
    const size_t fadeFrames = Frames(fade);
    for (size_t i = 0; i < count; ++i) {
        double g = gain;
        if (fadeFrames > 0 && i + fadeFrames >= count) {
            const double x = static_cast<double>(count - 1 - i) / fadeFrames;
            g *= x * x;
        }
        sound->left[i] = static_cast<float>(sound->left[i] * g);
        sound->right[i] = static_cast<float>(sound->right[i] * g);
    }
}

Note Brass(double start, double hold, int32_t key, double amp, double pan) {
    return {start, hold, NoteHz(key), amp, pan, 0.06, 0.35, kBrass, 10, 0.8, 0.004};
}

Note Strings(double start, double hold, int32_t key, double amp, double pan) {
    return {start, hold, NoteHz(key), amp, pan, 0.25, 0.6, kStrings, 8, 0.0, 0.006};
}

// A struck note of few partials that rings away over release seconds.
Note Struck(double start, double hz, double amp, double pan, double release, int32_t partials) {
    return {start, 0.0, hz, amp, pan, 0.01, release, kPad, partials, 0.0, 0.0};
}

// 3.5 s: a timpani roll swelling under a rising G-C-E-G call, a chord on
// the subdominant, then the full tonic chord with a cymbal crash.
MediaSound OpeningSting() {
    MediaSound sound = Silence(3.5);
    for (int32_t stroke = 0; stroke < 18; ++stroke) {
        const double t = stroke * 0.07;
        AddTimpani(&sound, t, 43, 0.05 + 0.012 * stroke, stroke % 2 == 0 ? -0.2 : 0.2,
                   0x1234u + stroke, false);
    }
    const int32_t call[] = {55, 60, 64};
    for (int32_t i = 0; i < 3; ++i) {
        AddNote(&sound, Brass(0.15 + i * 0.2, 0.08, call[i], 0.16, 0.1), false);
        AddNote(&sound, Brass(0.15 + i * 0.2, 0.08, call[i] - 12, 0.1, -0.1), false);
    }
    AddNote(&sound, Brass(0.75, 0.35, 67, 0.17, 0.1), false);
    for (const int32_t key : {53, 57, 60, 65}) {
        AddNote(&sound, Brass(0.8, 0.3, key, 0.09, key % 2 == 0 ? -0.4 : 0.4), false);
    }
    AddCymbal(&sound, 0.2, 1.05, 0.5, 0.05, 0x9E37u);
    const int32_t tutti[] = {36, 48, 55, 60, 64, 67, 72};
    for (int32_t i = 0; i < 7; ++i) {
        const double pan = -0.6 + i * 0.2;
        AddNote(&sound, Brass(1.3, 1.15, tutti[i], 0.12, pan), false);
        AddNote(&sound, Strings(1.3, 1.2, tutti[i] + 12, 0.05, -pan), false);
    }
    AddTimpani(&sound, 1.3, 36, 0.5, 0.0, 0x51u, false);
    AddCymbal(&sound, 1.3, 0.0, 0.6, 0.2, 0x7F4Au);
    AddReverb(&sound, 0.35, 1.6, false);
    Finish(&sound, 0.89, 0.25);
    return sound;
}

// 2.8 s: the tonic chord once more, broader and softer, with a glint on
// top, settling into the room.
MediaSound ClosingChord() {
    MediaSound sound = Silence(2.8);
    const int32_t chord[] = {36, 43, 48, 52, 55, 60, 64, 67};
    for (int32_t i = 0; i < 8; ++i) {
        const double pan = -0.7 + i * 0.2;
        Note brass = Brass(0.0, 1.0, chord[i], 0.09, pan);
        brass.attack = 0.12;
        brass.release = 0.9;
        AddNote(&sound, brass, false);
        Note strings = Strings(0.0, 1.1, chord[i] + 12, 0.045, -pan);
        strings.release = 1.0;
        AddNote(&sound, strings, false);
    }
    for (int32_t i = 0; i < 3; ++i) {
        constexpr int32_t kGlint[] = {79, 84, 88};
        AddNote(&sound, Struck(0.05 + i * 0.09, NoteHz(kGlint[i]), 0.05, 0.5 - i * 0.4, 1.6, 2),
                false);
    }
    AddTimpani(&sound, 0.0, 36, 0.4, 0.0, 0x77u, false);
    AddCymbal(&sound, 0.0, 0.0, 0.9, 0.07, 0x2468u);
    AddReverb(&sound, 0.4, 1.8, false);
    Finish(&sound, 0.8, 0.35);
    return sound;
}

// A table sine read at whole cycles over the loop: partial k completes k
// cycles in the loop's length, exactly, so the last sample leads into the
// first without a step.
struct LoopOscillator {
    std::vector<float> table;
    float At(uint64_t cycles, size_t n) const {
        return table[static_cast<size_t>((cycles * n) % table.size())];
    }
};

// Weight of chord slot `slot` of `slots` at loop frame n: 1 inside its
// part of the loop, easing in and out over `fade` frames at each side, the
// neighbours' weights summing to 1; the last slot's fade wraps to the start.
double ChordWeight(size_t n, size_t count, int32_t slot, int32_t slots, size_t fade) {
    const size_t length = count / static_cast<size_t>(slots);
    const size_t begin = length * static_cast<size_t>(slot);
    // Distance from the slot's start, measured round the loop.
    const size_t from = (n + count - begin + fade / 2) % count;
    if (from < fade) {
        const double x = static_cast<double>(from) / fade;
        return std::sin(x * std::numbers::pi / 2.0) * std::sin(x * std::numbers::pi / 2.0);
    }
    if (from < length) {
        return 1.0;
    }
    if (from < length + fade) {
        const double x = static_cast<double>(from - length) / fade;
        return std::cos(x * std::numbers::pi / 2.0) * std::cos(x * std::numbers::pi / 2.0);
    }
    return 0.0;
}

// 20 s: a low C drone under four soft chords (C add9, A minor 7, F major 7,
// G sus4, leading back to C at the join), a few bell notes, the faint
// flutter of a projector, and a soft tick on each of the first eight
// seconds, where the countdown's pictures change.
MediaSound CountdownBed() {
    MediaSound sound = Silence(kBedSeconds);
    const size_t count = sound.left.size();
    LoopOscillator osc;
    osc.table.resize(count);
    for (size_t i = 0; i < count; ++i) {
        osc.table[i] = static_cast<float>(std::sin(kTau * static_cast<double>(i) / count));
    }
    // Whole cycles over the loop for a note: its frequency rounded to the
    // loop's grid of 1 / 20 Hz, a few cents at most.
    auto cycles = [](double hz) { return static_cast<uint64_t>(std::lround(hz * kBedSeconds)); };
    const int32_t chords[4][5] = {
        {48, 55, 62, 64, 67},  // C add9
        {45, 52, 55, 60, 64},  // A minor 7
        {41, 53, 57, 60, 64},  // F major 7
        {43, 50, 55, 60, 62},  // G sus4
    };
    // Every partial starts at phase 0 or half a cycle, picked by a hash of
    // its place: all are silent at the join, but they do not all rise
    // together there, which would sound as a thump each time round.
    auto sign = [](uint32_t place) {
        Noise hash{place * 2654435761u + 0x9E3779B9u};
        hash.Next();
        return hash.Next() < 0.0f ? -1.0 : 1.0;
    };
    const size_t fade = Frames(2.0);
    for (size_t n = 0; n < count; ++n) {
        double left = 0.0;
        double right = 0.0;
        const double breathe = 0.85 + 0.15 * osc.At(1, (n + count / 4) % count);
        for (const int32_t key : {36, 43}) {
            const uint64_t c = cycles(NoteHz(key));
            const double value =
                0.18 * (sign(key) * osc.At(c, n) + 0.3 * sign(key + 100) * osc.At(2 * c, n) +
                        0.12 * sign(key + 200) * osc.At(3 * c, n));
            left += value * breathe;
            right += value * breathe;
        }
        for (int32_t slot = 0; slot < 4; ++slot) {
            const double weight = ChordWeight(n, count, slot, 4, fade);
            if (weight <= 0.0) {
                continue;
            }
            for (int32_t v = 0; v < 5; ++v) {
                const uint64_t c = cycles(NoteHz(chords[slot][v]));
                // Two voices a few hundredths of a hertz apart for a slow chorus.
                double a = 0.0;
                double b = 0.0;
                for (int32_t p = 0; p < 4; ++p) {
                    const uint32_t place = static_cast<uint32_t>(slot * 1000 + v * 100 + p * 2);
                    a += kPad[p] * sign(place) * osc.At(c * (p + 1), n);
                    b += kPad[p] * sign(place + 1) * osc.At((c + 3) * (p + 1), n);
                }
                const double level = 0.06 * weight;
                const double spread = (v - 2) * 0.15;
                left += level * (a * (0.6 - spread) + b * (0.4 + spread));
                right += level * (a * (0.4 + spread) + b * (0.6 - spread));
            }
        }
        sound.left[n] = static_cast<float>(left);
        sound.right[n] = static_cast<float>(right);
    }
    // The bells and ticks ring in a room of their own; the pads and drone
    // stay dry, so at the join (where every steady partial is at phase 0)
    // the bed is silent and it starts from silence without a click too.
    // The last bell has died away before the loop comes round.
    MediaSound sparkle = Silence(kBedSeconds);
    const struct {
        double at;
        int32_t key;
    } bells[] = {{1.5, 76},  {3.2, 79},  {6.4, 76},  {7.6, 72}, {9.8, 74},
                 {11.2, 79}, {12.9, 76}, {14.6, 72}, {16.1, 74}};
    for (int32_t i = 0; i < 9; ++i) {
        const double pan = i % 2 == 0 ? -0.5 : 0.5;
        AddNote(&sparkle, Struck(bells[i].at, NoteHz(bells[i].key), 0.035, pan, 2.6, 3), true);
    }
    for (int32_t second = 0; second < 8; ++second) {
        // A quick attack and a short ring: a wooden tick.
        Note tick = Struck(static_cast<double>(second), 330.0, 0.05, 0.0, 0.08, 2);
        tick.attack = 0.002;
        AddNote(&sparkle, tick, true);
    }
    AddReverb(&sparkle, 0.6, 2.0, true);
    // The projector's flutter: band-limited noise pulsing 24 times a
    // second, filtered round the loop twice so its filter state joins up;
    // each pulse is a squared sine, silent at the join.
    constexpr uint64_t kFlutterCycles = 12 * static_cast<uint64_t>(kBedSeconds);
    Noise noise{0xC0FFEEu};
    std::vector<float> hiss(count);
    for (float& value : hiss) {
        value = noise.Next();
    }
    double low = 0.0;
    double lower = 0.0;
    for (int32_t round = 0; round < 2; ++round) {
        for (size_t n = 0; n < count; ++n) {
            low += (hiss[n] - low) * 0.35;
            lower += (low - lower) * 0.05;
            if (round == 1) {
                const double pulse = osc.At(kFlutterCycles, n) * osc.At(kFlutterCycles, n);
                const double value = 0.03 * (low - lower) * pulse;
                sparkle.left[n] += static_cast<float>(value);
                sparkle.right[n] += static_cast<float>(value);
            }
        }
    }
    for (size_t n = 0; n < count; ++n) {
        sound.left[n] += sparkle.left[n];
        sound.right[n] += sparkle.right[n];
    }
    Finish(&sound, 0.5, 0.0);
    return sound;
}

}  // namespace

bool COMPOSE_INTRO_SOUND(int32_t which, std::vector<uint8_t>* out) {
    switch (which) {
    case 0: *out = ENCODE_WAV(OpeningSting()); return true;
    case 1: *out = ENCODE_WAV(CountdownBed()); return true;
    case 2: *out = ENCODE_WAV(ClosingChord()); return true;
    default: return false;
    }
}
