// MIDI Tuning Standard messages (single-note tuning changes and scale/octave
// tunings) and the enharmonic spelling kept in a note-on's velocity.
#include "MidiMessage.h"

#include <cmath>
#include <cstdlib>
#include <iostream>

namespace smf {

namespace {

int clampInt(int value, int low, int high)
{
    return value < low ? low : (value > high ? high : value);
}

// Deviations in cents from equal temperament when every note is reached
// from the reference by fifths of `fifth` cents, brought back into the
// octave; indexed by pitch class above the reference. Index 7 is one fifth
// up (x - 700), index 5 one fifth down (700 - x), index 6 six fifths up.
std::vector<double> chainOfFifths(double fifth)
{
    const double x = fifth;
    return {
        0.0,            3500.0 - 5 * x, 2 * x - 1400.0, 2100.0 - 3 * x,
        4 * x - 2800.0, 700.0 - x,      6 * x - 4200.0, x - 700.0,
        2800.0 - 4 * x, 3 * x - 2100.0, 1400.0 - 2 * x, 5 * x - 3500.0,
    };
}

struct Spelling {
    int diatonic;   // 0 = C .. 6 = B
    int accidental; // -2 .. +3
    int octaveShift;
};

// By pitch class of the key and spelling code 1, 2, 3 (code 0 reads as 2).
const Spelling kSpellings[12][3] = {
    { { 1, -2, 0 }, { 0, 0, 0 }, { 6, 1, -1 } },   // C:  Dbb  C   B#
    { { 1, -1, 0 }, { 0, 1, 0 }, { 6, 2, -1 } },   // C#: Db   C#  B##
    { { 2, -2, 0 }, { 1, 0, 0 }, { 0, 2, 0 } },    // D:  Ebb  D   C##
    { { 3, -2, 0 }, { 2, -1, 0 }, { 1, 1, 0 } },   // Eb: Fbb  Eb  D#
    { { 3, -1, 0 }, { 2, 0, 0 }, { 1, 2, 0 } },    // E:  Fb   E   D##
    { { 4, -2, 0 }, { 3, 0, 0 }, { 2, 1, 0 } },    // F:  Gbb  F   E#
    { { 4, -1, 0 }, { 3, 1, 0 }, { 2, 2, 0 } },    // F#: Gb   F#  E##
    { { 5, -2, 0 }, { 4, 0, 0 }, { 3, 2, 0 } },    // G:  Abb  G   F##
    { { 5, -1, 0 }, { 4, 1, 0 }, { 3, 3, 0 } },    // G#: Ab   G#  F###
    { { 6, -2, 0 }, { 5, 0, 0 }, { 4, 2, 0 } },    // A:  Bbb  A   G##
    { { 0, -2, 1 }, { 6, -1, 0 }, { 5, 1, 0 } },   // Bb: Cbb  Bb  A#
    { { 0, -1, 1 }, { 6, 0, 0 }, { 5, 2, 0 } },    // B:  Cb   B   A##
};

} // namespace

double MidiMessage::frequencyToSemitones(double frequency, double a4)
{
    // The negated tests also turn NaN away.
    if (!(frequency >= 1.0) || !(a4 > 0.0))
        return 0.0;
    const double semitones = 69.0 + 12.0 * std::log2(frequency / a4);
    if (semitones >= 128.0)
        return 127.0;
    if (!(semitones >= 0.0))
        return 0.0;
    return semitones;
}

void MidiMessage::makeMts2_KeyTuningsBySemitone(std::vector<std::pair<int, double>>& mapping,
                                                int program)
{
    // 7F (universal real-time) 7F (all devices) 08 (tuning) 02 (single-note
    // change), program, entry count; then per entry: key, semitone, and the
    // fraction of a semitone in 1/16384 as two 7-bit bytes, high first.
    std::vector<unsigned char> data;
    data.reserve(4 * mapping.size() + 10);
    data.push_back(0x7F);
    data.push_back(0x7F);
    data.push_back(0x08);
    data.push_back(0x02);
    data.push_back(static_cast<unsigned char>(clampInt(program, 0, 127)));
    const std::vector<unsigned char> count = intToVlv(static_cast<int>(mapping.size()));
    data.insert(data.end(), count.begin(), count.end());

    for (const std::pair<int, double>& entry : mapping) {
        data.push_back(static_cast<unsigned char>(clampInt(entry.first, 0, 127)));
        double whole = std::trunc(entry.second);
        if (!(whole >= 0.0))
            whole = 0.0;
        if (whole > 127.0)
            whole = 127.0;
        data.push_back(static_cast<unsigned char>(whole));
        // Below key 0 there is nothing lower to tune to: the fraction would
        // be negative and its 7-bit groups garbage, so it is held at 0. Above
        // key 127 the fraction stays as computed and is masked (130.25 gives
        // 127 and 20 00).
        double fraction = (entry.second - whole) * 16384.0;
        if (!(fraction >= 0.0))
            fraction = 0.0;
        if (fraction > 2147483647.0)
            fraction = 2147483647.0;
        const int value = static_cast<int>(fraction);
        data.push_back(static_cast<unsigned char>((value >> 7) & 0x7F));
        data.push_back(static_cast<unsigned char>(value & 0x7F));
    }
    makeSysExMessage(data);
}

void MidiMessage::makeMts2_KeyTuningsByFrequency(std::vector<std::pair<int, double>>& mapping,
                                                 int program)
{
    std::vector<std::pair<int, double>> semitones;
    semitones.reserve(mapping.size());
    for (const std::pair<int, double>& entry : mapping)
        semitones.emplace_back(entry.first, frequencyToSemitones(entry.second, 440.0));
    makeMts2_KeyTuningsBySemitone(semitones, program);
}

void MidiMessage::makeMts2_KeyTuningsBySemitone(int key, double semitones, int program)
{
    std::vector<std::pair<int, double>> mapping { { key, semitones } };
    makeMts2_KeyTuningsBySemitone(mapping, program);
}

void MidiMessage::makeMts2_KeyTuningBySemitone(int key, double semitones, int program)
{
    makeMts2_KeyTuningsBySemitone(key, semitones, program);
}

void MidiMessage::makeMts2_KeyTuningsByFrequency(int key, double frequency, int program)
{
    std::vector<std::pair<int, double>> mapping { { key, frequency } };
    makeMts2_KeyTuningsByFrequency(mapping, program);
}

void MidiMessage::makeMts2_KeyTuningByFrequency(int key, double frequency, int program)
{
    makeMts2_KeyTuningsByFrequency(key, frequency, program);
}

void MidiMessage::makeMts9_TemperamentByCentsDeviationFromET(std::vector<double>& mapping,
                                                             int referencePitchClass,
                                                             int channelMask)
{
    if (mapping.size() != 12) {
        std::cerr << "Error: input mapping must have a size of 12." << std::endl;
        return;
    }
    if (referencePitchClass < 0) {
        std::cerr << "Error: Cannot have a negative reference pitch class" << std::endl;
        return;
    }

    // 7F 7F 08 09, channel mask in three 7-bit bytes (channels 15-16, 8-14,
    // 1-7), then C to B: cents/100 in -1 .. +1 mapped onto 0 .. 16383 (8192 is
    // no deviation), high 7 bits first.
    std::vector<unsigned char> data;
    data.reserve(31);
    data.push_back(0x7F);
    data.push_back(0x7F);
    data.push_back(0x08);
    data.push_back(0x09);
    data.push_back(static_cast<unsigned char>((channelMask >> 14) & 0x03));
    data.push_back(static_cast<unsigned char>((channelMask >> 7) & 0x7F));
    data.push_back(static_cast<unsigned char>(channelMask & 0x7F));

    const int reference = referencePitchClass % 12;
    for (int pitchClass = 0; pitchClass < 12; ++pitchClass) {
        const double deviation = mapping[static_cast<size_t>((pitchClass - reference + 12) % 12)];
        double value = deviation / 100.0;
        if (std::isnan(value))
            value = 0.0;
        if (value < -1.0)
            value = -1.0;
        if (value > 1.0)
            value = 1.0;
        const int n = static_cast<int>((value + 1.0) * 8191.5 + 0.5);
        data.push_back(static_cast<unsigned char>((n >> 7) & 0x7F));
        data.push_back(static_cast<unsigned char>(n & 0x7F));
    }
    makeSysExMessage(data);
}

void MidiMessage::makeTemperamentEqual(int referencePitchClass, int channelMask)
{
    std::vector<double> mapping(12, 0.0);
    makeMts9_TemperamentByCentsDeviationFromET(mapping, referencePitchClass, channelMask);
}

void MidiMessage::makeTemperamentBad(double maxDeviationCents, int referencePitchClass,
                                     int channelMask)
{
    double maximum = std::fabs(maxDeviationCents);
    if (!(maximum <= 100.0))
        maximum = 100.0;
    std::vector<double> mapping(12);
    for (double& deviation : mapping)
        deviation = (static_cast<double>(std::rand()) / RAND_MAX * 2.0 - 1.0) * maximum;
    makeMts9_TemperamentByCentsDeviationFromET(mapping, referencePitchClass, channelMask);
}

void MidiMessage::makeTemperamentPythagorean(int referencePitchClass, int channelMask)
{
    // A pure fifth, 3:2: 701.955 cents.
    std::vector<double> mapping = chainOfFifths(1200.0 * std::log2(1.5));
    makeMts9_TemperamentByCentsDeviationFromET(mapping, referencePitchClass, channelMask);
}

void MidiMessage::makeTemperamentMeantone(double fraction, int referencePitchClass, int channelMask)
{
    // Each fifth narrowed by `fraction` of the syntonic comma 81:80.
    std::vector<double> mapping = chainOfFifths(1200.0 * std::log2(1.5 * std::pow(1.0125, -fraction)));
    makeMts9_TemperamentByCentsDeviationFromET(mapping, referencePitchClass, channelMask);
}

void MidiMessage::makeTemperamentMeantoneCommaQuarter(int referencePitchClass, int channelMask)
{
    makeTemperamentMeantone(0.25, referencePitchClass, channelMask);
}

void MidiMessage::makeTemperamentMeantoneCommaThird(int referencePitchClass, int channelMask)
{
    makeTemperamentMeantone(1.0 / 3.0, referencePitchClass, channelMask);
}

void MidiMessage::makeTemperamentMeantoneCommaHalf(int referencePitchClass, int channelMask)
{
    makeTemperamentMeantone(0.5, referencePitchClass, channelMask);
}

void MidiMessage::setSpelling(int base7, int accidental)
{
    if (!isNoteOn())
        return;
    int velocity = getVelocity();
    if (velocity < 4)
        velocity = 4; // stays a note-on whatever the low bits become

    // The code is the column in which this letter and accidental stand,
    // whatever the key; an unknown accidental gives 0. The class is taken
    // modulo 7 upwards, so that B sharp and B double sharp below octave 0
    // (keys 0 and 1, base7 -1) keep their spelling as getSpelling gives it.
    const int diatonic = ((base7 % 7) + 7) % 7;
    int code = 0;
    for (int pitchClass = 0; pitchClass < 12 && code == 0; ++pitchClass) {
        for (int column = 0; column < 3; ++column) {
            const Spelling& spelling = kSpellings[pitchClass][column];
            if (spelling.diatonic == diatonic && spelling.accidental == accidental) {
                code = column + 1;
                break;
            }
        }
    }
    setVelocity((velocity & 0xFC) | code);
}

void MidiMessage::getSpelling(int& base7, int& accidental)
{
    if (!isNoteOn())
        return;
    const int key = getKeyNumber();
    const int code = getVelocity() & 0x03;
    const Spelling& spelling = kSpellings[key % 12][code == 0 ? 1 : code - 1];
    accidental = spelling.accidental;
    base7 = spelling.diatonic + 7 * (key / 12 + spelling.octaveShift);
}

} // namespace smf
