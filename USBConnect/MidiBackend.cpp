#include "MidiBackend.h"

#include "GeneralFunctions.h"
#include "MidiApi.h"

#include <RtMidi.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

void CMidiBackend::wait(unsigned int milliseconds)
{
    KOVA::Sleep(milliseconds);
}

namespace {

// Output and input port of RtMidi behind the back-end interface.
//
// The output object reports through an error callback instead of exceptions, so that
// warnings reach us too: RtMidi refuses some messages with only a warning (ALSA "error
// sending MIDI message to port"), and such a message must not count as sent.
class CRtMidiBackend final : public CMidiBackend
{
public:
    ~CRtMidiBackend() override
    {
        closeIn();
        closeOut();
        // Deleting the input first ends its thread (JACK client close) before the
        // output goes.
        m_in.reset();
        m_out.reset();
    }

    bool openOut(unsigned int index, std::string& error) override
    {
        if (!m_out) {
            m_out = createRtMidiOut("RtMidi Output Client", &error);
            if (!m_out)
                return false;
            m_out->setErrorCallback(&CRtMidiBackend::outError, this);
        }
        closeOut();
        beginOutCall();
        try {
            // JACK "opens" a port of a bad index without connecting it to anything.
            const unsigned int count = m_out->getPortCount();
            if (index >= count) {
                error = "MIDI output port " + std::to_string(index) + " does not exist (" + std::to_string(count)
                        + " listed)";
                return false;
            }
            m_out->openPort(index, "RtMidi Output");
        } catch (const RtMidiError& e) {
            m_outReport.failed = true;
            m_outReport.text = e.getMessage();
        }
        if (m_outReport.failed || !m_out->isPortOpen()) {
            error = m_outReport.text.empty() ? "MIDI output port could not be opened" : m_outReport.text;
            closeOut();
            return false;
        }
        return true;
    }

    bool openIn(unsigned int index, Receiver receiver, void* user, std::string& error) override
    {
        if (!m_in) {
            m_in = createRtMidiIn("RtMidi Input Client", 100, &error);
            if (!m_in)
                return false;
            // SysEx, timing clock and active sensing are all delivered.
            m_in->ignoreTypes(false, false, false);
        }
        closeIn();
        try {
            const unsigned int count = m_in->getPortCount();
            if (index >= count) {
                error = "MIDI input port " + std::to_string(index) + " does not exist (" + std::to_string(count)
                        + " listed)";
                return false;
            }
            m_in->openPort(index, "RtMidi Input");
            if (!m_in->isPortOpen()) {
                error = "MIDI input port could not be opened";
                return false;
            }
            m_receiver = receiver;
            m_user = user;
            m_deliver = true;
            m_in->setCallback(&CRtMidiBackend::inMessage, this);
            m_callbackSet = true;
            // A JACK connection carries data only from a later server cycle on; a request
            // sent at once can lose its reply. Two periods of a large buffer (1,024 frames
            // at 48 kHz) fit in this wait.
            if (m_in->getCurrentApi() == RtMidi::UNIX_JACK)
                std::this_thread::sleep_for(std::chrono::milliseconds(kJackSettleMs));
        } catch (const RtMidiError& e) {
            error = e.getMessage();
            closeIn();
            return false;
        }
        return true;
    }

    void closeOut() override
    {
        if (m_out && m_out->isPortOpen()) {
            try {
                m_out->closePort();
            } catch (const RtMidiError&) {
            }
        }
    }

    void closeIn() override
    {
        // Stop delivery first and wait for a call already under way, so that no
        // receiver call happens once this returns.
        m_deliver = false;
        while (m_inCallback.load() > 0)
            std::this_thread::yield();
        if (!m_in)
            return;
        try {
            if (m_in->isPortOpen())
                m_in->closePort();
            if (m_callbackSet) {
                m_in->cancelCallback();
                m_callbackSet = false;
            }
        } catch (const RtMidiError&) {
        }
    }

    bool isOutOpen() const override { return m_out && m_out->isPortOpen(); }
    bool isInOpen() const override { return m_in && m_in->isPortOpen(); }

    bool send(const unsigned char* data, unsigned int len, std::string& error) override
    {
        if (!isOutOpen()) {
            error = "MIDI output port is not open";
            return false;
        }
        // The cases RtMidi refuses with only a warning on some back ends.
        if (len == 0) {
            error = "no data in message";
            return false;
        }
        if (data[0] != 0xF0 && len > 3) {
            error = "message format problem: not sysex but more than 3 bytes";
            return false;
        }
        if (m_out->getCurrentApi() == RtMidi::UNIX_JACK && len > kJackMaxMessage) {
            error = "message of " + std::to_string(len) + " bytes is longer than the JACK MIDI output carries ("
                    + std::to_string(kJackMaxMessage) + " bytes)";
            return false;
        }
        beginOutCall();
        try {
            m_out->sendMessage(data, len);
        } catch (const RtMidiError& e) {
            m_outReport.failed = true;
            m_outReport.text = e.getMessage();
        }
        if (m_outReport.failed || m_outReport.warned) {
            error = m_outReport.text;
            return false;
        }
        return true;
    }

private:
    struct Report
    {
        bool failed = false;
        bool warned = false;
        std::string text;
    };

    void beginOutCall() { m_outReport = Report(); }

    // Called on the thread of the output call that reported (the user-interface thread).
    static void outError(RtMidiError::Type type, const std::string& text, void* user)
    {
        Report& report = static_cast<CRtMidiBackend*>(user)->m_outReport;
        if (type == RtMidiError::WARNING || type == RtMidiError::DEBUG_WARNING)
            report.warned = true;
        else
            report.failed = true;
        report.text = text;
    }

    // RtMidi's input thread.
    static void inMessage(double, std::vector<unsigned char>* message, void* user)
    {
        auto* self = static_cast<CRtMidiBackend*>(user);
        self->m_inCallback.fetch_add(1);
        if (self->m_deliver.load() && message && !message->empty())
            self->m_receiver(message->data(), message->size(), self->m_user);
        self->m_inCallback.fetch_sub(1);
    }

    std::unique_ptr<RtMidiOut> m_out;
    std::unique_ptr<RtMidiIn> m_in;
    Report m_outReport;
    Receiver m_receiver = nullptr;
    void* m_user = nullptr;
    bool m_callbackSet = false;
    std::atomic<bool> m_deliver{false};
    std::atomic<int> m_inCallback{0};
};

// Port names of the API the back end uses, so the indices are the back end's.
class CRtMidiPortLister final : public CMidiPortLister
{
public:
    std::vector<std::string> inputNames() override
    {
        m_error.clear();
        if (!m_in)
            m_in = createRtMidiIn("RtMidi Input Client", 100, &m_error);
        return m_in ? names(*m_in) : std::vector<std::string>();
    }

    std::vector<std::string> outputNames() override
    {
        m_error.clear();
        if (!m_out)
            m_out = createRtMidiOut("RtMidi Output Client", &m_error);
        return m_out ? names(*m_out) : std::vector<std::string>();
    }

    std::string error() const override { return m_error; }

private:
    std::vector<std::string> names(RtMidi& midi)
    {
        std::vector<std::string> list;
        try {
            const unsigned int count = midi.getPortCount();
            list.reserve(count);
            for (unsigned int i = 0; i < count; ++i)
                list.push_back(midi.getPortName(i));
        } catch (const RtMidiError& e) {
            m_error = e.getMessage();
            list.clear();
        }
        return list;
    }

    std::unique_ptr<RtMidiIn> m_in;
    std::unique_ptr<RtMidiOut> m_out;
    std::string m_error;
};

std::mutex g_factoryMutex;
MidiBackendFactory g_backendFactory;
MidiPortListerFactory g_listerFactory;

} // namespace

void setMidiBackendFactory(MidiBackendFactory factory)
{
    std::lock_guard<std::mutex> lock(g_factoryMutex);
    g_backendFactory = std::move(factory);
}

void setMidiPortListerFactory(MidiPortListerFactory factory)
{
    std::lock_guard<std::mutex> lock(g_factoryMutex);
    g_listerFactory = std::move(factory);
}

std::unique_ptr<CMidiBackend> createMidiBackend()
{
    MidiBackendFactory factory;
    {
        std::lock_guard<std::mutex> lock(g_factoryMutex);
        factory = g_backendFactory;
    }
    if (factory)
        return factory();
    return std::make_unique<CRtMidiBackend>();
}

std::unique_ptr<CMidiPortLister> createMidiPortLister()
{
    MidiPortListerFactory factory;
    {
        std::lock_guard<std::mutex> lock(g_factoryMutex);
        factory = g_listerFactory;
    }
    if (factory)
        return factory();
    return std::make_unique<CRtMidiPortLister>();
}
