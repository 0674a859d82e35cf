// Between the audio output and the music player; not for other code.
#pragma once

#include <cstdint>

namespace pernola::platform::intern {

// Closes the music player and lets the synthesiser go before the output
// closes.
void BeendeMusik();

// Sound that is stopped or replaced fades out over this time, music and
// effects alike: long enough that the stop does not click, short enough to
// sound at once.
inline constexpr int AusblendMs = 30;
inline int AusblendFrames(int frequenz) { return frequenz * AusblendMs / 1000; }

// Fades interleaved 16-bit samples (`kanaele` to a frame) that continue a
// fade-out of `gesamt` frames, of which `getan` are done: the gain falls
// along half a cosine from 1 to 0; frames after the fade's end are
// silenced. Advances `getan`.
void Blende(std::int16_t* proben, int frames, int kanaele, int& getan, int gesamt);

}  // namespace pernola::platform::intern
