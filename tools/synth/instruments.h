// The synthesiser's instruments: each renders one note into a track, from a start time in seconds, a
// pitch in Hz, a held length and a level, with its own envelope and harmonics.
#pragma once

#include <cstdint>

#include "tools/synth/wave.h"

namespace synth {

// Pitch of a MIDI note number (69 = A4 = 440 Hz).
double midi(int note);

struct note {
    double start = 0;  // seconds
    double freq = 440;
    double length = 0.5;  // held seconds (the tail rings on past it)
    float level = 0.5f;
    float pan = 0;
};

// A struck chime: near-harmonic partials, the higher ones dying first.
void bell(track& t, const note& n, double ring = 0.8);
// A wooden bar: a strong fundamental with the bar's fourth-harmonic overtone.
void marimba(track& t, const note& n);
// A soft electric piano: two-operator FM whose brightness fades with the note.
void electric_piano(track& t, const note& n);
// A warm pad: three detuned voices of a softened saw wave, slow attack and release.
void pad(track& t, const note& n);
// A round bass: sine with a little second and third harmonic.
void bass(track& t, const note& n, double decay = 0.6);
// A muted horn with vibrato; `bend` is the pitch ratio reached at the end of the note (1: none).
void horn(track& t, const note& n, double bend = 1.0);
// A sine sweep from n.freq to `to` Hz over the note's length.
void glide(track& t, const note& n, double to);
// A short high-passed noise tick (a closed hi-hat or shaker).
void shaker(track& t, const note& n, std::uint32_t& seed);
// A dry wooden tap for buttons.
void tap(track& t, const note& n);

}  // namespace synth
