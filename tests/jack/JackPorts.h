#pragma once

// The port pair of an emulated device on the JACK server, found the way the main window
// finds devices: the editor's own ports skipped, capture paired with playback. And the
// link opened on it.
//
// A JACK server can refuse a new client (tests/jack/with-jack.sh tells the cause it keeps
// away); RtMidi then lists no ports and asks the server anew on the next call. Both are
// tried again a few times with the same objects, and a refusal that outlasts the tries
// says so.

#include "DevicePorts.h"
#include "MidiBackend.h"
#include "USBConnect.h"
#include "USBPort.h"

#include <QString>
#include <QStringList>
#include <QThread>

#include <string>

namespace jackports {
constexpr int kTries = 3;
constexpr unsigned long kRetryMs = 200;
}

// A port index the back end's client could not find because that client lists no port
// at all ("... does not exist (0 listed)").
inline bool isRefusedClient(const QString& error)
{
    return error.contains(QLatin1String("does not exist (0 listed)"));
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

// Opens the link on a pair listed a moment ago. When the link's own client lists no port
// at all, the server refused that client; RtMidi asks the server again at the next port
// count, so the same link opens again after a pause. Any other failure is the link's, and
// so is one that outlasts the tries: a link that cannot reopen is never stood in for by a
// new one. `why` says which failed.
inline bool openLinkOnJack(CUSBConnect& link, long long pair, QString* why = nullptr)
{
    if (pair < 0) {
        if (why)
            *why = QStringLiteral("no port pair to open");
        return false;
    }
    for (int attempt = 1;; ++attempt) {
        if (link.open(static_cast<unsigned int>(pair), true))
            return true;
        const QString error = QString::fromStdString(link.port().last_error());
        if (!isRefusedClient(error)) {
            if (why)
                *why = QStringLiteral("the link did not open: %1").arg(error);
            return false;
        }
        if (attempt == jackports::kTries) {
            if (why)
                *why = QStringLiteral("the link's client listed no port %1 times: the JACK server refused it, or the "
                                      "link cannot open again (%2)").arg(attempt).arg(error);
            return false;
        }
        qWarning("the link's client lists no port (%s): the same link tries again", qPrintable(error));
        QThread::msleep(jackports::kRetryMs);
    }
}
