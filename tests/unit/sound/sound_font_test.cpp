// Which General MIDI SoundFont the synthesizer takes, and what it says about it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/dmusic/midi_synth.h"
#include "support/test_folder.h"

namespace {

// Checks how a General MIDI SoundFont is chosen in two steps: PlatSoundFontPlaces turns the
// configured path into an ordered list, and PlatLoadFirstSoundFont walks such a list. The walk
// asks two callbacks whether a path exists and whether it loads. The tests answer those from sets,
// so no font has to be installed.
const std::string kSf3 = "/usr/share/sounds/sf3/default-GM.sf3";
const std::string kSf2 = "/usr/share/sounds/sf2/default-GM.sf2";
const std::string kTim = "/usr/share/sounds/sf2/TimGM6mb.sf2";

struct PlacesCase {
    const char* configured;
    std::vector<std::string> expected;
};

TEST(SoundFont, ConfiguredDefaultComesFirstThenTheDistributionsThenTimGM6mb) {
    // Null and empty both count as nothing configured. A configured path that is also a standard
    // place moves to the front: kSf2 gives kSf2, kSf3, kTim, not four entries.
    const PlacesCase cases[] = {
        {"/home/a/fonts/big.sf2", {"/home/a/fonts/big.sf2", kSf3, kSf2, kTim}},
        {nullptr, {kSf3, kSf2, kTim}},
        {"", {kSf3, kSf2, kTim}},
        {"/usr/share/sounds/sf2/default-GM.sf2", {kSf2, kSf3, kTim}},  // each place once
    };
    for (const PlacesCase& c : cases) {
        SCOPED_TRACE(c.configured ? c.configured : "(none)");
        EXPECT_EQ(PlatSoundFontPlaces(c.configured), c.expected);
    }
}

struct ChoiceCase {
    const char* what;
    std::set<std::string> existing;
    std::set<std::string> loading;
    std::string chosen;
    std::vector<std::string> tried;  // what was given to load, in order
    std::string lines;
};

TEST(SoundFont, TakesTheFirstThatExistsAndLoadsAndSaysWhich) {
    const std::string mine = "/home/a/fonts/big.sf2";
    const std::vector<std::string> places = {mine, kSf3, kSf2, kTim};
    // In the unloadable sf3 row, mine is absent and passed over without a line, kSf3 exists but
    // fails and gets one, kSf2 loads, and kTim is not tried. In the last row each path would load
    // but none exists, so an empty tried shows that existence is asked first.
    const ChoiceCase cases[] = {
        {"the configured default",
         {mine, kSf3, kTim},
         {mine, kSf3, kTim},
         mine,
         {mine},
         "MIDI SoundFont: " + mine + "\n"},
        {"configured default missing",
         {kSf3, kSf2, kTim},
         {kSf3, kSf2, kTim},
         kSf3,
         {kSf3},
         "MIDI SoundFont: " + kSf3 + "\n"},
        {"an sf3 that will not load",
         {kSf3, kSf2, kTim},
         {kSf2, kTim},
         kSf2,
         {kSf3, kSf2},
         "Not a SoundFont that loads: " + kSf3 + "\nMIDI SoundFont: " + kSf2 + "\n"},
        {"only TimGM6mb", {kTim}, {kTim}, kTim, {kTim}, "MIDI SoundFont: " + kTim + "\n"},
        {"none at all",
         {},
         {mine, kSf3, kSf2, kTim},
         "",
         {},
         "No General MIDI SoundFont found (looked for " + mine + ", " + kSf3 + ", " + kSf2 + ", " +
             kTim + "): music stays silent, the game goes on\n"},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case and before the call, because the whole captured text is
        // compared.
        DebugCapture lines;
        std::vector<std::string> tried;
        const std::string chosen = PlatLoadFirstSoundFont(
            places, [&c](const std::string& path) { return c.existing.count(path) > 0; },
            [&c, &tried](const std::string& path) {
                tried.push_back(path);
                return c.loading.count(path) > 0;
            });
        EXPECT_EQ(chosen, c.chosen);
        EXPECT_EQ(tried, c.tried);
        EXPECT_EQ(lines.text(), c.lines);
    }
}

}  // namespace
