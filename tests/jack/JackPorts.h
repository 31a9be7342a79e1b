#pragma once

// The port pair of an emulated device on the JACK server, found the way the main window
// finds devices: the editor's own ports skipped, capture paired with playback. And the
// link opened on it.
//
// A JACK server can refuse a new client (tests/jack/with-jack.sh tells the cause it keeps
// away); RtMidi then lists no ports and asks the server anew on the next call. Both are
// tried again a few times, and a refusal that outlasts the tries says so.

#include "DevicePorts.h"
#include "MidiBackend.h"
#include "USBConnect.h"
#include "USBPort.h"

#include <QString>
#include <QStringList>
#include <QThread>

#include <memory>
#include <string>

namespace jackports {
constexpr int kTries = 3;
constexpr unsigned long kRetryMs = 200;
}

// Port pair of the device whose input port name contains `model` ("NAME [" follows);
// -1 when there is none. `why` gets the port lists for a failure message. Called while
// the device's ports exist or while the link's own ports do: no MIDI port at all means
// the lister's client was refused.
inline long long findPortPair(const std::string& model, QString* why = nullptr)
{
    std::vector<std::string> inputNames, outputNames;
    std::string error;
    for (int attempt = 1; attempt <= jackports::kTries; ++attempt) {
        auto lister = createMidiPortLister();
        inputNames = lister->inputNames();
        outputNames = lister->outputNames();
        error = lister->error();
        if (!inputNames.empty() || !outputNames.empty())
            break;
        if (attempt < jackports::kTries)
            QThread::msleep(jackports::kRetryMs);
        else
            error = "the JACK server refused the port lister's client " + std::to_string(jackports::kTries)
                    + " times (no MIDI port listed)";
    }
    const auto inputs = DevicePorts::devicePorts(inputNames);
    const auto outputs = DevicePorts::devicePorts(outputNames);
    if (why) {
        QStringList names;
        for (const auto& p : inputs)
            names << QString::fromStdString(p.name);
        names << QStringLiteral("|");
        for (const auto& p : outputs)
            names << QString::fromStdString(p.name);
        *why = QStringLiteral("ports: %1; lister error: %2").arg(names.join(", "), QString::fromStdString(error));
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

// Opens the link on a pair listed a moment ago. When the link's own client lists no such
// port, the server refused that client: a new link tries again, its errors its own. `why`
// says which failed: the server, refusing every try, or the link.
inline bool openLinkOnJack(std::unique_ptr<CUSBConnect>& link, long long pair, QString* why = nullptr)
{
    if (pair < 0) {
        if (why)
            *why = QStringLiteral("no port pair to open");
        return false;
    }
    for (int attempt = 1;; ++attempt) {
        if (link->open(static_cast<unsigned int>(pair), true))
            return true;
        const QString error = QString::fromStdString(link->port().last_error());
        if (!error.contains(QLatin1String("does not exist"))) {
            if (why)
                *why = QStringLiteral("the link did not open: %1").arg(error);
            return false;
        }
        if (attempt == jackports::kTries) {
            if (why)
                *why = QStringLiteral("the JACK server refused the link's client %1 times (%2)").arg(attempt).arg(error);
            return false;
        }
        qWarning("the JACK server refused a client of the link (%s): trying again", qPrintable(error));
        QThread::msleep(jackports::kRetryMs);
        link = std::make_unique<CUSBConnect>();
    }
}
