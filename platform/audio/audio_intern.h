// Between the audio output and the music player; not for other code.
#pragma once

namespace pernola::platform::intern {

// Closes the device of every music player before the output closes.
void SchliesseAlleMedienspieler();

}  // namespace pernola::platform::intern
