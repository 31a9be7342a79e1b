/*
 * Sorts MIDI port names for device links: it drops the editor's own clients by name prefix, and
 * pairs an input with an output when the names match or differ only by "(capture)" turned into
 * "(playback)".
 */
#include "DevicePorts.h"

namespace DevicePorts {

namespace {
bool startsWith(const std::string& s, const char* prefix)
{
    return s.rfind(prefix, 0) == 0;
}

std::string replaceAll(std::string s, const std::string& from, const std::string& to)
{
    // The search resumes after the inserted text, so a `to` that contains `from` is not replaced
    // again.
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}
} // namespace

bool isEditorPort(const std::string& name)
{
    // This is a prefix match, so suffixed copies such as "RtMidi Input Client-01" are caught too.
    return startsWith(name, "RtMidi Input Client") || startsWith(name, "RtMidi Output Client");
}

bool isPair(const std::string& inputName, const std::string& outputName)
{
    if (inputName == outputName)
        return true;
    if (inputName.find("(capture)") == std::string::npos)
        return false;
    // Every "(capture)" is replaced, and the result must equal the output name exactly.
    return replaceAll(inputName, "(capture)", "(playback)") == outputName;
}

std::vector<Port> devicePorts(const std::vector<std::string>& names)
{
    std::vector<Port> ports;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Each port keeps its index in the full list, not its position among the kept ports.
        if (!isEditorPort(names[i]))
            ports.push_back({static_cast<unsigned int>(i), names[i]});
    }
    return ports;
}

} // namespace DevicePorts
