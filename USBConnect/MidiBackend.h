#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// One MIDI output and one MIDI input port, as the transport drives them.
// The program uses the RtMidi implementation; tests put an in-process device behind
// the same interface, so everything above the MIDI library stays the real code.
class CMidiBackend
{
public:
    // Called once per complete incoming message, on the back end's own thread
    // (or, for an in-process device, on the thread that sent the request).
    using Receiver = void (*)(const unsigned char* data, std::size_t len, void* user);

    virtual ~CMidiBackend() = default;

    // Opening an already open port closes it first. False with a reason in `error`.
    virtual bool openOut(unsigned int index, std::string& error) = 0;
    virtual bool openIn(unsigned int index, Receiver receiver, void* user, std::string& error) = 0;
    virtual void closeOut() = 0;
    // No receiver call happens after closeIn returns.
    virtual void closeIn() = 0;
    virtual bool isOutOpen() const = 0;
    virtual bool isInOpen() const = 0;

    // Sends one complete message. False with a reason when the back end refuses or
    // drops it (too long for the back end, malformed, driver error).
    virtual bool send(const unsigned char* data, unsigned int len, std::string& error) = 0;

    // A read waiting for its reply lets `milliseconds` pass, once per step. The real
    // ports just wait; an in-process device may deliver what arrives meanwhile instead.
    virtual void wait(unsigned int milliseconds);
};

// Names of the ports the machine offers, in the order the back end indexes them.
class CMidiPortLister
{
public:
    virtual ~CMidiPortLister() = default;
    virtual std::vector<std::string> inputNames() = 0;   // ports a device sends on
    virtual std::vector<std::string> outputNames() = 0;  // ports a device receives on
    // Why the last inputNames/outputNames gave no list (MIDI API not available, driver
    // error); empty when it succeeded.
    virtual std::string error() const { return std::string(); }
};

using MidiBackendFactory = std::function<std::unique_ptr<CMidiBackend>()>;
using MidiPortListerFactory = std::function<std::unique_ptr<CMidiPortLister>()>;

// The factories that transports and port scans use from now on; an empty function
// restores RtMidi. Meant to be set once, before any link is made (tests).
void setMidiBackendFactory(MidiBackendFactory factory);
void setMidiPortListerFactory(MidiPortListerFactory factory);

std::unique_ptr<CMidiBackend> createMidiBackend();
std::unique_ptr<CMidiPortLister> createMidiPortLister();
