#pragma once
// Who plays the band's notes: the band parts say what to play, a performer decides how it sounds
// (synthesised, or sampled from a sound font).
#include "Instrument.h"

#include <cstdint>
#include <string>

namespace compose {

class Performer {
  public:
    virtual ~Performer() = default;
    // One note of a pitched patch (see renderTone for the names).
    virtual void tone(const std::string& patch, const ToneEvent& note) = 0;
    // One hit of a drum kit's instrument (see renderDrumHit for the names); velocity 0..1.
    virtual void drum(const std::string& kit, const std::string& instrument, float velocity,
                      std::int64_t frame) = 0;
};

} // namespace compose
