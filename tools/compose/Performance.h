#pragma once
// A band part as the listener hears it: drums, bass, keys, strings and lead that have a General MIDI
// instrument are played from the sound font through FluidSynth; the chiptune patches, which have none,
// stay synthesised.
#include "Performer.h"
#include "StereoBuffer.h"

#include <vector>

namespace compose {

class Performance : public Performer {
  public:
    explicit Performance(std::size_t frames);

    void tone(const std::string& patch, const ToneEvent& note) override;
    void drum(const std::string& kit, const std::string& instrument, float velocity,
              std::int64_t frame) override;

    // Plays the sampled notes and mixes them with the synthesised ones; throws ScoreError when the
    // sound font cannot be loaded.
    StereoBuffer finish();

    // Whether a patch or a kit is played from the sound font.
    static bool sampled(const std::string& patchOrKit);

  private:
    struct MidiNote {
        int channel, bank, program, key, velocity;
        std::int64_t on, off;
        int pan; // 0 left .. 127 right
    };

    StereoBuffer out_;
    std::vector<MidiNote> notes_;
    std::uint32_t seed_ = 1;
};

} // namespace compose
