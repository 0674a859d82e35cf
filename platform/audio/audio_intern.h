// Between the audio output and the music player; not for other code.
#pragma once

namespace pernola::platform::intern {

// Closes the music player and lets the synthesiser go before the output
// closes.
void BeendeMusik();

}  // namespace pernola::platform::intern
