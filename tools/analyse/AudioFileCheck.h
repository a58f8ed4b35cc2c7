#pragma once
// Tells a cut-off audio file from a whole one. The decoders play what they
// can of a truncated file, which is right for a player but would give an
// analysis of half a song; the analyser refuses it instead, and a WAV file
// whose header announces more than an hour.
#include "platform/core/Result.h"

#include <string>

// Success for a whole Ogg or WAV file of an hour or less, and for any other file (left to the decoder).
platform::Status checkComplete(const std::string& path);
