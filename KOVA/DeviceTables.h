#pragma once

// Tables shared by the whole program: the supported controller models, the names of
// the MIDI controller and note numbers, and the status-to-colour map of the MIDI monitor.
// Each is defined once (DeviceTables.cpp), built before main and never changed.

#include <QColor>
#include <QMap>
#include <QString>

#include <array>

struct DeviceInfo {
    QString name;      // model name as the device reports it (matched ignoring case)
    QString picture;   // resource path of the model's picture
    int extra = 1024;  // carried along, never read
    int inPort = 0;    // MIDI input port the device was found on
    int outPort = 0;   // MIDI output port the device was found on
};

namespace KOVA {
struct MidiTypeColor {
    QString color;   // "#rrggbb"
    QString name;    // display name in the monitor
    int length = 0;  // bytes in the whole message, status included
};
} // namespace KOVA

constexpr int kDeviceInfoCount = 30;
extern const DeviceInfo s_arrDeviceInfo[kDeviceInfoCount];

// Indexed by control-change number 0..127.
extern const std::array<QString, 128> s_arrCcStr;
// Indexed by note number 0..127; note 60 is "C (4)".
extern const std::array<QString, 128> s_arrOctaveStr;

// Channel-message status with the channel bits cleared (0x80..0xE0). System messages have no entry.
extern const QMap<int, KOVA::MidiTypeColor> s_mapMidiTypeColor;

// Orange of the switch button's on state.
extern const QColor s_colorOrange;
