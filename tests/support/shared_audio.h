#pragma once
// SDL_mixer has one output per process, and closing it waits for the audio thread's last
// buffer (about 48 ms on the silent driver). The tests keep one silent output open from the
// first test that needs sound to the end of the test program, so every later audio system
// joins it instead of opening and closing its own.
namespace test {

// Opens the kept output if it is not open. TestGame calls it before making its audio.
void keepSharedAudio();
// Closes the kept output, for a test that must be the first to open one (it is opened again
// by the next keepSharedAudio).
void releaseSharedAudio();

}  // namespace test
