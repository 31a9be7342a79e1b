/*
 * Creates RtMidi input and output objects on whichever MIDI API this machine can open. Both public
 * functions hand a constructor lambda to createOnApi, which tries three things in turn. First it
 * honours a forced API from the environment, with no fallback. Failing that, it tries the platform
 * default, or the API remembered in g_fallbackApi. Last, it tries each other compiled API.
 * g_fallbackApi is shared by every object, so once one object has fallen back, later ones start on
 * that API, and the ALSA device is probed before ALSA is asked.
 */
#include "MidiApi.h"

#include <RtMidi.h>

#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The fallback API that opened once the platform default had failed; later objects
// go straight to it instead of failing (and printing) again. -1: none yet.
std::atomic<int> g_fallbackApi{-1};

// Fetches RtMidi's compiled API list on each call and tests membership.
bool compiled(RtMidi::Api api)
{
    std::vector<RtMidi::Api> apis;
    RtMidi::getCompiledApi(apis);
    return std::find(apis.begin(), apis.end(), api) != apis.end();
}

// RtMidi on an ALSA sequencer that cannot be opened has the ALSA library and RtMidi
// print their errors on stderr before it throws, so the device is tried first.
bool alsaSequencerOpens()
{
    // Only whether the device opens matters, so the descriptor is closed at once; O_NONBLOCK keeps
    // the open from waiting.
    const int fd = ::open("/dev/snd/seq", O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// False when the variable is unset or empty, so the automatic path runs. Otherwise it returns
// true, and any value but alsa or jack, e.g. "oss", yields RTMIDI_DUMMY with an error text, which
// the caller treats as a failure without trying anything.
bool forcedApi(RtMidi::Api& api, std::string& error)
{
    const char* env = std::getenv("CORVANE_MIDI_API");
    if (!env || !*env)
        return false;
    if (std::strcmp(env, "alsa") == 0) {
        api = RtMidi::LINUX_ALSA;
    } else if (std::strcmp(env, "jack") == 0) {
        api = RtMidi::UNIX_JACK;
    } else {
        api = RtMidi::RTMIDI_DUMMY;
        error = std::string("CORVANE_MIDI_API: unknown MIDI API \"") + env + "\" (use alsa or jack)";
    }
    return true;
}

template <typename T, typename Make>
std::unique_ptr<T> createOnApi(Make make, std::string* errorOut)
{
    std::string error;
    RtMidi::Api forced = RtMidi::UNSPECIFIED;
    if (forcedApi(forced, error)) {
        // A forced ALSA with no openable sequencer fails here, before RtMidi can print. When ALSA
        // is not compiled in, the error comes from RtMidi's own throw instead.
        if (forced == RtMidi::LINUX_ALSA && compiled(forced) && !alsaSequencerOpens()) {
            error = "CORVANE_MIDI_API=alsa, but the ALSA sequencer (/dev/snd/seq) cannot be opened";
            forced = RtMidi::RTMIDI_DUMMY;
        }
        // A forced API never falls back: any failure ends in a warning and null.
        if (forced != RtMidi::RTMIDI_DUMMY) {
            try {
                return make(forced);
            } catch (const RtMidiError& e) {
                error = e.getMessage();
            }
        }
        qWarning("MIDI: %s", error.c_str());
        if (errorOut)
            *errorOut = error;
        return nullptr;
    }

    const int cached = g_fallbackApi.load();
    // The device probe runs only while no fallback is cached; after that the cached API is tried
    // directly.
    const bool noAlsa = cached < 0 && compiled(RtMidi::LINUX_ALSA) && !alsaSequencerOpens();
    if (!noAlsa) {
        try {
            return make(cached >= 0 ? static_cast<RtMidi::Api>(cached) : RtMidi::UNSPECIFIED);
        } catch (const RtMidiError& e) {
            error = e.getMessage();
        }
    }
    std::vector<RtMidi::Api> apis;
    RtMidi::getCompiledApi(apis);
    for (RtMidi::Api api : apis) {
        // The cached API, when set, is skipped because it has just failed.
        if (api == RtMidi::RTMIDI_DUMMY || api == cached || (noAlsa && api == RtMidi::LINUX_ALSA))
            continue;
        try {
            auto made = make(api);
            // Only the first object to fall back says so.
            int none = -1;
            // The exchange from -1 succeeds for the first fallback only, and only that one logs,
            // and only when ALSA was skipped for want of a device.
            if (g_fallbackApi.compare_exchange_strong(none, api) && noAlsa)
                qInfo("MIDI: no ALSA sequencer, using %s",
                      api == RtMidi::UNIX_JACK ? "JACK" : RtMidi::getApiDisplayName(api).c_str());
            else
                g_fallbackApi = api;
            return made;
        } catch (const RtMidiError& e) {
            error = e.getMessage();
        }
    }
    // Empty when every compiled API was skipped, e.g. only ALSA and the dummy compiled and no
    // sequencer device.
    if (error.empty())
        error = "no MIDI API available";
    qWarning("MIDI: %s", error.c_str());
    if (errorOut)
        *errorOut = error;
    return nullptr;
}

} // namespace

std::unique_ptr<RtMidiIn> createRtMidiIn(const std::string& clientName, unsigned int queueSizeLimit,
                                         std::string* error)
{
    return createOnApi<RtMidiIn>(
        [&](RtMidi::Api api) { return std::make_unique<RtMidiIn>(api, clientName, queueSizeLimit); }, error);
}

std::unique_ptr<RtMidiOut> createRtMidiOut(const std::string& clientName, std::string* error)
{
    return createOnApi<RtMidiOut>(
        [&](RtMidi::Api api) { return std::make_unique<RtMidiOut>(api, clientName); }, error);
}
