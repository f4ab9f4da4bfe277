/*
 * Keeps a list of voices that advance by the frame's time, and mirrors them onto device channels
 * when there is a device. The voice list decides what is playing: a voice without a channel still
 * runs, pauses and ends on time. Sources start and stop voices by id, frame_begin moves them on
 * and removes the finished ones, and frame_end sends the current gains to the device. Loop, volume
 * and mute are read from the owning source each time, so changes reach voices already playing.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/files.h"
#include "engine/core/runtime.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
// Frame times add up with rounding; a clip counts as over a hair before its exact length.
constexpr double end_epsilon = 1e-9;
}  // namespace

audio_system::audio_system(runtime& rt, audio_options options) : rt_(rt), options_(std::move(options)) {
    if (options_.mode == audio_options::output::automatic) {
        std::string why;
        device_ = audio_device::open(options_.channels, &why);
        if (device_)
            rt_.log().info("audio: playing through the " + device_->driver() + " driver");
        else
            rt_.log().info("audio: silent output, " + why);
    }
    // A change in the mixer reaches the channels at once instead of waiting for frame_end.
    mixer_.on_change([this] { sync_device(); });
}

audio_system::~audio_system() {
    voices_.clear();
    // Closed here while clips_ still holds the cached clips; by member order alone the device
    // would outlive them.
    device_.reset();
}

audio_system* audio_system::of(runtime& rt) {
    return rt.find_system<audio_system>();
}

audio_clip_ptr audio_system::load_clip(std::string_view resource_path, std::string* error) {
    // The key is the path as given, so "Audio/click" and "Audio/click.wav" are cached as separate
    // clips. Failures are not cached, and a later call searches again.
    if (auto it = clips_.find(resource_path); it != clips_.end()) return it->second;
    auto fail = [&](const std::string& why) {
        if (error) *error = "audio clip \"" + std::string(resource_path) + "\": " + why;
        return nullptr;
    };
    if (resource_path.empty()) return fail("empty path");

    std::vector<fs::path> roots{rt_.assets().root()};
    roots.insert(roots.end(), options_.asset_roots.begin(), options_.asset_roots.end());
    const fs::path rel{std::string(resource_path)};
    std::vector<fs::path> names;
    // Any extension counts, so "hit.v2" is looked up only under that exact name. Without one, both
    // names are tried in a root before the next root, so a .ogg in the first root wins over a .wav
    // in the second.
    if (rel.has_extension())
        names.push_back(rel);
    else
        names = {fs::path(rel) += ".wav", fs::path(rel) += ".ogg"};
    fs::path file;
    std::string tried;
    for (auto& root : roots) {
        for (auto& name : names) {
            std::error_code ec;
            if (fs::is_regular_file(root / name, ec)) {
                file = root / name;
                break;
            }
            tried += (tried.empty() ? "" : ", ") + (root / name).string();
        }
        if (!file.empty()) break;
    }
    if (file.empty()) return fail("no such file (looked for " + tried + ")");

    std::string why;
    auto bytes = read_file(file, &why);
    if (!bytes) return fail(why);
    auto format = probe_audio(*bytes, &why);
    if (!format) return fail(file.string() + ": " + why);
    // Decoding for the sound card waits for the first play: a scene names its music long before (or
    // without ever) playing it.
    auto clip = std::make_shared<const audio_clip>(std::string(resource_path), file, *format);
    clips_.emplace(std::string(resource_path), clip);
    return clip;
}

bool audio_system::prepare_on_device(const audio_clip& clip) {
    if (device_->prepared(clip)) return true;
    if (undecodable_.count(&clip)) return false;
    std::string why;
    auto bytes = read_file(clip.file(), &why);
    if (bytes && device_->prepare(clip, *bytes, &why)) return true;
    // Remembered by clip, so later plays skip the file read and the warning.
    undecodable_.insert(&clip);
    rt_.log().warn("audio: \"" + clip.name() + "\" plays silently: " + clip.file().string() + ": " + why);
    return false;
}

audio_system::voice* audio_system::find(voice_id id) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [&](const voice& v) { return v.id == id; });
    return it == voices_.end() ? nullptr : &*it;
}

const audio_system::voice* audio_system::find(voice_id id) const {
    return const_cast<audio_system*>(this)->find(id);
}

bool audio_system::loops(const voice& v) const {
    const audio_source* s = v.owner.get();
    return v.main && s && s->loop;
}

float audio_system::gain_of(const voice& v) const {
    const audio_source* s = v.owner.get();
    if (!s || s->mute) return 0.0f;
    // A volume of 0.5 with scale 0.5 in a group at 0.8 gives 0.2. A negative product is raised to
    // 0 before the group gain applies.
    return std::max(0.0f, s->volume * v.scale) * mixer_.group_gain(s->output_group);
}

voice_id audio_system::start_voice(const audio_clip_ptr& clip, audio_source& owner, float scale, bool main) {
    if (!clip) return 0;
    voice v;
    v.id = next_id_++;
    v.clip = clip;
    v.owner = handle<audio_source>(&owner);
    v.scale = scale;
    v.main = main;
    if (device_ && prepare_on_device(*clip)) {
        // Records what the channel was told, so that frame_begin can notice when the source's loop
        // flag has changed since.
        v.device_loops = loops(v);
        v.channel = device_->start(*clip, v.device_loops, gain_of(v));
        // A negative channel means the device had none to give. The voice is still added below and
        // runs silently; the warning comes once per system.
        if (v.channel < 0 && !channel_warning_) {
            channel_warning_ = true;
            rt_.log().warn("audio: every mixer channel is busy; \"" + clip->name() + "\" plays silently");
        }
    }
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

void audio_system::release(voice& v) {
    // The voice may have outlasted its channel, so the device is asked whether the channel still
    // belongs to this clip before it is halted.
    if (device_ && v.channel >= 0 && device_->owns(v.channel, *v.clip)) device_->halt(v.channel);
    v.channel = -1;
}

void audio_system::stop_voice(voice_id id) {
    if (voice* v = find(id)) {
        release(*v);
        // Erasing shifts the later voices and leaves v dangling, so the channel is released first.
        std::erase_if(voices_, [&](const voice& x) { return x.id == id; });
    }
}

void audio_system::pause_voice(voice_id id, bool paused) {
    voice* v = find(id);
    if (!v || v->paused == paused) return;
    v->paused = paused;
    if (device_ && v->channel >= 0 && device_->owns(v->channel, *v->clip)) device_->pause(v->channel, paused);
}

bool audio_system::voice_exists(voice_id id) const {
    return find(id) != nullptr;
}

bool audio_system::voice_paused(voice_id id) const {
    const voice* v = find(id);
    return v && v->paused;
}

double audio_system::voice_time(voice_id id) const {
    const voice* v = find(id);
    return v ? v->position : 0.0;
}

float audio_system::voice_gain(voice_id id) const {
    const voice* v = find(id);
    return v ? gain_of(*v) : 0.0f;
}

void audio_system::frame_begin(runtime& rt) {
    // Unscaled time, so the game's time scale does not change how long a sound lasts.
    const double dt = rt.time().unscaled_delta;
    std::vector<voice_id> over;
    for (voice& v : voices_) {
        if (!v.owner) {
            over.push_back(v.id);  // its source is gone
            continue;
        }
        if (v.paused) continue;
        v.position += dt;
        const double length = v.clip->length();
        // Ten steps of 0.1 add up to slightly under 1.0 in doubles; the margin lets a one-second
        // clip end on the tenth.
        if (v.position + end_epsilon < length) continue;
        // A clip of no length ends even when looping, which also keeps the division below from
        // dividing by zero.
        if (!loops(v) || length <= 0) {
            // A single play finishes on the channel by itself; a channel still looping (the loop was
            // switched off while it played) is stopped.
            if (!v.device_loops) v.channel = -1;
            over.push_back(v.id);
            continue;
        }
        // Takes off all whole passes at once: at 5.5 s in a 2 s clip, floor(2.75) is 2 and 1.5 s
        // remains. The max catches the tiny negative result when the margin rounded up.
        v.position = std::max(0.0, v.position - length * std::floor((v.position + end_epsilon) / length));
        // A loop switched on during a single play: the channel ended with the clip, start it again.
        if (device_ && !v.device_loops) {
            release(v);
            v.device_loops = true;
            v.channel = device_->start(*v.clip, true, gain_of(v));
        }
    }
    // Done after the walk because stop_voice erases from voices_, which would invalidate the loop
    // above.
    for (voice_id id : over) stop_voice(id);
}

void audio_system::frame_end(runtime&) {
    // Volume, mute and group changes made on sources during the frame reach their channels here.
    sync_device();
}

void audio_system::sync_device() {
    if (!device_) return;
    for (voice& v : voices_)
        if (v.channel >= 0 && device_->owns(v.channel, *v.clip)) device_->set_gain(v.channel, gain_of(v));
}

}  // namespace engine
