#pragma once
// The hourly chime lives in a module of its own, libsorvanta_chime.so beside the
// program (or in ../lib/sorvanta), loaded after the first paint: Qt's multimedia library
// and the twenty libraries under it (sound server, codecs, network) were a fifth of the
// dynamic loader's work at start, for a sound that plays at the next full hour at the
// earliest. The frame reaches the module through these three C functions.

extern "C" {
// A sound effect for the WAV file at wavPath (UTF-8), loading in the background.
using SorvantaChimeOpen = void* (*)(const char* wavPath);
// Plays it; false when there is no audio output or the file could not be loaded.
using SorvantaChimePlay = bool (*)(void* chime);
using SorvantaChimeClose = void (*)(void* chime);
}

inline constexpr char kChimeModuleFile[] = "libsorvanta_chime.so";
