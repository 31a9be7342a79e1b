#pragma once

#include "DeviceEmulator.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CUSBConnect;

// Emulated controllers behind the link's own transport, in this process: every link,
// port scan and port watcher made after install() sees their ports instead of RtMidi's.
// A message the link sends goes to the device at once, and its replies reach the
// link's receive ring before the send returns, so nothing waits on a clock.
//
//   InProcessDevice::Scope scope("KEO25Mini_12");       // one device, ports "KEO25Mini"
//   scope.device().setMemory(5, 0, factoryImage);
//   CUSBConnect link;
//   QVERIFY(InProcessDevice::connect(link));            // opens its port pair, asks the name
//   ... run the dialog on &link ...
//   QCOMPARE(scope.device().saveCount(5), 1);
//   scope.device().requests();                          // every packet the dialog sent
//
// Port listing: one input and one output port per device (identical names, as ALSA
// shows a USB device), in the order the devices were added; unplugged devices vanish
// from the lists and later ports move up, as they do on a real machine.
class InProcessDevice
{
public:
    // Removes every device, adds this one and routes the link's factories here.
    static DeviceEmulator& install(const std::string& nameReply);
    // Another device; its ports are named `inputName` / `outputName` (the model name
    // when empty). Returns it; its number is the count of devices added before it.
    static DeviceEmulator& add(const std::string& nameReply, const std::string& inputName = {},
                               const std::string& outputName = {});
    // A port pair with nothing behind it (messages vanish). An empty name: no port in
    // that direction. For scans that must skip ports.
    static void addSilentPort(const std::string& inputName, const std::string& outputName);
    // Removes all devices and gives the factories back to RtMidi.
    static void uninstall();

    static DeviceEmulator& device(std::size_t number = 0);
    static std::size_t deviceCount();

    // Plugging changes the port lists; an open link to an unplugged device can no
    // longer send, and hears nothing.
    static void unplug(std::size_t number = 0);
    static void plug(std::size_t number = 0);

    // The device sends a message by itself (notes for the MIDI monitor, a device request).
    // Returns false when no open input listens to it.
    static bool sendFromDevice(const std::vector<std::uint8_t>& message, std::size_t number = 0);

    // Timing faults (Fault::Doubled, Fault::Late): a delayed reply goes out when the
    // time a waiting read counts passes it, or just before the next message reaches the
    // device, whichever comes first; or now, through deliverDelayed (true when any waited).
    static bool deliverDelayed(std::size_t number = 0);

    // A hostile device: the filter gets every message sent to the device and the replies
    // the emulator made for it, and returns what the device sends back instead. It runs
    // with the ports locked: it must not call InProcessDevice. Empty: the emulator's replies.
    using ReplyFilter = std::function<std::vector<std::vector<std::uint8_t>>(
        const std::vector<std::uint8_t>& request, std::vector<std::vector<std::uint8_t>> replies)>;
    static void setReplyFilter(ReplyFilter filter, std::size_t number = 0);
    // Runs instead of the clock for each step a read on an in-process port waits; it may
    // send from the device what arrives meanwhile. Empty: the time passes.
    static void setWaitHook(std::function<void(unsigned int milliseconds)> hook);

    // Input index | output index << 16 of a plugged device, as CUSBConnect::open takes it;
    // -1 when the device is unplugged.
    static long long portPair(std::size_t number = 0);
    static bool connect(CUSBConnect& link, std::size_t number = 0);

    static std::vector<std::string> inputNames();
    static std::vector<std::string> outputNames();

    // install() in the constructor, uninstall() in the destructor.
    class Scope
    {
    public:
        explicit Scope(const std::string& nameReply) { InProcessDevice::install(nameReply); }
        ~Scope() { InProcessDevice::uninstall(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        DeviceEmulator& device(std::size_t number = 0) const { return InProcessDevice::device(number); }
    };
};
