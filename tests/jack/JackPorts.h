#pragma once

// The port pair of an emulated device on the JACK server, found the way the main window
// finds devices: the editor's own ports skipped, capture paired with playback.

#include "DevicePorts.h"
#include "MidiBackend.h"
#include "USBPort.h"

#include <QString>
#include <QStringList>

#include <string>

// Port pair of the device whose input port name contains `model` ("NAME [" follows);
// -1 when there is none. `why` gets the port lists for a failure message.
inline long long findPortPair(const std::string& model, QString* why = nullptr)
{
    auto lister = createMidiPortLister();
    const auto inputs = DevicePorts::devicePorts(lister->inputNames());
    const auto outputs = DevicePorts::devicePorts(lister->outputNames());
    if (why) {
        QStringList names;
        for (const auto& p : inputs)
            names << QString::fromStdString(p.name);
        names << QStringLiteral("|");
        for (const auto& p : outputs)
            names << QString::fromStdString(p.name);
        *why = QStringLiteral("ports: %1; lister error: %2").arg(names.join(", "), QString::fromStdString(lister->error()));
    }
    for (const auto& in : inputs) {
        if (in.name.find(model + " [") == std::string::npos)
            continue;
        for (const auto& out : outputs) {
            if (DevicePorts::isPair(in.name, out.name))
                return make_port_pair(in.index, out.index);
        }
    }
    return -1;
}
