#pragma once

#include <string>
#include <vector>

// Which MIDI ports can belong to a controller, and which input/output pairs are one device.
namespace DevicePorts {

// The editor's own clients ("RtMidi Input Client", "RtMidi Output Client", and the
// "-01" style copies JACK makes of a taken client name) are never a device, and
// must not count as a port change when the link opens or closes them.
bool isEditorPort(const std::string& name);

// ALSA gives a device the same name on both sides. The a2j bridge (JACK) exports
// it as "a2j:Dev [20] (capture): Dev MIDI 1" and "a2j:Dev [20] (playback): Dev MIDI 1".
bool isPair(const std::string& inputName, const std::string& outputName);

// Ports that may belong to a device, as (index in the back end's list, name).
struct Port {
    unsigned int index;
    std::string name;
};
std::vector<Port> devicePorts(const std::vector<std::string>& names);

} // namespace DevicePorts
