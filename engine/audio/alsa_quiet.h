// ALSA prints its own diagnostics straight to stderr while SDL probes for a sound card, which floods the
// console of a machine without one. quiet_alsa_diagnostics() hands ALSA an error handler that drops them;
// SDL's own error text still says why no device opened. Does nothing where ALSA is not installed.
#pragma once

namespace engine {

void quiet_alsa_diagnostics();

}  // namespace engine
